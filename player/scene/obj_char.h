#pragma once

#include <string>

#include "engine/opacity.h"
#include "player/object.h"
#include "player/tables/stage_directions.h"
#include "player/tables/stage_slots.h"
#include "player/widgets/figure.h"

namespace player {

/// A character slot: one of the four places on stage, and whoever stands there.
class obj_char : public Object {
 public:
  obj_char(Context& context, const StageSlot& slot);

  /// Who stands here, or stood here last; empty after a scene change.
  [[nodiscard]] const std::string& name() const { return name_; }
  /// The face belongs to the slot: it stays for the next character unless something changes it.
  Face& face() { return figure_.face; }

  /// Notes who is wanted here at the next refresh, and how they will enter.
  void direct(const SlotDirection& direction);
  /// Lets the wanted character enter or the present one leave. One who stays is not disturbed.
  void refresh();
  /// Empties the slot at once.
  void clear();

 private:
  enum class Fade { steady, fadingOut, fadingIn };

  void scr_char_init(const std::string& key);

  void fadePortrait();
  void drawPortrait(engine::Canvas& canvas) const;
  void foresee(engine::Upcoming& upcoming) const override;

  std::string& wanted_;
  std::string name_;
  Figure figure_;
  engine::Opacity opacity_;
  Fade fade_ = Fade::steady;
  bool lvl_ = false;  ///< Whether the next fade-in stops at half opacity.
};

}  // namespace player
