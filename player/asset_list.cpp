/*
 * Collects asset names from the tables and the story into sets, so a name that occurs several
 * times is listed once. Of the story only the sound cues are read; pictures and tracks come from
 * the tables and the code.
 */
#include "player/asset_list.h"

#include "player/tables/friends.h"
#include "player/tables/gallery.h"
#include "player/tables/interface.h"
#include "player/tables/portraits.h"
#include "player/tables/scenery.h"

namespace player {
namespace {

std::set<std::string> namedPictures() {
  std::set<std::string> pictures{std::string{titleBackground}};
  for (const auto key : backgroundKeys) pictures.insert(backgroundPicture(key));
  for (const GalleryImage& image : galleryImages) pictures.insert(image.thumbnail());
  for (const Portrait& portrait : portraits) pictures.insert(portrait.picture());
  // The ids run without a gap, and the last one is included.
  for (int id = firstExpression; id <= lastExpression; ++id) pictures.insert(expressionPicture(id));
  for (const Friend& who : friends) pictures.insert(who.smallPortrait());
  for (const Sprite& sprite : interfaceSprites) pictures.emplace(sprite.name);
  return pictures;
}

}  // namespace

AssetList namedAssets(const story::Story& story) {
  AssetList assets{.pictures = namedPictures()};
  for (const auto key : musicKeys) assets.tracks.emplace(key);
  for (const auto sound : interfaceSounds) assets.sounds.emplace(sound);
  for (const auto& [line, entry] : story.entries) {
    // An empty cue means no sound, and must not become an asset name.
    if (!entry.cues.sound.empty()) assets.sounds.insert(entry.cues.sound);
  }
  return assets;
}

}  // namespace player
