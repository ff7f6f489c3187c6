#pragma once

#include <list>
#include <optional>
#include <span>
#include <utility>

#include "desktop/assets.h"
#include "desktop/audio/gain_ramp.h"
#include "desktop/audio/sound_stream.h"
#include "engine/audio.h"

namespace desktop {

/// Mixes one looping track with any number of effects. Throws AssetError.
///
/// SDL_mixer would not do: its volume has 128 levels and changes only between buffers, which makes
/// a fade audibly stepped.
class Mixer {
 public:
  /// How long a track takes to come in when it starts after silence: 10 ms.
  static constexpr long onsetSamples = sampleRate / 100;

  explicit Mixer(Assets assets) : assets_{std::move(assets)} {}

  void carryOut(std::span<const engine::AudioCommand> commands);

  /// Fills `out` with what is heard next.
  void mix(std::span<StereoSample> out);

 private:
  void obey(const engine::PlayMusic& command);
  void obey(const engine::SetMusicGain& command);
  void obey(const engine::PlaySound& command);

  Assets assets_;
  std::optional<SoundStream> music_;
  GainRamp musicGain_;
  GainRamp onset_;
  bool heardSilence_ = true;  // whether the music was silent at the last sample mixed
  std::list<SoundStream> effects_;
};

}  // namespace desktop
