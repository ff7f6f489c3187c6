#pragma once

#include <string>

#include "player/tables/choice_outcomes.h"
#include "player/widgets/button.h"

namespace player {

class obj_main;

/// One answer to a choice in the story.
class obj_choice : public Button {
 public:
  /// A button without an outcome is grey, and does nothing.
  obj_choice(Context& context, const ButtonStyle& style, std::string label, engine::Point place,
             obj_main& scene, const ChoiceOutcome* outcome);

 private:
  [[nodiscard]] engine::Colour labelColour() const override { return outcome_ ? white : silver; }
  void onPress() override;

  obj_main& scene_;
  const ChoiceOutcome* outcome_;
};

/// Shows the buttons of the current line's choice. They stay until one has been pressed.
void offerChoice(Context& game, obj_main& scene);

}  // namespace player
