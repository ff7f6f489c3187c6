#pragma once

#include <string_view>

#include "engine/frame.h"
#include "player/tables/intro_turns.h"
#include "story/story.h"

namespace player {

// Each of these names pictures before they are shown, so that loading them never holds a frame up.

/// Boxes, buttons and panels, any of which may be one press away.
void foreseeInterface(engine::Upcoming& upcoming);

void foreseeBackground(engine::Upcoming& upcoming, std::string_view key);
void foreseeTitle(engine::Upcoming& upcoming);

void foreseeTurn(engine::Upcoming& upcoming, const IntroTurn& turn);

/// The faces that this line and the next few put on. Backgrounds and portraits announce themselves
/// with a pause, but a face changes on the very frame of the advance.
void foreseeFaces(engine::Upcoming& upcoming, const story::Story& story, int line);

}  // namespace player
