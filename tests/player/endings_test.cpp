/*
 * Plays the whole story once for each ending, from the title screen, and checks that the ending is
 * reached and recorded. A Route gives the flag to expect, the friend to favour and the first line
 * of the ending. At a choice, answerFor rates the outcomes with merit and names the button of the
 * best one; between choices the test reads on line by line until restartLine.
 */
#include <gmock/gmock.h>

#include "player/tables/choice_outcomes.h"
#include "player/tables/landmarks.h"
#include "support/playtest.h"

namespace support {
namespace {

using namespace player;

struct Route {
  std::string flag;
  const Friend* favourite = nullptr;  ///< Without one, Rex keeps everybody at a distance.
  int firstLine = 0;                  ///< Of the ending.
};

constexpr int fatefulChoice = 4299;

/// How well an answer serves the route.
int merit(const Route& route, const ChoiceOutcome& outcome, PlayState points) {
  // Here the jump matters and not the points. The answer leading straight to the ending scores 1,
  // as for endBad with 5280; for any other route all scores are negative and the lowest target
  // wins.
  if (outcome.choiceLine == fatefulChoice) {
    return outcome.target == route.firstLine ? 1 : -outcome.target;
  }
  // The points are a copy, so each answer can be tried out without touching the game.
  outcome.changePoints(points);
  if (route.favourite) return points.*route.favourite->points;
  // Squares punish a single close friend more than an even spread: 30 and 10 give 1000, 20 and 20
  // only 800. The sum is negated because the highest merit is chosen.
  int closeness = 0;
  for (const Friend& who : friends) closeness += points.*who.points * points.*who.points;
  return -closeness;
}

std::string answerFor(const Route& route, const GlobalState& state) {
  if (state.line == finalChoiceLine) {
    return route.favourite ? std::string{route.favourite->name} : "nobody";
  }
  const auto outcomes = outcomesAt(state.line);
  // Of equal answers max_element keeps the first. Button labels count from 1, hence the + 1 below.
  const auto best = std::ranges::max_element(
      outcomes, {}, [&](const ChoiceOutcome& one) { return merit(route, one, state.play()); });
  return "Answer " + std::to_string(best - outcomes.begin() + 1);
}

class Ending : public testing::TestWithParam<Route> {};

TEST_P(Ending, IsReachedByPressesFromTheTitleScreenAndRecorded) {
  const Route& route = GetParam();
  Playtest game;
  game.press("New Game");
  game.press("Yes");
  game.waitUntil([&] { return game.shows("Menu"); });

  std::set<int> linesRead;
  while (game.state().line != restartLine) {
    if (outcomesAt(game.state().line).empty()) {
      game.waitForDialogue();
      linesRead.insert(game.state().line);
      game.advance();
    } else {
      game.press(answerFor(route, game.state()));
    }
  }
  EXPECT_TRUE(linesRead.contains(route.firstLine));
  EXPECT_THAT(game.saveText(), testing::EndsWith(route.flag + "=1\nmaxline=5377\n"));

  game.waitUntil([&] { return game.shows("Load Game"); });
  // Back at the title the play state must be that of a fresh game; only the file remembers the
  // ending.
  EXPECT_TRUE(game.state().play() == PlayState{});
  game.press("Load Game");
  EXPECT_TRUE(game.shows("Endings: 1/10"));
}

// The routes of endSora and endBad both favour Sora and part only at fatefulChoice.
INSTANTIATE_TEST_SUITE_P(
    All, Ending,
    testing::Values(Route{"endMarisa", &Marisa, 4477}, Route{"endMars", &Mars, 4596},
                    Route{"endAutumn", &Autumn, 4698}, Route{"endKaren", &Karen, 4805},
                    Route{"endRuby", &Ruby, 4907}, Route{"endGlenn", &Glenn, 5015},
                    Route{"endSora", &Sora, 5094}, Route{"endZack", &Zack, 5198},
                    Route{"endRex", nullptr, 5251}, Route{"endBad", &Sora, 5280}),
    [](const auto& test) { return test.param.flag; });

}  // namespace
}  // namespace support
