/*
 * Feeds hand-made SDL events to an Input and checks which presses come out, in the game's own 960
 * by 640 coordinates. Each event is noted together with the letterbox of the window it happened
 * in, and presses then wait in a queue until they are taken. Exposure is a separate flag that
 * taking it clears.
 */
#include "desktop/input.h"

#include <gmock/gmock.h>

#include <optional>
#include <vector>

namespace desktop {
namespace {

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

SDL_Event click(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
  return {
      .button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = button, .x = x, .y = y}};
}

// SDL gives finger positions as fractions of the window, not as pixels.
SDL_Event touch(float x, float y) { return {.tfinger = {.type = SDL_FINGERDOWN, .x = x, .y = y}}; }

std::vector<Point> pressesOf(const std::vector<SDL_Event>& events, Size window = {960, 640},
                             double pixelsPerPoint = 1) {
  Input input;
  for (const SDL_Event& event : events) input.note(event, Letterbox{window}, pixelsPerPoint);
  std::vector<Point> presses;
  while (const auto press = input.takePress()) presses.push_back(*press);
  return presses;
}

TEST(Input, AClickLandsWhereItAppearsToInAWindowOfAnyShape) {
  EXPECT_THAT(pressesOf({click(100, 50)}), ElementsAre(Point{100, 50}));
  // The view is doubled to 1920 wide, leaving bars of 320, so x is (520 - 320) / 2 = 100.
  EXPECT_THAT(pressesOf({click(520, 100)}, {2560, 1280}), ElementsAre(Point{100, 50}));
  // Here the view is halved to 320 high between bars of 340, so y is (365 - 340) * 2 = 50.
  EXPECT_THAT(pressesOf({click(50, 365)}, {480, 1000}), ElementsAre(Point{100, 50}));
  EXPECT_THAT(pressesOf({click(100, 50)}, {1920, 1280}, 2), ElementsAre(Point{100, 50}));
}

TEST(Input, TheBlackBarsTakeNoPresses) {
  // 319 is the last column of the left bar and 2240 the first of the right one. The touch falls at
  // 256.
  EXPECT_THAT(pressesOf({click(319, 600), click(2240, 600), touch(0.1F, 0.5F)}, {2560, 1280}),
              IsEmpty());
}

TEST(Input, ATouchPressesOnceThoughItIsEchoedAsAClick) {
  // The echo carries SDL_TOUCH_MOUSEID and is dropped, even though it arrives first.
  EXPECT_THAT(pressesOf({click(640, 640, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), touch(0.25F, 0.5F)},
                        {2560, 1280}),
              ElementsAre(Point{160, 320}));
}

TEST(Input, KeepsEveryLeftClickInOrder) {
  EXPECT_THAT(pressesOf({click(1, 1), click(2, 2, SDL_BUTTON_RIGHT), click(3, 3), click(3, 3)}),
              ElementsAre(Point{1, 1}, Point{3, 3}, Point{3, 3}));
}

TEST(Input, AnUncoveredWindowAsksForItsPictureOnce) {
  Input input;
  // The later event must not cancel the exposure that is still waiting.
  for (const Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_ENTER}) {
    input.note({.window = {.type = SDL_WINDOWEVENT, .event = event}}, Letterbox{{960, 640}}, 1);
  }
  EXPECT_TRUE(input.takeExposure());
  EXPECT_FALSE(input.takeExposure());
}

}  // namespace
}  // namespace desktop
