/*
 * Opens the menu over a line of dialogue and checks its pages, the way back from each and the
 * question before quitting. Pages are compared by their rows or by whole draw lists, so a label
 * left over from another page is noticed too.
 */
#include <gmock/gmock.h>

#include "support/playtest.h"

namespace support {
namespace {

using testing::ElementsAre;

// 7490 seconds are 2:04 and 50 seconds, and 2:05 begins at 7500. Seven of the ten seconds between
// pass in the menu, the rest before it opens. The line stays at "This " meanwhile.
TEST(Menu, HoldsTheLineWhereItIsWhileThePlayTimeRunsOn) {
  PlaytestAt game{108, "day=May 14\ntime=7490\nfpMars=55"};
  game.wait(3);
  game.press("Menu");
  EXPECT_THAT(game.rows(), ElementsAre("40", "55", "May 14", "Time Played - 2:04", "Back", "Save",
                                       "Help", "Quit"));
  game.wait(7 * 30);
  EXPECT_TRUE(game.shows("Time Played - 2:05"));
  game.press("Back");
  EXPECT_THAT(game.rows(), ElementsAre("Rex", "This ", "Menu", "Skip"));
  EXPECT_THAT(game.takeHeard(), ElementsAre("snd_select", "snd_select"));
}

TEST(Menu, HelpAndSaveLeadBackToTheFriendshipPage) {
  PlaytestAt game{269};
  game.press("Menu");
  const engine::DrawList friendshipPage = game.frame().drawList;
  EXPECT_EQ(game.drawn<engine::Gauge>().size(), 8);
  for (const char* page : {"Help", "Save"}) {
    game.press(page);
    EXPECT_THAT(game.rows(), testing::Contains("Back").Times(1));
    EXPECT_FALSE(game.shows("Quit") || game.shows("Yes"));
    game.press("Back");
    EXPECT_TRUE(game.frame().drawList == friendshipPage) << page;
  }
}

TEST(Menu, TheHelpWrapsClearOfItsHeadings) {
  PlaytestAt game{5};
  game.press("Menu");
  game.press("Help");
  std::vector<engine::Text> rows = game.texts();
  // Sorted from top to bottom, so that each row is compared with its real neighbour and not with
  // the one drawn before it.
  std::ranges::sort(rows, {}, [](const engine::Text& text) { return text.place.y; });
  EXPECT_EQ(rows.size(), 1 + 3 + (3 + 7 + 3)) << "Back, the headings and the paragraphs";
  for (std::size_t row = 1; row < rows.size(); ++row) {
    EXPECT_GE(rows[row].place.y - rows[row - 1].place.y, 28) << rows[row].row;
  }
}

TEST(Menu, QuitsOnYesOnlyAndSavesNothing) {
  PlaytestAt game{5};
  const std::string saved = game.saveText();
  game.press("Menu");
  for (const bool yes : {false, true}) {
    game.press("Quit");
    // Back must not get past the open question. The first round answers No, which leaves the menu
    // open for the second to press Quit again.
    game.press("Back");
    EXPECT_TRUE(game.shows("Quit the game? (Unsaved data will be lost!)"));
    game.press(yes ? "Yes" : "No");
    EXPECT_EQ(game.frame().gameEnded, yes);
  }
  EXPECT_EQ(game.saveText(), saved);
}

}  // namespace
}  // namespace support
