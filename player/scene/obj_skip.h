#pragma once

#include "player/widgets/button.h"

namespace player {

class obj_main;
class obj_textbox;

/// Starts and stops fast-forwarding through lines that have been read before.
class obj_skip : public Button {
 public:
  obj_skip(Context& context, const obj_main& scene, obj_textbox& textbox);

 private:
  [[nodiscard]] bool lineCanBeSkipped() const;

  [[nodiscard]] engine::Colour labelColour() const override;
  void onPress() override;

  const obj_main& scene_;
  obj_textbox& textbox_;
};

}  // namespace player
