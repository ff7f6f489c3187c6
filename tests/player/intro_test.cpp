#include <gmock/gmock.h>

#include "support/playtest.h"

namespace support {
namespace {

using testing::ElementsAre;

/// Ends on the first frame of the introduction.
void startNewGame(Playtest& game) {
  game.press("New Game");
  game.press("Yes");
  game.wait(61);
  // Drops what the title screen sounded, so a test hears the introduction alone.
  game.takeHeard();
}

double middleOf(const engine::Picture& picture) { return picture.area.x + picture.area.width / 2; }

TEST(Intro, ACharacterWalksInStopsAndSpeaks) {
  Playtest game;
  startNewGame(game);
  EXPECT_EQ(game.waitUntil([&] { return game.picture("spr_textbox").has_value(); }), 34 + 25);
  EXPECT_DOUBLE_EQ(middleOf(game.picture("spr_MRex").value()), 460);
  EXPECT_EQ(game.waitForDialogue(), 30);
  EXPECT_THAT(game.rows(), ElementsAre("Rex", "H"));

  game.waitUntil([&] { return game.shows("Marisa"); });
  EXPECT_THAT(game.stage(), ElementsAre("bkg_scienceroom", "spr_MMarisa", "spr_emot_27"));
  EXPECT_DOUBLE_EQ(middleOf(game.picture("spr_MMarisa").value()), 468);
  EXPECT_TRUE(game.picture("spr_emot_27").value().mirrored);
}

TEST(Intro, RunsItsFullLengthWhateverIsPressedAndCountsAsPlayTime) {
  story::Story story = numberedStory();
  story.introductions["Sora"] = std::string(902, 'z');  // makes 1030 characters in all
  Playtest game{"", story};
  startNewGame(game);

  // These 3221 presses neither shorten nor end the introduction; the step after them is frame
  // 3222, where the music starts. At 30 frames a second that makes 107.4 seconds, counted as 107.
  for (int frame = 1; frame < 3222; ++frame) game.press(onTheBox);
  EXPECT_THAT(game.takeHeard(), ElementsAre("fade"));
  game.step();
  EXPECT_THAT(game.takeHeard(), ElementsAre("DireSituation"));
  EXPECT_EQ(game.state().time, 107);
  EXPECT_EQ(game.waitForDialogue(), 100);
  EXPECT_EQ(game.state().line, 0);
}

}  // namespace
}  // namespace support
