#pragma once

#include <string>

#include "player/object.h"
#include "player/tables/interface.h"
#include "player/widgets/lettering.h"

namespace player {

struct ButtonStyle {
  Sprite sprite;
  engine::Point labelOffset;  ///< From the button's place to the top middle of its label.
  Layer layer = Layer::control;
};

inline constexpr ButtonStyle wideButton{spr_choicebox, {0, 27}};
inline constexpr ButtonStyle menuButton{spr_menubutton, {113, 24}};

/// A picture with a label. What a press does is for each kind of button to say.
class Button : public Object {
 protected:
  Button(Context& context, const ButtonStyle& style, std::string label, engine::Point place);

  std::string text;

 private:
  [[nodiscard]] virtual engine::Colour labelColour() const { return white; }

  [[nodiscard]] engine::Rect pressArea() const final { return style_.sprite.areaAt(place_); }
  void drawButton(engine::Canvas& canvas) const;

  ButtonStyle style_;
  engine::Point place_;
};

}  // namespace player
