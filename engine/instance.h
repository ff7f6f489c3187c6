#pragma once

#include <functional>
#include <vector>

#include "engine/canvas.h"
#include "engine/frame.h"

namespace engine {

class Runtime;
class Timer;

/// Something on a screen. Runtime::step says in which order the handlers run.
class Instance {
 public:
  /// Instances of a higher `order` are drawn in front; among equals, the younger.
  Instance(Runtime& host, int order) : runtime{host}, order_{order} {}
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  /// No handler runs from now on. The instance itself lasts until the end of the frame, so a
  /// handler may destroy its own.
  void destroy() { destroyed_ = true; }

  /// A hidden instance is not drawn and takes no presses; its timers and its step still run.
  bool visible = true;

 protected:
  /// Names the member function that is this instance's step, which runs once on every frame.
  template <typename Self>
  void everyFrame(void (Self::*handler)()) {
    step_ = [this, handler] { (static_cast<Self&>(*this).*handler)(); };
  }

  /// Names the function that draws this instance, in place of any earlier one.
  void whenDrawn(void (*handler)(Canvas&)) { draw_ = handler; }
  template <typename Self>
  void whenDrawn(void (Self::*handler)(Canvas&) const) {
    draw_ = [this, handler](Canvas& canvas) { (static_cast<Self&>(*this).*handler)(canvas); };
  }

  Runtime& runtime;

 private:
  friend class Runtime;
  friend class Timer;

  /// Where a press counts as a press on this instance.
  [[nodiscard]] virtual Rect pressArea() const { return {}; }
  /// Whether presses on anything behind this instance are ignored.
  [[nodiscard]] virtual bool modal() const { return false; }

  virtual void onPress() {}
  /// Runs once in a frame that has presses, wherever they fell, after those on instances.
  virtual void onPressAnywhere() {}
  /// Names the pictures that this instance will soon need. Runs while it is hidden, too.
  virtual void foresee(Upcoming& /*upcoming*/) const {}

  void fireDueTimers();
  void step() { step_(); }

  int order_;
  bool destroyed_ = false;
  std::vector<Timer*> timers_;
  std::function<void()> step_ = [] {};
  std::function<void(Canvas&)> draw_ = [](Canvas& /*canvas*/) {};
};

}  // namespace engine
