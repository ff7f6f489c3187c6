#pragma once

#include "player/object.h"
#include "player/tables/intro_turns.h"
#include "player/widgets/figure.h"

namespace player {

/// The walker, who plays each character of the introduction in turn.
class obj_ichar : public Object {
 public:
  obj_ichar(Context& context, Action onArrival);

  /// Becomes the turn's character, waiting in the wings.
  void become(const IntroTurn& turn);
  void walkIn() { walking_ = true; }

 private:
  [[nodiscard]] bool atMark() const;

  /// Takes a stride, unless the mark has been reached.
  void stopAtMark();
  void drawPortrait(engine::Canvas& canvas) const;

  Action onArrival_;
  Figure figure_;
  Heading heading_ = Heading::left;
  bool walking_ = false;
};

/// A turn's character, where they wait to walk in.
Figure figureInTheWings(const IntroTurn& turn);

}  // namespace player
