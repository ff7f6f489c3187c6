/*
 * Plays the title screen, load panels, credits and gallery through `Playtest`, pressing labels or
 * fixed points and comparing the rows, pictures, sounds and frame counts that follow. Progress is
 * set up by the save text given at construction, which the game reads as it launches. Sounds pile
 * up until `takeHeard` is called, so where that call stands decides which presses a later check
 * covers.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <functional>

#include "support/playtest.h"

namespace support {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
namespace fs = std::filesystem;

const auto titleMenu =
    ElementsAre("Velloran", "New Game", "Load Game", "Credits", "Gallery", "Quit");

TEST(Title, EveryPageLeadsBackToTheMenuOneFrameLater) {
  Playtest game;
  EXPECT_THAT(game.takeHeard(), ElementsAre("Title"));
  // This is a copy, because it is compared with frames drawn several steps later.
  const engine::DrawList menu = game.frame().drawList;
  EXPECT_THAT(game.rows(), titleMenu);

  for (const auto& [button, heading] : {std::pair{"Load Game", "Endings: 0/10"},
                                        {"Credits", "Programmer"},
                                        {"Gallery", "Gallery"}}) {
    game.press(button);
    EXPECT_TRUE(game.shows(heading));
    EXPECT_FALSE(game.shows("Velloran") || game.shows("Quit"));
    game.press("Back");
    // The press itself yields a frame without any text, and the menu is back only on the next one.
    EXPECT_THAT(game.rows(), IsEmpty());
    game.step();
    EXPECT_TRUE(game.frame().drawList == menu) << button;
    // One sound is for the button and one for Back. Taking them here also leaves the list empty
    // for the next round.
    EXPECT_THAT(game.takeHeard(), ElementsAre("snd_select", "snd_select"));
  }
}

TEST(Credits, NameWhoMadeTheGameUnderFourHeadings) {
  Playtest game;
  game.press("Credits");
  using testing::_;
  // The wildcards accept any name, so the test fixes the headings, their order and the number of
  // names under each: one, one, four and one.
  EXPECT_THAT(game.rows(), ElementsAre("Programmer", _, "Music", _, "Graphics", _, _, _, _,
                                       "Sound Effects", _, "Back"));
}

TEST(Title, AQuestionKeepsPressesFromTheMenuUntilItIsAnswered) {
  Playtest game;
  game.press("Quit");
  // Drops the sound of pressing Quit, so that the emptiness checked below speaks for the New Game
  // press alone.
  game.takeHeard();
  game.press("New Game");
  EXPECT_TRUE(game.shows("Are you sure you want to exit the game?"));
  EXPECT_THAT(game.takeHeard(), IsEmpty());

  game.press(engine::Point{580, 380});  // No, which lies over Credits
  EXPECT_THAT(game.rows(), titleMenu);
  EXPECT_FALSE(game.frame().gameEnded);

  game.press("Quit");
  game.press(engine::Point{380, 380});
  EXPECT_TRUE(game.frame().gameEnded);
  EXPECT_FALSE(std::filesystem::exists(game.savePath()));
}

TEST(Title, SaysOnceThatASaveFileThatCannotBeReadWillNotBeSavedOver) {
  // Each case puts something other than a regular file at the save path. Opening a pipe for
  // reading normally blocks until there is a writer, so a game that simply opened it would hang
  // here.
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases{
      {"a folder", [](const fs::path& path) { fs::create_directory(path); }},
      {"a pipe", [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
  };
  for (const auto& [what, make] : cases) {
    Playtest game;
    // The first launch found no save file. The obstacle is put in place only now, so it takes the
    // relaunch to meet it.
    make(game.savePath());
    game.relaunch();
    EXPECT_THAT(game.rows(), testing::IsSupersetOf({"The save file could not be read,",
                                                    "so nothing will be saved over it.", "OK"}))
        << what;
    game.press("OK");
    EXPECT_THAT(game.rows(), titleMenu) << what;
  }
}

TEST(Title, IsLeft61FramesAfterAYes) {
  for (const bool newGame : {true, false}) {
    Playtest game{"[save2]\nexists=1\nmusic=Comedy\n"};
    game.press(newGame ? "New Game" : "Load Game");
    // Loading needs one more press than a new game, to pick the slot, before the question appears.
    if (!newGame) game.press(onSlot(2));
    EXPECT_TRUE(game.shows(newGame ? "Start a new game?" : "Do you wish to load file 2?"));
    game.press("Yes");
    game.takeHeard();

    // The count starts after the frame of the Yes press: the veil is opaque after 34 frames, and
    // the title goes 27 frames later, which makes 61.
    EXPECT_EQ(game.waitUntil([&] { return game.veil().opacity == 1; }), 34);
    EXPECT_THAT(game.rows(), IsEmpty());
    EXPECT_EQ(game.waitUntil([&] { return !game.picture("bkg_title"); }), 61 - 34);
    // A new game begins with its own track, while a loaded one takes up the track stored in its
    // slot.
    EXPECT_THAT(game.takeHeard(), ElementsAre("fade", newGame ? "DatBeat" : "Comedy"));
  }
}

TEST(Title, ASecondYesDoesNotStartTheNewGameAgain) {
  Playtest game;
  // The place is noted while the menu is on show, to be pressed again later in the same frame as
  // Yes.
  const engine::Point newGame = game.text("New Game").value().place;
  game.press(newGame);
  game.step({game.text("Yes").value().place, newGame});
  // This throws unless Yes is still on show one frame after it was pressed, so the second press
  // does land on the button.
  game.press("Yes");
  // The second press used up one of the 61 frames, which leaves 60. A fade that began again would
  // take longer.
  EXPECT_EQ(game.waitUntil([&] { return !game.picture("bkg_title"); }), 60);
}

TEST(LoadPanels, ShowTheSlotsAsTheTitleScreenFoundThem) {
  Playtest game;
  // The file appears after the launch. Slot 1 would exist if the panels read the file when opened,
  // yet all three still read as missing.
  writeFile(game.savePath(), "[save1]\nexists=1\n");
  game.press("Load Game");
  EXPECT_THAT(game.rows(), Contains("File does not exist!").Times(3));
}

TEST(LoadPanels, AnEmptySlotIsFaintAndDeaf) {
  Playtest game;
  game.press("Load Game");
  game.takeHeard();
  game.press(onSlot(3));
  EXPECT_THAT(game.rows(), Contains("File does not exist!").Times(3));
  // `picture` returns the last panel drawn, so this reads the opacity of one panel.
  EXPECT_EQ(game.picture("spr_slotpanel").value().opacity, 0.5);
  EXPECT_FALSE(game.shows("Yes"));
  EXPECT_THAT(game.takeHeard(), IsEmpty());
}

TEST(LoadPanels, ShowTheEndingsThePlayTimeAndTheFriendsMetSoFar) {
  Playtest game{
      "[system]\nendMars=1\nendBad=1\nMarisaReject=1\n"
      "[save1]\nexists=1\ntime=3725\nline=59\nfpMarisa=100\nfpMars=25\n"
      "[save2]\nexists=1\ntime=3599\n[save3]\nexists=1\ntime=36000\n"};
  game.press("Load Game");
  // Minutes are cut off, not rounded: 3725 seconds are 62 whole minutes, shown as 1:02, and 3599
  // seconds stay at 0:59. Of the three system flags only the two that begin with `end` count as
  // endings.
  EXPECT_THAT(game.rows(), testing::IsSupersetOf({"Endings: 2/10", "1:02", "0:59", "10:00"}));
  EXPECT_THAT(game.stage(), ElementsAre("bkg_title", "spr_portrait_Marisa", "spr_portrait_Mars"));
  const engine::Colour silver{192, 192, 192};
  // A gauge is filled by points out of 100, so 100 gives 1 and 25 gives 0.25.
  EXPECT_THAT(game.drawn<engine::Gauge>(),
              ElementsAre(engine::Gauge{{270, 148, 100, 20}, 1, {251, 134, 242}, silver},
                          engine::Gauge{{270, 203, 100, 20}, 0.25, {0, 128, 255}, silver}));
}

TEST(LoadPanels, CountAnEndingOnlyWhenItsFlagIsOne) {
  // The flags are counted, not added up: -1, 1 and 1 would add up to 1 but count as 2 endings.
  // Text that is no number counts for nothing, while 1.0 is read as one.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"endKaren=999\nendRex=1", "Endings: 1/10"},
      {"endKaren=-1\nendRex=1\nendBad=1", "Endings: 2/10"},
      {"endKaren=2147483647\nendMars=2147483647", "Endings: 0/10"},
      {"endKaren=one\nendRuby=1.0", "Endings: 1/10"},
  };
  for (const auto& [flags, count] : cases) {
    Playtest game{"[system]\n" + flags};
    game.press("Load Game");
    EXPECT_TRUE(game.shows(count)) << flags;
  }
}

TEST(Gallery, UnlocksWithProgress) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"maxline=536\nendMars=1", {}},
      {"maxline=537", {"bkg_CG_Mars"}},
      {"maxline=4294", {"bkg_CG_Mars", "bkg_CG_fate"}},
      {"MarisaReject=1\nendAutumn=1", {"bkg_CG_Marisa", "bkg_CG_RexAutumn"}},
      {"endBad=1\nendRuby=1", {"bkg_CG_fate2", "bkg_CG_RexRuby"}},
      {"endMarisa=1\nendRuby=2", {"bkg_CG_RexMarisa"}},
  };
  // Taken by value, since the expected pictures are extended below and the cases are const.
  for (auto [progress, pictures] : cases) {
    Playtest game{"[system]\n" + progress};
    game.press("Gallery");
    pictures.insert(pictures.begin(), "bkg_title");
    EXPECT_EQ(game.stage(), pictures) << progress;
  }
}

TEST(Gallery, ThePressThatClosesAnIllustrationDoesNothingElse) {
  Playtest game{"[system]\nmaxline=537\n"};
  game.press("Gallery");
  const engine::DrawList gallery = game.frame().drawList;
  const engine::Point unlocked{600, 140};
  game.takeHeard();
  game.press(engine::Point{780, 140});  // a locked one
  EXPECT_THAT(game.takeHeard(), IsEmpty());

  // Both closing places would do something in the gallery beneath: one opens a picture and the
  // other leaves the page.
  for (const engine::Point closingPress : {unlocked, game.text("Back").value().place}) {
    game.press(unlocked);
    game.step();
    EXPECT_EQ(std::get<engine::Picture>(game.frame().drawList.back()),
              (engine::Picture{"backgrounds/bkg_CG_Mars", engine::view}));
    // Pressing twice in one frame checks that the second press is swallowed too, and does not
    // reach the gallery once the first has closed the picture.
    game.step({closingPress, closingPress});
    game.step();
    EXPECT_TRUE(game.frame().drawList == gallery);
    EXPECT_THAT(game.takeHeard(), ElementsAre("snd_select", "snd_select"));
  }
}

}  // namespace
}  // namespace support
