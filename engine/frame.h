#pragma once

#include <vector>

#include "engine/audio.h"
#include "engine/draw_list.h"

namespace engine {

inline constexpr int framesPerSecond = 30;

/// What is not on show yet but soon may be, so that it can be decoded ahead of time.
struct Upcoming {
  std::vector<Picture> pictures;  ///< At the size they will be drawn. One may occur twice.
};

/// All that one step of the game leaves behind.
struct Frame {
  DrawList drawList;
  std::vector<AudioCommand> audio;  ///< To be carried out once, in order.
  Upcoming upcoming;
  bool gameEnded = false;
};

}  // namespace engine
