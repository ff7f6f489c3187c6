// The words of the story against the tables that stage them.

#include <gmock/gmock.h>

#include "engine/wrap.h"
#include "player/tables/choice_outcomes.h"
#include "player/tables/intro_turns.h"
#include "player/tables/landmarks.h"
#include "player/tables/portraits.h"
#include "player/widgets/dialogue_box.h"
#include "story/story.h"
#include "support/story_paths.h"

namespace player {
namespace {

using story::builtIn;
using support::everyMoment;
using support::Moment;
using testing::IsEmpty;

constexpr std::size_t rowsInTheBox = 4;
constexpr std::size_t longestName = 16;
constexpr std::size_t longestLabel = 30;
/// Marisa's line at 4154 is written with a row too long for the box, so it runs on to a fifth row.
/// The box has just room for that, and no other line may take it.
constexpr int lineThatRunsOn = 4154;

// Counts rows after wrapping to the width of the box, so one long row in the source can use up
// several.
bool fitsTheBox(std::string_view text, std::size_t rows = rowsInTheBox) {
  return engine::wrap(text, dialogueColumns).size() <= rows;
}

TEST(CompleteStory, HasAnEntryForEveryLineThatIsShownAndForNoOther) {
  std::set<int> shown;
  for (const Moment& moment : everyMoment()) {
    // The story also waits at choice lines, but those have labels in place of an entry. Leaving
    // them out makes an entry at a choice line show up as never shown.
    if (outcomesAt(moment.line).empty()) shown.insert(moment.line);
  }
  // The faults are gathered first, so that a failure prints all the line numbers together.
  std::vector<int> missing;
  std::vector<int> neverShown;
  for (const int line : shown) {
    if (!builtIn().entryAt(line)) missing.push_back(line);
  }
  for (const auto& [line, entry] : builtIn().entries) {
    if (!shown.contains(line)) neverShown.push_back(line);
  }
  EXPECT_THAT(missing, IsEmpty());
  EXPECT_THAT(neverShown, IsEmpty());
}

TEST(CompleteStory, EveryTextAndNameFitsItsBox) {
  for (const auto& [line, entry] : builtIn().entries) {
    EXPECT_TRUE(fitsTheBox(entry.text, rowsInTheBox + (line == lineThatRunsOn ? 1 : 0)))
        << "line " << line;
    EXPECT_LE(entry.speaker.size(), longestName) << "line " << line;
  }
}

TEST(CompleteStory, EveryExpressionChangeFindsItsCharacterOnStageOnEveryPath) {
  for (const Moment& moment : everyMoment()) {
    const story::Entry* entry = builtIn().entryAt(moment.line);
    // Choice lines are among the moments and have no entry to check.
    if (!entry) continue;
    for (const auto& [target, overlay, id] : entry->cues.changes) {
      // Checked for each moment and not for each line, so a line reached with two different casts
      // must suit both.
      EXPECT_THAT(moment.cast, testing::Contains(target)) << "line " << moment.line;
      // Only the second overlay may be taken away with `noEmot`; the first must be given a real
      // expression.
      EXPECT_TRUE(isExpression(id) || (id == noEmot && overlay == story::Overlay::emot2))
          << "line " << moment.line;
    }
  }
}

TEST(CompleteStory, EveryChoiceHasOneLabelThatFitsForEachButton) {
  for (int line = 0; line < finalChoiceLine; ++line) {
    const auto found = builtIn().choiceLabels.find(line);
    // A line without labels yields an empty list, so the size check also catches labels at a line
    // that offers no choice.
    const auto labels =
        found == builtIn().choiceLabels.end() ? std::vector<std::string>{} : found->second;
    EXPECT_EQ(labels.size(), outcomesAt(line).size()) << "line " << line;
    EXPECT_THAT(labels, testing::Each(testing::SizeIs(testing::Le(longestLabel))))
        << "line " << line;
  }
}

TEST(CompleteStory, EveryoneInTheIntroductionHasWordsThatFit) {
  for (const IntroTurn& turn : introTurns) {
    const std::string words = builtIn().introductionOf(turn.character);
    // Empty words would fit the box, so they have to be ruled out separately.
    EXPECT_TRUE(!words.empty() && fitsTheBox(words)) << turn.character;
  }
}

}  // namespace
}  // namespace player
