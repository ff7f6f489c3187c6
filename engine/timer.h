#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Instance;

/// A countdown in frames. It is a member of the instance that owns it, and dies with it.
class Timer {
 public:
  template <typename Owner>
  Timer(Owner& owner, void (Owner::*handler)()) : Timer{owner, std::bind_front(handler, &owner)} {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  /// The handler will run once, `frames` frames after this one. Arming again restarts the count.
  void arm(int frames);

 private:
  friend class Instance;

  Timer(Instance& owner, std::function<void()> handler);
  void fireIfDue();

  const Instance& owner_;
  std::function<void()> handler_;
  /// A frame number, not a count, so that the delay is the same whoever arms the timer and when.
  std::optional<std::int64_t> dueFrame_;
};

}  // namespace engine
