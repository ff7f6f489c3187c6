/*
 * Saves and loads through the menu and checks both the text of the file and what the player sees.
 * PlaytestAt starts from slot 1, so slots 2 and 3 are empty until a test fills them. FullDisk
 * makes writing fail for as long as it lives, which is how the notice is brought up. The Loading
 * tests feed in odd values and check that they are kept or passed over without harm to the stage.
 */
#include <gmock/gmock.h>

#include "support/full_disk.h"
#include "support/playtest.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view notice = "The game could not be saved.";

/// Ends with the question open.
void pressSavePanel(Playtest& game, int slot) {
  game.press("Menu");
  game.press("Save");
  // Drops the clicks of the menu, so that a later check hears only what follows the question.
  game.takeHeard();
  game.press(onSlot(slot));
}

TEST(Saving, WritesTheWholeSlotSoundsAndShowsIt) {
  PlaytestAt game{100, "time=60\nbackground=cafe\nchar2=Tara\nemot2=54\nemot2b=62\nfpRuby=30\n"};
  pressSavePanel(game, 3);
  EXPECT_TRUE(game.shows("Do you wish to save to file 3?"));
  game.press("Yes");
  game.step();
  EXPECT_THAT(game.takeHeard(), ElementsAre("snd_save"));
  // Slot 1 holds 60 seconds and slot 3 now 63, the clock having run on since loading; both read
  // 0:01.
  EXPECT_THAT(game.rows(), Contains("0:01").Times(2));
  EXPECT_THAT(game.saveText(), HasSubstr("[system]\nmaxline=100\n"));
  EXPECT_THAT(game.saveText(),
              HasSubstr("[save3]\nexists=1\ntime=63\nbackground=cafe\nmusic=DireSituation\n"
                        "char1=none\nchar2=Tara\nchar3=none\nchar4=none\nline=100\n"
                        "day=September 2\nemot1=-1\nemot2=54\nemot3=-1\nemot4=-1\n"
                        "emot1b=-1\nemot2b=62\nemot3b=-1\nemot4b=-1\nfpMarisa=40\nfpMars=10\n"
                        "fpAutumn=10\nfpGlenn=10\nfpKaren=10\nfpRuby=30\nfpSora=10\nfpZack=10\n"));
}

TEST(Saving, NoWritesNothingAndYesNeverLowersMaxline) {
  PlaytestAt game{100, "[system]\nmaxline=900\n"};
  const std::string before = game.saveText();
  pressSavePanel(game, 2);
  game.press("No");
  EXPECT_EQ(game.saveText(), before);
  game.press(onSlot(2));
  game.press("Yes");
  EXPECT_TRUE(game.hasSaved(2));
  EXPECT_EQ(game.saveFile().readProgress().maxline, 900);
}

TEST(Saving, AFailureIsReportedInSilenceAndCanBeTriedAgain) {
  PlaytestAt game{100};
  pressSavePanel(game, 2);
  {
    // The block ends the failure before the second try, which must then succeed. Until then slots
    // 2 and 3 both still read as missing.
    const FullDisk fullDisk;
    game.press("Yes");
  }
  game.step();
  EXPECT_TRUE(game.shows(notice));
  EXPECT_THAT(game.takeHeard(), IsEmpty());
  game.press("OK");
  EXPECT_THAT(game.rows(), Contains("File does not exist!").Times(2));

  game.press(onSlot(2));
  game.press("Yes");
  EXPECT_THAT(game.takeHeard(), ElementsAre("snd_save"));
}

TEST(Saving, AFailedFlagOrMaxlineIsReportedAndTheStoryGoesOn) {
  PlaytestAt game{5249};
  const FullDisk fullDisk;
  // Each of these lines writes to the file as it is reached. The notice has to be closed with OK
  // before the story can go on to the next.
  for (const int line : {5376, 5377}) {
    game.advance();
    game.waitForDialogue();
    EXPECT_EQ(game.state().line, line);
    EXPECT_TRUE(game.shows(notice));
    game.press("OK");
  }
}

// Slot 1 has faces but is never loaded, so a new game saved to slot 2 must have none of them.
TEST(Loading, ANewGameTakesNoFacesFromASlot) {
  Playtest game{"[save1]\nexists=1\nemot1=60\nemot3=60\nemot3b=64\n"};
  game.press("New Game");
  game.press("Yes");
  game.waitUntil([&] { return game.shows("Menu"); });
  game.save(2);
  EXPECT_EQ(game.saveFile().load(2).faces, player::StageFaces{});
}

// Rex is the one known name here. The face 44 has no portrait to sit on, 9999 and -7 are no faces,
// and the unknown music leaves just the fade to be heard.
TEST(Loading, UnknownKeysAndIdsShowNothingAndNameNoFile) {
  Playtest game{
      "[save1]\nexists=1\nbackground=../../x\nmusic=/etc/passwd\nchar1=../y\nemot1=44\n"
      "char3=Rex\nemot3=9999\nemot3b=-7\n"};
  game.press("Load Game");
  game.press(onSlot(1));
  game.press("Yes");
  game.takeHeard();
  game.waitForDialogue();
  EXPECT_THAT(game.stage(), ElementsAre("spr_MRex"));
  EXPECT_THAT(game.takeHeard(), ElementsAre("fade"));
}

// 2147483647 seconds are 596523 hours and 847 seconds, hence 14 minutes, and the running clock
// must not overflow. The points are printed as they are, but their gauges stop at full and empty.
// The stray byte in the day shows as a question mark and the long text is cut.
TEST(Loading, ExtremeValuesAreKeptButShownWithinBounds) {
  PlaytestAt game{100,
                  "time=2147483647\nfpMarisa=900\nfpMars=-5\nday=\xff" + std::string(999, 'x')};
  game.press("Menu");
  EXPECT_THAT(game.rows(), testing::IsSupersetOf({"900", "-5", "Time Played - 596523:14",
                                                  "?xxxxxxxxxxxxxxxxxxxxxxxxx"}));
  using testing::Field;
  EXPECT_THAT(game.drawn<engine::Gauge>(),
              ElementsAre(Field(&engine::Gauge::filled, 1), Field(&engine::Gauge::filled, 0)));
}

TEST(Loading, ALineOutsideTheStoryLeadsToItsStartOrToTheTitle) {
  PlaytestAt before{-2'000'000'000};
  before.advance();
  EXPECT_EQ(before.state().line, 0);

  PlaytestAt beyond{2'147'483'647};
  beyond.advance();
  EXPECT_EQ(beyond.waitUntil([&] { return beyond.picture("bkg_title").has_value(); }), 64);
  EXPECT_THAT(beyond.rows(), IsEmpty()) << "the menu follows a frame later";
}

}  // namespace
}  // namespace support
