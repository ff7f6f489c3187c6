#pragma once

#include <array>
#include <string>

#include "player/face.h"
#include "player/global_state.h"

namespace player {

/// One of the four places where a portrait can stand.
struct StageSlot {
  std::string PlayState::*key;  ///< Who is wanted there.
  double x;
  bool mirrored;  ///< Those on the left face those on the right.
  bool inFront;
};

inline constexpr std::array<StageSlot, slotCount> stageSlots{{
    {.key = &PlayState::char1, .x = 140, .mirrored = true, .inFront = true},
    {.key = &PlayState::char2, .x = 320, .mirrored = true, .inFront = false},
    {.key = &PlayState::char3, .x = 640, .mirrored = false, .inFront = false},
    {.key = &PlayState::char4, .x = 820, .mirrored = false, .inFront = true},
}};

}  // namespace player
