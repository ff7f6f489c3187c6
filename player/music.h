#pragma once

#include <string_view>

#include "engine/runtime.h"

namespace player {

/// Starts a key's track at full gain. "none" changes nothing, so music that faded out stays silent.
void scr_music(engine::Runtime& runtime, std::string_view key);

void fadeOutMusic(engine::Runtime& runtime);

}  // namespace player
