/*
 * Turns a figure into a stack of pictures that are either drawn now or announced as upcoming. Both
 * ways go through picturesOf, so the announced pictures match the drawn ones in all but opacity.
 */
#include "player/widgets/figure.h"

#include <utility>
#include <vector>

namespace player {
namespace {

// Before scaling. Portraits and overlays share one size, so that any face fits any of them.
constexpr double portraitWidth = 300;
constexpr double portraitHeight = 400;

/// From back to front.
std::vector<engine::Picture> picturesOf(const Figure& figure, double opacity) {
  if (!figure.portrait) return {};
  const double width = portraitWidth * figure.portrait->scale;
  const double height = portraitHeight * figure.portrait->scale;
  // x is the middle and the lower edge meets the view's: at a scale of 0.5 the area is 150 by 200
  // and begins 75 left of x.
  const engine::Rect area{figure.x - width / 2, engine::view.height - height, width, height};

  std::vector<engine::Picture> pictures{
      {figure.portrait->picture(), area, figure.mirrored, opacity}};
  for (const int id : {figure.face.emot, figure.face.emot2}) {
    // An id that is no expression adds no layer, so the bare portrait may stand alone.
    if (!isExpression(id)) continue;
    pictures.push_back({expressionPicture(id), area, figure.mirrored, opacity});
  }
  return pictures;
}

}  // namespace

void Figure::draw(engine::Canvas& canvas, double opacity) const {
  for (engine::Picture& picture : picturesOf(*this, opacity)) canvas.draw(std::move(picture));
}

void Figure::foresee(engine::Upcoming& upcoming) const {
  for (engine::Picture& picture : picturesOf(*this, 1)) {
    upcoming.pictures.push_back(std::move(picture));
  }
}

}  // namespace player
