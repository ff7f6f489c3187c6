#pragma once

#include "player/widgets/slot_panel.h"

namespace player {

/// A save panel.
class obj_schoice : public SlotPanel {
 public:
  using SlotPanel::SlotPanel;

 private:
  void onPress() override { askAboutSlot("Do you wish to save to file "); }
};

}  // namespace player
