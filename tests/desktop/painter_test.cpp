/*
 * Paints whole frames at real window sizes and checks both what paint returns, the box that
 * changed since the last frame, and the pixels it leaves in painting(). Most frames use a window
 * of 960 by 640, where the view is shown at its own size and coordinates can be compared directly.
 */
#include "desktop/video/painter.h"

#include <gmock/gmock.h>

#include "fixtures.h"

namespace desktop {
namespace {

constexpr engine::Colour white{255, 255, 255};
constexpr Size window{960, 640};

/// The box around all that is not black.
Box litPart(const Bitmap& bitmap) {
  // Starts empty and grows around each lit pixel, so an all-black bitmap gives an empty box.
  Box lit;
  for (int y = 0; y < bitmap.box().height; ++y) {
    for (int x = 0; x < bitmap.box().width; ++x) {
      if ((*bitmap.at(x, y) & ~opaqueBlack) != 0) lit = enclose(lit, {x, y, 1, 1});
    }
  }
  return lit;
}

engine::Frame line(const std::string& typed) {
  return {.drawList = {engine::Picture{"sprites/spr_textbox", {0, 426, 960, 214}},
                       engine::Text{.row = typed, .place = {100, 475}, .colour = white}}};
}

TEST(Painter, PaintsNothingWhileALineWaitsAndOnlyItsRowWhileItIsTyped) {
  Painter painter{gameAssets()};
  EXPECT_EQ(painter.paint(line("Goo"), window), Box::of(window));
  EXPECT_TRUE(painter.paint(line("Goo"), window).empty());

  const Box typed = painter.paint(line("Good"), window);
  EXPECT_FALSE(typed.empty());
  // The overlap equals the box itself only if the box lies wholly inside the row's area.
  EXPECT_EQ(overlap(typed, {100, 475, 52, 28}), typed);
}

TEST(Painter, FitsTheViewToAResizedWindowAndKeepsTheBarsBlack) {
  const engine::Frame overflowing{.drawList = {engine::Rectangle{{-300, -300, 2000, 2000}, white}}};
  Painter painter{gameAssets()};
  painter.paint(overflowing, window);
  // The view is halved to 480 by 320, which leaves 160 black columns on either side.
  EXPECT_EQ(painter.paint(overflowing, {800, 320}), (Box{0, 0, 800, 320}));
  EXPECT_EQ(litPart(painter.painting()), (Box{160, 0, 480, 320}));
}

// A face is a small patch in a portrait-sized picture, and has to follow the portrait round.
TEST(Painter, MirrorsAPictureWithinItsAreaMarginsIncluded) {
  engine::Picture face{"sprites/spr_emot_26", {100, 0, 450, 600}};
  Painter painter{gameAssets()};
  painter.paint({.drawList = {face}}, window);
  const Box plain = litPart(painter.painting());

  face.mirrored = true;
  painter.paint({.drawList = {face}}, window);
  const Box mirrored = litPart(painter.painting());
  // A patch in the very middle would mirror onto itself and prove nothing.
  ASSERT_NE(mirrored, plain);
  // The area runs from 100 to 550, so x goes to 650 - x: a patch from 200 to 300 would land at 350
  // to 450.
  EXPECT_EQ(mirrored, (Box{650 - plain.right(), plain.y, plain.width, plain.height}));
}

TEST(Painter, FillsAGaugeInProportionInsideItsBorder) {
  const auto bar = [](double filled) {
    Painter painter{gameAssets()};
    // A border of one pixel on each side leaves 100 of the 102 columns to fill.
    painter.paint({.drawList = {engine::Gauge{{10, 10, 102, 20}, filled, white}}}, window);
    const Pixel* middleRow = painter.painting().at(0, 20);
    return std::count(middleRow, middleRow + window.width, 0xFFFFFFFF);
  };
  EXPECT_EQ(bar(0), 0);
  EXPECT_EQ(bar(0.7), 70);
  EXPECT_EQ(bar(1), 100);
}

}  // namespace
}  // namespace desktop
