/*
 * Counts seconds of play into the shared state with a timer that rearms itself, and formats them.
 */
#include "player/play_time.h"

#include <algorithm>
#include <limits>

namespace player {

PlayClock::PlayClock(Context& context) : Object{context, Layer::background} {
  tickTimer_.arm(engine::framesPerSecond);
}

void PlayClock::tickPlayTime() {
  // Stops at the largest int, as going past it would overflow.
  if (state.time < std::numeric_limits<int>::max()) ++state.time;
  tickTimer_.arm(engine::framesPerSecond);
}

std::string playTimeText(int seconds) {
  // 7500 seconds make 125 minutes, shown as "2:05"; a negative time shows as "0:00".
  const int minutes = std::max(seconds, 0) / 60;
  const int timehr = minutes / 60;
  const int timemin = minutes % 60;
  return std::to_string(timehr) + (timemin < 10 ? ":0" : ":") + std::to_string(timemin);
}

}  // namespace player
