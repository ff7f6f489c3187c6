#pragma once

#include <algorithm>
#include <cstddef>

namespace desktop {

/// A width and a height in real pixels.
struct Size {
  int width = 0;
  int height = 0;

  bool operator==(const Size&) const = default;
};

/// A rectangle of real pixels, as engine::Rect is one of logical pixels.
struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const Box&) const = default;

  static Box between(int left, int top, int right, int bottom) {
    return left < right && top < bottom ? Box{left, top, right - left, bottom - top} : Box{};
  }
  static Box of(Size size) { return {0, 0, size.width, size.height}; }

  [[nodiscard]] int right() const { return x + width; }
  [[nodiscard]] int bottom() const { return y + height; }
  [[nodiscard]] Size size() const { return {width, height}; }
  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  [[nodiscard]] std::size_t area() const {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  }
};

inline Box overlap(Box a, Box b) {
  return Box::between(std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.right(), b.right()),
                      std::min(a.bottom(), b.bottom()));
}

/// The smallest box that holds both.
inline Box enclose(Box a, Box b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return Box::between(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.right(), b.right()),
                      std::max(a.bottom(), b.bottom()));
}

}  // namespace desktop
