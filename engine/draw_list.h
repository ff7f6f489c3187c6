#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

struct Colour {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Colour&) const = default;
};

enum class Font { fnt_dialogue, fnt_dialogue_ital, fnt_friend, fnt_title };

enum class Align { left, centre };

/// A whole picture, stretched over an area.
struct Picture {
  std::string name;  ///< Folder and name among the assets, without an ending: "sprites/spr_menu".
  Rect area;
  bool mirrored = false;  ///< Flipped left to right within its area.
  double opacity = 1;

  bool operator==(const Picture&) const = default;
};

/// One row of text: never empty, already wrapped, without line breaks.
struct Text {
  std::string row;
  Point place;  ///< The top of the row, at its left end or its middle.
  Font font = Font::fnt_dialogue;
  Align align = Align::left;
  Colour colour;

  bool operator==(const Text&) const = default;
};

struct Rectangle {
  Rect area;
  Colour colour;
  double opacity = 1;

  bool operator==(const Rectangle&) const = default;
};

/// A bar with a thin black border, filled from its left edge.
struct Gauge {
  Rect area;
  double filled = 0;  ///< From 0 to 1.
  Colour fill;
  Colour back;

  bool operator==(const Gauge&) const = default;
};

using Drawing = std::variant<Picture, Text, Rectangle, Gauge>;

/// What a frame shows over a black view, from back to front. Equal lists look the same.
using DrawList = std::vector<Drawing>;

}  // namespace engine
