/*
 * Maps each button of a choice to the line where its branch starts and to the friendship points it
 * changes. outcomesAt finds a choice's rows by binary search and returns a view into the constant
 * table; changePoints on one of those rows then applies its changes. Row order matters twice:
 * choice lines must ascend for the search, and rows that share a line must follow the order of the
 * buttons.
 */
#include "player/tables/choice_outcomes.h"

#include <algorithm>
#include <cstdint>

#include "player/tables/landmarks.h"

namespace player {
namespace {

constexpr PointChange gains(const Friend& who, int points) { return {&who, points}; }
// Takes the loss as a positive number and stores it negated: loses(Mars, 10) holds an amount of
// -10.
constexpr PointChange loses(const Friend& who, int points) { return {&who, -points}; }
// The amount stays 0 and is never read, since the flag takes precedence over it.
constexpr PointChange losesAll(const Friend& who) { return {.who = &who, .setToZero = true}; }

// One row per button: the choice line, the first line of the branch, and what it does to whom.
constexpr auto table = std::to_array<ChoiceOutcome>({
    {274, 275, gains(Mars, 10)},
    {274, 279, gains(Mars, 20)},
    {274, 286, loses(Mars, 10)},

    {334, 335, gains(Ruby, 20)},
    {334, 337, loses(Ruby, 10)},

    {403, 404, gains(Autumn, 20), loses(Karen, 10)},
    {403, 410, loses(Autumn, 10), gains(Karen, 20)},

    {541, 542, loses(Mars, 10)},
    {541, 545, gains(Mars, 20)},

    {601, 602, gains(Marisa, 20)},
    {601, 604, loses(Marisa, 10)},

    {1010, 1011, gains(Karen, 20)},
    {1010, 1013, loses(Karen, 10)},
    {1010, 1019, gains(Karen, 10)},

    {1053, 1054, gains(Karen, 10)},
    {1053, 1061, gains(Karen, 20)},

    {1409, 1410, gains(Glenn, 10)},
    {1409, 1414, gains(Glenn, 20)},

    {1463, 1464, gains(Autumn, 20)},
    {1463, 1470, gains(Autumn, 10)},

    {1691, 1692},
    {1691, 1776, gains(Ruby, 20)},

    {1700, 1701, gains(Glenn, 20)},
    {1700, 1706, loses(Glenn, 10)},

    {1753, 1754, gains(Mars, 20)},
    {1753, 1757, loses(Mars, 10)},
    {1753, 1759, gains(Mars, 10)},

    {1804, 1805, gains(Ruby, 20)},
    {1804, 1819},

    {1968, 1969, loses(Glenn, 10)},
    {1968, 1973, gains(Glenn, 20)},

    {2035, 2036, loses(Sora, 10)},
    {2035, 2039, gains(Sora, 20)},

    {2109, 2110, gains(Zack, 20)},
    {2109, 2112, gains(Zack, 10)},

    {2222, 2223, gains(Glenn, 20), loses(Autumn, 10)},
    {2222, 2234, loses(Glenn, 10), gains(Autumn, 20)},
    {2222, 2244, gains(Glenn, 10), gains(Autumn, 10)},

    {2393, 2394, loses(Zack, 10)},
    {2393, 2397, gains(Zack, 20)},

    {2455, 2456, gains(Sora, 10)},
    {2455, 2460, gains(Sora, 20)},
    {2455, 2464, loses(Sora, 10)},

    {2506, 2507, gains(Marisa, 20)},
    {2506, 2511, loses(Marisa, 10)},

    {2658, 2659, gains(Ruby, 20)},
    {2658, 2718, gains(Karen, 20)},
    {2658, 2776, gains(Zack, 20)},

    {2682, 2683, gains(Ruby, 10)},
    {2682, 2691, gains(Ruby, 20)},

    {2764, 2765, gains(Karen, 10)},
    {2764, 2770, gains(Karen, 20)},

    {2808, 2809, gains(Zack, 10)},
    {2808, 2813, gains(Zack, 20)},

    {2838, 2839, gains(Marisa, 20)},
    {2838, 2841, loses(Marisa, 10)},

    {2929, 2930, gains(Mars, 20)},
    {2929, 2932, loses(Mars, 10)},

    {3013, 3014, gains(Sora, 20)},
    {3013, 3017, loses(Sora, 10)},

    {3108, 3109, loses(Sora, 10)},
    {3108, 3113, gains(Sora, 20)},

    {3160, 3161, loses(Mars, 10)},
    {3160, 3166, gains(Mars, 20)},

    {3217, 3218, gains(Autumn, 20)},
    {3217, 3220, loses(Autumn, 10)},

    {3264, 3265, loses(Zack, 10)},
    {3264, 3273, gains(Zack, 20)},

    {3358, 3359, gains(Autumn, 20)},
    {3358, 3373, gains(Autumn, 10)},

    {3531, 3532, gains(Marisa, 20)},
    {3531, 3536, loses(Marisa, 10)},

    {3590, 3591, losesAll(Marisa)},
    {3590, 3631, gains(Marisa, 20)},

    {3784, 3785, gains(Sora, 20)},
    {3784, 3787},

    {4112, 4113, loses(Glenn, 10)},
    {4112, 4117, gains(Glenn, 20)},

    {4299, 4300},
    {4299, 5280, losesAll(Mars)},  // The bad ending.

    {finalChoiceLine, 4477},  // Marisa
    {finalChoiceLine, 4596},  // Mars
    {finalChoiceLine, 4698},  // Autumn
    {finalChoiceLine, 4805},  // Karen
    {finalChoiceLine, 4907},  // Ruby
    {finalChoiceLine, 5015},  // Glenn
    {finalChoiceLine, 5094},  // Sora
    {finalChoiceLine, 5198},  // Zack
});
// The binary searches in outcomesAt rely on this order, so a row added out of place stops the
// build. Rows with equal lines pass in whatever order they stand; keeping them in button order is
// up to the editor.
static_assert(std::ranges::is_sorted(table, {}, &ChoiceOutcome::choiceLine));

}  // namespace

void ChoiceOutcome::changePoints(FriendshipPoints& points) const {
  for (const Friend& who : friends) {
    std::int64_t total = points.*who.points;  // wide enough for whatever a save slot held
    for (const PointChange& one : {change, secondChange}) {
      // A null `who` marks an unused change and is passed over. Friends are matched by name, so
      // the row need not point to the very object that the loop visits.
      if (one.who && one.who->name == who.name) total = one.setToZero ? 0 : total + one.amount;
    }
    // With 5 points, a loss of 10 gives -5, which is stored as 0; a gain likewise stops at
    // mostPoints. The clamp has to come before the cast, while the total is still wide.
    points.*who.points = static_cast<int>(std::clamp<std::int64_t>(total, 0, mostPoints));
  }
}

std::span<const ChoiceOutcome> outcomesAt(int line) {
  // The two bounds enclose the rows with this choice line: 1010 yields its three rows, while 1011,
  // a mere target, yields equal bounds and so an empty span. The table is static, so the span
  // stays valid after the return.
  return {std::ranges::lower_bound(table, line, {}, &ChoiceOutcome::choiceLine),
          std::ranges::upper_bound(table, line, {}, &ChoiceOutcome::choiceLine)};
}

}  // namespace player
