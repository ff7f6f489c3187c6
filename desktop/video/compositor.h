#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "desktop/box.h"
#include "desktop/video/bitmap.h"

namespace desktop {

/// Something to blend over what is behind it: a bitmap, a flat ink, or an ink in the shape of a
/// bitmap.
struct Layer {
  Box box;  ///< The same size as the bitmap, if there is one.
  std::shared_ptr<const Bitmap> bitmap;
  std::optional<Pixel> ink;
  std::uint8_t opacity = 255;
  bool mirrored = false;

  bool operator==(const Layer&) const = default;
};

/// A stack of layers over black, blended on the processor. Nothing is scaled here and only what
/// has changed is blended again, so the game needs no graphics card to run smoothly.
class Compositor {
 public:
  /// Nothing is drawn outside `clip`.
  Compositor(Size size, Box clip) : bitmap_{Box::of(size), opaqueBlack}, clip_{clip} {}

  /// Replaces the layers, back to front, and returns the part of the bitmap that may have changed.
  Box draw(std::vector<Layer> layers);

  [[nodiscard]] const Bitmap& bitmap() const { return bitmap_; }

 private:
  Bitmap bitmap_;
  Box clip_;
  std::vector<Layer> layers_;
};

}  // namespace desktop
