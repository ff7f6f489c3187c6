#include "desktop/frame_loop.h"

#include <chrono>
#include <thread>

#include "desktop/audio/speaker.h"
#include "desktop/step_clock.h"
#include "desktop/video/painter.h"

namespace desktop {

void runFrameLoop(Window& window, const Assets& assets, const Step& step) {
  Painter painter{assets};
  Speaker speaker{assets};
  Input input;
  StepClock clock{std::chrono::steady_clock::now()};

  while (true) {
    // A press takes effect only at a step, so it may as well wait for one in SDL's queue.
    std::this_thread::sleep_until(clock.nextStep());
    window.poll(input);
    if (input.closed()) return;

    const engine::Frame* frame = nullptr;
    for (int due = clock.takeDueSteps(std::chrono::steady_clock::now()); due > 0; --due) {
      // Each press gets a step of its own: two on the dialogue box in one step would count as one.
      const auto press = input.takePress();
      frame = &step(press ? std::span{&*press, 1} : std::span<const engine::Point>{});
      speaker.carryOut(frame->audio);
      if (frame->gameEnded) return;
    }
    if (!frame) continue;

    const Box changed = painter.paint(*frame, window.size());
    const Bitmap& painting = painter.painting();
    window.show(painting, input.takeExposure() ? painting.box() : changed);
  }
}

}  // namespace desktop
