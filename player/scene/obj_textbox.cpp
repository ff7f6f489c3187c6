/*
 * Draws the dialogue panel and turns presses into story steps. A press and a running skip arm the
 * same timer, whose callback steps the scene.
 */
#include "player/scene/obj_textbox.h"

#include "player/scene/obj_main.h"
#include "player/tables/interface.h"

namespace player {
namespace {

constexpr engine::Point boxPlace{0, 426};
constexpr engine::Point nameBoxPlace{0, 375};

void drawBox(engine::Canvas& canvas) {
  canvas.draw(spr_textbox.at(boxPlace));
  canvas.draw(spr_namebox.at(nameBoxPlace));
}

}  // namespace

obj_textbox::obj_textbox(Context& context, obj_main* scene)
    : Object{context, Layer::dialogue}, scene_{scene} {
  whenDrawn(drawBox);
}

void obj_textbox::startSkipping() {
  state.skip = true;
  advanceTimer_.arm(1);
}

void obj_textbox::advanceLine() {
  // While the scene is busy the step is dropped, but a running skip arms the timer again below and
  // so retries.
  if (scene_ && scene_->active() == dialogueReady) scene_->completeOrAdvance();
  // Must come before the timer is armed, or the skip would run on past maxline.
  if (state.line >= state.maxline) state.skip = false;
  if (state.skip) advanceTimer_.arm(1);
}

engine::Rect obj_textbox::pressArea() const { return spr_textbox.areaAt(boxPlace); }

}  // namespace player
