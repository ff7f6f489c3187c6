#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace story {

/// The line in the dialogue box, and how far the typewriter has come in it.
struct Dialogue {
  std::string chartalk;  ///< The speaker; empty for narration.
  std::string text;
  bool ital = false;
  std::size_t pos = 0;  ///< Characters typed so far. A row break counts as two.

  [[nodiscard]] std::size_t len() const { return text.size(); }
  /// The typed part of the text.
  [[nodiscard]] std::string_view textspl() const { return std::string_view{text}.substr(0, pos); }
  [[nodiscard]] bool fullyTyped() const { return pos == len(); }

  void typeCharacter() {
    if (!fullyTyped()) ++pos;
  }
  void complete() { pos = len(); }
};

}  // namespace story
