/*
 * Draws the gallery's page and heading, and creates one thumbnail object for each row of
 * galleryImages.
 */
#include "player/title/obj_gallery.h"

#include "player/tables/interface.h"
#include "player/title/obj_CG.h"
#include "player/widgets/lettering.h"

namespace player {
namespace {

void drawGalleryHeading(engine::Canvas& canvas) {
  canvas.draw(spr_menu.at(pagePlace));
  headingLettering.write(canvas, "Gallery", pagePlace + engine::Point{219, 57});
}

}  // namespace

obj_gallery::obj_gallery(Context& context) : Object{context, Layer::panel} {
  whenDrawn(drawGalleryHeading);
  buildGallery();
}

void obj_gallery::buildGallery() {
  // The loop must bind by reference: obj_CG keeps a reference to its image, which would dangle if
  // it named a copy made here.
  for (const GalleryImage& image : galleryImages) game.create<obj_CG>(image);
}

}  // namespace player
