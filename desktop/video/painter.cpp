/*
 * Turns a frame's draw list into layers and has the compositor blend them into a window-sized
 * bitmap. A call to paint() announces the pictures, renews the easel if need be, and sends each
 * drawing to the add() for its type, which appends to one list, back to front. The add() methods
 * read the easel, so they can run only once paint() has made it.
 */
#include "desktop/video/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

namespace desktop {

namespace {

// 12 MiB, which counts only pictures that have dropped off the wanted list.
constexpr std::size_t spareBytes = std::size_t{12} << 20;

constexpr Pixel toPixel(engine::Colour colour) {
  return opaqueBlack | Pixel{colour.red} << 16 | Pixel{colour.green} << 8 | colour.blue;
}

/// A share, from 0 to 1, of a whole number.
int shareOf(int whole, double share) {
  // The clamp keeps a gauge's bar inside its frame and an opacity inside a byte. Halves round up:
  // 255 at 0.5 gives 128.
  return static_cast<int>(std::lround(whole * std::clamp(share, 0.0, 1.0)));
}

std::uint8_t toByte(double opacity) { return static_cast<std::uint8_t>(shareOf(255, opacity)); }

/// The pictures that a frame shows, and then those that it foresees.
std::vector<SizedPicture> picturesFor(const engine::Frame& frame, const Letterbox& letterbox) {
  // Name and size must match what add() asks the cache for, or the picture loaded ahead is not the
  // one drawn.
  std::vector<SizedPicture> pictures;
  const auto include = [&](const engine::Picture& picture) {
    pictures.push_back({picture.name, letterbox.toWindow(picture.area).size()});
  };
  for (const engine::Drawing& drawing : frame.drawList) {
    if (const auto* picture = std::get_if<engine::Picture>(&drawing)) include(*picture);
  }
  std::ranges::for_each(frame.upcoming.pictures, include);
  return pictures;
}

}  // namespace

// The letterbox is declared first in Easel, as the other two are built from it.
Painter::Easel::Easel(const Assets& assets, Size window)
    : letterbox{window},
      typesetter{assets, letterbox.scale()},
      compositor{window, letterbox.view()} {}

Painter::Painter(const Assets& assets) : assets_{assets}, pictures_{assets, spareBytes} {}

Box Painter::paint(const engine::Frame& frame, Size window) {
  // First of all, so that pictures are loading while a new easel is set up.
  pictures_.want(picturesFor(frame, Letterbox{window}));

  const bool resized = !easel_ || easel_->letterbox.window() != window;
  if (resized) easel_.emplace(assets_, window);

  Box changed;
  if (frame.drawList != easel_->painted) {
    std::vector<Layer> layers;
    for (const engine::Drawing& drawing : frame.drawList) {
      std::visit([this, &layers](const auto& item) { this->add(item, layers); }, drawing);
    }
    changed = easel_->compositor.draw(std::move(layers));
    // Noted only now, so that a list whose drawing threw is tried again on the next call.
    easel_->painted = frame.drawList;
    // Only after draw(), as the compositor's previous layers hold on to their rows until then.
    easel_->typesetter.forgetUnused();
  }
  // A new easel starts with a fresh bitmap, so the whole window counts as changed, even if the
  // list is empty.
  return resized ? Box::of(window) : changed;
}

void Painter::add(const engine::Picture& picture, std::vector<Layer>& layers) {
  const Box whole = easel_->letterbox.toWindow(picture.area);
  auto bitmap = pictures_.get({picture.name, whole.size()});
  const Box part = bitmap->box();
  // The bitmap lacks its margins, and mirroring swaps them. With the whole at 100 to 300 and the
  // part at 20 to 70, x is 120, or 230 when mirrored.
  const int x = picture.mirrored ? whole.right() - part.right() : whole.x + part.x;
  layers.push_back({.box = {x, whole.y + part.y, part.width, part.height},
                    .bitmap = std::move(bitmap),
                    .opacity = toByte(picture.opacity),
                    .mirrored = picture.mirrored});
}

void Painter::add(const engine::Text& text, std::vector<Layer>& layers) {
  const Box place = easel_->letterbox.toWindow({text.place.x, text.place.y, 0, 0});
  const SetRow row = easel_->typesetter.set(text);
  Box box = row.letters->box();
  // The letters' box already starts at the margin cut from the row, hence the adding. A centred
  // row 101 wide has a left of -50.
  box.x += place.x + row.left;
  box.y += place.y + row.top;
  layers.push_back({.box = box, .bitmap = row.letters, .ink = toPixel(text.colour)});
}

void Painter::add(const engine::Rectangle& rectangle, std::vector<Layer>& layers) {
  layers.push_back({.box = easel_->letterbox.toWindow(rectangle.area),
                    .ink = toPixel(rectangle.colour),
                    .opacity = toByte(rectangle.opacity)});
}

void Painter::add(const engine::Gauge& gauge, std::vector<Layer>& layers) {
  const Box frame = easel_->letterbox.toWindow(gauge.area);
  // Cut to whole pixels, but never thinner than one: a scale of 2.7 gives 2, and 0.5 gives 1.
  const int border = std::max(1, static_cast<int>(easel_->letterbox.scale()));
  const Box inside = Box::between(frame.x + border, frame.y + border, frame.right() - border,
                                  frame.bottom() - border);
  const Box bar{inside.x, inside.y, shareOf(inside.width, gauge.filled), inside.height};
  const Box gloss{inside.x, inside.y, inside.width, inside.height / 3};
  const Box shade{inside.x, inside.bottom() - gloss.height, inside.width, gloss.height};

  // The order matters: the back covers all of the black but the border, the bar covers the back,
  // and the two translucent bands tint both.
  layers.insert(layers.end(), {{.box = frame, .ink = opaqueBlack},
                               {.box = inside, .ink = toPixel(gauge.back)},
                               {.box = bar, .ink = toPixel(gauge.fill)},
                               {.box = gloss, .ink = toPixel({255, 255, 255}), .opacity = 56},
                               {.box = shade, .ink = opaqueBlack, .opacity = 32}});
}

}  // namespace desktop
