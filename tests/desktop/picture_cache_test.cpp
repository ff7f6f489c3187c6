/*
 * Checks which bitmaps a PictureCache holds on to and when it reports a bad file. want names the
 * pictures needed now, get hands one out, and the byte limit applies to those no longer wanted.
 */
#include "desktop/video/picture_cache.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "fixtures.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

SizedPicture icon(int side) { return {"sprites/spr_icon", {side, side}}; }

TEST(PictureCache, KeepsWhatIsWantedAndOnlyTheLatestOfTheRest) {
  // Room for 4900 pixels: 60 * 60 or 61 * 61 fits, but not both.
  constexpr std::size_t roomForOne = sizeof(Pixel) * 70 * 70;
  PictureCache cache{gameAssets(), roomForOne};
  // Weak pointers watch the bitmaps without keeping them alive.
  std::vector<std::weak_ptr<const Bitmap>> loaded;
  for (const int side : {60, 61, 200}) {
    cache.want({icon(side)});
    loaded.emplace_back(cache.get(icon(side)));
  }
  EXPECT_TRUE(loaded[0].expired());
  EXPECT_FALSE(loaded[1].expired());
  // Far over the limit by itself, this one stays because it is wanted. Had it been dropped, lock()
  // would give null.
  EXPECT_EQ(cache.get(icon(200)), loaded[2].lock());
}

TEST(PictureCache, NamesAFaultyFileWhenItsPictureIsDrawn) {
  const support::TempFolder scratch;
  const Assets assets{scratch.path()};
  copyAsset(gameAssets().icon(), assets.picture("halved"));
  fs::resize_file(assets.picture("halved"), fs::file_size(assets.picture("halved")) / 2);
  std::ofstream{assets.picture("empty")} << "";
  std::ofstream{assets.picture("words")} << "This is no picture, whatever its name may say.";

  PictureCache cache{assets, 0};
  // Wanting a missing or damaged picture does not throw. The error waits for get.
  cache.want({{"absent", {8, 8}}, {"halved", {8, 8}}});
  EXPECT_THAT([&] { cache.get({"absent", {8, 8}}); }, FailsWith("absent.webp is missing"));
  for (const std::string name : {"halved", "empty", "words"}) {
    EXPECT_THAT([&] { cache.get({name, {8, 8}}); }, FailsWith(name + ".webp is damaged"));
  }
}

}  // namespace
}  // namespace desktop
