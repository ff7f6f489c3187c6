#pragma once

#include "player/object.h"

namespace player {

/// Who made the game, and with what.
class obj_credits : public Object {
 public:
  explicit obj_credits(Context& context);
};

}  // namespace player
