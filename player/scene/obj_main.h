#pragma once

#include <string_view>

#include "player/object.h"
#include "player/scene/stage.h"
#include "player/tables/choice_outcomes.h"
#include "player/widgets/obj_blackout.h"
#include "story/dialogue.h"

namespace player {

class obj_menu;
class obj_skip;
class obj_textbox;

enum class DialogueState {
  dialogueStarting,  ///< The stage is being built.
  dialogueReady,     ///< The line is typed and shown, and the player may go on.
  dialogueBusy,      ///< A stage direction runs, a choice waits, or the menu is open.
};
using enum DialogueState;

enum class MenuPage { menuHidden, friendshipPanel, helpPanel };

/// The main scene, where the story plays: it types each line, and carries out the stage directions
/// of the next. Whatever takes time makes the dialogue busy, and one later event makes it ready.
class obj_main : public Object {
 public:
  explicit obj_main(Context& context);

  [[nodiscard]] DialogueState active() const { return active_; }
  [[nodiscard]] SavedGame gameToSave() const { return {state.play(), stage_.faces()}; }

  /// Completes the line being typed; on a complete line, moves the story on.
  void completeOrAdvance();
  /// Goes on with the branch that the player chose, on the stage as it is.
  void answer(const ChoiceOutcome& outcome);
  /// The menu holds the dialogue where it is, and takes the place of the box.
  void setMenuOpen(bool open);

  MenuPage menu = MenuPage::menuHidden;  ///< Turned by the menu's buttons.

 private:
  void startStory();
  void buildStage();

  void advance();
  void applyDirection(const StageDirection& direction);
  void changeMusic(std::string_view key);
  void startMusic();
  void recordProgress(const StageDirection& direction);
  void startPause(const StageDirection& direction);
  void fillInLine();

  // A scene change runs through all of these in order; a slot refresh through the last two.
  void setNewScene();
  void refreshSlots();
  void resumeDialogue();

  void showControls(bool shown);

  void typeText();
  void drawDialogueAndMenu(engine::Canvas& canvas) const;
  void foresee(engine::Upcoming& upcoming) const override;

  Stage stage_;
  obj_blackout& fadeLayer_;
  obj_textbox& textbox_;
  obj_menu& menuButton_;
  obj_skip& skipButton_;

  story::Dialogue dialogue_;
  DialogueState active_ = dialogueStarting;

  engine::Timer refreshTimer_{*this, &obj_main::refreshSlots};
  engine::Timer resumeTimer_{*this, &obj_main::resumeDialogue};
  engine::Timer musicTimer_{*this, &obj_main::startMusic};
};

}  // namespace player
