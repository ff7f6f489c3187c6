/*
 * Sorts the passages of every source into the three maps of one Story. The end of the file's name
 * picks the map, and the heading supplies the key. Faults go to Passage::reject, which throws, so
 * a Story comes back only if every passage was accepted.
 */
#include "story/parser.h"

#include <charconv>
#include <utility>

namespace story {
namespace {

constexpr std::size_t mostRows = 4;

/// What stands before and after the first `separator`. Without one, everything stands before.
std::pair<std::string_view, std::string_view> cut(std::string_view text,
                                                  std::string_view separator) {
  const std::size_t place = text.find(separator);
  if (place == std::string_view::npos) return {text, {}};
  return {text.substr(0, place), text.substr(place + separator.size())};
}

std::string quoted(std::string_view text) { return std::string{"'"}.append(text).append("'"); }

int parseNumber(const Passage& passage, std::string_view digits) {
  const char* const end = digits.data() + digits.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, number);
  // The whole text must be digits, apart from a leading minus: "12a" stops short of the end, and
  // an empty text gives an error.
  if (error != std::errc{} || stop != end) passage.reject(quoted(digits) + " is not a number");
  return number;
}

std::string parseText(const Passage& passage) {
  if (passage.rows.size() > mostRows) passage.reject("more rows than the dialogue box holds");
  std::string text;
  // Blank lines never become rows, so the text is empty only before the first one, and no break
  // leads or trails.
  for (const std::string& row : passage.rows) text.append(text.empty() ? "" : "\r\n").append(row);
  return text;
}

/// "emot 33" changes the speaker's face, "Ruby.emot 60" another character's.
ExpressionChange parseChange(const Passage& passage, std::string_view cue,
                             std::string_view speaker) {
  // "Ruby.emot 60" is cut into "Ruby.emot" and "60", and the first part then into "Ruby" and
  // "emot". Without a dot, the speaker is the target.
  const auto [field, id] = cut(cue, " ");
  const bool namesTarget = field.find('.') != std::string_view::npos;
  const auto [target, overlay] = namesTarget ? cut(field, ".") : std::pair{speaker, field};
  if (overlay != "emot" && overlay != "emot2") passage.reject("unknown cue " + quoted(cue));
  // Narration has no speaker to fall back on, so its face cues must name a character.
  if (target.empty()) passage.reject(quoted(cue) + " does not say whose face changes");
  return {std::string{target}, overlay == "emot" ? Overlay::emot : Overlay::emot2,
          parseNumber(passage, id)};
}

void parseCue(const Passage& passage, std::string_view cue, Entry& entry) {
  if (cue == "italic") {
    entry.italic = true;
  } else if (cue.starts_with("snd_")) {
    if (!entry.cues.sound.empty()) passage.reject("a second sound");
    entry.cues.sound = cue;
  } else {
    // Needs entry.speaker to be set already, as addEntry does. Unknown cues end up here too, and
    // are rejected by parseChange.
    entry.cues.changes.push_back(parseChange(passage, cue, entry.speaker));
  }
}

template <typename Map>
void addOnce(const Passage& passage, Map& map, typename Map::key_type key,
             typename Map::mapped_type value) {
  // A taken key keeps its first value, and emplace reports false. All sources fill the same maps,
  // so this also finds a number used twice in different files.
  if (!map.emplace(std::move(key), std::move(value)).second) {
    passage.reject("a second entry for " + quoted(passage.heading));
  }
}

void addEntry(const Passage& passage, Story& story) {
  // A heading of "1513" alone leaves the speaker empty, which makes the line narration.
  const auto [line, speaker] = cut(passage.heading, " ");
  Entry entry{.speaker = std::string{speaker}, .text = parseText(passage)};
  // Takes one cue off the front in each round: "italic, emot 33" leaves "emot 33", and then
  // nothing, which ends the loop.
  for (std::string_view cues = passage.notes; !cues.empty();) {
    const auto [cue, rest] = cut(cues, ", ");
    parseCue(passage, cue, entry);
    cues = rest;
  }
  addOnce(passage, story.entries, parseNumber(passage, line), std::move(entry));
}

// Any name that matches neither ending is read as introductions, so a new kind of file needs its
// own branch before the last.
void addPassage(const Passage& passage, Story& story) {
  if (passage.file.ends_with(".story")) {
    addEntry(passage, story);
  } else if (!passage.notes.empty()) {
    passage.reject("only the lines of the story take cues");
  } else if (passage.file.ends_with("choices.txt")) {
    addOnce(passage, story.choiceLabels, parseNumber(passage, passage.heading), passage.rows);
  } else {
    addOnce(passage, story.introductions, std::string{passage.heading}, parseText(passage));
  }
}

}  // namespace

Story parse(const std::vector<Source>& sources) {
  Story story;
  for (const Source& source : sources) {
    for (const Passage& passage : readPassages(source)) addPassage(passage, story);
  }
  return story;
}

}  // namespace story
