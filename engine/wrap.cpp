/*
 * Cuts text into rows that are views into it, so the text must outlive them.
 */
#include "engine/wrap.h"

#include <algorithm>

namespace engine {
namespace {

void wrapParagraph(std::string_view rest, std::size_t columns,
                   std::vector<std::string_view>& rows) {
  // Runs at least once, so that an empty paragraph still gives an empty row.
  do {
    // The blank may sit just past the last column: with 5 columns, "hello world" breaks at index
    // 5. If none is in reach, the word is cut at `columns`.
    const std::size_t blank = rest.size() > columns ? rest.rfind(' ', columns) : rest.size();
    const bool wordFillsRow = blank == std::string_view::npos;
    rows.push_back(rest.substr(0, wordFillsRow ? columns : blank));
    rest.remove_prefix(std::min(wordFillsRow ? columns : blank + 1, rest.size()));
  } while (!rest.empty());
}

}  // namespace

std::vector<std::string_view> wrap(std::string_view text, std::size_t columns) {
  std::vector<std::string_view> rows;
  while (!text.empty()) {
    std::string_view paragraph = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(paragraph.size() + 1, text.size()));
    if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
    wrapParagraph(paragraph, columns, rows);
  }
  return rows;
}

}  // namespace engine
