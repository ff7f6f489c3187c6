/*
 * Keeps the current background as an optional picture and draws it when there is one.
 */
#include "player/widgets/backdrop.h"

#include "player/tables/scenery.h"

namespace player {

Backdrop::Backdrop(Context& context) : Object{context, Layer::background} {
  whenDrawn(&Backdrop::drawBackground);
}

void Backdrop::scr_background(std::string_view key) {
  if (key == none) picture_.reset();
  // "none" is not among the background keys, so this line cannot undo the reset above.
  if (isBackgroundKey(key)) picture_ = engine::Picture{backgroundPicture(key), engine::view};
}

void Backdrop::drawBackground(engine::Canvas& canvas) const {
  if (picture_) canvas.draw(*picture_);
}

}  // namespace player
