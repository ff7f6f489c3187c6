/*
 * Runs the title screen as a chain of timers and button actions. The menu leads to pages, and each
 * change of page first clears the buttons and panels of the last one. A new game or a loaded slot
 * ends in startLeaving, which fades picture and music while foresee announces what the next screen
 * needs; leaveTitle then changes the screen.
 */
#include "player/title/obj_title.h"

#include <string>

#include "player/lookahead.h"
#include "player/music.h"
#include "player/screens.h"
#include "player/tables/scenery.h"
#include "player/title/obj_CG.h"
#include "player/title/obj_credits.h"
#include "player/title/obj_gallery.h"
#include "player/title/obj_lchoice.h"
#include "player/widgets/obj_tchoice.h"
#include "player/widgets/question.h"

namespace player {
namespace {

constexpr Lettering titleLettering{.font = engine::Font::fnt_title, .shadow = red};
constexpr int framesToLeave = 60;

constexpr TitleChoice newGame{"New Game", {480, 120}};
constexpr TitleChoice loadGame{"Load Game", {480, 225}};
constexpr TitleChoice credits{"Credits", {480, 330}};
constexpr TitleChoice gallery{"Gallery", {480, 435}};
constexpr TitleChoice quit{"Quit", {480, 540}};
constexpr TitleChoice backFromLoad{"Back", {480, 0}};
constexpr TitleChoice backFromExtras{"Back", {227, 50}};

}  // namespace

obj_title::obj_title(Context& context)
    : Object{context, Layer::background}, fadeLayer_{context.create<obj_blackout>()} {
  whenDrawn(&obj_title::drawTitle);
  startTitleScreen();
}

void obj_title::startTitleScreen() {
  scr_music(runtime, titleMusic);
  // Starts from a blank play but keeps the saved progress, on which the gallery's unlock tests
  // depend.
  state = GlobalState{PlayState{}, game.saveFile.readProgress()};
  summaries_ = game.saveFile.readSlotSummaries();
  if (!game.saveFile.readable()) reportUnreadableSave(game);
  menuTimer_.arm(1);
}

void obj_title::showTitleMenu() {
  title_ = true;
  game.create<obj_tchoice>(
      newGame, [this] { ask(game, "Start a new game?", [this] { newGameTimer_.arm(1); }); });
  game.create<obj_tchoice>(loadGame, [this] { showLoadPanels(); });
  game.create<obj_tchoice>(credits, [this] { showExtra<obj_credits>(); });
  game.create<obj_tchoice>(gallery, [this] { showExtra<obj_gallery>(); });
  game.create<obj_tchoice>(quit, [this] {
    ask(game, "Are you sure you want to exit the game?", [this] { runtime.endGame(); });
  });
}

void obj_title::showLoadPanels() {
  clearPage();
  for (const int slot : saveSlots) {
    game.create<obj_lchoice>(slot, summaries_, [this, slot] { chooseSlot(slot); });
  }
  game.create<obj_tchoice>(backFromLoad, [this] { goBack(); });
}

template <typename Page>
void obj_title::showExtra() {
  clearPage();
  game.create<Page>();
  game.create<obj_tchoice>(backFromExtras, [this] { goBack(); });
}

void obj_title::goBack() {
  clearPage();
  menuTimer_.arm(1);
}

void obj_title::clearPage() {
  title_ = false;
  // Must name each type that a page creates, or its objects would stay on screen behind the next
  // page. Thumbnails are listed beside the gallery because they are objects of their own.
  runtime.destroyAll<obj_tchoice, obj_lchoice, obj_credits, obj_gallery, obj_CG>();
}

void obj_title::startNewGame() {
  // A second press in the frame of the first yes may have asked the question again.
  if (movetonext_ != Departure::titleWaiting) return;
  clearPage();
  startLeaving(Departure::leavingForIntro);
}

void obj_title::chooseSlot(int slot) {
  // Has to be set before the timer runs out, since loadSavedGame calls value() on it, which throws
  // when empty.
  state.savefile = slot;
  clearPage();
  loadTimer_.arm(1);
}

void obj_title::loadSavedGame() {
  // Replaces the play alone and comes before startLeaving, so that foresee finds the loaded
  // background in state.
  state.play() = game.saveFile.load(state.savefile.value()).play;
  startLeaving(Departure::leavingForStory);
}

void obj_title::startLeaving(Departure movetonext) {
  movetonext_ = movetonext;
  fadeLayer_.fadeOut();
  fadeOutMusic(runtime);
  // Gives the fades 60 frames before the screen changes.
  leaveTimer_.arm(framesToLeave);
}

void obj_title::leaveTitle() {
  goTo(game, movetonext_ == Departure::leavingForIntro ? Screen::rm_intro : Screen::rm_main);
}

void obj_title::drawTitle(engine::Canvas& canvas) const {
  canvas.draw(engine::Picture{std::string{titleBackground}, engine::view});
  if (title_) titleLettering.write(canvas, "Velloran", {480, 27});
}

void obj_title::foresee(engine::Upcoming& upcoming) const {
  foreseeInterface(upcoming);
  if (movetonext_ == Departure::leavingForIntro) foreseeTurn(upcoming, introTurns.front());
  if (movetonext_ == Departure::leavingForStory) foreseeBackground(upcoming, state.background);
}

}  // namespace player
