#pragma once

namespace player {

// The lines of the story that the game itself must know.
inline constexpr int pointsGateLine = 4472;
inline constexpr int finalChoiceLine = 4476;
inline constexpr int noPartnerEndingLine = 5251;
inline constexpr int restartLine = 5386;

}  // namespace player
