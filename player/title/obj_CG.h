#pragma once

#include "player/object.h"
#include "player/tables/gallery.h"

namespace player {

/// A thumbnail in the gallery: an empty frame until its illustration is unlocked.
class obj_CG : public Object {
 public:
  obj_CG(Context& context, const GalleryImage& image);

 private:
  [[nodiscard]] engine::Rect pressArea() const override;
  void onPress() override;
  void drawThumbnail(engine::Canvas& canvas) const;

  const GalleryImage& image_;
};

}  // namespace player
