/*
 * Checks ReplaceFile, which puts new contents in place of a target and reports failure through its
 * return value and a message. Each test works in a folder of its own and lists that folder at the
 * end where a leftover temporary file would matter. The tests cover several processes writing one
 * target, the permissions of the result, and targets that cannot be replaced.
 */
#include "platform/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "full_device.h"
#include "side_by_side.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("replace_file_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Sorted because a directory is read in no set order. Comparing the full list with the target's
  // name alone shows that no temporary file stayed behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::string message_;
};

// Runs side by side onto one target: each writes its own contents many times over; every
// write reports truthfully and the target ends whole, as one run wrote it.
TEST_F(ReplaceFileTest, RunsSideBySideOntoOneTargetEachRenameTheirOwnFile) {
  constexpr int kRuns = 8, kWrites = 40;
  const fs::path target = dir_ / "OUT.SFK";
  // Each run has its own letter and length, for example 203000 times "d" for run 3, so a mixture
  // of two runs cannot equal any of the expected contents.
  const auto contents = [](int run) { return std::string(200000 + 1000 * run, static_cast<char>('a' + run)); };
  // The runs are separate processes, and their failure counts come back as exit statuses. With 40
  // writes a count stays well under the limit of 255.
  const std::vector<int> failures = platform_test::RunSideBySide(kRuns, [&](int run) {
    int failed = 0;
    std::string message;
    for (int i = 0; i < kWrites; ++i) failed += ReplaceFile(target, contents(run), message) ? 0 : 1;
    return failed;
  });
  EXPECT_EQ(failures, std::vector<int>(kRuns, 0)) << "writes that failed, by run";
  const std::string written = Contents(target);
  ASSERT_FALSE(written.empty());
  // The first letter tells which run wrote last. It is checked against the range before contents
  // is called with it.
  const int run = written.front() - 'a';
  ASSERT_TRUE(run >= 0 && run < kRuns);
  EXPECT_EQ(written, contents(run)) << "the target holds a mixture";
  EXPECT_EQ(Entries(), std::vector<std::string>{"OUT.SFK"}) << "a temporary file was left";
}

// The temporary file does not hand its own narrow permissions on.
TEST_F(ReplaceFileTest, ANewFileGetsTheUsualPermissionsAnOldOneKeepsItsOwn) {
  // The mask is set to a known value because the expected permissions depend on it: 0666 less 022
  // leaves 0644 for the new file.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(ReplaceFile(dir_ / "NEW.GEO", "new", message_)) << message_;
  std::ofstream(dir_ / "OLD.GEO") << "old";
  // Write access for the group without read access is a set that a newly made file would not get
  // under this mask, so finding it afterwards proves that the old permissions were carried over.
  fs::permissions(dir_ / "OLD.GEO", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write);
  ASSERT_TRUE(ReplaceFile(dir_ / "OLD.GEO", "new", message_)) << message_;
  ::umask(mask);
  using fs::perms;
  EXPECT_EQ(fs::status(dir_ / "NEW.GEO").permissions(),
            perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
  EXPECT_EQ(fs::status(dir_ / "OLD.GEO").permissions(),
            perms::owner_read | perms::owner_write | perms::group_write);
  EXPECT_EQ(Contents(dir_ / "OLD.GEO"), "new");
}

TEST_F(ReplaceFileTest, HostileTargetsAreReportedAndLeftAsTheyWere) {
  // One target that cannot be replaced: make builds it, unchanged tells whether it is still what
  // was built, and told is a part of the expected message. The members are plain function
  // pointers, so the lambdas below may not capture anything.
  struct Case {
    const char* name;
    void (*make)(const fs::path&);
    bool (*unchanged)(const fs::path&);
    const char* told;
  } cases[] = {
      {"a full device", platform_test::MakeFullDevice, platform_test::IsStillTheDevice, "ошибка записи"},
      {"a read-only file",
       [](const fs::path& p) {
         std::ofstream(p) << "old";
         // A rename needs write permission on the folder, not on the file, so a rename alone would
         // not be stopped by this.
         fs::permissions(p, fs::perms::owner_read);
       },
       [](const fs::path& p) { return Contents(p) == "old"; }, "защищен от записи"},
      {"a directory", [](const fs::path& p) { fs::create_directory(p); },
       [](const fs::path& p) { return fs::is_directory(p); }, "не переименовывается"},
      {"a pipe nobody reads", [](const fs::path& p) { ::mkfifo(p.c_str(), 0666); },
       [](const fs::path& p) { return fs::is_fifo(p); }, "ошибка записи"},
  };
  for (const Case& c : cases) {
    const fs::path target = dir_ / "OUT.PDF";
    c.make(target);
    // Emptied so that the text of the case before cannot pass for this one's.
    message_.clear();
    EXPECT_FALSE(ReplaceFile(target, std::string(100000, 'x'), message_)) << c.name;
    EXPECT_NE(message_.find(c.told), std::string::npos) << c.name << ": " << message_;
    EXPECT_TRUE(c.unchanged(target)) << c.name;
    EXPECT_EQ(Entries(), std::vector<std::string>{"OUT.PDF"}) << c.name;
    // The next case builds its target under the same name and needs it free.
    fs::remove_all(target);
  }
}

}  // namespace
}  // namespace platform
