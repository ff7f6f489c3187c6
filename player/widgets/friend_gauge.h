#pragma once

#include "engine/canvas.h"
#include "player/tables/friends.h"

namespace player {

engine::Picture smallPortraitAt(const Friend& who, engine::Point place);

/// A friend's small portrait with its corner at `place`, and the gauge of their points beside it.
void drawFriendGauge(engine::Canvas& canvas, const Friend& who, int points, engine::Point place);

}  // namespace player
