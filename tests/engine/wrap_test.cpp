/*
 * Wraps a table of texts at ten characters and compares the rows: the space at a break is dropped,
 * a longer word is split, and empty rows stay.
 */
#include "engine/wrap.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Wrap, BreaksAtLineEndsAndBetweenWords) {
  const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> cases{
      {"", {}},
      {"just fits.", {"just fits."}},
      {"one too big", {"one too", "big"}},
      {"ends at 10 and on", {"ends at 10", "and on"}},
      {"unbreakable!", {"unbreakabl", "e!"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"half typed\r", {"half typed"}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(wrap(text, 10), rows) << text;
}

}  // namespace
}  // namespace engine
