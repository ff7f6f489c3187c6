#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "story/source.h"

namespace story {

/// Its message reads "file:line: what is wrong".
class ParseError : public std::runtime_error {
 public:
  ParseError(std::string_view file, int fileLine, const std::string& problem);
};

/// The shape that all of the story's files share:
///
///     # A comment.
///     heading: notes
///       One or more rows, each indented by two blanks.
struct Passage {
  std::string_view file;
  int fileLine = 0;
  std::string_view heading;
  std::string_view notes;
  std::vector<std::string> rows;

  /// Throws a ParseError that points at the heading.
  [[noreturn]] void reject(const std::string& problem) const;
};

/// Throws ParseError for text that does not have the shape.
std::vector<Passage> readPassages(const Source& source);

}  // namespace story
