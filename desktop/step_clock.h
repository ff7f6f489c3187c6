#pragma once

#include <chrono>
#include <cstdint>

#include "engine/frame.h"

namespace desktop {

/// Says when the game is due to step, whatever the display's refresh rate and however long
/// painting takes.
class StepClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  /// After a longer stall the lost time is dropped, so the game never races ahead of the player.
  static constexpr int mostStepsAtOnce = 6;

  /// The first step is due at once.
  explicit StepClock(Time start) : start_{start} {}

  /// The number of steps to make now; they are then counted as made.
  int takeDueSteps(Time now);

  [[nodiscard]] Time nextStep() const;

 private:
  using Steps = std::chrono::duration<std::int64_t, std::ratio<1, engine::framesPerSecond>>;

  Time start_;
  Steps taken_{0};
};

}  // namespace desktop
