#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "desktop/box.h"

namespace desktop {

/// 0xAARRGGBB, the colour already multiplied by the alpha. Filtering and blending in this form
/// cannot drag the colour of invisible pixels into an outline.
using Pixel = std::uint32_t;

inline constexpr Pixel opaqueBlack = 0xFF000000;

constexpr Pixel alphaOf(Pixel pixel) { return pixel >> 24; }

/// The pixels of a box, which may be only the visible part of a larger picture.
class Bitmap {
 public:
  Bitmap() = default;
  explicit Bitmap(Box box, Pixel fill = 0) : box_{box}, pixels_(box.area(), fill) {}

  [[nodiscard]] Box box() const { return box_; }
  [[nodiscard]] int pitch() const { return box_.width * static_cast<int>(sizeof(Pixel)); }
  [[nodiscard]] std::size_t bytes() const { return pixels_.size() * sizeof(Pixel); }

  /// The pixel at a place within box(); the rest of its row follows it.
  [[nodiscard]] Pixel* at(int x, int y) { return &pixels_[index(x, y)]; }
  [[nodiscard]] const Pixel* at(int x, int y) const { return &pixels_[index(x, y)]; }

 private:
  [[nodiscard]] std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y - box_.y) * static_cast<std::size_t>(box_.width) +
           static_cast<std::size_t>(x - box_.x);
  }

  Box box_;
  std::vector<Pixel> pixels_;
};

}  // namespace desktop
