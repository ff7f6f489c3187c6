#pragma once

#include <string>

#include "player/object.h"

namespace player {

/// Counts the play time for as long as its screen is shown, whatever happens there.
class PlayClock : public Object {
 public:
  explicit PlayClock(Context& context);

 private:
  void tickPlayTime();

  engine::Timer tickTimer_{*this, &PlayClock::tickPlayTime};
};

/// Hours and minutes, such as "2:05".
std::string playTimeText(int seconds);

}  // namespace player
