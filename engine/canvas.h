#pragma once

#include "engine/draw_list.h"

namespace engine {

/// Collects a frame's drawings. It limits opacities to their range and leaves out what cannot be
/// seen, so that two frames which look alike have equal lists.
class Canvas {
 public:
  explicit Canvas(DrawList& list) : list_{list} {}

  void draw(Picture picture);
  void draw(Text text);
  void draw(Rectangle rectangle);
  void draw(Gauge gauge);

 private:
  DrawList& list_;
};

}  // namespace engine
