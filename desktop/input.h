#pragma once

#include <SDL.h>

#include <deque>
#include <optional>

#include "desktop/letterbox.h"
#include "engine/geometry.h"

namespace desktop {

/// What the player and the desktop have done to the window, kept until the game can act on it.
class Input {
 public:
  /// Takes in one event. A dense display has more than one real pixel to each of the points in
  /// which the mouse reports its place.
  void note(const SDL_Event& event, const Letterbox& letterbox, double pixelsPerPoint);

  /// The oldest press not yet taken, as a place in the view.
  std::optional<engine::Point> takePress();

  /// Whether the window has lost its picture since the last call, and needs it again.
  bool takeExposure();

  [[nodiscard]] bool closed() const { return closed_; }

 private:
  std::deque<engine::Point> presses_;
  bool exposed_ = false;
  bool closed_ = false;
};

}  // namespace desktop
