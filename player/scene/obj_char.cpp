/*
 * Moves one stage slot between characters by fading. A direction only notes the wanted key,
 * refresh compares it with the name standing here and picks a fade, and fadePortrait carries that
 * out frame by frame. The wanted key lives in the play state, so it is saved with the game.
 */
#include "player/scene/obj_char.h"

#include "player/tables/pace.h"

namespace player {

obj_char::obj_char(Context& context, const StageSlot& slot)
    : Object{context, slot.inFront ? Layer::frontRow : Layer::backRow},
      wanted_{context.state.*slot.key},
      figure_{.x = slot.x, .mirrored = slot.mirrored} {
  everyFrame(&obj_char::fadePortrait);
  whenDrawn(&obj_char::drawPortrait);
}

void obj_char::direct(const SlotDirection& direction) {
  if (!direction.key.empty()) wanted_ = direction.key;
  if (direction.emot) face().emot = *direction.emot;
  switch (direction.effect) {
    case SlotEffect::noEffect:
      break;
    case SlotEffect::nameReset:
      // With no name left, refresh treats even the same key as a newcomer and fades it in again.
      name_.clear();
      break;
    case SlotEffect::halfFade:
      lvl_ = true;
      break;
    case SlotEffect::clearSecondOverlay:
      face().emot2 = noEmot;
      break;
  }
}

void obj_char::refresh() {
  if (wanted_ == none) {
    // The name stays after the fade, so calling back the same character needs a nameReset.
    if (!name_.empty()) fade_ = Fade::fadingOut;
  } else if (wanted_ != name_) {
    scr_char_init(wanted_);
    fade_ = Fade::fadingIn;
  }
}

void obj_char::clear() {
  // The wanted key is kept, so the next refresh can still bring someone in.
  opacity_.set(0);
  name_.clear();
}

void obj_char::scr_char_init(const std::string& key) {
  opacity_.set(0);
  name_ = key;
  // An unknown key keeps the former portrait under the new name.
  if (const Portrait* portrait = portraitOf(key)) figure_.portrait = portrait;
}

void obj_char::fadePortrait() {
  const double rate = paceOf(state).portraitFadeRate;
  if (fade_ == Fade::fadingOut && opacity_.fall(rate)) fade_ = Fade::steady;
  if (fade_ == Fade::fadingIn && opacity_.rise(rate, lvl_ ? 0.5 : 1)) {
    fade_ = Fade::steady;
    // Half opacity holds for one entrance; the next goes to full again.
    lvl_ = false;
  }
}

void obj_char::drawPortrait(engine::Canvas& canvas) const {
  figure_.draw(canvas, opacity_.value());
}

void obj_char::foresee(engine::Upcoming& upcoming) const {
  // No one new is due, so there is nothing to load.
  if (wanted_ == name_) return;
  Figure entering = figure_;
  entering.portrait = portraitOf(wanted_);
  entering.foresee(upcoming);
}

}  // namespace player
