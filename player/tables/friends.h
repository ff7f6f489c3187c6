#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "engine/draw_list.h"
#include "player/global_state.h"

namespace player {

inline constexpr int mostPoints = 100;
inline constexpr int pointsForEnding = 70;

/// A gauge's colour runs from `low` at no points to `high` at the most.
struct GaugeColours {
  engine::Colour low;
  engine::Colour high;
};

/// One of the eight characters whom Rex can grow close to.
struct Friend {
  std::string_view name;
  int FriendshipPoints::*points;
  int firstAppearance;  ///< Their gauge is shown from this line on.
  GaugeColours colours;
  // The gauges stand in two groups of four: columns in the menu, rows on a slot panel.
  int group;
  int placeInGroup;

  [[nodiscard]] bool canBeChosen(const FriendshipPoints& all) const {
    return all.*points >= pointsForEnding;
  }
  [[nodiscard]] std::string smallPortrait() const {
    return std::string{"sprites/spr_portrait_"}.append(name);
  }
};

inline constexpr GaugeColours pinkGauge{{255, 0, 255}, {251, 134, 242}};
inline constexpr GaugeColours blueGauge{{0, 128, 255}, {0, 128, 255}};

// clang-format off
inline constexpr Friend Marisa{"Marisa", &FriendshipPoints::fpMarisa,  11, pinkGauge, 0, 0};
inline constexpr Friend Mars  {"Mars",   &FriendshipPoints::fpMars,    59, blueGauge, 1, 0};
inline constexpr Friend Autumn{"Autumn", &FriendshipPoints::fpAutumn, 109, pinkGauge, 0, 1};
inline constexpr Friend Glenn {"Glenn",  &FriendshipPoints::fpGlenn,  150, blueGauge, 1, 1};
inline constexpr Friend Karen {"Karen",  &FriendshipPoints::fpKaren,  132, pinkGauge, 0, 2};
inline constexpr Friend Ruby  {"Ruby",   &FriendshipPoints::fpRuby,   269, pinkGauge, 0, 3};
inline constexpr Friend Sora  {"Sora",   &FriendshipPoints::fpSora,   171, pinkGauge, 1, 3};
inline constexpr Friend Zack  {"Zack",   &FriendshipPoints::fpZack,   193, blueGauge, 1, 2};
// clang-format on

inline constexpr std::array friends{Marisa, Mars, Autumn, Glenn, Karen, Ruby, Sora, Zack};

inline bool anyoneCanBeChosen(const FriendshipPoints& points) {
  return std::ranges::any_of(friends, [&](const Friend& one) { return one.canBeChosen(points); });
}

}  // namespace player
