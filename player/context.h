#pragma once

#include <utility>

#include "engine/runtime.h"
#include "player/global_state.h"
#include "player/save_file.h"
#include "story/story.h"

namespace player {

/// What outlasts a screen. Every object is handed the one of its game.
struct Context {
  const story::Story& story;
  SaveFile saveFile;
  GlobalState state;
  engine::Runtime runtime;

  /// Puts an object on the current screen, which owns it.
  template <typename T, typename... Arguments>
  T& create(Arguments&&... arguments) {
    return runtime.create<T>(*this, std::forward<Arguments>(arguments)...);
  }
};

}  // namespace player
