/*
 * Draws one gallery thumbnail and opens its illustration when pressed. Drawing and pressing ask
 * the same unlock test, so what is hidden cannot be opened either.
 */
#include "player/title/obj_CG.h"

#include "player/tables/interface.h"
#include "player/title/obj_viewCG.h"

namespace player {

obj_CG::obj_CG(Context& context, const GalleryImage& image)
    : Object{context, Layer::control}, image_{image} {
  whenDrawn(&obj_CG::drawThumbnail);
}

engine::Rect obj_CG::pressArea() const { return spr_thumbnailframe.areaAt(image_.place); }

void obj_CG::onPress() {
  if (!image_.unlocked(state)) return;
  game.create<obj_viewCG>(image_.key);
  playSound(snd_select);
}

void obj_CG::drawThumbnail(engine::Canvas& canvas) const {
  canvas.draw(spr_thumbnailframe.at(image_.place));
  if (!image_.unlocked(state)) return;
  // Leaves the frame's border of 6 pixels visible on every side: 156 - 12 = 144 and 108 - 12 = 96.
  canvas.draw(engine::Picture{image_.thumbnail(), {image_.place.x, image_.place.y, 144, 96}});
}

}  // namespace player
