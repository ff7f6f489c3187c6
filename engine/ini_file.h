#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

/// An INI file, read whole when it is opened. Changes reach the disk only through save().
class IniFile {
 public:
  /// A file that is missing or cannot be read has no keys.
  explicit IniFile(std::filesystem::path path);
  ~IniFile();

  /// False for a file that is there but could not be read, which save() will not replace.
  [[nodiscard]] bool readable() const { return readable_; }

  /// What is not a number gives `fallback`; a number beyond an int gives the nearest one.
  [[nodiscard]] int read(const std::string& section, const std::string& key, int fallback) const;
  [[nodiscard]] std::string read(const std::string& section, const std::string& key,
                                 const std::string& fallback) const;

  void write(const std::string& section, const std::string& key, int value);
  void write(const std::string& section, const std::string& key, const std::string& value);

  /// Replaces the file, keeping every key that was not written. Returns false, with the file as it
  /// was, if that fails or if the file could not be read: it may hold what the player cares about.
  [[nodiscard]] bool save() const;

 private:
  struct Keys;

  std::filesystem::path path_;
  std::unique_ptr<Keys> keys_;
  bool readable_ = false;
};

}  // namespace engine
