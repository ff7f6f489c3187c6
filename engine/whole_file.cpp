#include "engine/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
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

/// The permissions that new contents take: the old file's, so that a file a player made private
/// stays so, or the usual ones for a file that is not there yet.
std::optional<mode_t> permissionsOf(const fs::path& file) {
  struct stat status {};
  if (stat(file.c_str(), &status) != 0) return std::nullopt;
  return status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO);
}

/// Writes a new file, in place of any that a save cut short left behind. Given permissions hold
/// before the first byte is written; the save goes ahead on a file system that has none.
bool writeToDisk(const fs::path& path, std::string_view contents, std::optional<mode_t> mode) {
  constexpr mode_t usual = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;  // less umask
  unlink(path.c_str());
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(usual));
  if (descriptor < 0) return false;
  if (mode) fchmod(descriptor, *mode);  // also undoes the umask
  const File file{fdopen(descriptor, "wb")};
  if (!file) close(descriptor);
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

/// Where new contents go. A player may have made the file a link into a backed-up folder: then
/// they replace what it points to, which need not be there yet. Nothing for a loop of links.
std::optional<fs::path> destination(const fs::path& path) {
  constexpr int mostLinks = 40;  // as many as the system itself follows
  fs::path target = path;
  std::error_code error;
  for (int links = 0; fs::is_symlink(fs::symlink_status(target, error)); ++links) {
    if (links == mostLinks) return std::nullopt;
    target = target.parent_path() / fs::read_symlink(target, error);
    if (error) return std::nullopt;
  }
  return target;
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
  fs::create_directories(path.parent_path(), error);  // but not the folder of a link's target
  const std::optional<fs::path> target = destination(path);
  if (!target) return false;

  fs::path beside = *target;
  beside += ".new";
  if (!writeToDisk(beside, contents, permissionsOf(*target)) ||
      std::rename(beside.c_str(), target->c_str()) != 0) {
    unlink(beside.c_str());
    return false;
  }
  syncFolder(target->parent_path());
  return true;
}

}  // namespace engine
