#include "desktop/save_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace desktop {

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path: saves must not follow the working directory.
fs::path folderIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && fs::path{value}.is_absolute() ? value : "";
}

fs::path home() {
  if (fs::path folder = folderIn("HOME"); !folder.empty()) return folder;
  const passwd* account = getpwuid(getuid());
  return account ? account->pw_dir : "/";
}

}  // namespace

fs::path saveFolder() {
  const fs::path data = folderIn("XDG_DATA_HOME");
  return (data.empty() ? home() / ".local/share" : data) / "velloran";
}

}  // namespace desktop
