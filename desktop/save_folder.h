#pragma once

#include <filesystem>

namespace desktop {

/// The user's own folder for the game's data: $XDG_DATA_HOME/velloran. It need not exist yet.
std::filesystem::path saveFolder();

}  // namespace desktop
