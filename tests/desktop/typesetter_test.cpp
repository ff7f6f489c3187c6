/*
 * Sets rows of text in the game's fonts and measures the box around their letters. The dialogue
 * tests compare these widths with the constants of the player's dialogue box, so a change of font,
 * scaling or column count can break them.
 */
#include "desktop/video/typesetter.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "fixtures.h"
#include "player/widgets/dialogue_box.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

using engine::Font;

// The game wraps the dialogue by counting letters, so its rows fit their box only while this holds.
TEST(Typesetter, DialogueAdvancesAsTheGameCountsAtEveryScale) {
  for (const double scale : {0.25, 0.6, 1.0, 1.13, 1.6875, 2.0, 3.375}) {
    Typesetter typesetter{gameAssets(), scale};
    for (const Font font : {Font::fnt_dialogue, Font::fnt_dialogue_ital}) {
      const auto width = [&](const std::string& row) {
        // The box is in window pixels, and dividing by the scale brings it back to the game's
        // units.
        return typesetter.set({.row = row, .font = font}).letters->box().right() / scale;
      };
      for (const char letter : {'i', 'W', '.', ' '}) {
        const std::string row(player::dialogueColumns, letter);
        // A space leaves no mark to measure, so an H closes the row. Taking off the right edge of
        // a lone H leaves just the advance of the letters before it.
        const double advance = (width(row + 'H') - width("H")) / static_cast<double>(row.size());
        // Each end of a row is found to within a pixel of the window.
        const double resolution = 2 / scale / static_cast<double>(row.size());
        EXPECT_NEAR(advance, player::dialogueAdvance, resolution)
            << "'" << letter << "' at " << scale;
      }
    }
  }
}

TEST(Typesetter, AFullRowOfDialogueFitsItsWidthAndOneLetterMoreWouldNot) {
  Typesetter typesetter{gameAssets(), 1};
  const auto width = [&](std::size_t letters) {
    // As above, the H at the end cancels out and the advance of all the letters remains.
    return typesetter.set({.row = std::string(letters, 'M') + 'H'}).letters->box().right() -
           typesetter.set({.row = "H"}).letters->box().right();
  };
  EXPECT_LE(width(player::dialogueColumns), player::dialogueWidth);
  EXPECT_GT(width(player::dialogueColumns + 1), player::dialogueWidth);
}

TEST(Typesetter, CentresARowOnItsPlace) {
  // The typesetter is gone after this statement, so the row has to keep its letters alive itself.
  const SetRow row =
      Typesetter{gameAssets(), 2}.set({.row = "HOH", .align = engine::Align::centre});
  const Box letters = row.letters->box();
  // Both edges are measured from the place, so in a centred row they are equally far from zero on
  // opposite sides.
  EXPECT_NEAR(row.left + letters.x, -(row.left + letters.right()), 2);
}

TEST(Typesetter, NamesADamagedFont) {
  const support::TempFolder scratch;
  const Assets assets{scratch.path()};
  std::filesystem::copy(gameAssets().folder() / "fonts", assets.folder() / "fonts");
  // Damaging the last file shows that the constructor checks the whole list, not just the first
  // font.
  const auto damaged = Typesetter::fontFiles(assets).back();
  std::filesystem::resize_file(damaged, 100);
  EXPECT_THAT([&] { Typesetter(assets, 1); }, FailsWith(damaged.string() + " is damaged"));
}

}  // namespace
}  // namespace desktop
