#pragma once

#include "player/widgets/button.h"

namespace player {

/// What a title button reads, and where it stands.
struct TitleChoice {
  const char* text = "";
  engine::Point place;
};

/// A button of the title screen, or the one that leaves the save panels: it clicks, and then acts.
class obj_tchoice : public Button {
 public:
  obj_tchoice(Context& context, const TitleChoice& choice, Action action);

 private:
  void onPress() override;

  Action action_;
};

}  // namespace player
