/*
 * Plays real tracks and effects through a Mixer and compares what it puts out, sample by sample,
 * with the same files decoded directly. Commands go in through carryOut, and mix then fills one
 * buffer after another, so loops, fades and onsets all have to carry on across buffer borders. The
 * files are copies in a scratch folder, which lets the later tests damage them.
 */
#include "desktop/audio/mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures.h"
#include "support/temp_folder.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::PlayMusic;
using engine::PlaySound;
using engine::SetMusicGain;
using Samples = std::vector<StereoSample>;

constexpr std::size_t second = sampleRate;

/// The first seconds of a file, decoded at one go.
Samples opening(const fs::path& file) {
  Samples samples(3 * second);
  // addTo returns how many samples it decoded, so a file shorter than three seconds gives a
  // shorter result.
  samples.resize(SoundStream{file}.addTo(samples));
  return samples;
}

/// Mixes in small buffers, as a sound device asks for them.
Samples listenTo(Mixer& mixer, std::size_t count) {
  constexpr std::size_t buffer = 1024;
  // Starting from ones instead of silence shows that mix overwrites the buffer rather than adding
  // to it.
  Samples heard(count, {1, 1});
  for (std::size_t at = 0; at < count; at += buffer) {
    mixer.mix(std::span{heard}.subspan(at, std::min(buffer, count - at)));
  }
  return heard;
}

/// The gain of a track's sample `i` as it comes in after silence.
double onset(std::size_t i) {
  // The first sample already has a gain of 1 / onsetSamples, and sample onsetSamples - 1 is the
  // first at full gain.
  return std::min(1.0, static_cast<double>(i + 1) / Mixer::onsetSamples);
}

class MixerTest : public testing::Test {
 protected:
  MixerTest() {
    copyAsset(gameAssets().track("Title"), assets.track("long"));
    copyAsset(gameAssets().sound("snd_select"), assets.track("short"));
    copyAsset(gameAssets().sound("snd_select"), assets.sound("click"));
  }

  void order(const std::vector<engine::AudioCommand>& commands) { mixer.carryOut(commands); }
  Samples listen(std::size_t count) { return listenTo(mixer, count); }

  // The order of these three matters: the assets point into the folder and the mixer is built from
  // the assets.
  support::TempFolder scratch;
  Assets assets{scratch.path()};
  Mixer mixer{assets};
};

TEST_F(MixerTest, ATrackLoopsWithoutASampleLostOrAdded) {
  const Samples once = opening(assets.track("short"));
  order({PlayMusic{"short"}});
  const Samples heard = listen(3 * once.size());
  // The first samples are still coming in, so the exact comparison starts after them. It needs a
  // file under three seconds, or `once` would not hold all of it.
  for (std::size_t i = Mixer::onsetSamples; i < heard.size(); ++i) {
    ASSERT_EQ(heard[i], once[i % once.size()]) << "sample " << i;
  }
}

TEST_F(MixerTest, AFadeMovesWithEverySample) {
  const Samples music = opening(assets.track("long"));
  order({PlayMusic{"long"}, SetMusicGain{0, 1000}});
  const Samples heard = listen(2 * second);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    // The fade lasts 1000 ms, so halfway through that second the gain is 0.5, and the whole next
    // second is silent. A gain set once per buffer would miss the tolerance.
    const double gain = std::max(0.0, 1 - static_cast<double>(i + 1) / second) * onset(i);
    ASSERT_NEAR(heard[i].left, music[i].left * gain, 1e-6) << "sample " << i;
  }
}

// Its first sample carries on from its last, and after silence that would click.
TEST_F(MixerTest, ATrackComesInOverTenMillisecondsOnlyAfterSilence) {
  const Samples music = opening(assets.track("long"));
  const std::vector<std::tuple<std::string, std::vector<engine::AudioCommand>, bool>> cases{
      {"at the start", {}, true},
      {"after a fade", {PlayMusic{"long"}, SetMusicGain{0, 100}}, true},
      {"after a sound effect", {PlaySound{"click"}}, true},
      {"over a track that plays", {PlayMusic{"long"}}, false},
      {"over one fading out", {PlayMusic{"long"}, SetMusicGain{0, 5000}}, false},
  };
  for (const auto& [when, before, ramps] : cases) {
    Mixer fresh{assets};
    fresh.carryOut(before);
    listenTo(fresh, second / 2);
    fresh.carryOut(std::vector<engine::AudioCommand>{SetMusicGain{1, 0}, PlayMusic{"long"}});
    const Samples heard = listenTo(fresh, second / 2);
    for (std::size_t i = 0; i < heard.size(); ++i) {
      const double gain = ramps ? onset(i) : 1;
      ASSERT_NEAR(heard[i].right, music[i].right * gain, 1e-6) << when << ", sample " << i;
    }
  }
}

TEST_F(MixerTest, EffectsOverlapAndIgnoreTheMusicsGain) {
  constexpr std::size_t delay = 2000;
  Samples click = opening(assets.sound("click"));
  // Pads the click with silence, so that `i + delay` stays inside it up to the last sample
  // compared.
  click.resize(second);

  order({PlayMusic{"long"}, SetMusicGain{0, 0}, PlaySound{"click"}});
  listen(delay);
  order({PlaySound{"click"}});
  const Samples heard = listen(second - delay);
  for (std::size_t i = 0; i < heard.size(); ++i) {
    ASSERT_FLOAT_EQ(heard[i].right, click[i + delay].right + click[i].right) << "sample " << i;
  }
}

TEST_F(MixerTest, APileOfEffectsStaysWithinFullScale) {
  order(std::vector<engine::AudioCommand>(40, PlaySound{"click"}));
  float peak = 0;
  for (const StereoSample sample : listen(second)) peak = std::max(peak, std::abs(sample.left));
  // The lower bound rules out a mixer that keeps within range by making everything quiet.
  EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.9F), testing::Le(1.0F)));
}

TEST_F(MixerTest, NamesAFileThatCannotBeOpened) {
  fs::resize_file(assets.sound("click"), 60);
  // Effects that cannot be decoded, and files that are missing, fail when the command is carried
  // out, not while mixing.
  EXPECT_THAT([&] { order({PlaySound{"click"}}); }, FailsWith("click.ogg is damaged"));
  EXPECT_THAT([&] { order({PlayMusic{"absent"}}); }, FailsWith("absent.ogg is missing"));
}

TEST_F(MixerTest, NamesATrackThatIsCutShort) {
  fs::resize_file(assets.track("long"), 30'000);
  order({PlayMusic{"long"}});
  // Opening works, as the start of the file is intact. The error comes while mixing, where the
  // missing rest must not be taken for the end of the track and looped.
  EXPECT_THAT([&] { listen(10 * second); }, FailsWith("long.ogg is damaged"));
}

TEST_F(MixerTest, NamesATrackWithAHoleInIt) {
  // Opened for reading and writing, the file keeps its length and just nine bytes change. The
  // checksum of their Ogg page then no longer fits.
  std::fstream{assets.track("long")}.seekp(30'000) << "a scratch";
  order({PlayMusic{"long"}});
  EXPECT_THAT([&] { listen(10 * second); }, FailsWith("long.ogg is damaged"));
}

}  // namespace
}  // namespace desktop
