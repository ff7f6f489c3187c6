/*
 * Drives the story line by line. A press finishes the typing or advances, and advancing applies
 * the new line's stage direction before filling in its text. A direction that takes time sets
 * active_ to dialogueBusy, which stops typing and hides the box. Timers, the fade layer or an
 * answer then make it ready again. The play state holds the line, day and music, so a save can
 * resume from them.
 */
#include "player/scene/obj_main.h"

#include <algorithm>

#include "player/lookahead.h"
#include "player/menu/friendship_panel.h"
#include "player/menu/help_panel.h"
#include "player/menu/obj_menu.h"
#include "player/music.h"
#include "player/play_time.h"
#include "player/scene/obj_choice.h"
#include "player/scene/obj_skip.h"
#include "player/scene/obj_textbox.h"
#include "player/screens.h"
#include "player/tables/landmarks.h"
#include "player/tables/pace.h"
#include "player/widgets/dialogue_box.h"
#include "player/widgets/question.h"
#include "story/scr_text.h"

namespace player {
namespace {

constexpr int framesBeforeCast = 40;
constexpr int framesBeforeRefresh = 10;
constexpr int framesBeforeMusic = 60;

/// An edited save slot may stand outside the story. It is led to the first line or to the last.
int lineAfter(int line) { return std::clamp(line, -1, restartLine - 1) + 1; }

}  // namespace

obj_main::obj_main(Context& context)
    : Object{context, Layer::panel},
      stage_{context},
      fadeLayer_{context.create<obj_blackout>()},
      textbox_{context.create<obj_textbox>(this)},
      menuButton_{context.create<obj_menu>(*this)},
      skipButton_{context.create<obj_skip>(*this, textbox_)} {
  everyFrame(&obj_main::typeText);
  whenDrawn(&obj_main::drawDialogueAndMenu);
  startStory();
}

void obj_main::startStory() {
  game.create<PlayClock>();
  showControls(false);
  fadeLayer_.fadeIn();
  buildStage();
  startMusic();
}

/// The background shows at once, and the cast follows when the view has cleared.
void obj_main::buildStage() {
  // Only the faces are taken from the slot here; a new game starts with default ones.
  stage_.open(state.savefile ? game.saveFile.load(*state.savefile).faces : StageFaces{});
  // Starts the chain from refreshSlots to resumeDialogue, which fills in the first line. Until
  // then active_ stays dialogueStarting and nothing is typed.
  refreshTimer_.arm(framesBeforeCast);
}

void obj_main::completeOrAdvance() {
  if (dialogue_.fullyTyped()) {
    advance();
  } else {
    dialogue_.complete();
  }
}

void obj_main::answer(const ChoiceOutcome& outcome) {
  // The target is shown itself, not the line after it, and its stage direction is not applied.
  state.line = outcome.target;
  outcome.changePoints(state);
  fillInLine();
  active_ = dialogueReady;
}

void obj_main::setMenuOpen(bool open) {
  // Closing can set ready outright because obj_menu opens only from a ready dialogue.
  active_ = open ? dialogueBusy : dialogueReady;
  textbox_.visible = skipButton_.visible = !open;
}

void obj_main::advance() {
  // A line of -7 is clamped to -1 and becomes 0; one far past the end becomes restartLine.
  state.line = lineAfter(state.line);
  if (state.line == finalChoiceLine && !anyoneCanBeChosen(state)) {
    // Only an edited save slot gets past the gate like this, and it would find no button to press.
    state.line = noPartnerEndingLine;
  } else if (const StageDirection* direction = stageDirectionAt(state.line)) {
    applyDirection(*direction);
  }
  fillInLine();
}

void obj_main::applyDirection(const StageDirection& direction) {
  stage_.direct(direction);
  if (!direction.day.empty()) state.day = direction.day;
  if (!direction.music.empty()) changeMusic(direction.music);
  // Progress and pause come before the jump, as both use state.line: recordMaxline stores the
  // direction's own line, and offerChoice looks up that line's answers.
  recordProgress(direction);
  startPause(direction);
  if (direction.jump) state.line = *direction.jump;
  // Checked last, so that a failed gate overrides any jump.
  if (direction.pointsGate && !anyoneCanBeChosen(state)) state.line = noPartnerEndingLine;
}

void obj_main::changeMusic(std::string_view key) {
  // Set before the timer runs, because startMusic reads the key from the state. With "none",
  // scr_music does nothing and the faded music stays silent.
  state.music = key;
  fadeOutMusic(runtime);
  musicTimer_.arm(framesBeforeMusic);
}

void obj_main::startMusic() { scr_music(runtime, state.music); }

void obj_main::recordProgress(const StageDirection& direction) {
  if (!direction.flag.empty() && !game.saveFile.unlockFlag(direction.flag)) reportFailedSave(game);
  // A failed write is reported, but the story goes on.
  if (direction.maxlineRecord && !game.saveFile.recordMaxline(state.line)) reportFailedSave(game);
}

void obj_main::startPause(const StageDirection& direction) {
  if (direction.pause != Pause::noPause) active_ = dialogueBusy;
  switch (direction.pause) {
    case Pause::noPause:
      break;
    case Pause::sceneFade:
      fadeLayer_.changeScene([this] { showControls(false); }, [this] { setNewScene(); });
      break;
    case Pause::slotRefresh:
      // refreshSlots then arms resumeTimer_, whose resumeDialogue ends the pause.
      refreshTimer_.arm(framesBeforeRefresh);
      break;
    case Pause::screenFlash:
      fadeLayer_.flash(direction.flash, [this] { active_ = dialogueReady; });
      break;
    case Pause::choiceButtons:
      // Skipping ends here, so a choice waits for the player.
      state.skip = false;
      // No timer ends this pause; answer does, once a button with an outcome is pressed.
      offerChoice(game, *this);
      break;
  }
}

void obj_main::fillInLine() {
  const story::Cues cues = story::scr_text(game.story, state.line, dialogue_);
  for (const story::ExpressionChange& change : cues.changes) stage_.changeExpression(change);
  // Sounds are left out while skipping, but expressions still change, so the faces stay right.
  if (!cues.sound.empty() && !state.skip) playSound(cues.sound);
}

void obj_main::setNewScene() {
  // The end of the story leaves for the title, so no timer is armed to resume the dialogue.
  if (state.line == restartLine) {
    goTo(game, Screen::rm_title);
    return;
  }
  stage_.setNewScene();
  refreshTimer_.arm(paceOf(state).framesToSettle);
}

void obj_main::refreshSlots() {
  stage_.refreshSlots();
  // Gives the portraits time to fade before the dialogue returns; the wait follows the current
  // pace.
  resumeTimer_.arm(paceOf(state).framesToSettle);
}

void obj_main::resumeDialogue() {
  active_ = dialogueReady;
  // A scene change hid the controls; after a mere slot refresh this changes nothing.
  showControls(true);
  fillInLine();  // again, so that its expressions reach those who have just entered
}

void obj_main::showControls(bool shown) {
  textbox_.visible = menuButton_.visible = skipButton_.visible = shown;
}

void obj_main::typeText() {
  if (active_ == dialogueReady) dialogue_.typeCharacter();
}

void obj_main::drawDialogueAndMenu(engine::Canvas& canvas) const {
  // While the menu is open the dialogue is busy, so the box and a panel are not drawn together.
  if (active_ == dialogueReady) drawDialogue(canvas, dialogue_);
  if (menu == MenuPage::friendshipPanel) drawFriendshipPanel(canvas, state);
  if (menu == MenuPage::helpPanel) drawHelpPanel(canvas);
}

void obj_main::foresee(engine::Upcoming& upcoming) const {
  foreseeBackground(upcoming, state.background);
  // From restartLine, setNewScene goes to the title, so its picture is needed next.
  if (state.line == restartLine) foreseeTitle(upcoming);
  foreseeFaces(upcoming, game.story, state.line);
  foreseeInterface(upcoming);
}

}  // namespace player
