/*
 * Plays the introduction as a chain of timers, in which one handler arms the next. Two links wait
 * for something else: the walker's arrival arms textboxTimer_, and the last typed character arms
 * endTimer_. The first element of turns_ is the current turn, and nextCharacter() drops it to move
 * on.
 */
#include "player/intro/obj_intro.h"

#include <string>

#include "player/lookahead.h"
#include "player/music.h"
#include "player/play_time.h"
#include "player/screens.h"
#include "player/widgets/dialogue_box.h"

namespace player {
namespace {

constexpr int framesOfFade = 33;
constexpr int framesOfLastFade = 60;  // long enough for the music to die away
constexpr int framesBeforeLine = 30;
// Four seconds at framesPerSecond.
constexpr int framesToRead = 120;

}  // namespace

// The walker's callback uses textboxTimer_, which is constructed after the walker, so it must not
// run before walkIn().
obj_intro::obj_intro(Context& context)
    : Object{context, Layer::panel},
      backdrop_{context.create<Backdrop>()},
      walker_{context.create<obj_ichar>([this] { textboxTimer_.arm(1); })},
      textbox_{context.create<obj_textbox>(nullptr)},
      fadeLayer_{context.create<obj_blackout>()} {
  everyFrame(&obj_intro::animateIntro);
  whenDrawn(&obj_intro::drawIntro);
  startIntro();
}

void obj_intro::startIntro() {
  game.create<PlayClock>();
  scr_music(runtime, introMusic);
  beginTurn();
}

void obj_intro::beginTurn() {
  backdrop_.scr_background(turns_.front().background);
  walker_.become(turns_.front());
  fadeLayer_.fadeIn();
  textbox_.visible = false;
  // drawIntro() draws the dialogue even while the text box is hidden, so the previous line has to
  // go.
  dialogue_ = {};
  walkTimer_.arm(framesOfFade);
}

void obj_intro::startWalk() {
  fadeLayer_.clear();
  walker_.walkIn();
}

void obj_intro::showTextbox() {
  textbox_.visible = true;
  lineTimer_.arm(framesBeforeLine);
}

void obj_intro::showIntroLine() {
  const std::string_view character = turns_.front().character;
  dialogue_ = {.chartalk = std::string{character}, .text = game.story.introductionOf(character)};
  typing_ = true;
}

void obj_intro::animateIntro() {
  if (!typing_) return;
  dialogue_.typeCharacter();
  typing_ = !dialogue_.fullyTyped();
  // Reached once a turn, as the next step returns early.
  if (!typing_) endTimer_.arm(framesToRead);
}

void obj_intro::endIntroScene() {
  fadeLayer_.fadeOut();
  if (lastTurn()) fadeOutMusic(runtime);
  nextTimer_.arm(lastTurn() ? framesOfLastFade : framesOfFade);
}

void obj_intro::nextCharacter() {
  if (lastTurn()) {
    goTo(game, Screen::rm_main);
  } else {
    // The last turn was handled above, so beginTurn() still finds one at the front.
    turns_ = turns_.subspan(1);
    beginTurn();
  }
}

void obj_intro::drawIntro(engine::Canvas& canvas) const { drawDialogue(canvas, dialogue_); }

void obj_intro::foresee(engine::Upcoming& upcoming) const {
  foreseeInterface(upcoming);
  // Without the check, turns_[1] would be out of range on the last turn.
  if (!lastTurn()) foreseeTurn(upcoming, turns_[1]);
}

}  // namespace player
