/*
 * Saves and rereads small ini files to pin down two things: how values and unknown content are
 * read, and what a save does to the file system. A save writes a neighbouring file ending in
 * ".new" and then puts it in place of the old one. The tests on full disks, kills, links,
 * permissions and leftovers each guard one consequence of that. Several count the folder's entries
 * to show that nothing stays behind.
 */
#include "engine/ini_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <thread>

#include "engine/whole_file.h"
#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using support::readFile;
using support::writeFile;
using testing::HasSubstr;

/// The permissions of a file, or of what a link points to.
mode_t permissionsOf(const fs::path& file) {
  // The function stat hides the type of the same name, hence the `struct`.
  struct stat status {};
  stat(file.c_str(), &status);
  return status.st_mode & 0777U;
}

class IniFileTest : public testing::Test {
 protected:
  /// Opens the file, writes one key and saves.
  [[nodiscard]] bool saveKey(const std::string& value) const {
    IniFile file{path};
    file.write("slot", "key", value);
    return file.save();
  }

  // Must come before path, which is built from it.
  support::TempFolder folder;
  fs::path path = folder.path() / "test.ini";
};

TEST_F(IniFileTest, WritesPlainRowsIntoANewFolderOfAnyName) {
  path = folder.path() / "Zoë" / "ゲーム" / "test.ini";
  IniFile file{path};
  file.write("slot", "day", "May 14");
  file.write("slot", "emot", -1);
  ASSERT_TRUE(file.save());
  EXPECT_THAT(readFile(path), testing::EndsWith("[slot]\nday=May 14\nemot=-1\n"));
  // Together with the check above, this rules out a byte order mark or a blank line in front.
  EXPECT_THAT(readFile(path), testing::StartsWith("[slot]"));
}

TEST_F(IniFileTest, ReadsWhatIsNotANumberAsTheDefault) {
  constexpr int fallback = 7;
  // The whole text has to be a number, spaces around it aside. Numbers beyond the range of int are
  // clamped to its ends instead of giving the default.
  const std::vector<std::pair<std::string, int>> cases{
      {"42", 42},          {" -3 ", -3},      {"12.000000", 12},        {"", fallback},
      {"12abc", fallback}, {"nan", fallback}, {"99999999999", INT_MAX}, {"-1e30", INT_MIN}};
  for (const auto& [text, number] : cases) {
    writeFile(path, "[slot]\nkey=" + text + "\n");
    EXPECT_EQ(IniFile{path}.read("slot", "key", fallback), number) << text;
  }
}

TEST_F(IniFileTest, KeepsUnknownKeysEvenBehindDamage) {
  // The s suffix keeps the zero bytes. As a plain C string the text would end at the first one.
  writeFile(path, "[slot]\nmine=1\n\0\0\n[later]\nalso=2\n"s);
  ASSERT_TRUE(saveKey("new"));
  EXPECT_THAT(readFile(path), testing::AllOf(HasSubstr("mine=1"), HasSubstr("[later]\nalso=2")));
}

TEST_F(IniFileTest, AFullDiskLeavesTheOldFileAndNothingElse) {
  writeFile(path, "[slot]\nkey=old\n");
  {
    const support::FullDisk fullDisk;
    EXPECT_FALSE(saveKey("new"));
  }
  EXPECT_EQ(readFile(path), "[slot]\nkey=old\n");
  // The one entry is the old file, so the half-written new one has been removed.
  EXPECT_EQ(std::distance(fs::directory_iterator{folder.path()}, {}), 1);
}

TEST_F(IniFileTest, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
  // Long values make each write take a while, so kills can hit the middle of one, and a torn file
  // would match neither.
  const std::array values{std::string(200'000, 'a'), std::string(200'000, 'b')};
  ASSERT_TRUE(saveKey(values[0]));
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      while (saveKey(values[1]) && saveKey(values[0])) continue;
      // Reached if a save fails. _exit skips the destructors and the test framework's own exit,
      // which belong to the parent.
      _exit(1);
    }
    // Waits from 2000 us up to 7723 us, to hit a different moment in each round.
    std::this_thread::sleep_for(std::chrono::microseconds{2000 + 97 * round});
    kill(writer, SIGKILL);
    // The writer must be gone before the file is read.
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(std::ranges::count(values, IniFile{path}.read("slot", "key", "")), 1);
  }
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNotOverwritten) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // Unlike missing permissions, this stops root too.
  EXPECT_FALSE(saveKey("new"));
  EXPECT_TRUE(fs::is_fifo(path));
}

TEST_F(IniFileTest, SavesThroughALinkAndKeepsIt) {
  fs::create_directory(folder.path() / "backup");
  // Relative targets count from the folder of the link. In the last case test.ini leads to hop.ini
  // and that to backup/chained.ini, so two links have to be followed.
  const std::vector<std::pair<std::string, fs::path>> cases{
      {"working", "backup/there.ini"},
      {"dangling", "backup/not-yet.ini"},
      {"absolute", folder.path() / "backup" / "absolute.ini"},
      {"to a link", "hop.ini"},
  };
  writeFile(folder.path() / "backup" / "there.ini", "[slot]\nkept=yes\n");
  fs::create_symlink("backup/chained.ini", folder.path() / "hop.ini");
  for (const auto& [kind, link] : cases) {
    // Removes the link itself, not the file it points to.
    fs::remove(path);
    fs::create_symlink(link, path);
    ASSERT_TRUE(saveKey(kind)) << kind;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(path))) << kind;
    EXPECT_THAT(readFile(path), HasSubstr("key=" + kind));
  }
  // The working link's target was read before it was rewritten, so its other key is still there.
  EXPECT_THAT(readFile(folder.path() / "backup" / "there.ini"), HasSubstr("kept=yes"));
  EXPECT_THAT(readFile(folder.path() / "backup" / "chained.ini"), HasSubstr("key=to a link"));
}

TEST_F(IniFileTest, ALinkIntoAMissingFolderOrALoopIsNotSavedThrough) {
  // The second name makes the link point to itself. Missing folders are created for a plain path,
  // but not behind a link.
  for (const fs::path link : {"gone/backed-up.ini", "test.ini"}) {
    fs::remove(path);
    fs::create_symlink(link, path);
    EXPECT_FALSE(saveKey("new")) << link;
    // Tried directly too, as saveKey could already give up when it reads the file.
    EXPECT_FALSE(replaceWholeFile(path, "[slot]\n")) << link;
    EXPECT_EQ(fs::read_symlink(path), link);
    EXPECT_EQ(std::distance(fs::directory_iterator{folder.path()}, {}), 1) << link;
  }
}

TEST_F(IniFileTest, ASaveKeepsTheFilesPermissionsThroughALinkToo) {
  const fs::path target = folder.path() / "backup" / "private.ini";
  fs::create_directory(target.parent_path());
  // 0400 is in the list because even a file its owner may not write to can be replaced, and it has
  // to stay read-only.
  for (const mode_t mode : {0600U, 0640U, 0664U, 0400U}) {
    for (const bool linked : {false, true}) {
      fs::remove(path);
      fs::remove(target);
      writeFile(linked ? target : path, "[slot]\n");
      if (linked) fs::create_symlink(target, path);
      // chmod follows the link, so the mode lands on the target.
      chmod(path.c_str(), mode);
      ASSERT_TRUE(saveKey("new")) << std::oct << mode;
      EXPECT_EQ(permissionsOf(path), mode) << std::oct << mode << (linked ? " through a link" : "");
      EXPECT_EQ(fs::is_symlink(fs::symlink_status(path)), linked);
      EXPECT_THAT(readFile(path), HasSubstr("key=new"));
    }
  }
}

TEST_F(IniFileTest, AFirstSaveHasTheUsualPermissions) {
  // New files usually ask for 0666, and a mask of 027 leaves 0640 of that. The mask holds for the
  // whole process, so it is put back.
  const mode_t mask = umask(027);
  ASSERT_TRUE(saveKey("new"));
  umask(mask);
  EXPECT_EQ(permissionsOf(path), 0640U);
}

TEST_F(IniFileTest, WhatASaveCutShortLeftBehindIsMadeAnew) {
  // Copies the path first, and += adds the ending without a separator.
  const fs::path leftover = fs::path{path} += ".new";
  fs::create_symlink("elsewhere.txt", leftover);
  ASSERT_TRUE(saveKey("new"));
  EXPECT_THAT(readFile(path), HasSubstr("key=new"));
  // Writing through the leftover link would have created this file.
  EXPECT_FALSE(fs::exists(folder.path() / "elsewhere.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator{folder.path()}, {}), 1);
}

}  // namespace
}  // namespace engine
