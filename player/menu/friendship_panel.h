#pragma once

#include "engine/canvas.h"
#include "player/global_state.h"

namespace player {

/// The menu's first page: the points of the friends met so far, the day and the play time.
void drawFriendshipPanel(engine::Canvas& canvas, const PlayState& state);

}  // namespace player
