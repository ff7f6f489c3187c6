/*
 * Draws every row twice, as shadow and as letters, and sets wrapped rows one below the other.
 */
#include "player/widgets/lettering.h"

#include <string>

#include "engine/wrap.h"

namespace player {

void Lettering::write(engine::Canvas& canvas, std::string_view row, engine::Point place) const {
  // The shadow goes first, so that the letters cover it where the two overlap.
  canvas.draw(engine::Text{std::string{row}, place + shadowOffset, font, align, shadow});
  canvas.draw(engine::Text{std::string{row}, place, font, align, colour});
}

void Lettering::writeWrapped(engine::Canvas& canvas, std::string_view text, engine::Point place,
                             std::size_t columns) const {
  for (const std::string_view row : engine::wrap(text, columns)) {
    write(canvas, row, place);
    place.y += rowSpacing;
  }
}

}  // namespace player
