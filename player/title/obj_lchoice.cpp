/*
 * Makes a slot panel into one for loading: a press on a filled slot asks for confirmation, and the
 * load action is handed on to the base class.
 */
#include "player/title/obj_lchoice.h"

#include <string>
#include <utility>

#include "player/tables/interface.h"
#include "player/widgets/lettering.h"

namespace player {

obj_lchoice::obj_lchoice(Context& context, int number, const SlotSummaries& summaries, Action load)
    : SlotPanel{context, number, summaries, std::move(load)} {
  // The count belongs to the whole game rather than to a slot, so one panel alone shows it.
  if (number == saveSlots.front()) whenDrawn(&obj_lchoice::drawWithEndings);
}

void obj_lchoice::onPress() {
  if (!summary) return;
  askAboutSlot("Do you wish to load file ");
  playSound(snd_select);
}

void obj_lchoice::drawWithEndings(engine::Canvas& canvas) const {
  drawSlotPanel(canvas);
  canvas.draw(spr_namebox.at({-8, 16}));  // keeps the count legible over the title's picture
  labelLettering.write(canvas, "Endings: " + std::to_string(state.endingsUnlocked) + "/10",
                       {120, 40});
}

}  // namespace player
