#pragma once

#include <vector>

#include "story/passage.h"
#include "story/source.h"
#include "story/story.h"

namespace story {

/// Reads the story's files, each according to its name. Throws ParseError at the first fault.
///
/// `*.story`: the line number, the speaker (none for narration), cues, and one to four rows.
///
///     1513 Marisa: italic, emot 33, Rex.emot2 62, snd_knock
///       Since when does she call him that?
///
/// `choices.txt`: a choice's line number, and one row per button from the top down.
/// `introductions.txt`: a character's name, and the rows that they introduce themselves with.
Story parse(const std::vector<Source>& sources);

}  // namespace story
