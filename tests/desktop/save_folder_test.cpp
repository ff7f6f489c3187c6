/*
 * Sets the environment variables that saveFolder reads and checks the path it gives; values carry
 * over from one check to the next.
 */
#include "desktop/save_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace desktop {
namespace {

TEST(SaveFolder, IsInTheDataHomeOnlyWhenThatIsAnAbsolutePath) {
  setenv("HOME", "/home/rex", 1);
  setenv("XDG_DATA_HOME", "/données", 1);
  EXPECT_EQ(saveFolder(), "/données/velloran");

  for (const char* unusable : {"", "data"}) {
    setenv("XDG_DATA_HOME", unusable, 1);
    EXPECT_EQ(saveFolder(), "/home/rex/.local/share/velloran");
  }

  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  // Even with neither variable set, the path must not depend on the working directory.
  EXPECT_TRUE(saveFolder().is_absolute());
}

}  // namespace
}  // namespace desktop
