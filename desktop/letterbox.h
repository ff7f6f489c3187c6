#pragma once

#include <optional>

#include "desktop/box.h"
#include "engine/geometry.h"

namespace desktop {

/// How the view sits in a window: as large as fits without distortion, in the middle.
class Letterbox {
 public:
  explicit Letterbox(Size window);

  [[nodiscard]] Size window() const { return window_; }
  [[nodiscard]] Box view() const { return view_; }

  /// Real pixels to a logical pixel.
  [[nodiscard]] double scale() const { return scale_; }

  /// The pixels that show an area. Their size does not depend on the area's place, so a picture
  /// that moves is scaled only once.
  [[nodiscard]] Box toWindow(engine::Rect area) const;

  /// The place in the view that a place in the window shows; none in the black bars.
  [[nodiscard]] std::optional<engine::Point> toView(double x, double y) const;

 private:
  [[nodiscard]] int pixels(double length) const;

  Size window_;
  double scale_;
  Box view_;
};

}  // namespace desktop
