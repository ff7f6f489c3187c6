/*
 * Resizes small made-up bitmaps and checks the properties a good filter has to keep, rather than
 * exact pixels. resample takes the size of the full picture apart from the bitmap, since a bitmap
 * may hold just the visible part of it.
 */
#include "desktop/video/resample.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "fixtures.h"

namespace desktop {
namespace {

constexpr Pixel white = 0xFFFFFFFF;

TEST(Resample, KeepsAFlatColourUpToTheEdges) {
  const Bitmap flat = bitmapOf({0, 0, 30, 20}, {0xFF336699});
  // Shrinks, keeps and enlarges. Weights that did not add up to one at the edges would darken
  // them.
  for (const Size size : {Size{1, 1}, Size{13, 9}, Size{30, 20}, Size{77, 41}}) {
    const Bitmap result = resample(flat, {30, 20}, size);
    EXPECT_EQ(result.box(), Box::of(size));
    EXPECT_THAT(pixelsOf(result), testing::Each(0xFF336699));
  }
}

TEST(Resample, AveragesDetailThatIsTooFineToShow) {
  const Bitmap stripes = bitmapOf({0, 0, 60, 60}, {white, opaqueBlack});
  const Bitmap result = resample(stripes, {60, 60}, {20, 20});
  // Averaging just the three source columns under each pixel would give 170 or 85 by turns, so the
  // filter has to reach wider. The outermost columns are left out.
  for (int x = 2; x < 18; ++x) EXPECT_NEAR(*result.at(x, 10) & 0xFF, 128, 4) << "column " << x;
}

TEST(Resample, LeavingOutTransparentMarginsChangesNothing) {
  const Box visible{21, 14, 9, 12};
  const Bitmap part = bitmapOf(visible, {white, 0x80400000});
  Bitmap whole{{0, 0, 60, 40}};
  for (int y = visible.y; y < visible.bottom(); ++y) {
    std::copy_n(part.at(visible.x, y), visible.width, whole.at(visible.x, y));
  }

  const Bitmap small = resample(part, {60, 40}, {25, 17});
  Bitmap padded{{0, 0, 25, 17}};
  for (int y = small.box().y; y < small.box().bottom(); ++y) {
    std::copy_n(small.at(small.box().x, y), small.box().width, padded.at(small.box().x, y));
  }
  // The full result has 425 pixels, so the cropped one must make do with about 100.
  EXPECT_LT(small.bytes(), padded.bytes() / 4);
  EXPECT_EQ(pixelsOf(padded), pixelsOf(resample(whole, {60, 40}, {25, 17})));
}

// A colour stronger than its alpha would carry over into the next channel when it is blended.
TEST(Resample, AHardEdgeLeavesNoColourStrongerThanItsAlpha) {
  const Bitmap edge = bitmapOf({0, 0, 4, 4}, {0x80808080, 0x80808080, opaqueBlack, opaqueBlack});
  for (const Pixel pixel : pixelsOf(resample(edge, {4, 4}, {15, 15}))) {
    // The three colour channels are equal throughout the input, so checking the lowest is enough.
    ASSERT_LE(pixel & 0xFF, alphaOf(pixel));
  }
}

}  // namespace
}  // namespace desktop
