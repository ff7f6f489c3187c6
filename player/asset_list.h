#pragma once

#include <set>
#include <string>

#include "story/story.h"

namespace player {

/// Assets, under the names that frames use for them.
struct AssetList {
  std::set<std::string> pictures;
  std::set<std::string> tracks;
  std::set<std::string> sounds;
};

/// Everything that the code, the tables and the story can ask for.
AssetList namedAssets(const story::Story& story);

}  // namespace player
