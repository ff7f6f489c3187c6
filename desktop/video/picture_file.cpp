/*
 * Decodes a picture, cuts off its transparent margins and brings the rest to the size it is drawn
 * at. The visible part keeps its place in the whole picture as its box, from which resampling and
 * drawing work out where it belongs. Cutting comes before resampling, so that clear margins cost
 * no filtering.
 */
#include "desktop/video/picture_file.h"

#include <SDL_image.h>

#include <algorithm>
#include <iterator>
#include <span>

#include "desktop/assets.h"
#include "desktop/video/resample.h"

namespace desktop {

namespace {

const std::byte* addressIn(const SDL_Surface& surface, int x, int y) {
  const int offset = y * surface.pitch + x * surface.format->BytesPerPixel;
  return static_cast<const std::byte*>(surface.pixels) + offset;
}

// Reads each pixel as a whole Pixel, so the surface must have an alpha mask and pixels of that
// width.
Box visibleBox(const SDL_Surface& surface) {
  const auto isVisible = [mask = surface.format->Amask](Pixel pixel) {
    return (pixel & mask) != 0;
  };
  Box visible;
  for (int y = 0; y < surface.h; ++y) {
    const std::span row{reinterpret_cast<const Pixel*>(addressIn(surface, 0, y)),
                        static_cast<std::size_t>(surface.w)};
    const auto first = std::find_if(row.begin(), row.end(), isVisible);
    // The end is one past the last visible pixel: pixels 3 to 6 give 3 and 7. In a clear row both
    // are the row's width, so its box is empty.
    const auto end = std::find_if(row.rbegin(), std::reverse_iterator{first}, isVisible).base();
    visible = enclose(visible, Box::between(static_cast<int>(first - row.begin()), y,
                                            static_cast<int>(end - row.begin()), y + 1));
  }
  return visible;
}

}  // namespace

Surface decodePicture(const std::filesystem::path& file) {
  // Set up once, before two threads can both try to.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_WEBP);

  const Owned<SDL_RWops, SDL_RWclose> stream{SDL_RWFromFile(file.c_str(), "rb")};
  // A file that cannot be opened and one that cannot be decoded both end in the AssetError below.
  Surface picture{stream ? IMG_LoadWEBP_RW(stream.get()) : nullptr};
  if (!picture) throw AssetError{file};
  return picture;
}

Bitmap loadPicture(const std::filesystem::path& file, Size size) {
  Surface stored = decodePicture(file);
  const Size storedSize{stored->w, stored->h};
  const Bitmap visible = visiblePart(*stored);
  // Frees the full-size surface before resampling takes memory of its own.
  stored.reset();
  return resample(visible, storedSize, size);
}

Bitmap visiblePart(const SDL_Surface& surface) {
  const bool hasAlpha =
      surface.format->Amask != 0 && surface.format->BytesPerPixel == sizeof(Pixel);
  const Box box = hasAlpha ? visibleBox(surface) : Box::of({surface.w, surface.h});
  if (box.empty()) return {};

  Bitmap bitmap{box};
  Pixel* pixels = bitmap.at(box.x, box.y);
  constexpr Uint32 format = SDL_PIXELFORMAT_ARGB8888;
  if (SDL_ConvertPixels(box.width, box.height, surface.format->format,
                        addressIn(surface, box.x, box.y), surface.pitch, format, pixels,
                        bitmap.pitch()) != 0) {
    throw SdlError{"A picture could not be converted"};
  }
  // Resampling mixes each channel by itself, so colours must first be weighted by alpha, or clear
  // pixels would tint the edges.
  if (hasAlpha) {
    SDL_PremultiplyAlpha(box.width, box.height, format, pixels, bitmap.pitch(), format, pixels,
                         bitmap.pitch());
  }
  return bitmap;
}

}  // namespace desktop
