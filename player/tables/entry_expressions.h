#pragma once

#include <array>
#include <optional>
#include <span>

#include "player/face.h"

namespace player {

/// The overlays that a slot takes; one that is left out stays as it was.
struct EntryFace {
  std::optional<int> emot;
  std::optional<int> emot2;

  [[nodiscard]] Face over(Face old) const {
    return {emot.value_or(old.emot), emot2.value_or(old.emot2)};
  }
};

/// The faces with which the characters enter the scene that begins at a line.
struct EntryExpressions {
  int line = 0;
  EntryFace slot1;
  EntryFace slot2;
  EntryFace slot3;
  EntryFace slot4;

  [[nodiscard]] std::array<EntryFace, slotCount> slots() const {
    return {slot1, slot2, slot3, slot4};
  }
};

std::span<const EntryExpressions> entryExpressions();

/// Null for a scene whose slots keep the faces they have.
const EntryExpressions* entryExpressionsAt(int line);

}  // namespace player
