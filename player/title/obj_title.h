#pragma once

#include "player/object.h"
#include "player/widgets/obj_blackout.h"

namespace player {

/// The title screen: its menu, the pages that the menu leads to, and the way into the story.
class obj_title : public Object {
 public:
  explicit obj_title(Context& context);

 private:
  enum class Departure { titleWaiting, leavingForIntro, leavingForStory };

  void startTitleScreen();
  void showTitleMenu();
  void showLoadPanels();
  template <typename Page>
  void showExtra();
  void goBack();
  void clearPage();

  void startNewGame();
  void chooseSlot(int slot);
  void loadSavedGame();
  void startLeaving(Departure movetonext);
  void leaveTitle();

  void drawTitle(engine::Canvas& canvas) const;
  void foresee(engine::Upcoming& upcoming) const override;

  obj_blackout& fadeLayer_;
  SlotSummaries summaries_;
  bool title_ = false;  ///< Whether the game's title is shown.
  Departure movetonext_ = Departure::titleWaiting;

  engine::Timer menuTimer_{*this, &obj_title::showTitleMenu};
  engine::Timer newGameTimer_{*this, &obj_title::startNewGame};
  engine::Timer loadTimer_{*this, &obj_title::loadSavedGame};
  engine::Timer leaveTimer_{*this, &obj_title::leaveTitle};
};

}  // namespace player
