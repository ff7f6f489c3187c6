#pragma once

#include <string_view>

#include "player/object.h"

namespace player {

/// Shows an illustration over the whole view, from the next frame until a press anywhere.
class obj_viewCG : public Object {
 public:
  obj_viewCG(Context& context, std::string_view key);

 private:
  void showIllustration() { whenDrawn(&obj_viewCG::drawIllustration); }

  [[nodiscard]] bool modal() const override { return true; }
  void onPressAnywhere() override;
  void drawIllustration(engine::Canvas& canvas) const;
  void foresee(engine::Upcoming& upcoming) const override;

  engine::Picture illustration_;
  engine::Timer showTimer_{*this, &obj_viewCG::showIllustration};
};

}  // namespace player
