#pragma once

#include <array>
#include <set>
#include <string_view>

#include "player/face.h"
#include "player/global_state.h"

namespace support {

/// A line at which the story can wait for its reader, and the stage around it.
struct Moment {
  int line = 0;
  std::array<std::string_view, player::slotCount> cast{player::none, player::none, player::none,
                                                       player::none};
  std::string_view background = player::none;
  std::string_view music;

  auto operator<=>(const Moment&) const = default;
};

/// Follows the tables down every path of the story, whatever points that takes. Choice lines are
/// among the moments; lines that jump away, and the restart line, are not.
std::set<Moment> everyMoment();

}  // namespace support
