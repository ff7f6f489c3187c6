#include "desktop/window.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "desktop/video/picture_file.h"

namespace desktop {

namespace {

constexpr Size viewSize{static_cast<int>(engine::view.width),
                        static_cast<int>(engine::view.height)};

SdlService startVideo() {
  // Left to itself, SDL falls back on a driver that draws where nobody can see it.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SdlService{SDL_INIT_VIDEO};
}

/// The largest whole multiple of the view that leaves some of the desktop around it; less than the
/// view only on a desktop too small for it.
Size openingSize() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return viewSize;
  const Letterbox largest{{desktop.w, desktop.h}};
  if (largest.scale() < 1) return largest.view().size();
  const int multiple = std::max(1, static_cast<int>(largest.scale() * 0.9));
  return {viewSize.width * multiple, viewSize.height * multiple};
}

}  // namespace

Window::Window(const Assets& assets) : video_{startVideo()} {
  if (!video_.running()) throw std::runtime_error{"There is no display to open a window on."};

  // X takes finished pixels as they are; a detour through OpenGL would only cost time and memory.
  if (std::string_view{SDL_GetCurrentVideoDriver()} == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }

  const Surface icon = decodePicture(assets.icon());
  const auto [width, height] = openingSize();
  window_.reset(SDL_CreateWindow("Velloran", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                 height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw SdlError{"The window could not be opened"};
  SDL_SetWindowIcon(window_.get(), icon.get());
  SDL_SetWindowMinimumSize(window_.get(), viewSize.width / 4, viewSize.height / 4);
  SDL_StopTextInput();  // or a touch screen would bring up its keyboard
}

Size Window::size() const {
  Size pixels;
  SDL_GetWindowSizeInPixels(window_.get(), &pixels.width, &pixels.height);
  return pixels;
}

void Window::poll(Input& input) const {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    Size points;
    SDL_GetWindowSize(window_.get(), &points.width, &points.height);
    const Size pixels = size();
    input.note(event, Letterbox{pixels}, static_cast<double>(pixels.width) / points.width);
  }
}

void Window::show(const Bitmap& bitmap, Box part) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (!screen) throw SdlError{"The window cannot be painted"};

  part = overlap(part, Box::of({screen->w, screen->h}));  // it may have shrunk meanwhile
  if (part.empty()) return;
  const int offset = part.y * screen->pitch + part.x * screen->format->BytesPerPixel;
  const SDL_Rect updated{part.x, part.y, part.width, part.height};
  if (SDL_ConvertPixels(part.width, part.height, SDL_PIXELFORMAT_XRGB8888,
                        bitmap.at(part.x, part.y), bitmap.pitch(), screen->format->format,
                        static_cast<std::byte*>(screen->pixels) + offset, screen->pitch) != 0 ||
      SDL_UpdateWindowSurfaceRects(window_.get(), &updated, 1) != 0) {
    throw SdlError{"The window cannot be painted"};
  }
}

}  // namespace desktop
