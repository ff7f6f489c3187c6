#pragma once

#include <array>
#include <span>

#include "engine/geometry.h"
#include "player/tables/friends.h"

namespace player {

struct PointChange {
  const Friend* who = nullptr;  ///< Null for no change.
  int amount = 0;
  bool setToZero = false;
};

/// What one button of a choice does.
struct ChoiceOutcome {
  int choiceLine = 0;
  int target = 0;  ///< The first line of the button's branch.
  PointChange change;
  PointChange secondChange;

  /// Also brings everyone's points into their range, changed or not.
  void changePoints(FriendshipPoints& points) const;
};

/// The outcomes of a line's buttons, in the buttons' order; none if it is no choice line.
std::span<const ChoiceOutcome> outcomesAt(int line);

struct FinalChoiceButton {
  const Friend* who;
  engine::Point place;
};

/// In the order of the final choice's outcomes.
inline constexpr auto finalChoiceButtons = std::to_array<FinalChoiceButton>({
    {&Marisa, {180, 70}},
    {&Mars, {180, 170}},
    {&Autumn, {180, 270}},
    {&Karen, {480, 70}},
    {&Ruby, {480, 170}},
    {&Glenn, {480, 270}},
    {&Sora, {780, 120}},
    {&Zack, {780, 220}},
});

}  // namespace player
