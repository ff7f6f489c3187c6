/*
 * Turns a press on a friendship page button into a call on the menu that created it. Saving and
 * help switch the page, which destroys these buttons, so nothing here runs after that call.
 */
#include "player/menu/obj_mchoice.h"

#include "player/menu/obj_menu.h"
#include "player/widgets/question.h"

namespace player {

obj_mchoice::obj_mchoice(Context& context, obj_menu& menu, MenuChoice choice, const char* label,
                         double y)
    : Button{context, menuButton, label, {585, y}}, menu_{menu}, choice_{choice} {}

void obj_mchoice::onPress() {
  playSound(snd_select);
  switch (choice_) {
    case MenuChoice::save:
      menu_.showSavePanels();
      break;
    case MenuChoice::help:
      menu_.showHelpPanel();
      break;
    case MenuChoice::quit:
      // Only the question's action ends the game.
      ask(game, "Quit the game? (Unsaved data will be lost!)", [this] { runtime.endGame(); });
      break;
  }
}

}  // namespace player
