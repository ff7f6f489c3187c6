#pragma once

#include "story/dialogue.h"
#include "story/story.h"

namespace story {

/// Fills the dialogue with a line and restarts the typewriter. A line without an entry leaves the
/// speaker and the text as they were. Returns the line's cues, for the stage to act on.
Cues scr_text(const Story& story, int line, Dialogue& dialogue);

}  // namespace story
