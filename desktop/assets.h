#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace desktop {

/// A file of the game that is missing or cannot be decoded.
class AssetError : public std::runtime_error {
 public:
  explicit AssetError(const std::filesystem::path& file);

  [[nodiscard]] const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
};

/// Where the files are that the game's names stand for.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder) : folder_{std::move(folder)} {}

  /// The assets of the running program: beside it in a build, under share/ once installed.
  static Assets find();

  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  [[nodiscard]] std::filesystem::path picture(const std::string& name) const;
  [[nodiscard]] std::filesystem::path track(const std::string& name) const;
  [[nodiscard]] std::filesystem::path sound(const std::string& name) const;
  [[nodiscard]] std::filesystem::path font(const std::string& name) const;
  [[nodiscard]] std::filesystem::path icon() const { return picture("sprites/spr_icon"); }

 private:
  std::filesystem::path folder_;
};

}  // namespace desktop
