/*
 * Stands between two threads: the game's, which brings commands, and SDL's, which calls for
 * samples. One mutex guards the mixer and the stored fault for both. An exception must not escape
 * into SDL's callback, so fill() keeps it and goes silent, and the next carryOut() throws it to
 * the game.
 */
#include "desktop/audio/speaker.h"

#include <algorithm>

namespace desktop {

Speaker::Speaker(const Assets& assets) : assets_{assets}, mixer_{assets} {
  if (!audio_.running()) return;
  const SDL_AudioSpec format{.freq = sampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = 1024,
                             .callback =
                                 [](void* speaker, Uint8* buffer, int bytes) {
                                   static_cast<Speaker*>(speaker)->fill(
                                       {reinterpret_cast<StereoSample*>(buffer),
                                        static_cast<std::size_t>(bytes) / sizeof(StereoSample)});
                                 },
                             .userdata = this};
  // Allowing no changes to the format makes SDL convert for the device, so the callback can count
  // on stereo floats.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  // A device opens paused; the callbacks start here.
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

Speaker::~Speaker() {
  // Closing waits for a callback in progress, and happens before the mixer and mutex are
  // destroyed.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

void Speaker::carryOut(std::span<const engine::AudioCommand> commands) {
  if (device_ == 0) {
    // Nothing would ever play these to their end, but a missing file is still worth reporting.
    Mixer{assets_}.carryOut(commands);
    return;
  }
  const std::scoped_lock lock{mutex_};
  if (fault_) std::rethrow_exception(fault_);
  mixer_.carryOut(commands);
}

void Speaker::fill(std::span<StereoSample> buffer) noexcept {
  const std::scoped_lock lock{mutex_};
  try {
    if (!fault_) mixer_.mix(buffer);
  } catch (...) {
    fault_ = std::current_exception();
  }
  // Mixing may have stopped halfway, so the whole buffer is overwritten.
  if (fault_) std::ranges::fill(buffer, StereoSample{});
}

}  // namespace desktop
