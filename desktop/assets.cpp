/*
 * Builds the path of each asset from a bare name and one root folder, which find() chooses from
 * the place of the running program. The functions that take a name only join text, so a missing
 * file goes unnoticed until something tries to open it.
 */
#include "desktop/assets.h"

#include <system_error>

#include "desktop/sdl.h"

namespace desktop {

namespace fs = std::filesystem;

namespace {

// With an error code to fill, exists() does not throw: a path that cannot be examined counts as
// absent.
bool isThere(const fs::path& path) {
  std::error_code unreachable;
  return fs::exists(path, unreachable);
}

}  // namespace

AssetError::AssetError(const fs::path& file)
    : runtime_error{"The file " + file.string() +
                    (isThere(file) ? " is damaged or cannot be read." : " is missing.")},
      file_{file} {}

Assets Assets::find() {
  const Owned<char, SDL_free> programFolder{SDL_GetBasePath()};
  if (!programFolder) throw SdlError{"The game cannot find its own folder"};

  // For a program in /usr/bin/, the installed folder comes out as /usr/share/velloran. It is
  // chosen only if it exists and no assets folder lies beside the program; with neither there, the
  // answer is still the one beside.
  const fs::path base{programFolder.get()};
  const fs::path beside = base / "assets";
  const fs::path installed = (base / "../share/velloran").lexically_normal();
  return Assets{!isThere(beside) && isThere(installed) ? installed : beside};
}

fs::path Assets::picture(const std::string& name) const { return folder_ / (name + ".webp"); }
fs::path Assets::track(const std::string& name) const {
  return folder_ / "music" / (name + ".ogg");
}
fs::path Assets::sound(const std::string& name) const {
  return folder_ / "sounds" / (name + ".ogg");
}
fs::path Assets::font(const std::string& name) const { return folder_ / "fonts" / (name + ".otf"); }

}  // namespace desktop
