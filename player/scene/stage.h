#pragma once

#include <array>

#include "player/scene/obj_char.h"
#include "player/widgets/backdrop.h"

namespace player {

/// The background and the four character slots. The play state says what is wanted on them; they
/// follow it when told to.
class Stage {
 public:
  explicit Stage(Context& game);

  /// Shows the play state's background. The cast enters with these faces at the first refresh.
  void open(const StageFaces& faces);
  /// Notes the background and the cast that a direction wants.
  void direct(const StageDirection& direction);
  /// Behind the black of a scene change: the new background, empty slots, and the faces with which
  /// the new scene's cast will enter.
  void setNewScene();
  void refreshSlots();
  void changeExpression(const story::ExpressionChange& change);

  [[nodiscard]] StageFaces faces() const;

 private:
  GlobalState& state_;
  Backdrop& backdrop_;
  std::array<obj_char*, slotCount> slots_{};
};

}  // namespace player
