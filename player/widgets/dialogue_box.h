#pragma once

#include <cstddef>

#include "engine/canvas.h"
#include "story/dialogue.h"

namespace player {

/// How far the dialogue's letters advance, in either face: 1060/2048 of an em at 24.5 pixels.
inline constexpr double dialogueAdvance = 24.5 * 1060 / 2048;
/// A row any wider breaks between two words.
inline constexpr double dialogueWidth = 750;
/// The faces are monospaced, so a row is as wide as its letters are many.
inline constexpr auto dialogueColumns = static_cast<std::size_t>(dialogueWidth / dialogueAdvance);

/// Writes into the dialogue box: the speaker's name, and as much of the line as has been typed.
void drawDialogue(engine::Canvas& canvas, const story::Dialogue& dialogue);

}  // namespace player
