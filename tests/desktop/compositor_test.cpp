/*
 * Draws small stacks of layers and compares the resulting pixels with values worked out by hand. A
 * layer is tried by laying it over an opaque blue row, so what it lets through shows in the blue
 * channel. The last two tests keep one compositor through several draws, because each draw reworks
 * just the area that differs from the one before.
 */
#include "desktop/video/compositor.h"

#include <gmock/gmock.h>

#include <random>

#include "fixtures.h"

namespace desktop {
namespace {

using testing::ElementsAre;

constexpr Pixel red = 0xFFFF0000;
constexpr Pixel green = 0xFF00FF00;
constexpr Pixel blue = 0xFF0000FF;
// Colours are stored already multiplied by their alpha, so white at half strength has 0x80 in each
// channel.
constexpr Pixel halfWhite = 0x80808080;

std::shared_ptr<const Bitmap> shared(Box box, std::initializer_list<Pixel> pixels) {
  return std::make_shared<const Bitmap>(bitmapOf(box, pixels));
}

/// What a layer makes of a blue row of three pixels.
std::vector<Pixel> overBlue(const Layer& layer) {
  const Box row{0, 0, 3, 1};
  Compositor compositor{row.size(), row};
  compositor.draw({{.box = row, .ink = blue}, layer});
  return pixelsOf(compositor.bitmap());
}

TEST(Compositor, BlendsByAlphaOpacityAndInk) {
  const Box row{0, 0, 3, 1};
  const auto bitmap = shared(row, {red, halfWhite, 0});
  // Over blue, 0x80 of alpha leaves 255 * 127 / 255 = 0x7F of it, and 0x80 + 0x7F fills the blue
  // channel again.
  EXPECT_THAT(overBlue({.box = row, .bitmap = bitmap}), ElementsAre(red, 0xFF8080FF, blue));
  EXPECT_THAT(overBlue({.box = row, .bitmap = bitmap, .opacity = 128}),
              ElementsAre(0xFF80007F, 0xFF4040FF, blue));
  // With a bitmap, ink replaces the colours but keeps each pixel's alpha.
  EXPECT_THAT(overBlue({.box = row, .bitmap = bitmap, .ink = green}),
              ElementsAre(green, 0xFF00807F, blue));
  EXPECT_THAT(overBlue({.box = {1, 0, 1, 1}, .ink = red, .opacity = 51}),
              ElementsAre(blue, 0xFF3300CC, blue));
}

TEST(Compositor, CutsAMirroredPictureAtEitherEdge) {
  // The bitmap's own origin, 7 and 9, must not shift where the layer lands.
  const auto bitmap = shared({7, 9, 3, 1}, {red, green, opaqueBlack});
  EXPECT_THAT(overBlue({.box = {-1, 0, 3, 1}, .bitmap = bitmap, .mirrored = true}),
              ElementsAre(green, red, blue));
  EXPECT_THAT(overBlue({.box = {1, 0, 3, 1}, .bitmap = bitmap, .mirrored = true}),
              ElementsAre(blue, opaqueBlack, green));
}

TEST(Compositor, BlendsOnlyAroundWhatHasChanged) {
  const Layer back{.box = {0, 0, 40, 30}, .ink = blue};
  const Layer front{.box = {0, 20, 40, 10}, .ink = halfWhite};
  Compositor compositor{{40, 30}, back.box};
  compositor.draw({back, {.box = {2, 2, 4, 4}, .ink = red}, front});
  // The old square ends at 6 and 6, the new one at 9 and 7, so the box around both is 7 by 5.
  EXPECT_EQ(compositor.draw({back, {.box = {5, 3, 4, 4}, .ink = red}, front}), (Box{2, 2, 7, 5}));
}

TEST(Compositor, AnyRunOfChangesEndsInThePictureThatAFreshStartGives) {
  std::minstd_rand random{1};
  const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
  const auto bitmap = shared({0, 0, 9, 7}, {red, halfWhite, 0, green, blue});
  const Size size{40, 30};
  const Box clip{4, 0, 32, 30};

  Compositor running{size, clip};
  std::vector<Layer> layers;
  for (int change = 0; change < 500; ++change) {
    // The longer the list, the likelier a removal. From eight layers on it is certain, which keeps
    // the stack small.
    if (below(8) < std::ssize(layers)) layers.erase(layers.begin() + below(layers.size()));
    if (below(3) > 0) {
      // Positions run from wholly outside one edge to wholly outside the opposite one.
      layers.insert(layers.begin() + below(layers.size() + 1),
                    {.box = {below(50) - 9, below(40) - 7, 9, 7},
                     .bitmap = bitmap,
                     .opacity = static_cast<std::uint8_t>(255 - 100 * below(2)),
                     .mirrored = below(2) == 0});
    }
    running.draw(layers);

    Compositor fresh{size, clip};
    fresh.draw(layers);
    ASSERT_EQ(pixelsOf(running.bitmap()), pixelsOf(fresh.bitmap())) << "after change " << change;
  }
}

}  // namespace
}  // namespace desktop
