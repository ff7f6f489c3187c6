#pragma once

#include <cstddef>
#include <string_view>

#include "engine/canvas.h"

namespace player {

inline constexpr engine::Colour black{0, 0, 0};
inline constexpr engine::Colour white{255, 255, 255};
inline constexpr engine::Colour silver{192, 192, 192};
inline constexpr engine::Colour red{255, 0, 0};
inline constexpr engine::Colour lightBlue{128, 128, 255};

/// A way of writing. All of the game's text stands over its own shadow.
struct Lettering {
  static constexpr double rowSpacing = 28;

  engine::Font font = engine::Font::fnt_dialogue;
  engine::Align align = engine::Align::centre;
  engine::Colour colour = white;
  engine::Colour shadow = black;
  engine::Point shadowOffset{2, 2};

  void write(engine::Canvas& canvas, std::string_view row, engine::Point place) const;
  /// Writes row below row, breaking those that are longer than `columns`.
  void writeWrapped(engine::Canvas& canvas, std::string_view text, engine::Point place,
                    std::size_t columns) const;
};

inline constexpr Lettering labelLettering{};
inline constexpr Lettering headingLettering{.shadow = lightBlue};
inline constexpr Lettering proseLettering{.align = engine::Align::left};

}  // namespace player
