#pragma once

#include <array>
#include <cstddef>

namespace player {

inline constexpr std::size_t slotCount = 4;
inline constexpr int noEmot = -1;

/// The expression ids of the two overlays on a portrait.
struct Face {
  int emot = noEmot;
  int emot2 = noEmot;  ///< Drawn over the first: a sweat drop, an anger mark, tears or a blush.

  bool operator==(const Face&) const = default;
};

/// The faces of the character slots, from left to right.
using StageFaces = std::array<Face, slotCount>;

}  // namespace player
