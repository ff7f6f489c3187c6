/*
 * Draws one menu page straight from the play state and keeps nothing between frames. Friends whose
 * first appearance lies beyond the current line are left out, so the page gives no one away early.
 */
#include "player/menu/friendship_panel.h"

#include <algorithm>
#include <string>

#include "player/play_time.h"
#include "player/tables/interface.h"
#include "player/widgets/friend_gauge.h"
#include "player/widgets/lettering.h"

namespace player {
namespace {

constexpr Lettering pointsLettering{.font = engine::Font::fnt_friend};

/// The day of an edited save slot may be any bytes, and any number of them.
std::string legible(const std::string& day) {
  // Cutting comes first, so a huge day costs no more than one row.
  std::string row = day.substr(0, pageColumns);
  // Bytes above 127 are caught whether char is signed (below ' ') or unsigned (above '~').
  const auto unprintable = [](char letter) { return letter < ' ' || letter > '~'; };
  std::ranges::replace_if(row, unprintable, '?');
  return row;
}

}  // namespace

void drawFriendshipPanel(engine::Canvas& canvas, const PlayState& state) {
  canvas.draw(spr_menu.at(pagePlace));
  for (const Friend& who : friends) {
    if (state.line < who.firstAppearance) continue;
    // Group 1, place 2 lands at {710, 195}.
    const engine::Point place{530.0 + 180 * who.group, 75.0 + 60 * who.placeInGroup};
    const int points = state.*who.points;
    drawFriendGauge(canvas, who, points, place);
    pointsLettering.write(canvas, std::to_string(points), place + engine::Point{110, -8});
  }
  labelLettering.write(canvas, legible(state.day), {700, 309});
  labelLettering.write(canvas, "Time Played - " + playTimeText(state.time), {700, 339});
}

}  // namespace player
