/*
 * Draws one save slot as a panel and asks the question about it. The slot number settles the
 * panel's place, from which the press area and all the drawing are measured. An empty slot shows a
 * notice in place of its time and gauges.
 */
#include "player/widgets/slot_panel.h"

#include <utility>

#include "player/play_time.h"
#include "player/tables/interface.h"
#include "player/widgets/friend_gauge.h"
#include "player/widgets/lettering.h"
#include "player/widgets/question.h"

namespace player {

using engine::Point;

// Slots count from 1 and the summaries from 0.
SlotPanel::SlotPanel(Context& context, int number, const SlotSummaries& summaries, Action onYes)
    : Object{context, Layer::panel},
      summary{summaries.at(static_cast<std::size_t>(number - 1))},
      slot_{number},
      onYes_{std::move(onYes)} {
  whenDrawn(&SlotPanel::drawSlotPanel);
}

void SlotPanel::askAboutSlot(const std::string& opening) {
  // Hands over a copy of onYes_, so the panel can ask again after a "No".
  ask(game, opening + std::to_string(slot_) + "?", onYes_);
}

// Slots 1, 2 and 3 stand at heights 100, 280 and 460.
Point SlotPanel::place() const { return {0, 100.0 + 180 * (slot_ - 1)}; }

engine::Rect SlotPanel::pressArea() const { return spr_slotpanel.areaAt(place()); }

void SlotPanel::drawSlotPanel(engine::Canvas& canvas) const {
  canvas.draw(spr_slotpanel.at(place(), opacity()));
  if (!summary) {
    labelLettering.write(canvas, "File does not exist!", place() + Point{480, 60});
    return;
  }
  labelLettering.write(canvas, "Time", place() + Point{130, 50});
  labelLettering.write(canvas, playTimeText(summary->time), place() + Point{130, 80});
  for (const Friend& who : friends) {
    // Friends who first appear after the saved line are left out, not shown with an empty gauge.
    if (summary->line < who.firstAppearance) continue;
    const Point cell{210.0 + 170 * who.placeInGroup, 33.0 + 55 * who.group};
    drawFriendGauge(canvas, who, summary->points.*who.points, place() + cell);
  }
}

}  // namespace player
