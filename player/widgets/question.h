#pragma once

#include <string>

#include "player/object.h"

namespace player {

// A question is a box over everything else. The game runs on behind it, but takes no presses until
// it is answered. So whoever asked is still there when the answer comes.

void ask(Context& game, std::string question, Action onYes);

/// Tells the player that the save file could not be written.
void reportFailedSave(Context& game);

/// Tells the player that the save file is there but could not be read, so that nothing seems lost.
void reportUnreadableSave(Context& game);

}  // namespace player
