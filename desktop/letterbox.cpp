/*
 * Fits the view into the window at one scale for both directions and centres it, then converts
 * areas to pixels for painting and window places back to view places for presses.
 */
#include "desktop/letterbox.h"

#include <algorithm>
#include <cmath>

namespace desktop {

Letterbox::Letterbox(Size window)
    : window_{window},
      scale_{std::min(window.width / engine::view.width, window.height / engine::view.height)} {
  const int width = pixels(engine::view.width);
  const int height = pixels(engine::view.height);
  view_ = {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Box Letterbox::toWindow(engine::Rect area) const {
  // Measured from the bottom, so that rounding never lifts a portrait off the edge it stands on.
  const int height = pixels(area.height);
  // At scale 1.5, an area with y 1 and height 1 has its bottom at 3 and is 2 high, so it starts at
  // 1. Rounding y by itself would give 2 and push the bottom to 4.
  return {view_.x + pixels(area.x), view_.y + pixels(area.y + area.height) - height,
          pixels(area.width), height};
}

std::optional<engine::Point> Letterbox::toView(double x, double y) const {
  const engine::Point place{(x - view_.x) / scale_, (y - view_.y) / scale_};
  if (!engine::view.contains(place)) return std::nullopt;
  return place;
}

int Letterbox::pixels(double length) const {
  return static_cast<int>(std::lround(length * scale_));
}

}  // namespace desktop
