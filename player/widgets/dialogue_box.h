#pragma once

#include <cstddef>

#include "engine/canvas.h"
#include "story/dialogue.h"

namespace player {

inline constexpr std::size_t dialogueColumns = 58;  ///< What fits into 750 pixels.

/// Writes into the dialogue box: the speaker's name, and as much of the line as has been typed.
void drawDialogue(engine::Canvas& canvas, const story::Dialogue& dialogue);

}  // namespace player
