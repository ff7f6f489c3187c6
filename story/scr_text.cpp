/*
 * Resets the typing and the italics before the look-up, so a line without an entry retypes the old
 * text upright.
 */
#include "story/scr_text.h"

namespace story {

Cues scr_text(const Story& story, int line, Dialogue& dialogue) {
  dialogue.ital = false;
  dialogue.pos = 0;
  const Entry* entry = story.entryAt(line);
  if (!entry) return {};

  dialogue.chartalk = entry->speaker;
  dialogue.text = entry->text;
  dialogue.ital = entry->italic;
  return entry->cues;
}

}  // namespace story
