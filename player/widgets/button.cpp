/*
 * Draws a button from its style: the sprite first, then the label over it.
 */
#include "player/widgets/button.h"

#include <utility>

namespace player {

Button::Button(Context& context, const ButtonStyle& style, std::string label, engine::Point place)
    : Object{context, style.layer}, text{std::move(label)}, style_{style}, place_{place} {
  whenDrawn(&Button::drawButton);
}

void Button::drawButton(engine::Canvas& canvas) const {
  canvas.draw(style_.sprite.at(place_));
  // The colour is asked for at each draw, so a change shows by itself.
  Lettering{.colour = labelColour()}.write(canvas, text, place_ + style_.labelOffset);
}

}  // namespace player
