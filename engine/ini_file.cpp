/*
 * Keeps the keys of an INI file in memory through SimpleIni. The constructor parses the text,
 * read() and write() work on the parsed keys alone, and save() turns them back into text.
 */
#include "engine/ini_file.h"

#include <SimpleIni.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/whole_file.h"

namespace engine {

struct IniFile::Keys : CSimpleIniA {};

IniFile::IniFile(std::filesystem::path path)
    : path_{std::move(path)}, keys_{std::make_unique<Keys>()} {
  keys_->SetUnicode();
  keys_->SetSpaces(false);
  if (auto text = readWholeFile(path_)) {
    // The parser would stop at a zero byte, and the next save would drop every key after it.
    std::ranges::replace(*text, '\0', '\n');
    readable_ = keys_->LoadData(*text) == SI_OK;
  }
}

// Defined here, where Keys is complete, as unique_ptr needs to delete it.
IniFile::~IniFile() = default;

int IniFile::read(const std::string& section, const std::string& key, int fallback) const {
  const std::string text = read(section, key, "");
  const char* const end = text.data() + text.size();
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text must be one finite number, so an empty value, "12x" and "inf" all give the
  // fallback.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return fallback;

  using Limits = std::numeric_limits<int>;
  // Clamped while still a double, since casting one beyond int's range is undefined. The cast
  // drops fractions: 7.9 gives 7.
  return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::string IniFile::read(const std::string& section, const std::string& key,
                          const std::string& fallback) const {
  return keys_->GetValue(section.c_str(), key.c_str(), fallback.c_str());
}

void IniFile::write(const std::string& section, const std::string& key, int value) {
  write(section, key, std::to_string(value));
}

void IniFile::write(const std::string& section, const std::string& key, const std::string& value) {
  keys_->SetValue(section.c_str(), key.c_str(), value.c_str());
}

bool IniFile::save() const {
  std::string text;
  // An unreadable file ends the chain before anything is written.
  return readable_ && keys_->Save(text) == SI_OK && replaceWholeFile(path_, text);
}

}  // namespace engine
