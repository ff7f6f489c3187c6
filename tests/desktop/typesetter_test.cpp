#include "desktop/video/typesetter.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "fixtures.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

using engine::Font;

// The game wraps by counting letters, so its rows fit their boxes only while this holds.
TEST(Typesetter, DialogueAdvancesAlikeAtEveryScale) {
  for (const double scale : {0.25, 0.6, 1.0, 1.13, 1.6875, 2.0, 3.375}) {
    Typesetter typesetter{gameAssets(), scale};
    for (const Font font : {Font::fnt_dialogue, Font::fnt_dialogue_ital}) {
      const auto width = [&](const std::string& row) {
        return typesetter.set({.row = row, .font = font}).letters->box().right() / scale;
      };
      for (const char letter : {'i', 'W', '.', ' '}) {
        const double advance = (width(std::string(58, letter) + 'H') - width("H")) / 58;
        EXPECT_NEAR(advance, 12.75, 0.15) << "'" << letter << "' at scale " << scale;
      }
    }
  }
}

TEST(Typesetter, CentresARowOnItsPlace) {
  const SetRow row =
      Typesetter{gameAssets(), 2}.set({.row = "HOH", .align = engine::Align::centre});
  const Box letters = row.letters->box();
  EXPECT_NEAR(row.left + letters.x, -(row.left + letters.right()), 2);
}

TEST(Typesetter, NamesADamagedFont) {
  const support::TempFolder scratch;
  const Assets assets{scratch.path()};
  std::filesystem::copy(gameAssets().folder() / "fonts", assets.folder() / "fonts");
  const auto damaged = Typesetter::fontFiles(assets).back();
  std::filesystem::resize_file(damaged, 100);
  EXPECT_THAT([&] { Typesetter(assets, 1); }, FailsWith(damaged.string() + " is damaged"));
}

}  // namespace
}  // namespace desktop
