/*
 * Measures steps from a fixed start instead of adding up waits, so late wake-ups do not build up
 * into drift.
 */
#include "desktop/step_clock.h"

#include <algorithm>

namespace desktop {

int StepClock::takeDueSteps(Time now) {
  const Steps begun = std::chrono::floor<Steps>(now - start_) + Steps{1};
  const Steps due = begun - taken_;
  // Dropped steps count as taken too: ten due returns 6 but moves on by ten.
  taken_ = begun;
  return static_cast<int>(std::min(due, Steps{mostStepsAtOnce}).count());
}

StepClock::Time StepClock::nextStep() const {
  // Rounded up, so that a sleeper never wakes just before the step is due.
  return start_ + std::chrono::ceil<Time::duration>(taken_);
}

}  // namespace desktop
