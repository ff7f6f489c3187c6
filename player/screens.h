#pragma once

#include "player/context.h"

namespace player {

enum class Screen { rm_title, rm_intro, rm_main };

/// Discards everything on show, and starts the screen's controller, which creates the rest.
void goTo(Context& game, Screen screen);

}  // namespace player
