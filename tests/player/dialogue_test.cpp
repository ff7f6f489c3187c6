#include <gmock/gmock.h>

#include "support/playtest.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Dialogue, TypesOneCharacterAFrameAndARowBreakInTwo) {
  story::Story story;
  story.entries[5] = {.speaker = "Tara", .text = "Hi,\r\nyou", .italic = true};
  PlaytestAt game{5, "", story};
  // The text has eight characters counting \r and \n, hence eight frames. "Hi," stands for three
  // of them because the two break characters take their turns without showing a letter.
  for (const char* typed : {"H", "Hi", "Hi,", "Hi,", "Hi,", "Hi,\ny", "Hi,\nyo", "Hi,\nyou"}) {
    EXPECT_EQ(game.typed(), typed);
    game.step();
  }
  EXPECT_EQ(game.text("you").value().font, engine::Font::fnt_dialogue_ital);
  EXPECT_EQ(game.text("Tara").value().font, engine::Font::fnt_dialogue);
}

TEST(Dialogue, APressCompletesTheLineAndTheNextMovesOn) {
  PlaytestAt game{5};
  game.step({onTheBox, onTheBox});  // several presses in one frame are one
  game.press(onTheBox);
  EXPECT_EQ(game.typed(), "This is line 5.");
  game.step();
  EXPECT_EQ(game.state().line, 6);
  EXPECT_EQ(game.typed(), "T");
}

TEST(Dialogue, AWaitingLineLooksTheSameOnEveryFrame) {
  PlaytestAt game{5, "char2=Mars\nbackground=cafe"};
  // Fifteen characters are typed well within 20 frames, so the draw list taken next is that of a
  // finished line.
  game.wait(20);
  const engine::DrawList waiting = game.frame().drawList;
  game.wait(45);
  EXPECT_TRUE(game.frame().drawList == waiting);
}

TEST(Dialogue, PressesDuringAPauseAreForgotten) {
  PlaytestAt game{130};
  game.advance();
  for (int frame = 0; frame < 10; ++frame) game.press(onTheBox);
  game.press("Menu");
  game.waitForDialogue();
  game.wait(3);
  EXPECT_EQ(game.typed(), "Thi");
  EXPECT_THAT(game.takeHeard(), IsEmpty());
}

TEST(Dialogue, CuesChangeTheFaceOfTheirTargetOnlyAndSound) {
  story::Story story = numberedStory();
  // Overlay::emot2 is the second overlay of one portrait, while the key emot2 in the save text is
  // the first overlay of slot 2. So Mars keeps 50 and gains 65. Ruby is not on stage, and her
  // change shows nowhere.
  story.entries[6].cues = {
      {{"Mars", story::Overlay::emot2, 65}, {"Ruby", story::Overlay::emot, 28}}, "snd_bell"};
  PlaytestAt game{5, "char2=Mars\nemot2=50\nchar3=Rex\nemot3=37", story};
  game.advance();
  EXPECT_THAT(game.stage(),
              ElementsAre("spr_MMars", "spr_emot_50", "spr_emot_65", "spr_MRex", "spr_emot_37"));
  EXPECT_THAT(game.takeHeard(), ElementsAre("snd_bell"));
}

// White means that Skip can be pressed, red that it is running, silver that there is nothing left
// to skip.
constexpr engine::Colour white{255, 255, 255};
constexpr engine::Colour silver{192, 192, 192};
constexpr engine::Colour red{255, 0, 0};

TEST(Skip, RunsSilentlyAtTwoFramesALineUpToMaxline) {
  story::Story story = numberedStory();
  story.entries[7].cues.sound = story.entries[15].cues.sound = "snd_bell";
  PlaytestAt game{5, "[system]\nmaxline=15", story};
  EXPECT_EQ(game.text("Skip").value().colour, white);
  game.press("Skip");
  EXPECT_EQ(game.text("Skip").value().colour, red);
  EXPECT_EQ(game.waitUntil([&] { return game.state().line == 15; }), 20);
  game.wait(3);
  EXPECT_EQ(game.typed(), "This");
  EXPECT_EQ(game.text("Skip").value().colour, silver);
  EXPECT_THAT(game.takeHeard(), IsEmpty());
}

TEST(Skip, StopsAtAPressAndAtAChoiceButOutlastsTheMenu) {
  PlaytestAt game{321, "[system]\nmaxline=5377"};
  game.press("Skip");
  game.press("Skip");
  game.wait(30);
  EXPECT_EQ(game.state().line, 322) << "one more run follows the press";

  game.press("Skip");
  game.press("Menu");
  game.wait(30);
  EXPECT_EQ(game.state().line, 323);
  game.press("Back");
  game.waitUntil([&] { return game.shows("Answer 1"); });
  // Skip does nothing while the answers are open, and the earlier run ended there. At two frames a
  // line, a run still going would be far past 335 after thirty frames.
  game.press("Skip");
  game.press("Answer 1");
  game.wait(30);
  EXPECT_EQ(game.state().line, 335);
}

TEST(Skip, CannotStartPastTheGateThoughItRunsThroughIt) {
  const std::string rows = "fpRuby=70\n[system]\nmaxline=5377";
  PlaytestAt past{4472, rows};
  past.press("Skip");
  past.wait(30);
  EXPECT_EQ(past.state().line, 4472);

  PlaytestAt before{4471, rows};
  before.press("Skip");
  before.wait(60);
  EXPECT_EQ(before.state().line, 4476);
}

// Saving raises maxline in the file, but the running game keeps the value it started with until it
// reads the file again.
TEST(Skip, ReachesNewlySavedLinesOnlyAfterTheTitleScreen) {
  PlaytestAt game{9};
  game.save(2);
  EXPECT_EQ(game.state().maxline, 0);
  game.relaunch();
  EXPECT_EQ(game.state().maxline, 9);
}

}  // namespace
}  // namespace support
