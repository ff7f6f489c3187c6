#pragma once

#include "player/widgets/button.h"

namespace player {

class obj_main;

/// The menu button, and the in-game menu that it opens. While that is open, the button leads back.
class obj_menu : public Button {
 public:
  obj_menu(Context& context, obj_main& scene);

  void showHelpPanel();
  void showSavePanels();

 private:
  void open();
  void close();
  void showFriendshipPanel();
  void clearPage();

  void save(int slot);
  void readSlotSummaries();

  void onPress() override;

  obj_main& scene_;
  SlotSummaries summaries_;
  engine::Timer summaryTimer_{*this, &obj_menu::readSlotSummaries};
};

}  // namespace player
