#include "desktop/video/compositor.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace desktop {

namespace {

/// Multiplies all four channels by `factor` / 255, rounded, working on two at a time.
constexpr Pixel faded(Pixel pixel, Pixel factor) {
  constexpr Pixel pair = 0x00FF00FF;
  const auto multiply = [factor](Pixel channels) {
    const Pixel product = channels * factor + 0x00800080;
    return (product + (product >> 8 & pair)) >> 8 & pair;
  };
  return multiply(pixel & pair) | multiply(pixel >> 8 & pair) << 8;
}

constexpr Pixel over(Pixel front, Pixel back) { return front + faded(back, 255 - alphaOf(front)); }

template <typename Source>
void blendPixels(const Layer& layer, Source source, int width, Pixel* row) {
  const auto blendAs = [&](auto tint) {
    std::transform(source, source + width, row, row,
                   [tint](Pixel front, Pixel back) { return over(tint(front), back); });
  };
  if (layer.ink) {
    blendAs([ink = faded(*layer.ink, layer.opacity)](Pixel p) { return faded(ink, alphaOf(p)); });
  } else if (layer.opacity < 255) {
    blendAs([opacity = Pixel{layer.opacity}](Pixel p) { return faded(p, opacity); });
  } else if (std::all_of(source, source + width, [](Pixel p) { return alphaOf(p) == 255; })) {
    std::copy_n(source, width, row);
  } else {
    blendAs([](Pixel p) { return p; });
  }
}

/// Blends the part of a layer that lies in `strip`, a box one pixel high.
void blendStrip(const Layer& layer, Box strip, Bitmap& target) {
  const Box part = overlap(layer.box, strip);
  if (part.empty()) return;
  Pixel* row = target.at(part.x, part.y);
  if (!layer.bitmap) {
    const Pixel ink = faded(layer.ink.value_or(0), layer.opacity);
    std::transform(row, row + part.width, row, [ink](Pixel back) { return over(ink, back); });
    return;
  }
  const Box stored = layer.bitmap->box();
  const Pixel* source = layer.bitmap->at(stored.x, stored.y + part.y - layer.box.y);
  const int skipped = part.x - layer.box.x;
  if (layer.mirrored) {
    blendPixels(layer, std::reverse_iterator{source + stored.width - skipped}, part.width, row);
  } else {
    blendPixels(layer, source + skipped, part.width, row);
  }
}

/// The box around everything between the two stacks' common back and their common front.
Box difference(const std::vector<Layer>& before, const std::vector<Layer>& after) {
  const auto [oldFirst, newFirst] = std::ranges::mismatch(before, after);
  const auto [oldLast, newLast] = std::mismatch(before.rbegin(), std::reverse_iterator{oldFirst},
                                                after.rbegin(), std::reverse_iterator{newFirst});
  Box changed;
  const auto include = [&](const Layer& layer) { changed = enclose(changed, layer.box); };
  std::for_each(oldFirst, oldLast.base(), include);
  std::for_each(newFirst, newLast.base(), include);
  return changed;
}

}  // namespace

Box Compositor::draw(std::vector<Layer> layers) {
  const Box changed = overlap(difference(layers_, layers), clip_);
  layers_ = std::move(layers);
  // A row at a time, so that it stays in the processor's cache from the first layer to the last.
  for (int y = changed.y; y < changed.bottom(); ++y) {
    std::fill_n(bitmap_.at(changed.x, y), changed.width, opaqueBlack);
    for (const Layer& layer : layers_) blendStrip(layer, {changed.x, y, changed.width, 1}, bitmap_);
  }
  return changed;
}

}  // namespace desktop
