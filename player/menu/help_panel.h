#pragma once

#include "engine/canvas.h"

namespace player {

/// The menu's page on how to play.
void drawHelpPanel(engine::Canvas& canvas);

}  // namespace player
