/*
 * The button that turns fast-forwarding on and off. It does no stepping itself: the text box does
 * that, and the skip flag in the shared play state tells both whether it is running.
 */
#include "player/scene/obj_skip.h"

#include "player/scene/obj_main.h"
#include "player/scene/obj_textbox.h"
#include "player/tables/landmarks.h"

namespace player {

obj_skip::obj_skip(Context& context, const obj_main& scene, obj_textbox& textbox)
    : Button{context, menuButton, "Skip", {733, 0}}, scene_{scene}, textbox_{textbox} {}

/// Past the gate `maxline` says little, since the endings lie one after another.
bool obj_skip::lineCanBeSkipped() const {
  return state.line < state.maxline && state.line < pointsGateLine;
}

engine::Colour obj_skip::labelColour() const {
  if (!lineCanBeSkipped()) return silver;
  return state.skip ? red : white;
}

void obj_skip::onPress() {
  // Stopping is tested first, so it works even while the scene is busy.
  if (state.skip) {
    state.skip = false;
  } else if (scene_.active() == dialogueReady && lineCanBeSkipped()) {
    textbox_.startSkipping();
  }
}

}  // namespace player
