/*
 * Builds a wide button from a TitleChoice; a press plays snd_select and then runs the given
 * action.
 */
#include "player/widgets/obj_tchoice.h"

#include <utility>

namespace player {

obj_tchoice::obj_tchoice(Context& context, const TitleChoice& choice, Action action)
    : Button{context, wideButton, choice.text, choice.place}, action_{std::move(action)} {}

void obj_tchoice::onPress() {
  playSound(snd_select);
  action_();
}

}  // namespace player
