/*
 * Runs the frame loop over the current screen. Handlers are called from lists of raw pointers, so
 * destroy() merely marks an instance; it is skipped from then on and freed once no list is being
 * walked, before compose() fills the frame.
 */
#include "engine/runtime.h"

#include <algorithm>

namespace engine {

const Frame& Runtime::step(std::span<const Point> presses) {
  ++frameNumber_;
  frame_.audio.clear();

  runHandler(living(), &Instance::fireDueTimers);
  // The timers' list is gone by now and the next is not yet made, so the old instances can be
  // freed.
  if (nextScreen_) enterNextScreen();
  if (!presses.empty()) deliver(presses);
  runHandler(living(), &Instance::step);

  std::erase_if(instances_, [](const auto& instance) { return instance->destroyed_; });
  compose();
  return frame_;
}

std::vector<Instance*> Runtime::living() const {
  std::vector<Instance*> instances;
  instances.reserve(instances_.size());
  for (const auto& instance : instances_) {
    // A place is empty while its instance is being constructed.
    if (instance && !instance->destroyed_) instances.push_back(instance.get());
  }
  return instances;
}

std::vector<Instance*> Runtime::visibleBackToFront() const {
  auto instances = living();
  std::erase_if(instances, [](const Instance* instance) { return !instance->visible; });
  // Stable, so equals stay oldest first and the younger is drawn later, in front.
  std::ranges::stable_sort(instances, {}, &Instance::order_);
  return instances;
}

void Runtime::runHandler(const std::vector<Instance*>& instances, void (Instance::*handler)()) {
  for (Instance* instance : instances) {
    if (!instance->destroyed_) (instance->*handler)();
  }
}

void Runtime::enterNextScreen() {
  instances_.clear();
  // Emptied before the call, so that a changeScreen() made by `populate` is kept for the next
  // frame.
  std::exchange(nextScreen_, nullptr)();
}

void Runtime::deliver(std::span<const Point> presses) {
  const auto onShow = visibleBackToFront();
  for (const Point press : presses) {
    auto pressed = reachedBy(press);
    // Computed afresh for each press, as an earlier one may hide or destroy instances. If the
    // first press opens a modal instance in front, the second reaches nothing: those behind are
    // cleared, and the new one is not in onShow.
    std::erase_if(pressed, [&](Instance* one) { return std::ranges::count(onShow, one) == 0; });
    runHandler(pressed, &Instance::onPress);
  }
  runHandler(onShow, &Instance::onPressAnywhere);
}

std::vector<Instance*> Runtime::reachedBy(Point press) const {
  std::vector<Instance*> reached;
  for (Instance* instance : visibleBackToFront()) {
    if (instance->modal()) reached.clear();
    if (instance->pressArea().contains(press)) reached.push_back(instance);
  }
  return reached;
}

void Runtime::compose() {
  frame_.drawList.clear();
  Canvas canvas{frame_.drawList};
  for (const Instance* instance : visibleBackToFront()) instance->draw_(canvas);

  frame_.upcoming.pictures.clear();
  for (const auto& instance : instances_) instance->foresee(frame_.upcoming);
}

}  // namespace engine
