/*
 * Decodes a Vorbis file piece by piece and adds it to what the caller's buffer already holds, so
 * that several streams can share one mix. The constructor turns away a file with another sample
 * rate or with no samples, so a caller that loops a track by rewinding it gets something to play
 * each time.
 */
#include "desktop/audio/sound_stream.h"

#include <utility>

#include "desktop/assets.h"

namespace desktop {

SoundStream::SoundStream(std::filesystem::path file) : file_{std::move(file)} {
  if (ov_fopen(file_.c_str(), &vorbis_) != 0) throw AssetError{file_};
  if (ov_info(&vorbis_, -1)->rate != sampleRate || ov_pcm_total(&vorbis_, -1) <= 0) {
    // A destructor does not run for an object whose constructor throws, so the open file is given
    // back here.
    ov_clear(&vorbis_);
    throw AssetError{file_};
  }
}

SoundStream::~SoundStream() { ov_clear(&vorbis_); }

std::size_t SoundStream::addTo(std::span<StereoSample> mix) {
  std::size_t done = 0;
  while (done < mix.size()) {
    float** channels = nullptr;
    // One call may decode fewer samples than asked for, hence the loop.
    const long count =
        ov_read_float(&vorbis_, &channels, static_cast<int>(mix.size() - done), nullptr);
    // Zero samples is a true end only if the stream's closing mark was read; without it the file
    // was cut off.
    const bool cutShort = count == 0 && ogg_stream_eos(&vorbis_.os) == 0;
    if (count < 0 || cutShort) throw AssetError{file_};
    if (count == 0) break;

    const float* left = channels[0];
    const float* right = channels[ov_info(&vorbis_, -1)->channels > 1 ? 1 : 0];
    for (StereoSample& sample : mix.subspan(done, static_cast<std::size_t>(count))) {
      sample.left += *left++;
      sample.right += *right++;
    }
    done += static_cast<std::size_t>(count);
  }
  return done;
}

void SoundStream::rewind() {
  if (ov_pcm_seek(&vorbis_, 0) != 0) throw AssetError{file_};
}

}  // namespace desktop
