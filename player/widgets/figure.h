#pragma once

#include "engine/canvas.h"
#include "engine/frame.h"
#include "player/face.h"
#include "player/tables/portraits.h"

namespace player {

/// A portrait with its face, standing on the bottom edge of the view.
struct Figure {
  const Portrait* portrait = nullptr;  ///< Null for nobody.
  Face face;
  double x = 0;  ///< Of its middle.
  bool mirrored = false;

  void draw(engine::Canvas& canvas, double opacity = 1) const;
  void foresee(engine::Upcoming& upcoming) const;
};

}  // namespace player
