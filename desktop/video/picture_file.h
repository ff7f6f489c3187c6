#pragma once

#include <filesystem>

#include "desktop/box.h"
#include "desktop/sdl.h"
#include "desktop/video/bitmap.h"

namespace desktop {

/// A WebP file as it is stored. Throws AssetError.
Surface decodePicture(const std::filesystem::path& file);

/// A WebP file at the size it is drawn, without its transparent margins. Throws AssetError.
Bitmap loadPicture(const std::filesystem::path& file, Size size);

/// The pixels of a surface of any format, without its transparent margins.
Bitmap visiblePart(const SDL_Surface& surface);

}  // namespace desktop
