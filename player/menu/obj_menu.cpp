/*
 * Runs the in-game menu as a set of pages, with scene_.menu telling which one the scene draws.
 * Each page change starts with clearPage, which removes the old buttons, and then creates its own.
 * The dialogue is held from open until close, whichever pages come between.
 */
#include "player/menu/obj_menu.h"

#include "player/menu/obj_mchoice.h"
#include "player/menu/obj_schoice.h"
#include "player/scene/obj_main.h"
#include "player/widgets/obj_tchoice.h"
#include "player/widgets/question.h"

namespace player {
namespace {

constexpr TitleChoice backToMenu{"Back", {480, 0}};

}  // namespace

obj_menu::obj_menu(Context& context, obj_main& scene)
    : Button{context, menuButton, "Menu", {0, 0}}, scene_{scene} {}

void obj_menu::onPress() {
  switch (scene_.menu) {
    case MenuPage::menuHidden:
      // Opening waits for a ready dialogue, because close makes it ready again and would otherwise
      // cut a running pause or choice short.
      if (scene_.active() != dialogueReady) return;
      open();
      break;
    case MenuPage::friendshipPanel:
      close();
      break;
    case MenuPage::helpPanel:
      showFriendshipPanel();
      break;
  }
  playSound(snd_select);
}

void obj_menu::open() {
  text = "Back";
  scene_.setMenuOpen(true);
  showFriendshipPanel();
}

void obj_menu::close() {
  text = "Menu";
  scene_.setMenuOpen(false);
  clearPage();
}

void obj_menu::showFriendshipPanel() {
  clearPage();
  // Must follow clearPage, which resets the page to menuHidden.
  scene_.menu = MenuPage::friendshipPanel;
  game.create<obj_mchoice>(*this, MenuChoice::save, "Save", 370);
  game.create<obj_mchoice>(*this, MenuChoice::help, "Help", 440);
  game.create<obj_mchoice>(*this, MenuChoice::quit, "Quit", 510);
}

void obj_menu::showHelpPanel() {
  clearPage();
  scene_.menu = MenuPage::helpPanel;
}

void obj_menu::showSavePanels() {
  clearPage();
  visible = false;  // the panels have a Back button of their own
  // Read before the panels are created, since they are handed summaries_. The page stays
  // menuHidden here, so the scene draws no panel behind them.
  readSlotSummaries();
  for (const int slot : saveSlots) {
    game.create<obj_schoice>(slot, summaries_, [this, slot] { save(slot); });
  }
  game.create<obj_tchoice>(backToMenu, [this] { showFriendshipPanel(); });
}

/// Leaves nothing of the menu but this button.
void obj_menu::clearPage() {
  runtime.destroyAll<obj_mchoice, obj_schoice, obj_tchoice>();
  scene_.menu = MenuPage::menuHidden;
  visible = true;
}

void obj_menu::save(int slot) {
  if (!game.saveFile.save(slot, scene_.gameToSave())) {
    reportFailedSave(game);
    return;
  }
  // Reads the file again shortly afterwards, so that summaries_ takes in the new save.
  summaryTimer_.arm(1);
  playSound(snd_save);
}

void obj_menu::readSlotSummaries() { summaries_ = game.saveFile.readSlotSummaries(); }

}  // namespace player
