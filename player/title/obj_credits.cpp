/*
 * Draws the credits page from a constant table of rows, each with its own height and lettering.
 * The page holds no state, so a free function does all the drawing.
 */
#include "player/title/obj_credits.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "player/tables/interface.h"
#include "player/widgets/lettering.h"

namespace player {
namespace {

struct Row {
  double y;
  // A reference in a constexpr table can bind only to an object with static storage, so a local
  // Lettering would not compile here.
  const Lettering& lettering;
  std::string_view text;
};

constexpr std::string_view team = "The Velloran team";

constexpr std::array rows{
    Row{57, headingLettering, "Programmer"},
    Row{87, labelLettering, team},
    Row{127, headingLettering, "Music"},
    Row{157, labelLettering, team},
    Row{197, headingLettering, "Graphics"},
    Row{227, labelLettering, team},
    Row{257, labelLettering, "Fantasque Sans Mono"},
    Row{287, labelLettering, "EB Garamond, Quicksand"},
    Row{317, labelLettering, "librsvg, libwebp"},
    Row{357, headingLettering, "Sound Effects"},
    Row{387, labelLettering, team},
};
// Stops the build when a row is too wide for the page. The longest now, "EB Garamond, Quicksand",
// takes 22 of the 26 columns.
static_assert(std::ranges::all_of(rows,
                                  [](const Row& row) { return row.text.size() <= pageColumns; }));

void drawCredits(engine::Canvas& canvas) {
  canvas.draw(spr_menu.at(pagePlace));
  for (const Row& row : rows) {
    row.lettering.write(canvas, row.text, pagePlace + engine::Point{219, row.y});
  }
}

}  // namespace

obj_credits::obj_credits(Context& context) : Object{context, Layer::panel} {
  whenDrawn(drawCredits);
}

}  // namespace player
