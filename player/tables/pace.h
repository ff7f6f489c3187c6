#pragma once

#include <optional>

#include "player/global_state.h"

namespace player {

/// How fast the stage changes. Rates are opacity per frame.
struct Pace {
  double sceneFadeRate = 0;
  double portraitFadeRate = 0;
  std::optional<double> flashRate;  ///< In place of each flash's own.
  int framesInBlack = 0;
  /// From a new background to its cast, and from the cast to the dialogue.
  int framesToSettle = 0;
};

inline constexpr Pace readingPace{
    .sceneFadeRate = 0.03, .portraitFadeRate = 0.04, .framesInBlack = 30, .framesToSettle = 60};

inline constexpr Pace skippingPace{.sceneFadeRate = 0.18,
                                   .portraitFadeRate = 0.24,
                                   .flashRate = 0.21,
                                   .framesInBlack = 5,
                                   .framesToSettle = 10};

inline const Pace& paceOf(const GlobalState& state) {
  return state.skip ? skippingPace : readingPace;
}

}  // namespace player
