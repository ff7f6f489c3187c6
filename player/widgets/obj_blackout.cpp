/*
 * Runs a state machine over a single opacity. The public calls set a mode and a starting opacity
 * through start; runFade then moves the opacity each frame and changes the mode when a rise or a
 * flash's fall is done. A scene change passes from sceneFadeOut to sceneHold, which swapTimer_
 * ends, and on to sceneFadeIn.
 */
#include "player/widgets/obj_blackout.h"

#include <utility>

#include "player/tables/pace.h"
#include "player/widgets/lettering.h"

namespace player {

obj_blackout::obj_blackout(Context& context) : Object{context, Layer::fade} {
  everyFrame(&obj_blackout::runFade);
  whenDrawn(&obj_blackout::drawFadeLayer);
}

void obj_blackout::fadeOut() { start(Mode::exitFadeOut, 0); }

void obj_blackout::fadeIn() { start(Mode::entryFadeIn, 1); }

void obj_blackout::clear() { start(Mode::noOverlay, 0); }

void obj_blackout::changeScene(Action atFullBlack, Action atMidpoint) {
  atFullBlack_ = std::move(atFullBlack);
  atMidpoint_ = std::move(atMidpoint);
  start(Mode::sceneFadeOut, 0);
}

void obj_blackout::flash(const Flash& flash, Action atEnd) {
  flash_ = flash;
  atFlashEnd_ = std::move(atEnd);
  start(Mode::flashRising, 0);
}

void obj_blackout::start(Mode mode, double opacity) {
  blackout_ = mode;
  a1_.set(opacity);
}

void obj_blackout::holdInBlack() {
  blackout_ = Mode::sceneHold;
  swapTimer_.arm(paceOf(state).framesInBlack);
  atFullBlack_();
}

void obj_blackout::swapScene() {
  blackout_ = Mode::sceneFadeIn;
  atMidpoint_();
}

// The mode is cleared before the action runs, so that a fade started by the action is not
// overwritten here.
void obj_blackout::endFlash() {
  blackout_ = Mode::noOverlay;
  atFlashEnd_();
}

void obj_blackout::runFade() {
  const Pace& pace = paceOf(state);
  // A rate set by the pace takes precedence over the flash's own.
  const double flashRate = pace.flashRate.value_or(flash_.rate);
  switch (blackout_) {
    case Mode::noOverlay:
    case Mode::sceneHold:
      break;
    case Mode::exitFadeOut:
      a1_.rise(pace.sceneFadeRate);
      break;
    case Mode::sceneFadeOut:
      if (a1_.rise(pace.sceneFadeRate)) holdInBlack();
      break;
    case Mode::entryFadeIn:
    case Mode::sceneFadeIn:
      // The result goes unused: both modes last until the next start, and no action follows the
      // fall.
      a1_.fall(pace.sceneFadeRate);
      break;
    case Mode::flashRising:
      // The fall begins with the next run, as each run handles one mode.
      if (a1_.rise(flashRate)) blackout_ = Mode::flashFalling;
      break;
    case Mode::flashFalling:
      if (a1_.fall(flashRate)) endFlash();
      break;
  }
}

void obj_blackout::drawFadeLayer(engine::Canvas& canvas) const {
  const bool flashing = blackout_ == Mode::flashRising || blackout_ == Mode::flashFalling;
  canvas.draw(engine::Rectangle{engine::view, flashing ? flash_.colour : black, a1_.value()});
}

}  // namespace player
