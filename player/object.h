#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/instance.h"
#include "engine/timer.h"
#include "player/context.h"

namespace player {

/// The order of drawing, from back to front.
enum class Layer { background, backRow, frontRow, dialogue, panel, control, fade, modal };

using Action = std::function<void()>;

/// Something on one of the game's screens.
class Object : public engine::Instance {
 protected:
  Object(Context& context, Layer layer)
      : Instance{context.runtime, static_cast<int>(layer)}, game{context}, state{context.state} {}

  void playSound(std::string_view sound) { runtime.play(engine::PlaySound{std::string{sound}}); }

  Context& game;
  GlobalState& state;
};

}  // namespace player
