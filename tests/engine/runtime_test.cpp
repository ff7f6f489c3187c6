/*
 * Drives a Runtime frame by frame with Probe instances that write what happens to them into a
 * shared log. Each step takes the presses of one frame and returns a draw list; the tests compare
 * the log or the drawn names with the expected order. Together they fix the order within a frame,
 * who may take a press, and when created or discarded instances start and stop counting.
 */
#include "engine/runtime.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/timer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

/// Covers the view, and notes what happens to it.
class Probe : public Instance {
 public:
  Probe(Runtime& host, Log& log, std::string name, int order)
      : Instance{host, order}, log_{log}, name_{std::move(name)} {
    everyFrame(&Probe::noteStep);
    whenDrawn(&Probe::drawName);
  }

  Timer timer{*this, &Probe::noteTimer};
  std::function<void()> whenPressed = [] {};
  bool isModal = false;
  // Off by default, so that logs stay short where steps and presses elsewhere do not matter.
  bool notesEverything = false;

 private:
  void note(const char* event) { log_.push_back(name_ + " " + event); }

  [[nodiscard]] Rect pressArea() const override { return view; }
  [[nodiscard]] bool modal() const override { return isModal; }
  void onPress() override {
    note("press");
    whenPressed();
  }
  void onPressAnywhere() override {
    if (notesEverything) note("anywhere");
  }
  void noteTimer() { note("timer"); }
  void noteStep() {
    if (notesEverything) note("step");
  }
  void drawName(Canvas& canvas) const { canvas.draw(Text{.row = name_}); }

  Log& log_;
  std::string name_;
};

class RuntimeTest : public testing::Test {
 protected:
  Probe& add(std::string name, int order = 0) {
    // The runtime owns the probe, and the reference is there to set it up.
    return runtime.create<Probe>(runtime, log, std::move(name), order);
  }

  /// What happens in one frame with so many presses.
  Log frame(std::size_t presses = 0) {
    runtime.step(std::vector<Point>(presses, {10, 10}));
    // Hands over the log and leaves it empty, so each call reports just its own frame.
    return std::exchange(log, {});
  }

  Log drawn() {
    Log names;
    // This runs a full frame without presses, so timers move on by one here too.
    for (const Drawing& one : runtime.step({}).drawList) names.push_back(std::get<Text>(one).row);
    return names;
  }

  // Declared before the runtime, so it outlives the probes that refer to it.
  Log log;
  Runtime runtime;
};

TEST_F(RuntimeTest, RunsAllTimersThenAllPressesThenAllSteps) {
  for (Probe* probe : {&add("a"), &add("b")}) {
    probe->timer.arm(1);
    probe->notesEverything = true;
  }
  // One press reaches both probes, since neither is modal. Each phase is finished for all
  // instances before the next begins.
  EXPECT_THAT(frame(1), ElementsAre("a timer", "b timer", "a press", "b press", "a anywhere",
                                    "b anywhere", "a step", "b step"));
}

TEST_F(RuntimeTest, ATimerFiresOnceAndArmingAgainRestartsIt) {
  Probe& probe = add("a");
  probe.timer.arm(2);
  EXPECT_THAT(frame(), IsEmpty());
  // Without the restart the timer would fire in the very next frame.
  probe.timer.arm(2);
  EXPECT_THAT(frame(), IsEmpty());
  EXPECT_THAT(frame(), ElementsAre("a timer"));
  EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(RuntimeTest, AHiddenInstanceRunsButIsNeitherDrawnNorPressed) {
  Probe& probe = add("a");
  probe.visible = false;
  probe.timer.arm(1);
  EXPECT_THAT(frame(1), ElementsAre("a timer"));
  EXPECT_THAT(drawn(), IsEmpty());
}

TEST_F(RuntimeTest, DrawsByOrderAndThenByAge) {
  // Added first but drawn last: order outweighs age.
  add("front", 1);
  add("old");
  add("young");
  EXPECT_THAT(drawn(), ElementsAre("old", "young", "front"));
}

TEST_F(RuntimeTest, WhatAPressCreatesTakesNoPressUntilTheNextFrame) {
  Probe& parent = add("parent");
  parent.whenPressed = [&] {
    add("child");
    parent.destroy();
  };
  // The second press finds the parent destroyed and the child too new, so it is lost.
  EXPECT_THAT(frame(2), ElementsAre("parent press"));
  EXPECT_THAT(frame(1), ElementsAre("child press"));
}

TEST_F(RuntimeTest, AModalInstanceShieldsWhatIsBehindItFromTheMomentItAppears) {
  add("button").whenPressed = [&] { add("question", 1).isModal = true; };
  // The question already blocks the second press but cannot take it itself until the next frame.
  EXPECT_THAT(frame(2), ElementsAre("button press"));
  EXPECT_THAT(frame(1), ElementsAre("question press"));
}

TEST_F(RuntimeTest, ANewScreenDiscardsTheOldOneWithItsTimers) {
  add("old").timer.arm(2);
  runtime.changeScreen([&] { add("new"); });
  EXPECT_THAT(drawn(), ElementsAre("new"));
  // drawn() was the first frame, so the old timer would have fired in this one.
  EXPECT_THAT(frame(), IsEmpty());
}

}  // namespace
}  // namespace engine
