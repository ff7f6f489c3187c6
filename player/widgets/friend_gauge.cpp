/*
 * Draws a friend's small portrait and a gauge whose length and colour both follow from one share
 * of the points.
 */
#include "player/widgets/friend_gauge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "player/widgets/lettering.h"

namespace player {
namespace {

engine::Colour blend(const GaugeColours& colours, double share) {
  const auto mix = [&](std::uint8_t engine::Colour::*channel) {
    // Either end may be the larger one: from 200 to 100, a share of 0.25 gives 175.
    const double level = std::lerp(colours.low.*channel, colours.high.*channel, share);
    return static_cast<std::uint8_t>(std::lround(level));
  };
  return {mix(&engine::Colour::red), mix(&engine::Colour::green), mix(&engine::Colour::blue)};
}

}  // namespace

engine::Picture smallPortraitAt(const Friend& who, engine::Point place) {
  return {who.smallPortrait(), {place.x, place.y, 50, 50}};
}

void drawFriendGauge(engine::Canvas& canvas, const Friend& who, int points, engine::Point place) {
  // Points out of range show as an empty or a full gauge. The clamp also keeps blend between its
  // two colours, so that each level fits into a byte.
  const double share = std::clamp(points, 0, mostPoints) / double{mostPoints};
  canvas.draw(smallPortraitAt(who, place));
  canvas.draw(engine::Gauge{.area = {place.x + 60, place.y + 15, 100, 20},
                            .filled = share,
                            .fill = blend(who.colours, share),
                            .back = silver});
}

}  // namespace player
