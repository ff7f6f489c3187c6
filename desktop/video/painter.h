#pragma once

#include <optional>
#include <vector>

#include "desktop/assets.h"
#include "desktop/letterbox.h"
#include "desktop/video/compositor.h"
#include "desktop/video/picture_cache.h"
#include "desktop/video/typesetter.h"
#include "engine/frame.h"

namespace desktop {

/// Turns the game's draw lists into a window's pixels.
class Painter {
 public:
  explicit Painter(const Assets& assets);

  /// Brings the painting up to date and returns the part that has changed, which is empty while the
  /// draw list and the window's size stay the same. Throws AssetError.
  Box paint(const engine::Frame& frame, Size window);

  /// As large as the window that was last painted for.
  [[nodiscard]] const Bitmap& painting() const { return easel_->compositor.bitmap(); }

 private:
  /// All that has to be made anew when the window's size changes.
  struct Easel {
    Easel(const Assets& assets, Size window);

    Letterbox letterbox;
    Typesetter typesetter;
    Compositor compositor;
    engine::DrawList painted;
  };

  void add(const engine::Picture& picture, std::vector<Layer>& layers);
  void add(const engine::Text& text, std::vector<Layer>& layers);
  void add(const engine::Rectangle& rectangle, std::vector<Layer>& layers);
  void add(const engine::Gauge& gauge, std::vector<Layer>& layers);

  Assets assets_;
  PictureCache pictures_;
  std::optional<Easel> easel_;
};

}  // namespace desktop
