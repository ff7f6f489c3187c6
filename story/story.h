#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace story {

/// The two pictures that make a face: `emot`, and `emot2` (a blush, tears) drawn over it.
enum class Overlay { emot, emot2 };

struct ExpressionChange {
  std::string target;  ///< The character key of the portrait that changes.
  Overlay overlay = Overlay::emot;
  int id = 0;

  bool operator==(const ExpressionChange&) const = default;
};

/// What a line does besides being read.
struct Cues {
  std::vector<ExpressionChange> changes;
  std::string sound;  ///< Empty for none.
};

/// Everything the story holds for one line number.
struct Entry {
  std::string speaker;  ///< Empty for narration.
  std::string text;     ///< Rows joined by a carriage return and a line feed.
  bool italic = false;
  Cues cues;
};

/// Every word of the game that is not part of its interface.
struct Story {
  std::map<int, Entry> entries;                                   ///< By line number.
  std::map<int, std::vector<std::string>> choiceLabels;           ///< By choice line.
  std::map<std::string, std::string, std::less<>> introductions;  ///< By character key.

  /// Null for a line without an entry, such as a choice line.
  [[nodiscard]] const Entry* entryAt(int line) const;
  /// The label of a choice's button, counted from 0 at the top; empty if there is none.
  [[nodiscard]] std::string choiceLabel(int line, std::size_t button) const;
  /// Empty for a character who has none.
  [[nodiscard]] std::string introductionOf(std::string_view character) const;
};

/// The story of Velloran. Throws ParseError if one of its files is malformed.
const Story& builtIn();

}  // namespace story
