#pragma once

#include <span>

#include "player/intro/obj_ichar.h"
#include "player/object.h"
#include "player/scene/obj_textbox.h"
#include "player/widgets/backdrop.h"
#include "player/widgets/obj_blackout.h"
#include "story/dialogue.h"

namespace player {

/// Before a new game, nine characters walk in one after another and introduce themselves. It takes
/// no input.
class obj_intro : public Object {
 public:
  explicit obj_intro(Context& context);

 private:
  void startIntro();

  // The course of one turn.
  void beginTurn();
  void startWalk();
  void showTextbox();
  void showIntroLine();
  void endIntroScene();
  void nextCharacter();

  [[nodiscard]] bool lastTurn() const { return turns_.size() == 1; }

  void animateIntro();
  void drawIntro(engine::Canvas& canvas) const;
  void foresee(engine::Upcoming& upcoming) const override;

  Backdrop& backdrop_;
  obj_ichar& walker_;
  obj_textbox& textbox_;
  obj_blackout& fadeLayer_;

  std::span<const IntroTurn> turns_{introTurns};  ///< The current turn and those after it.
  story::Dialogue dialogue_;
  bool typing_ = false;

  engine::Timer walkTimer_{*this, &obj_intro::startWalk};
  engine::Timer textboxTimer_{*this, &obj_intro::showTextbox};
  engine::Timer lineTimer_{*this, &obj_intro::showIntroLine};
  engine::Timer endTimer_{*this, &obj_intro::endIntroScene};
  engine::Timer nextTimer_{*this, &obj_intro::nextCharacter};
};

}  // namespace player
