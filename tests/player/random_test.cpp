/*
 * Plays at random, on sound save files and on damaged ones, to show that the game neither crashes,
 * gets stuck nor loses saved data. soundSaveText builds a file and damage spoils it; pressAtRandom
 * then plays frame by frame and checks what each frame draws and sounds. Afterwards findsAWayOn
 * presses sensibly to prove that the story can still go on from wherever the random presses left
 * it. All dice come from one seeded generator, so adding or moving a throw changes every later
 * one.
 */
#include <gmock/gmock.h>

#include <random>

#include "player/asset_list.h"
#include "player/tables/landmarks.h"
#include "support/playtest.h"

namespace support {
namespace {

using namespace player;
using namespace std::string_literals;

/// The parameter seeds the dice, so a failure can be repeated.
class Random : public testing::TestWithParam<unsigned> {
 protected:
  // The bound must not be zero; callers add 1 to a size or check for an empty list first.
  std::size_t below(std::size_t bound) { return dice_() % bound; }
  // Half the picks are spread over the story before restartLine, the other half fall between 4400
  // and 5385, so the gate and the endings come up often.
  int anyLine() { return static_cast<int>(below(2) == 0 ? below(restartLine) : 4400 + below(986)); }

  /// A file with two endings, and three slots anywhere in the story.
  std::string soundSaveText() {
    // This game is never played; it only provides a file to write the slots into. The game knows
    // nothing of [notes], which lets a test see that foreign sections survive a save.
    const Playtest scratch{"[system]\nendMars=1\nendBad=1\n[notes]\nkept=yes\n"};
    for (const int slot : saveSlots) {
      SavedGame saved{.faces = {{{}, {50, 65}}}};
      saved.play.line = anyLine();
      saved.play.char2 = "Mars";
      saved.play.background = "cafe";
      saved.play.fpRuby = static_cast<int>(below(101));
      EXPECT_TRUE(scratch.saveFile().save(slot, saved));
    }
    return scratch.saveText();
  }

  void damage(std::string& text) {
    static const std::array scraps{"\0"s, "\n"s, "\r"s, "["s, "]"s, "="s, ";"s, "\xff"s, "[]\n"s};
    static const std::array values{
        ""s,       "-1"s,   "2147483647"s, "-2147483648"s,        "1e999"s, "nan"s, "../../x"s,
        "<<<END"s, "4476"s, "Rex"s,        std::string(5000, '9')};
    // The place may be the very end of the text, which replace and substr still accept; one
    // further and they would throw.
    const std::size_t place = below(text.size() + 1);
    const std::size_t equals = text.find('=', place);
    if (below(2) == 0 && equals != std::string::npos) {
      // Swaps the whole value after the equals sign. On a last row without a newline, find returns
      // npos and the count becomes huge, but replace stops at the end of the text.
      text.replace(equals + 1, text.find('\n', equals) - equals - 1, values[below(values.size())]);
    } else if (below(2) == 0) {
      text.replace(place, below(3), scraps[below(scraps.size())]);
    } else {
      // Overwrites up to 59 characters with up to 39 copied from elsewhere, which can double keys
      // and sections or cut them in half.
      text.replace(place, below(60), text.substr(below(text.size() + 1), below(40)));
    }
  }

  /// Up to three presses: on the box, on some label, or anywhere.
  void pressAtRandom(Playtest& game) {
    std::vector<engine::Point> presses(below(4), onTheBox);
    for (engine::Point& press : presses) {
      // Of twelve presses about ten stay on the box, one lands anywhere and one on a label, so the
      // story moves on while the menus are still visited.
      const std::size_t kind = below(12);
      if (kind == 0) press = {static_cast<double>(below(960)), static_cast<double>(below(640))};
      if (kind != 1) continue;
      if (const auto texts = game.texts(); !texts.empty()) press = texts[below(texts.size())].place;
    }
    game.step(presses);
    expectSoundFrame(game.frame());
    // A random press may well quit the game; starting it again keeps the remaining frames useful.
    if (game.frame().gameEnded) game.relaunch();
  }

 private:
  // Returns void because the ASSERT macros leave the function with a plain return.
  void expectSoundFrame(const engine::Frame& frame) const {
    for (const engine::Drawing& drawing : frame.drawList) {
      if (const auto* picture = std::get_if<engine::Picture>(&drawing)) {
        ASSERT_TRUE(assets_.pictures.contains(picture->name)) << picture->name;
      } else if (const auto* gauge = std::get_if<engine::Gauge>(&drawing)) {
        // A filling that is not a number fails both comparisons and is caught as well.
        ASSERT_TRUE(gauge->filled >= 0 && gauge->filled <= 1);
      }
    }
    for (const engine::AudioCommand& command : frame.audio) {
      const auto* music = std::get_if<engine::PlayMusic>(&command);
      ASSERT_TRUE(!music || assets_.tracks.contains(music->track));
    }
  }

  std::mt19937 dice_{GetParam()};
  AssetList assets_ = namedAssets(numberedStory());
};

/// What a reader who wants the story to go on would press.
engine::Point sensiblePress(const Playtest& game) {
  // Comes before the list of labels, whose "No" would refuse the new game again and again.
  if (game.shows("Start a new game?")) return game.text("Yes").value().place;
  for (const char* label : {"No", "OK", "Back", "New Game", "Answer 1"}) {
    if (const auto text = game.text(label)) return text->place;
  }
  for (const engine::Text& text : game.texts()) {
    // Only friends with enough points are drawn in white on the final choice, and pressing a grey
    // name does nothing. The limit on y leaves out the rows at the top.
    const bool onFinalChoice = game.state().line == finalChoiceLine && text.place.y > 70;
    if (onFinalChoice && text.colour == engine::Colour{255, 255, 255}) return text.place;
  }
  return onTheBox;
}

/// Whether sensible presses get the story several lines further, from wherever the game is.
bool findsAWayOn(Playtest& game) {
  std::set<int> lines;
  // Four different lines count as a way on, and the line it starts on may be one of them. The cap
  // of 5000 frames turns a game that is stuck into a failure instead of an endless loop.
  for (int frame = 0; frame < 5000 && lines.size() < 4; ++frame) {
    game.press(sensiblePress(game));
    lines.insert(game.state().line);
  }
  return lines.size() == 4;
}

TEST_P(Random, PressesNeverCrashStallOrLoseAnything) {
  constexpr int rounds = 100;
  constexpr int framesPerRound = 2500;  // a million over the four seeds
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    Playtest game{soundSaveText()};
    const int maxline = game.state().maxline;
    // Every fourth round starts at the title screen, the others from slot 1.
    if (round % 4 != 0) game.load(1);
    for (int frame = 0; frame < framesPerRound; ++frame) pressAtRandom(game);

    EXPECT_TRUE(findsAWayOn(game));
    for (const int slot : saveSlots) EXPECT_TRUE(game.hasSaved(slot));
    const Progress progress = game.saveFile().readProgress();
    EXPECT_TRUE(progress.endMars == 1 && progress.endBad == 1 && progress.maxline >= maxline);
    EXPECT_THAT(game.saveText(), testing::HasSubstr("kept=yes"));
  }
}

TEST_P(Random, ADamagedFileStillPlaysAndSavingLosesNothingThatWasLeft) {
  for (int round = 0; round < 150 && !HasFailure(); ++round) {
    std::string text = soundSaveText();
    for (std::size_t blows = 1 + below(30); blows > 0; --blows) damage(text);
    SCOPED_TRACE(text);

    Playtest game{text};
    const SaveFile file = game.saveFile();
    // Slot 2 is left out because the test overwrites it. The rest is compared with what the
    // damaged file gave before the save, not with the sound file, since the damage itself may have
    // cost something.
    const auto whatMustLast = [&] {
      return std::tuple{file.load(1), file.load(3), game.hasSaved(1), game.hasSaved(3),
                        file.readProgress().endingsUnlocked};
    };
    const auto before = whatMustLast();
    if (game.hasSaved(1)) {
      game.load(1);
      game.save(2);
      EXPECT_TRUE(game.hasSaved(2));
      EXPECT_EQ(file.load(2).play.line, game.state().line);
    }
    EXPECT_TRUE(whatMustLast() == before);

    for (int frame = 0; frame < 100; ++frame) pressAtRandom(game);
    EXPECT_TRUE(findsAWayOn(game));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, Random, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace support
