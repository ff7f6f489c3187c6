/*
 * Asks a StepClock for due steps at made-up times, so nothing here waits. The first step is due at
 * the start itself and the others follow at thirty a second.
 */
#include "desktop/step_clock.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using namespace std::chrono_literals;

constexpr StepClock::Time start{1000s};

TEST(StepClock, MakesThirtyStepsASecondHoweverOftenItIsAsked) {
  for (const auto interval : {6'944us, 16'667us, 33'333us, 41'000us, 100'000us}) {
    StepClock clock{start};
    int steps = 0;
    for (auto now = start; now < start + 1h; now += interval) steps += clock.takeDueSteps(now);
    // Stops just short of the step due at exactly one hour. With steps rounded to 33,333,333 ns
    // that one would come 36 us early and be counted as well.
    steps += clock.takeDueSteps(start + 1h - 1ns);
    EXPECT_EQ(steps, 30 * 3600) << "asked every " << interval.count() << " us";
  }
}

TEST(StepClock, NamesTheFirstMomentAtWhichAStepIsDue) {
  StepClock clock{start};
  ASSERT_EQ(clock.takeDueSteps(start), 1);
  for (int step = 0; step < 30; ++step) {
    const auto next = clock.nextStep();
    ASSERT_EQ(clock.takeDueSteps(next - 1ns), 0);
    ASSERT_EQ(clock.takeDueSteps(next), 1);
  }
}

TEST(StepClock, DropsMostOfALongStall) {
  StepClock clock{start};
  EXPECT_EQ(clock.takeDueSteps(start + 10min), StepClock::mostStepsAtOnce);
  // Of the 18,000 steps due, those above the limit are gone, not postponed.
  EXPECT_EQ(clock.takeDueSteps(start + 10min + 34ms), 1);
}

}  // namespace
}  // namespace desktop
