#pragma once

#include <exception>
#include <mutex>
#include <span>

#include "desktop/assets.h"
#include "desktop/audio/mixer.h"
#include "desktop/sdl.h"
#include "engine/audio.h"

namespace desktop {

/// Feeds the mix to the sound device. On a machine without one, the game plays in silence.
class Speaker {
 public:
  explicit Speaker(const Assets& assets);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// The commands take effect together. Throws AssetError, also for damage met while playing.
  void carryOut(std::span<const engine::AudioCommand> commands);

 private:
  /// Runs on the device's thread.
  void fill(std::span<StereoSample> buffer) noexcept;

  Assets assets_;
  SdlService audio_{SDL_INIT_AUDIO};
  SDL_AudioDeviceID device_ = 0;

  std::mutex mutex_;
  Mixer mixer_;
  std::exception_ptr fault_;
};

}  // namespace desktop
