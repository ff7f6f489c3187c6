#include "desktop/video/typesetter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "desktop/video/picture_file.h"

namespace desktop {

namespace {

struct Face {
  engine::Font font;
  const char* file;
  double size;      ///< In logical pixels.
  double baseline;  ///< Below the top of the row.
};

// The game wraps dialogue by counting letters, each as wide as player::dialogueAdvance.
constexpr std::array faces{
    Face{engine::Font::fnt_dialogue, "FantasqueSansMono-Regular", 24.5, 21},
    Face{engine::Font::fnt_dialogue_ital, "FantasqueSansMono-Italic", 24.5, 21},
    Face{engine::Font::fnt_friend, "FantasqueSansMono-Regular", 21, 18},
    Face{engine::Font::fnt_title, "EBGaramond08-Regular", 104, 77},
};

/// SDL_ttf takes sizes in whole points. At one dot per inch, a point is a 72nd of a pixel.
constexpr unsigned dotsPerInch = 1;
constexpr double pointsPerPixel = 72;

int rounded(double value) { return static_cast<int>(std::lround(value)); }

}  // namespace

Typesetter::Library::Library() {
  if (TTF_Init() != 0) throw SdlError{"Text cannot be drawn"};
}

Typesetter::Library::~Library() { TTF_Quit(); }

Typesetter::Typesetter(const Assets& assets, double scale) {
  for (const Face& face : faces) {
    OpenFont& open = fonts_[face.font];
    open.file = assets.font(face.file);
    const int points = rounded(std::max(face.size * scale, 1.0) * pointsPerPixel);
    open.font.reset(TTF_OpenFontDPI(open.file.c_str(), points, dotsPerInch, dotsPerInch));
    if (!open.font) throw AssetError{open.file};
    // Placing letters between pixels keeps a row's length in proportion at every scale.
    TTF_SetFontHinting(open.font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    open.top = rounded(face.baseline * scale) - TTF_FontAscent(open.font.get());
  }
}

SetRow Typesetter::set(const engine::Text& text) {
  const OpenFont& open = fonts_.at(text.font);
  Row& row = rows_[{text.font, text.row}];
  if (!row.letters) {
    const Surface rendered{
        TTF_RenderUTF8_Blended(open.font.get(), text.row.c_str(), {255, 255, 255, 255})};
    if (!rendered) throw AssetError{open.file};
    row = {std::make_shared<const Bitmap>(visiblePart(*rendered)), rendered->w};
  }
  return {row.letters, text.align == engine::Align::centre ? -row.width / 2 : 0, open.top};
}

void Typesetter::forgetUnused() {
  std::erase_if(rows_, [](const auto& row) { return row.second.letters.use_count() <= 1; });
}

std::vector<std::filesystem::path> Typesetter::fontFiles(const Assets& assets) {
  std::vector<std::filesystem::path> files(faces.size());
  std::ranges::transform(faces, files.begin(), [&](auto& face) { return assets.font(face.file); });
  return files;
}

}  // namespace desktop
