#include "engine/ini_file.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <csignal>
#include <thread>

#include "support/full_disk.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using support::readFile;
using support::writeFile;
using testing::HasSubstr;

class IniFileTest : public testing::Test {
 protected:
  /// Opens the file, writes one key and saves.
  [[nodiscard]] bool saveKey(const std::string& value) const {
    IniFile file{path};
    file.write("slot", "key", value);
    return file.save();
  }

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
  EXPECT_THAT(readFile(path), testing::StartsWith("[slot]"));
}

TEST_F(IniFileTest, ReadsWhatIsNotANumberAsTheDefault) {
  constexpr int fallback = 7;
  const std::vector<std::pair<std::string, int>> cases{
      {"42", 42},          {" -3 ", -3},      {"12.000000", 12},        {"", fallback},
      {"12abc", fallback}, {"nan", fallback}, {"99999999999", INT_MAX}, {"-1e30", INT_MIN}};
  for (const auto& [text, number] : cases) {
    writeFile(path, "[slot]\nkey=" + text + "\n");
    EXPECT_EQ(IniFile{path}.read("slot", "key", fallback), number) << text;
  }
}

TEST_F(IniFileTest, KeepsUnknownKeysEvenBehindDamage) {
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
  EXPECT_EQ(std::distance(fs::directory_iterator{folder.path()}, {}), 1);
}

TEST_F(IniFileTest, AKillAtAnyMomentLeavesTheOldFileOrTheNew) {
  const std::array values{std::string(200'000, 'a'), std::string(200'000, 'b')};
  ASSERT_TRUE(saveKey(values[0]));
  for (int round = 0; round < 60; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      while (saveKey(values[1]) && saveKey(values[0])) continue;
      _exit(1);
    }
    std::this_thread::sleep_for(std::chrono::microseconds{2000 + 97 * round});
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    ASSERT_EQ(std::ranges::count(values, IniFile{path}.read("slot", "key", "")), 1);
  }
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsNotOverwritten) {
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);  // Unlike missing permissions, this stops root too.
  EXPECT_FALSE(saveKey("new"));
  EXPECT_TRUE(fs::is_fifo(path));
}

TEST_F(IniFileTest, SavesThroughALink) {
  writeFile(folder.path() / "backed-up.ini", "");
  fs::create_symlink("backed-up.ini", path);
  ASSERT_TRUE(saveKey("new"));
  EXPECT_THAT(readFile(folder.path() / "backed-up.ini"), HasSubstr("key=new"));
}

}  // namespace
}  // namespace engine
