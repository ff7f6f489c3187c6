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
  for (StereoSample& sample : out) {
    const float gain = musicGain_.next();
    sample = {sample.left * gain, sample.right * gain};
  }

  effects_.remove_if([out](SoundStream& effect) { return effect.addTo(out) < out.size(); });
  for (StereoSample& sample : out) sample = {limited(sample.left), limited(sample.right)};
}

void Mixer::obey(const engine::PlayMusic& command) { music_.emplace(assets_.track(command.track)); }

void Mixer::obey(const engine::SetMusicGain& command) {
  musicGain_.moveTo(command.gain, long{command.milliseconds} * sampleRate / 1000);
}

void Mixer::obey(const engine::PlaySound& command) {
  effects_.emplace_back(assets_.sound(command.sound));
}

}  // namespace desktop
