#pragma once

#include <string>
#include <variant>

namespace engine {

/// Starts a track from its beginning, looping, in place of the one that plays.
struct PlayMusic {
  std::string track;

  bool operator==(const PlayMusic&) const = default;
};

/// Moves the music's gain (0 to 1) from where it is. The track plays on, even at a gain of 0.
struct SetMusicGain {
  double gain = 1;
  int milliseconds = 0;

  bool operator==(const SetMusicGain&) const = default;
};

/// Plays a sound effect once, over the music and any other sounds.
struct PlaySound {
  std::string sound;

  bool operator==(const PlaySound&) const = default;
};

using AudioCommand = std::variant<PlayMusic, SetMusicGain, PlaySound>;

}  // namespace engine
