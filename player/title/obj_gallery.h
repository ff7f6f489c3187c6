#pragma once

#include "player/object.h"

namespace player {

/// The page of the seven illustrations. It creates their thumbnails.
class obj_gallery : public Object {
 public:
  explicit obj_gallery(Context& context);

 private:
  void buildGallery();
};

}  // namespace player
