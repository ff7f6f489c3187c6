#pragma once

namespace engine {

/// A place in the view, in logical pixels from its top-left corner.
struct Point {
  double x = 0;
  double y = 0;

  bool operator==(const Point&) const = default;
  constexpr Point operator+(Point offset) const { return {x + offset.x, y + offset.y}; }
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rect&) const = default;

  [[nodiscard]] constexpr bool contains(Point point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

/// Everything the player sees, whatever the size of the window.
inline constexpr Rect view{0, 0, 960, 640};

}  // namespace engine
