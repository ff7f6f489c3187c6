#include <gmock/gmock.h>

#include "player/tables/choice_outcomes.h"
#include "player/tables/landmarks.h"
#include "support/playtest.h"
#include "support/story_paths.h"

namespace support {
namespace {

using namespace player;

/// Walks every branch of the story. At each line it saves, and loads that save in a second game.
class SaveEverywhere : public testing::Test {
 protected:
  /// A place to go on from: a save, and the button to press if a choice follows it.
  struct Fork {
    SavedGame saved;
    std::size_t button = 0;
  };

  void explore(const Fork& start) {
    for (forks.push_back(start); !forks.empty() && !HasFailure();) {
      const Fork fork = forks.back();
      forks.pop_back();
      resume(fork);
      walkToNextChoice();
    }
  }

  std::set<int> checked;

 private:
  void resume(const Fork& fork) {
    ASSERT_TRUE(game.saveFile().save(1, fork.saved));
    game.relaunch();
    game.load(1);
    const int next = game.state().line + 1;
    if (outcomesAt(next).empty()) return;
    game.advance();
    game.press(next == finalChoiceLine ? std::string{finalChoiceButtons.at(fork.button).who->name}
                                       : "Answer " + std::to_string(fork.button + 1));
  }

  void walkToNextChoice() {
    while (game.state().line != restartLine && checked.insert(game.state().line).second) {
      game.waitForDialogue();
      checkSaveAndLoad();
      const std::size_t buttons = outcomesAt(game.state().line + 1).size();
      if (buttons > 0) {
        SavedGame saved = game.saveFile().load(2);
        for (const Friend& who : friends) saved.play.*who.points = mostPoints;  // opens every door
        for (std::size_t button = 0; button < buttons; ++button) forks.push_back({saved, button});
        return;
      }
      game.advance();
    }
  }

  void checkSaveAndLoad() {
    game.save(2);
    writeFile(loaded.savePath(), game.saveText());
    loaded.relaunch();
    loaded.load(2);

    // A slot does not record a half fade, so whoever was faint comes back solid.
    auto pictures = game.drawn<engine::Picture>();
    for (engine::Picture& picture : pictures) picture.opacity = 1;
    EXPECT_TRUE(loaded.drawn<engine::Picture>() == pictures) << "line " << game.state().line;
    PlayState expected = game.state().play();
    expected.time = loaded.state().time;
    EXPECT_TRUE(loaded.state().play() == expected) << "line " << game.state().line;
  }

  Playtest game;
  Playtest loaded;
  std::vector<Fork> forks;
};

TEST_F(SaveEverywhere, LoadingGivesTheStageThatWasSaved) {
  explore({});
  SavedGame friendless;
  friendless.play.line = pointsGateLine - 1;
  checked.erase(friendless.play.line);
  explore({friendless});

  for (const Moment& moment : everyMoment()) {
    ASSERT_TRUE(checked.contains(moment.line) || !outcomesAt(moment.line).empty()) << moment.line;
  }
}

}  // namespace
}  // namespace support
