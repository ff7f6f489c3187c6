#pragma once

#include "player/object.h"

namespace player {

class obj_main;

/// The dialogue box: the one control that moves the story on.
class obj_textbox : public Object {
 public:
  /// Without a scene, as in the introduction, the box is a mere panel.
  obj_textbox(Context& context, obj_main* scene);

  /// From the next frame on, the box presses itself on every frame.
  void startSkipping();

 private:
  void advanceLine();

  [[nodiscard]] engine::Rect pressArea() const override;
  void onPress() override { advanceTimer_.arm(1); }

  obj_main* scene_;
  engine::Timer advanceTimer_{*this, &obj_textbox::advanceLine};
};

}  // namespace player
