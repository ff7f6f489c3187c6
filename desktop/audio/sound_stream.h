#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <filesystem>
#include <span>

namespace desktop {

/// Samples a second, in every sound file and in the mix.
inline constexpr int sampleRate = 44100;

struct StereoSample {
  float left = 0;
  float right = 0;

  bool operator==(const StereoSample&) const = default;
};

/// An Ogg Vorbis file, mono or stereo, decoded as it plays. Throws AssetError at any damage.
class SoundStream {
 public:
  explicit SoundStream(std::filesystem::path file);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  /// Adds the next samples to `mix`. Returns their number, which falls short only at the end.
  std::size_t addTo(std::span<StereoSample> mix);

  void rewind();

 private:
  std::filesystem::path file_;
  OggVorbis_File vorbis_{};
};

}  // namespace desktop
