/*
 * Draws the static help page: the menu sheet, three headings, and one wrapped body of text laid
 * between them.
 */
#include "player/menu/help_panel.h"

#include <string_view>

#include "player/tables/interface.h"
#include "player/widgets/lettering.h"

namespace player {
namespace {

/// The headings stand in the empty rows between the paragraphs.
constexpr std::string_view body =
    "Touch the textbox or decision buttons when given a choice."
    "\r\n\r\n\r\n"
    "Choices affect the friendship of characters. A character needs 70 or more points by the end "
    "of the game for the possibility of seeing their ending."
    "\r\n\r\n\r\n"
    "Fast forward things already seen. (always stops at choices)";

// The two styles differ only in their shadow offset, which the first heading leaves at its
// default.
constexpr Lettering firstHeading{.align = engine::Align::left, .shadow = lightBlue};
constexpr Lettering laterHeading{
    .align = engine::Align::left, .shadow = lightBlue, .shadowOffset = {0, 2}};

}  // namespace

void drawHelpPanel(engine::Canvas& canvas) {
  canvas.draw(spr_menu.at(pagePlace));
  firstHeading.write(canvas, "    Advancing the story", {530, 70});
  // These heights are fixed, while the body's rows depend on wrapping at pageColumns. Changing the
  // wording or the width means placing the headings anew.
  laterHeading.write(canvas, "         Friendship", {532, 210});
  laterHeading.write(canvas, "       Skip Function", {532, 462});
  proseLettering.writeWrapped(canvas, body, {530, 98}, pageColumns);
}

}  // namespace player
