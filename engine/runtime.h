#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/frame.h"
#include "engine/instance.h"

namespace engine {

/// The frame loop. It owns the instances of the current screen, and turns presses into frames.
class Runtime {
 public:
  /// Runs one frame: due timers, a pending change of screen, the presses, every instance's step,
  /// and the drawing. What a press creates or reveals takes presses from the next frame on. The
  /// result is valid until the next call.
  const Frame& step(std::span<const Point> presses);

  [[nodiscard]] std::int64_t frameNumber() const { return frameNumber_; }

  template <typename T, typename... Arguments>
  T& create(Arguments&&... arguments) {
    // The place is taken first, so that an instance runs before those that its constructor creates.
    const std::size_t place = instances_.size();
    instances_.emplace_back();
    auto instance = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& created = *instance;
    instances_[place] = std::move(instance);
    return created;
  }

  /// Destroys every instance of the given types.
  template <typename... Types>
  void destroyAll() {
    for (Instance* instance : living()) {
      if ((dynamic_cast<Types*>(instance) || ...)) instance->destroy();
    }
  }

  /// After the timers of this frame (or of the next, once they have run) every instance is
  /// discarded, and `populate` creates those of the new screen.
  void changeScreen(std::function<void()> populate) { nextScreen_ = std::move(populate); }
  void endGame() { frame_.gameEnded = true; }

  void play(AudioCommand command) { frame_.audio.push_back(std::move(command)); }

 private:
  /// Oldest first. A copy, because handlers create and destroy instances while it is walked.
  [[nodiscard]] std::vector<Instance*> living() const;
  [[nodiscard]] std::vector<Instance*> visibleBackToFront() const;

  static void runHandler(const std::vector<Instance*>& instances, void (Instance::*handler)());
  void enterNextScreen();
  void deliver(std::span<const Point> presses);
  [[nodiscard]] std::vector<Instance*> reachedBy(Point press) const;
  void compose();

  std::vector<std::unique_ptr<Instance>> instances_;
  std::function<void()> nextScreen_;
  Frame frame_;
  std::int64_t frameNumber_ = 0;
};

}  // namespace engine
