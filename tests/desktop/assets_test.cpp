// Everything that the code, the tables and the story name is there and whole, and nothing else is.

#include <gmock/gmock.h>

#include <filesystem>
#include <set>
#include <vector>

#include "desktop/audio/sound_stream.h"
#include "desktop/video/picture_file.h"
#include "desktop/video/typesetter.h"
#include "fixtures.h"
#include "player/asset_list.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// Collects the files behind all the named assets. As sets, they hold a file once even if several
// names lead to it.
class ShippedAssets : public testing::Test {
 protected:
  ShippedAssets() {
    const player::AssetList named = player::namedAssets(story::builtIn());
    for (const auto& name : named.pictures) pictures.insert(assets.picture(name));
    for (const auto& name : named.tracks) recordings.insert(assets.track(name));
    for (const auto& name : named.sounds) recordings.insert(assets.sound(name));
  }

  Assets assets = gameAssets();
  // The icon is put in here, ahead of the named pictures. The initialiser uses assets, which must
  // therefore be declared first.
  std::set<fs::path> pictures{assets.icon()};
  std::set<fs::path> recordings;
};

void playToTheEnd(const fs::path& file) {
  SoundStream stream{file};
  std::vector<StereoSample> second(sampleRate);
  // Goes on as long as the buffer is filled; the first short count ends it. Only the count
  // matters, so the buffer is reused as it is.
  while (stream.addTo(second) == second.size()) {
  }
}

TEST_F(ShippedAssets, EveryPictureDecodesAndShowsSomething) {
  for (const fs::path& file : pictures) {
    // The inner check catches a picture with nothing visible, the outer one a failure to decode.
    // Neither stops the loop, so one run reports every bad file.
    EXPECT_NO_THROW(EXPECT_FALSE(visiblePart(*decodePicture(file)).box().empty()) << file);
  }
}

TEST_F(ShippedAssets, EveryTrackAndSoundPlaysToItsEnd) {
  for (const fs::path& file : recordings) EXPECT_NO_THROW(playToTheEnd(file));
}

TEST_F(ShippedAssets, NoFileIsUnused) {
  std::set<fs::path> used{assets.folder() / "fonts/LICENSE.txt",
                          assets.folder() / "music/LICENSE.txt"};
  // Merging moves the paths out of the fixture's sets, which no other test notices, since each
  // gets a fresh fixture.
  used.merge(pictures);
  used.merge(recordings);
  for (const fs::path& font : Typesetter::fontFiles(assets)) used.insert(font);

  for (const fs::directory_entry& entry : fs::recursive_directory_iterator{assets.folder()}) {
    // Paths are compared as they are spelt, so the sets must spell them as the walk from
    // assets.folder() does.
    EXPECT_TRUE(entry.is_directory() || used.contains(entry.path())) << "Nothing names " << entry;
  }
}

}  // namespace
}  // namespace desktop
