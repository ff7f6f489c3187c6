/*
 * Walks a portrait from outside the view to its mark. become() places it, walkIn() starts it, and
 * stopAtMark() moves it on every frame until it arrives.
 */
#include "player/intro/obj_ichar.h"

#include <utility>

namespace player {
namespace {

constexpr double stride = 32;  // pixels per frame

}  // namespace

Figure figureInTheWings(const IntroTurn& turn) {
  const bool fromTheLeft = turn.heading == Heading::right;
  return {.portrait = portraitOf(turn.character),
          .face = {.emot = turn.emot},
          .x = fromTheLeft ? -300.0 : 1260.0,
          .mirrored = fromTheLeft};
}

obj_ichar::obj_ichar(Context& context, Action onArrival)
    : Object{context, Layer::frontRow}, onArrival_{std::move(onArrival)} {
  everyFrame(&obj_ichar::stopAtMark);
  whenDrawn(&obj_ichar::drawPortrait);
}

void obj_ichar::become(const IntroTurn& turn) {
  figure_ = figureInTheWings(turn);
  heading_ = turn.heading;
}

bool obj_ichar::atMark() const {
  // A bound to reach or pass, not an exact place: from 1260, 25 strides end at 460; from -300, 24
  // end at 468.
  return heading_ == Heading::left ? figure_.x <= 480 : figure_.x >= 448;
}

void obj_ichar::stopAtMark() {
  if (!walking_) return;
  if (atMark()) {
    // Cleared first, so that each walk reports its arrival once.
    walking_ = false;
    onArrival_();
  } else {
    figure_.x += heading_ == Heading::left ? -stride : stride;
  }
}

void obj_ichar::drawPortrait(engine::Canvas& canvas) const { figure_.draw(canvas); }

}  // namespace player
