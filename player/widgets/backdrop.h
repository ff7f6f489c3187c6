#pragma once

#include <optional>
#include <string_view>

#include "player/object.h"

namespace player {

/// The picture behind everything else on a screen. Without one, the view is black.
class Backdrop : public Object {
 public:
  explicit Backdrop(Context& context);

  /// Shows a key's picture, or nothing for "none". An unknown key changes nothing.
  void scr_background(std::string_view key);

 private:
  void drawBackground(engine::Canvas& canvas) const;

  std::optional<engine::Picture> picture_;
};

}  // namespace player
