/*
 * Splits a source into passages in one run over its lines, then checks that each has rows. An
 * unindented line opens a passage, and an indented one joins the latest. The file name, heading
 * and notes are views into the source, whose characters must outlive the passages; the rows are
 * copies.
 */
#include "story/passage.h"

#include <algorithm>

namespace story {
namespace {

constexpr std::string_view indent = "  ";

std::string_view takeLine(std::string_view& text) {
  std::string_view line = text.substr(0, text.find('\n'));
  // Removes the line feed as well, unless the text ends without one. This has to precede the
  // trimming of the carriage return, which still counts towards the length here.
  text.remove_prefix(std::min(line.size() + 1, text.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

bool isIgnored(std::string_view line) {
  // Only a '#' in the first column makes a comment; an indented one belongs to a row.
  return line.starts_with('#') || line.find_first_not_of(' ') == std::string_view::npos;
}

/// The typewriter and the wrapping count bytes, so one byte must be one character.
bool isPrintableAscii(std::string_view line) {
  return std::ranges::all_of(line, [](char letter) { return letter >= ' ' && letter <= '~'; });
}

Passage openPassage(std::string_view file, int fileLine, std::string_view header) {
  const std::size_t colon = header.find(':');
  Passage passage{file, fileLine, header.substr(0, colon)};
  // A line with a leading blank gets here if it has just one, or if no header came before it.
  if (colon == std::string_view::npos || colon == 0 || header.starts_with(' ')) {
    passage.reject("neither a header nor a row indented by two blanks");
  }
  passage.notes = header.substr(colon + 1);
  if (passage.notes.starts_with(' ')) passage.notes.remove_prefix(1);
  return passage;
}

}  // namespace

ParseError::ParseError(std::string_view file, int fileLine, const std::string& problem)
    : std::runtime_error{std::string{file} + ":" + std::to_string(fileLine) + ": " + problem} {}

void Passage::reject(const std::string& problem) const {
  throw ParseError{file, fileLine, problem};
}

std::vector<Passage> readPassages(const Source& source) {
  std::vector<Passage> passages;
  std::string_view rest = source.text;
  for (int fileLine = 1; !rest.empty(); ++fileLine) {
    const std::string_view line = takeLine(rest);
    // Skipped lines still advance fileLine, so messages name the right line. Comments may hold any
    // characters, as they never reach the ASCII check.
    if (isIgnored(line)) continue;
    if (!isPrintableAscii(line)) {
      throw ParseError{source.name, fileLine, "a character that is not printable ASCII"};
    }
    if (line.starts_with(indent) && !passages.empty()) {
      // Blanks beyond the first two stay part of the row.
      passages.back().rows.emplace_back(line.substr(indent.size()));
    } else {
      passages.push_back(openPassage(source.name, fileLine, line));
    }
  }
  for (const Passage& passage : passages) {
    if (passage.rows.empty()) passage.reject("a header without any rows");
  }
  return passages;
}

}  // namespace story
