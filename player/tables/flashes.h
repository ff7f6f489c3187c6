#pragma once

#include "engine/draw_list.h"

namespace player {

/// A colour that rises over the whole view and falls again.
struct Flash {
  engine::Colour colour;
  double rate = 0;  ///< Opacity per frame.
};

inline constexpr Flash flashRed{{255, 0, 0}, 0.15};
inline constexpr Flash flashGreen{{0, 255, 0}, 0.12};
inline constexpr Flash flashYellow{{255, 255, 0}, 0.15};
inline constexpr Flash flashCyan{{0, 255, 255}, 0.15};
inline constexpr Flash flashMagenta{{255, 0, 255}, 0.12};
inline constexpr Flash flashLightGreen{{128, 255, 128}, 0.06};
inline constexpr Flash flashOrange{{255, 128, 64}, 0.15};
inline constexpr Flash flashWhite{{255, 255, 255}, 0.06};
inline constexpr Flash flashPink{{255, 128, 255}, 0.12};
inline constexpr Flash flashPurple{{121, 0, 121}, 0.15};

}  // namespace player
