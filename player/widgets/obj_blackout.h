#pragma once

#include "engine/opacity.h"
#include "player/object.h"
#include "player/tables/flashes.h"

namespace player {

/// The fade layer: black or a flash of colour over the whole view. It starts out clear.
class obj_blackout : public Object {
 public:
  explicit obj_blackout(Context& context);

  /// Fades to black, and stays so.
  void fadeOut();
  /// Turns black at once, and clears.
  void fadeIn();
  void clear();
  /// Fades to black, holds, and clears again. The midpoint is the end of the hold.
  void changeScene(Action atFullBlack, Action atMidpoint);
  /// Lets a colour rise and fall again.
  void flash(const Flash& flash, Action atEnd);

 private:
  enum class Mode {
    noOverlay,
    exitFadeOut,
    entryFadeIn,
    sceneFadeOut,
    sceneHold,
    sceneFadeIn,
    flashRising,
    flashFalling,
  };

  void start(Mode mode, double opacity);
  void holdInBlack();
  void swapScene();
  void endFlash();

  void runFade();
  void drawFadeLayer(engine::Canvas& canvas) const;

  Mode blackout_ = Mode::noOverlay;
  engine::Opacity a1_;  ///< Of the black or the colour.
  Flash flash_;
  Action atFullBlack_;
  Action atMidpoint_;
  Action atFlashEnd_;
  engine::Timer swapTimer_{*this, &obj_blackout::swapScene};
};

}  // namespace player
