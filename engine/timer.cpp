/*
 * A timer registers with its owner and fires in the frame whose number it was armed for.
 */
#include "engine/timer.h"

#include <utility>

#include "engine/instance.h"
#include "engine/runtime.h"

namespace engine {

Timer::Timer(Instance& owner, std::function<void()> handler)
    : owner_{owner}, handler_{std::move(handler)} {
  owner.timers_.push_back(this);
}

void Timer::arm(int frames) { dueFrame_ = owner_.runtime.frameNumber() + frames; }

void Timer::fireIfDue() {
  if (dueFrame_ != owner_.runtime.frameNumber()) return;
  // Reset before the call, as the handler may arm the timer again.
  dueFrame_.reset();
  handler_();
}

}  // namespace engine
