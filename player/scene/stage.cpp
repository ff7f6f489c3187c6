/*
 * Puts the play state's background and the cast on show. A direction only notes what is wanted;
 * setNewScene then swaps the background and empties the slots, and refreshSlots passes the refresh
 * on to each character.
 */
#include "player/scene/stage.h"

#include <algorithm>

#include "player/tables/entry_expressions.h"

namespace player {

Stage::Stage(Context& game) : state_{game.state}, backdrop_{game.create<Backdrop>()} {
  for (std::size_t slot = 0; slot < slotCount; ++slot) {
    // The index ties the arrays together: a slot takes its place, face and direction from the same
    // position in each.
    slots_[slot] = &game.create<obj_char>(stageSlots[slot]);
  }
}

void Stage::open(const StageFaces& faces) {
  backdrop_.scr_background(state_.background);
  for (std::size_t slot = 0; slot < slotCount; ++slot) slots_[slot]->face() = faces[slot];
}

void Stage::direct(const StageDirection& direction) {
  // An empty name keeps the current background. A new one is not shown until setNewScene or open
  // reads it from the state.
  if (!direction.background.empty()) state_.background = direction.background;
  for (std::size_t slot = 0; slot < slotCount; ++slot) {
    slots_[slot]->direct(direction.slots()[slot]);
  }
}

void Stage::setNewScene() {
  backdrop_.scr_background(state_.background);
  for (obj_char* slot : slots_) slot->clear();

  const EntryExpressions* entry = entryExpressionsAt(state_.line);
  // Without a row for this line, the faces stay as clear() left them.
  if (!entry) return;
  for (std::size_t slot = 0; slot < slotCount; ++slot) {
    Face& face = slots_[slot]->face();
    face = entry->slots()[slot].over(face);
  }
}

void Stage::refreshSlots() {
  for (obj_char* slot : slots_) slot->refresh();
}

void Stage::changeExpression(const story::ExpressionChange& change) {
  for (obj_char* slot : slots_) {
    // Every slot bearing the name changes, and a name found in no slot changes nothing.
    if (slot->name() != change.target) continue;
    int& id = change.overlay == story::Overlay::emot ? slot->face().emot : slot->face().emot2;
    id = change.id;
  }
}

StageFaces Stage::faces() const {
  StageFaces faces;
  std::ranges::transform(slots_, faces.begin(), &obj_char::face);
  return faces;
}

}  // namespace player
