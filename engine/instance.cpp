/*
 * Fires an instance's timers in construction order until one destroys it.
 */
#include "engine/instance.h"

#include "engine/timer.h"

namespace engine {

void Instance::fireDueTimers() {
  for (Timer* timer : timers_) {
    if (!destroyed_) timer->fireIfDue();
  }
}

}  // namespace engine
