/*
 * Sends music requests to the runtime.
 */
#include "player/music.h"

#include "player/global_state.h"
#include "player/tables/scenery.h"

namespace player {

void scr_music(engine::Runtime& runtime, std::string_view key) {
  if (key == none) return;
  runtime.play(engine::SetMusicGain{.gain = 1});
  // A key that is no music key still restores the gain, but starts no track.
  if (isMusicKey(key)) runtime.play(engine::PlayMusic{std::string{key}});
}

void fadeOutMusic(engine::Runtime& runtime) {
  runtime.play(engine::SetMusicGain{.gain = 0, .milliseconds = 1000});
}

}  // namespace player
