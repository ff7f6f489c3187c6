#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "engine/frame.h"
#include "player/context.h"

namespace player {

inline constexpr std::string_view saveFileName = "VLRN.ini";

/// Velloran from the title screen on, without a window, a clock or a sound device.
class Game {
 public:
  /// The story must outlive the game.
  explicit Game(std::filesystem::path saveFile, const story::Story& story = story::builtIn());

  /// Plays one frame with the presses since the last. The result is valid until the next call.
  const engine::Frame& step(std::span<const engine::Point> presses) {
    return context_.runtime.step(presses);
  }

  [[nodiscard]] const GlobalState& state() const { return context_.state; }

 private:
  Context context_;
};

}  // namespace player
