#include <gmock/gmock.h>

#include "support/playtest.h"

namespace support {
namespace {

using testing::ElementsAre;

TEST(Choice, WaitsForAnAnswerAndThenPlaysItsBranchOnTheSameStage) {
  PlaytestAt game{273, "char2=Mars"};
  game.advance();
  // Neither press may do anything while the answers are open, so the rows below are still those of
  // the choice and not those of the menu.
  game.press(onTheBox);
  game.press("Menu");
  EXPECT_THAT(game.rows(), ElementsAre("Menu", "Skip", "Answer 1", "Answer 2", "Answer 3"));

  game.press(engine::Point{480, 200});
  EXPECT_THAT(game.rows(), ElementsAre("Rex", "T", "Menu", "Skip"));
  EXPECT_EQ(game.state().line, 279) << "the jump of that line closes the branch before it";
  EXPECT_EQ(game.state().fpMars, 30);
  EXPECT_THAT(game.stage(), ElementsAre("spr_MMars"));
}

TEST(Choice, ABranchEndsInAJumpOverTheNext) {
  PlaytestAt game{336};
  game.advance();
  EXPECT_EQ(game.state().line, 341);
  EXPECT_TRUE(game.inDialogue());
}

// One answer brings every score into 0 to 100, even those it does not change: -3 becomes 0 and 101
// becomes 100. Autumn starts at the largest int, so her gain must not overflow on the way to 100.
TEST(Choice, KeepsEveryonesPointsInRange) {
  PlaytestAt game{402, "fpAutumn=2147483647\nfpKaren=5\nfpZack=-3\nfpSora=101"};
  game.advance();
  game.press("Answer 1");  // Autumn gains, Karen loses
  EXPECT_EQ(game.state().fpAutumn, 100);
  EXPECT_EQ(game.state().fpKaren, 0);
  EXPECT_EQ(game.state().fpZack, 0);
  EXPECT_EQ(game.state().fpSora, 100);
}

TEST(Choice, TurningMarisaDownCostsAllHerPointsAndIsRecorded) {
  PlaytestAt game{3589, "fpMarisa=90"};
  game.advance();
  game.press("Answer 1");
  EXPECT_EQ(game.state().fpMarisa, 0);
  while (game.state().line < 3623) {
    game.waitForDialogue();
    game.advance();
  }
  EXPECT_EQ(game.saveFile().readProgress().MarisaReject, 1);
}

// A single point decides: with 69 the story goes on at 5251, with 70 at 4472. The stage is the
// same either way.
TEST(PointsGate, OpensAtSeventy) {
  for (const auto& [points, line] : {std::pair{"fpZack=69", 5251}, {"fpZack=70", 4472}}) {
    PlaytestAt game{4471, points};
    game.advance();
    game.waitForDialogue();
    EXPECT_EQ(game.state().line, line);
    EXPECT_THAT(game.stage(), ElementsAre("bkg_hotel2", "spr_MRex", "spr_emot_55"));
  }
}

TEST(FinalChoice, OffersOnlyCloseFriends) {
  PlaytestAt game{4475, "fpMarisa=69\nfpMars=70"};
  game.advance();
  EXPECT_EQ(game.text("Marisa").value().colour, (engine::Colour{192, 192, 192}));
  EXPECT_EQ(game.text("Mars").value().colour, (engine::Colour{255, 255, 255}));
  game.press("Marisa");
  EXPECT_EQ(game.state().line, 4476);
  game.press("Mars");
  EXPECT_EQ(game.state().line, 4596);
}

TEST(FinalChoice, WithNobodyToChooseLeadsToTheNoPartnerEnding) {
  PlaytestAt game{4475};
  game.advance();
  EXPECT_EQ(game.state().line, 5251);
  EXPECT_THAT(game.rows(), ElementsAre("Rex", "T", "Menu", "Skip"));
}

}  // namespace
}  // namespace support
