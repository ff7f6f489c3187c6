#pragma once

#include "player/widgets/button.h"

namespace player {

class obj_menu;

enum class MenuChoice { save, help, quit };

/// One of the three buttons on the friendship page.
class obj_mchoice : public Button {
 public:
  obj_mchoice(Context& context, obj_menu& menu, MenuChoice choice, const char* label, double y);

 private:
  void onPress() override;

  obj_menu& menu_;
  MenuChoice choice_;
};

}  // namespace player
