#pragma once

#include "player/widgets/slot_panel.h"

namespace player {

/// A load panel. That of an empty slot is faint and takes no presses.
class obj_lchoice : public SlotPanel {
 public:
  obj_lchoice(Context& context, int number, const SlotSummaries& summaries, Action load);

 private:
  [[nodiscard]] double opacity() const override { return summary ? 1 : 0.5; }

  void onPress() override;
  void drawWithEndings(engine::Canvas& canvas) const;
};

}  // namespace player
