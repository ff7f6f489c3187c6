#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A file's contents. A missing file is empty; one that exists but cannot be read gives nothing.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// Replaces a file, creating its folder if need be. A full disk, a kill or a power cut at any
/// moment leaves either the old contents or the new. Returns whether the new ones are in place.
/// A link stays, and what it points to is replaced or made, in a folder that must be there.
/// The new file keeps the old one's permissions.
[[nodiscard]] bool replaceWholeFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
