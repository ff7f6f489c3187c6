#include "desktop/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace desktop {

namespace {

/// Rounds off the peaks of sounds that pile up, which would otherwise crackle at full scale.
float limited(float level) {
  constexpr float knee = 0.9F;
  constexpr float headroom = 1 - knee;
  const float excess = std::abs(level) - knee;
  return excess <= 0 ? level : std::copysign(knee + headroom * std::tanh(excess / headroom), level);
}

}  // namespace

void Mixer::carryOut(std::span<const engine::AudioCommand> commands) {
  for (const engine::AudioCommand& command : commands) {
    std::visit([this](const auto& order) { this->obey(order); }, command);
  }
}

void Mixer::mix(std::span<StereoSample> out) {
  std::ranges::fill(out, StereoSample{});

  for (auto rest = out; music_ && !rest.empty();) {
    rest = rest.subspan(music_->addTo(rest));
    if (!rest.empty()) music_->rewind();
  }
  float gain = 0;
  for (StereoSample& sample : out) {
    gain = musicGain_.next() * onset_.next();
    sample = {sample.left * gain, sample.right * gain};
  }
  if (!out.empty()) heardSilence_ = !music_ || gain == 0;

  effects_.remove_if([out](SoundStream& effect) { return effect.addTo(out) < out.size(); });
  for (StereoSample& sample : out) sample = {limited(sample.left), limited(sample.right)};
}

/// A track is made to loop, so its first sample carries on from its last, which would click after
/// silence. There it comes in over a few milliseconds, too few to hear as a fade.
void Mixer::obey(const engine::PlayMusic& command) {
  music_.emplace(assets_.track(command.track));
  if (!heardSilence_) return;
  onset_ = GainRamp{0};
  onset_.moveTo(1, onsetSamples);
}

void Mixer::obey(const engine::SetMusicGain& command) {
  musicGain_.moveTo(command.gain, long{command.milliseconds} * sampleRate / 1000);
}

void Mixer::obey(const engine::PlaySound& command) {
  effects_.emplace_back(assets_.sound(command.sound));
}

}  // namespace desktop
