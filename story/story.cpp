/*
 * Looks up entries, labels and introductions, answering a missing key with null or an empty
 * string, and keeps the one parsed built-in story.
 */
#include "story/story.h"

#include "story/parser.h"

namespace story {

const Entry* Story::entryAt(int line) const {
  const auto found = entries.find(line);
  return found == entries.end() ? nullptr : &found->second;
}

std::string Story::choiceLabel(int line, std::size_t button) const {
  const auto found = choiceLabels.find(line);
  return found == choiceLabels.end() || button >= found->second.size() ? "" : found->second[button];
}

std::string Story::introductionOf(std::string_view character) const {
  const auto found = introductions.find(character);
  return found == introductions.end() ? "" : found->second;
}

const Story& builtIn() {
  // Parsed at the first call and then shared. If parse throws, the next call tries again.
  static const Story story = parse(builtInSources());
  return story;
}

}  // namespace story
