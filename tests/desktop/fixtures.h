#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/assets.h"
#include "desktop/video/bitmap.h"

namespace desktop {

inline Assets gameAssets() { return Assets{ASSET_FOLDER}; }

inline void copyAsset(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::filesystem::create_directories(to.parent_path());
  std::filesystem::copy_file(from, to);
}

/// Matches a function that throws an AssetError with this in its message.
inline auto FailsWith(const std::string& words) {
  return testing::ThrowsMessage<AssetError>(testing::HasSubstr(words));
}

/// The pixels are given row by row, and repeat until the box is full.
inline Bitmap bitmapOf(Box box, std::initializer_list<Pixel> pixels) {
  Bitmap bitmap{box};
  Pixel* out = bitmap.at(box.x, box.y);
  for (std::size_t i = 0; i < box.area(); ++i) out[i] = std::data(pixels)[i % pixels.size()];
  return bitmap;
}

inline std::vector<Pixel> pixelsOf(const Bitmap& bitmap) {
  const Pixel* first = bitmap.at(bitmap.box().x, bitmap.box().y);
  return {first, first + bitmap.box().area()};
}

inline std::ostream& operator<<(std::ostream& out, Box box) {
  return out << box.width << 'x' << box.height << " at (" << box.x << ", " << box.y << ')';
}

}  // namespace desktop
