// Rules that the scene player relies on, checked so that the tables can be edited with confidence.

#include <gmock/gmock.h>

#include <map>

#include "player/tables/choice_outcomes.h"
#include "player/tables/entry_expressions.h"
#include "player/tables/landmarks.h"
#include "player/tables/portraits.h"
#include "player/tables/scenery.h"
#include "player/tables/stage_directions.h"
#include "support/story_paths.h"

namespace player {
namespace {

using support::everyMoment;
using support::Moment;

// An empty key leaves what is on stage as it was, and `none` is a key with nothing behind it, so
// neither needs an entry in a table.
bool setsNoKey(std::string_view key) { return key.empty() || key == none; }
// The test for an absent id comes first, so that `*id` is read only when there is one.
bool isKnownOverlay(std::optional<int> id) { return !id || id == noEmot || isExpression(*id); }

TEST(StageDirections, NameOnlyWhatExists) {
  for (const StageDirection& row : stageDirections()) {
    SCOPED_TRACE(*row.lines.begin());
    EXPECT_TRUE(setsNoKey(row.background) || isBackgroundKey(row.background));
    EXPECT_TRUE(setsNoKey(row.music) || isMusicKey(row.music));
    for (const SlotDirection& slot : row.slots()) {
      EXPECT_TRUE(setsNoKey(slot.key) || portraitOf(slot.key));
      EXPECT_TRUE(isKnownOverlay(slot.emot));
    }
  }
}

TEST(StageDirections, HoldThePauseThatCarriesThemOut) {
  for (const StageDirection& row : stageDirections()) {
    SCOPED_TRACE(*row.lines.begin());
    const bool changesScene = row.pause == Pause::sceneFade;
    EXPECT_TRUE(row.background.empty() || changesScene);
    // The equality works both ways: a rate without the flash pause fails, and so does the pause
    // with a rate of zero.
    EXPECT_EQ(row.flash.rate > 0, row.pause == Pause::screenFlash);
    for (const SlotDirection& slot : row.slots()) {
      // A portrait may also change during a slot refresh, which for a background is not enough.
      EXPECT_TRUE(slot.key.empty() || changesScene || row.pause == Pause::slotRefresh);
    }
    // Compares addresses: if two rows list the same line, the lookup can return only one of them,
    // and the other row fails here.
    for (const int line : row.lines) EXPECT_EQ(stageDirectionAt(line), &row) << "listed twice";
  }
}

TEST(StageDirections, PauseForAChoiceExactlyWhereThereAreOutcomes) {
  for (int line = 0; line <= restartLine; ++line) {
    const StageDirection* row = stageDirectionAt(line);
    // A line without a row counts as having no choice, so outcomes at such a line fail too.
    EXPECT_EQ(row && row->pause == Pause::choiceButtons, !outcomesAt(line).empty()) << line;
  }
}

TEST(StageDirections, BringEveryPathToALineWithTheSameStage) {
  std::set<int> lines;
  for (const Moment& moment : everyMoment()) {
    // Moments also differ by cast, background and music, so the set of moments can hold one line
    // twice. The set of bare line numbers cannot, and its refusal reveals the second stage.
    EXPECT_TRUE(lines.insert(moment.line).second) << "two stages at line " << moment.line;
  }
}

TEST(EntryExpressions, StandOnceEachWhereASceneBeginsAndDressOnlyItsCast) {
  std::map<int, Moment> moments;
  // One moment for each line is enough only while the test above holds; otherwise a later stage
  // would replace an earlier one here.
  for (const Moment& moment : everyMoment()) moments[moment.line] = moment;

  for (const EntryExpressions& row : entryExpressions()) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(entryExpressionsAt(row.line), &row) << "listed twice";
    const StageDirection* direction = stageDirectionAt(row.line);
    EXPECT_TRUE(direction && direction->pause == Pause::sceneFade && !direction->jump);
    for (std::size_t slot = 0; slot < slotCount; ++slot) {
      const EntryFace face = row.slots()[slot];
      EXPECT_TRUE(isKnownOverlay(face.emot) && isKnownOverlay(face.emot2));
      // `at` throws if no path waits at the row's line, so an entry that is never reached fails as
      // well.
      EXPECT_FALSE(face.emot && moments.at(row.line).cast[slot] == none) << "slot " << slot + 1;
    }
  }
}

}  // namespace
}  // namespace player
