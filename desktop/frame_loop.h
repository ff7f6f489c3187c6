#pragma once

#include <functional>
#include <span>

#include "desktop/assets.h"
#include "desktop/window.h"
#include "engine/frame.h"

namespace desktop {

/// One step of a game: it takes the presses since the last and leaves a frame, which stays valid
/// until the next.
using Step = std::function<const engine::Frame&(std::span<const engine::Point>)>;

/// Steps a game on a steady clock, showing and sounding its frames, until it ends or the window is
/// closed. Throws AssetError when a frame needs a file that is missing or damaged.
void runFrameLoop(Window& window, const Assets& assets, const Step& step);

}  // namespace desktop
