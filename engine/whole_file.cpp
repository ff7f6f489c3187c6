#include "engine/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

bool writeToDisk(const fs::path& path, std::string_view contents) {
  const File file{std::fopen(path.c_str(), "wb")};
  return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// Makes a rename last. Not every file system can, and either way the file is whole.
void syncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::optional<std::string> readWholeFile(const fs::path& path) {
  std::error_code error;
  const fs::file_type type = fs::status(path, error).type();
  if (type == fs::file_type::not_found) return "";
  if (type != fs::file_type::regular) return std::nullopt;

  const File file{std::fopen(path.c_str(), "rb")};
  if (!file) return std::nullopt;
  std::string contents;
  std::array<char, 4096> block{};
  while (const std::size_t size = std::fread(block.data(), 1, block.size(), file.get())) {
    contents.append(block.data(), size);
  }
  if (std::ferror(file.get()) != 0) return std::nullopt;
  return contents;
}

bool replaceWholeFile(const fs::path& path, std::string_view contents) {
  std::error_code error;
  // A player may have made the file a link into a backed-up folder: replace what it points to.
  const fs::path target = fs::weakly_canonical(path, error);
  if (error) return false;
  fs::create_directories(target.parent_path(), error);

  const fs::path beside = fs::path{target} += ".new";
  if (!writeToDisk(beside, contents) || std::rename(beside.c_str(), target.c_str()) != 0) {
    unlink(beside.c_str());
    return false;
  }
  syncFolder(target.parent_path());
  return true;
}

}  // namespace engine
