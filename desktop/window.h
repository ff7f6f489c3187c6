#pragma once

#include "desktop/assets.h"
#include "desktop/box.h"
#include "desktop/input.h"
#include "desktop/sdl.h"
#include "desktop/video/bitmap.h"

namespace desktop {

/// The game's resizable window.
class Window {
 public:
  /// Throws if the machine has no display.
  explicit Window(const Assets& assets);

  /// In real pixels.
  [[nodiscard]] Size size() const;

  /// Hands over the events that have arrived since the last call.
  void poll(Input& input) const;

  /// Puts a part of a window-sized bitmap on the screen. An empty part costs nothing.
  void show(const Bitmap& bitmap, Box part);

 private:
  SdlService video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
};

}  // namespace desktop
