/*
 * Builds the full-view picture at once but draws it only after a timer of one frame. Meanwhile
 * foresee can already announce it as a picture soon to be needed.
 */
#include "player/title/obj_viewCG.h"

#include "player/tables/interface.h"
#include "player/tables/scenery.h"

namespace player {

obj_viewCG::obj_viewCG(Context& context, std::string_view key)
    : Object{context, Layer::modal}, illustration_{backgroundPicture(key), engine::view} {
  showTimer_.arm(1);
}

void obj_viewCG::onPressAnywhere() {
  playSound(snd_select);
  destroy();
}

void obj_viewCG::drawIllustration(engine::Canvas& canvas) const { canvas.draw(illustration_); }

void obj_viewCG::foresee(engine::Upcoming& upcoming) const {
  upcoming.pictures.push_back(illustration_);
}

}  // namespace player
