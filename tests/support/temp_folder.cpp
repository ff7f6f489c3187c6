#include "support/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace support {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // In memory if possible: the tests save thousands of times, and every save waits for the disk.
  const fs::path parent = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path();
  std::string name = parent / "velloran-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error{errno, std::generic_category(), name};
  path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::string readFile(const fs::path& path) {
  std::ifstream file{path, std::ios::binary};
  return {std::istreambuf_iterator<char>{file}, {}};
}

void writeFile(const fs::path& path, std::string_view contents) {
  std::ofstream{path, std::ios::binary} << contents;
}

}  // namespace support
