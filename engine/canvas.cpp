/*
 * Appends drawings to the caller's list in the order of the calls, leaving out invisible ones.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <utility>

namespace engine {

void Canvas::draw(Picture picture) {
  // Only the upper end needs capping, as the test below drops zero and less.
  picture.opacity = std::min(picture.opacity, 1.0);
  if (picture.opacity > 0) list_.emplace_back(std::move(picture));
}

void Canvas::draw(Text text) {
  if (!text.row.empty()) list_.emplace_back(std::move(text));
}

void Canvas::draw(Rectangle rectangle) {
  rectangle.opacity = std::min(rectangle.opacity, 1.0);
  if (rectangle.opacity > 0) list_.emplace_back(rectangle);
}

void Canvas::draw(Gauge gauge) { list_.emplace_back(gauge); }

}  // namespace engine
