#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "desktop/assets.h"
#include "desktop/sdl.h"
#include "desktop/video/bitmap.h"
#include "engine/draw_list.h"

namespace desktop {

/// A row of text in white, and where it goes.
struct SetRow {
  std::shared_ptr<const Bitmap> letters;
  int left = 0;  ///< From the text's place to the origin of `letters`, in real pixels.
  int top = 0;
};

/// Sets text at the window's real resolution, always taking up the same room in the view.
class Typesetter {
 public:
  /// `scale` is the number of real pixels to a logical one. Throws AssetError.
  Typesetter(const Assets& assets, double scale);

  SetRow set(const engine::Text& text);

  /// Forgets the rows whose letters nobody else holds on to.
  void forgetUnused();

  static std::vector<std::filesystem::path> fontFiles(const Assets& assets);

 private:
  struct Library {
    Library();
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
  };
  struct OpenFont {
    Owned<TTF_Font, TTF_CloseFont> font;
    std::filesystem::path file;
    int top = 0;
  };
  struct Row {
    std::shared_ptr<const Bitmap> letters;
    int width = 0;
  };

  Library library_;
  std::map<engine::Font, OpenFont> fonts_;
  std::map<std::pair<engine::Font, std::string>, Row> rows_;
};

}  // namespace desktop
