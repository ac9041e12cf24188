/*
 * Saves models to real files, loads them back and makes saving fail in several ways, checking each
 * time what is left on disk. The fixture gives each test an empty directory, a target path in it
 * and a filled space model. Saved files are compared byte for byte with the text Write makes in
 * memory, and a listing of the directory shows whether a temporary stayed behind. Combinations
 * travel in a second file beside the model, through the same save and load calls.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "base/code_page.h"
#include "frame/model/combination_file.h"
#include "frame/model/model_file.h"
#include "model_fixtures.h"

namespace frame {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the CR LF pairs and the code page 866 bytes as they are on disk. A file that
// does not open gives an empty string.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ModelFileSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep tests running at the same time out of each other's
    // directories. Process ids come round again, so leftovers under the same name are removed
    // first.
    dir_ = fs::temp_directory_path() /
           ("model_save_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    target_ = dir_ / "FRAME.SFK";
  }
  void TearDown() override { fs::remove_all(dir_); }

  // An old model file at target, to be kept by a failed save.
  void WriteOld() { std::ofstream(target_, std::ios::binary) << kOld; }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_))
      names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting makes the list comparable with a fixed one.
    std::sort(names.begin(), names.end());
    return names;
  }

  static constexpr const char* kOld = "old model\r\n";
  fs::path dir_;
  fs::path target_;
  FrameModel model_ = testing::MakeSpaceModel();
  std::string message_;
};

TEST_F(ModelFileSaveTest, WritesWhatWriteModelWritesAndLeavesNoTemporary) {
  const fs::path& path = target_;
  WriteOld();
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(SaveModelFile(path, model_, "Title", message_)) << message_;
  EXPECT_EQ(Contents(path), testing::Write(model_, "Title"));
  EXPECT_EQ(Entries(), std::vector<std::string>{"FRAME.SFK"});
  // The 0640 set on the old file has to pass to the one that replaces it; a newly created file
  // would get its mode from the umask instead.
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}


// Each save has a temporary of its own: a file of the old fixed name may be another run's.
TEST_F(ModelFileSaveTest, LeavesAFileNamedLikeATemporaryAlone) {
  const fs::path& path = target_;
  std::ofstream(path.string() + ".TMP") << "stale";
  ASSERT_TRUE(SaveModelFile(path, model_, "Title", message_)) << message_;
  EXPECT_EQ(Contents(path), testing::Write(model_, "Title"));
  EXPECT_EQ(Contents(path.string() + ".TMP"), "stale");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"FRAME.SFK", "FRAME.SFK.TMP"}));
}

TEST_F(ModelFileSaveTest, SavedFileLoadsBack) {
  const fs::path& path = target_;
  ASSERT_TRUE(SaveModelFile(path, model_, "Title", message_)) << message_;
  FrameModel back(kSpaceFrame);
  base::FileError error;
  ASSERT_TRUE(LoadModelFile(path, back, error)) << base::Describe(error);
  EXPECT_EQ(testing::Write(back, "Title"), testing::Write(model_, "Title"));
}

// Text after the model's closing line in the file replaced is kept after the new model, byte
// for byte; a file that is no model keeps nothing (see the first test).
TEST_F(ModelFileSaveTest, TextAfterTheOldModelIsKept) {
  const std::string notes = "checked 12.03\r\n  see drawing 7\r\n";
  FrameModel old = testing::MakeSpaceModel();
  old.nn = 1;
  std::ofstream(target_, std::ios::binary) << testing::Write(old, "Old") << "\r\n" << notes;
  ASSERT_TRUE(SaveModelFile(target_, model_, "Title", message_)) << message_;
  // The blank line between the old model and the notes is not carried over: the notes follow the
  // new closing line directly.
  EXPECT_EQ(Contents(target_), testing::Write(model_, "Title") + notes);
}

// Restores the file size limit and the signal it raises.
class FileSizeLimit {
 public:
  // SIGXFSZ is ignored before the limit is set: a write past RLIMIT_FSIZE raises it, and its
  // default action would end the test program. Once ignored, the write fails with an error
  // instead.
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    // Only the soft limit is lowered. A lowered hard limit could not be raised again without
    // privileges, and the destructor has to bring the old value back.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  sighandler_t oldSignal_;
};

TEST_F(ModelFileSaveTest, AFullDiskKeepsTheOldFile) {
  const fs::path& path = target_;
  WriteOld();
  {
    // The inner block lifts the limit before the checks. The title and heading lines take 7 and 41
    // bytes, so the limit falls inside the counts line.
    FileSizeLimit limit(64);  // the disk fills after 64 bytes
    EXPECT_FALSE(SaveModelFile(path, model_, "Title", message_));
  }
  EXPECT_NE(message_.find("FRAME.SFK"), std::string::npos) << message_;
  EXPECT_NE(message_.find("ошибка записи"), std::string::npos) << message_;
  EXPECT_EQ(Contents(path), kOld);
  EXPECT_EQ(Entries(), std::vector<std::string>{"FRAME.SFK"});
}

// The temporary is made beside the target; here its name would be too long for the folder.
TEST_F(ModelFileSaveTest, ATemporaryThatCannotBeCreatedKeepsTheOldFile) {
  // 250 letters and ".SFK" make 254 characters, one below the usual limit of 255 for a file name:
  // the old file fits, a name made longer by a suffix does not.
  const fs::path path = dir_ / (std::string(250, 'F') + ".SFK");
  std::ofstream(path, std::ios::binary) << kOld;
  EXPECT_FALSE(SaveModelFile(path, model_, "Title", message_));
  EXPECT_NE(message_.find("не создается временный файл"), std::string::npos) << message_;
  EXPECT_EQ(Contents(path), kOld);
}

// A link is followed to the file it names, which is replaced beside itself; the link stays.
TEST_F(ModelFileSaveTest, ALinkIsFollowedToItsFile) {
  fs::create_directory(dir_ / "real");
  std::ofstream(dir_ / "real" / "M.SFK", std::ios::binary) << kOld;
  // A relative link is resolved from its own directory, not from the program's working directory.
  // The second link names a file that does not exist yet, so saving through it has to create
  // NEW.SFK in real.
  fs::create_symlink("real/M.SFK", target_);
  fs::create_symlink("real/NEW.SFK", dir_ / "DANGLING.SFK");
  ASSERT_TRUE(SaveModelFile(target_, model_, "Title", message_)) << message_;
  ASSERT_TRUE(SaveModelFile(dir_ / "DANGLING.SFK", model_, "Title", message_)) << message_;
  EXPECT_TRUE(fs::is_symlink(target_));
  EXPECT_TRUE(fs::is_symlink(dir_ / "DANGLING.SFK"));
  EXPECT_EQ(Contents(dir_ / "real" / "M.SFK"), testing::Write(model_, "Title"));
  EXPECT_EQ(Contents(dir_ / "real" / "NEW.SFK"), testing::Write(model_, "Title"));
}

// A device cannot be replaced by a file of that name, whoever runs the program.
TEST_F(ModelFileSaveTest, ADeviceIsWrittenInPlace) {
  if (!fs::exists("/dev/null")) GTEST_SKIP() << "no /dev/null";
  ASSERT_TRUE(SaveModelFile("/dev/null", model_, "Title", message_)) << message_;
  // With enough rights a rename over the device would succeed and leave a regular file in its
  // place; the type is checked, then /dev is searched for a leftover temporary.
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  for (const auto& e : fs::directory_iterator("/dev"))
    EXPECT_FALSE(e.path().filename().string().starts_with("null.TMP")) << "temporary left: " << e.path();
}

TEST_F(ModelFileSaveTest, AReadOnlyFileIsRefusedAndKeepsItsPermissions) {
  WriteOld();
  fs::permissions(target_, fs::perms::owner_read | fs::perms::group_read);
  // Renaming over a file needs write permission on the directory only, so the system would allow
  // it here. The refusal has to come from the file's own permissions.
  EXPECT_FALSE(SaveModelFile(target_, model_, "Title", message_));
  EXPECT_NE(message_.find("защищен от записи"), std::string::npos) << message_;
  EXPECT_EQ(Contents(target_), kOld);
  EXPECT_EQ(fs::status(target_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(Entries(), std::vector<std::string>{"FRAME.SFK"});
}

TEST_F(ModelFileSaveTest, AMissingDirectoryIsReported) {
  EXPECT_FALSE(SaveModelFile(dir_ / "missing" / "FRAME.SFK", model_, "Title", message_));
  EXPECT_NE(message_.find("missing/FRAME.SFK"), std::string::npos) << message_;
}

TEST_F(ModelFileSaveTest, AFileThatDoesNotOpenLeavesTheModel) {
  const std::string before = testing::Write(model_, model_.title);
  base::FileError error;
  EXPECT_FALSE(LoadModelFile(dir_ / "NONE.SFK", model_, error));
  // No line number stands between the name and the message, since the failure belongs to the file
  // as a whole.
  EXPECT_NE(base::Describe(error).find("NONE.SFK: "), std::string::npos) << base::Describe(error);
  EXPECT_EQ(testing::Write(model_, model_.title), before);
}

// --- The combinations file beside the model ---

TEST(CombinationFilePath, BesideTheModelInItsCase) {
  EXPECT_EQ(CombinationFilePath("/a/FRAME.SFK"), fs::path("/a/FRAME.CMB"));
  EXPECT_EQ(CombinationFilePath("portal.plk"), fs::path("portal.cmb"));
  // With no extension to take the case from, the capitals of the name decide; the dot in the
  // directory x.y does not count as an extension.
  EXPECT_EQ(CombinationFilePath("x.y/MODEL"), fs::path("x.y/MODEL.CMB"));
}

TEST_F(ModelFileSaveTest, CombinationsSavedWithTheModelAndReadBackWithIt) {
  // Each term is a factor and a load case number: {1.35, 1} is written as 1.35*1.
  model_.combinations = {{std::string("ОСН"_cp), {{1.35, 1}, {1.5, 2}}}, {"B", {{-0.5, 1}}}};
  ASSERT_TRUE(SaveModelFile(target_, model_, model_.title, message_)) << message_;
  EXPECT_EQ(Contents(dir_ / "FRAME.CMB"), std::string("ОСН=1.35*1 + 1.5*2\r\nB=-0.5*1\r\n"_cp));

  FrameModel back(model_.variant());
  base::FileError error;
  ASSERT_TRUE(LoadModelFile(target_, back, error)) << base::Describe(error);
  ASSERT_EQ(back.combinations.size(), 2u);
  EXPECT_EQ(CombinationsText(back.combinations), CombinationsText(model_.combinations));

  // No combinations: the file goes, so that the old ones do not come back with the model_.
  model_.combinations.clear();
  ASSERT_TRUE(SaveModelFile(target_, model_, model_.title, message_)) << message_;
  EXPECT_FALSE(fs::exists(dir_ / "FRAME.CMB"));
  // back still holds the two combinations of the first load, so an empty list shows that a missing
  // file clears them.
  ASSERT_TRUE(LoadModelFile(target_, back, error)) << base::Describe(error);
  EXPECT_TRUE(back.combinations.empty());
}

TEST(CombinationFile, LinesEndingInLineFeedOnlyAndBlankLinesRead) {
  std::istringstream in("A=1*1\n\n   \nB=2*2\r\n");
  std::vector<Combination> read;
  base::FileError error;
  ASSERT_TRUE(ReadCombinations(in, "F.CMB", read, error)) << base::Describe(error);
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].name, "B");
}

TEST_F(ModelFileSaveTest, CombinationsAMalformedFileIsRefusedByLineAndTheModelKept) {
  struct Case {
    std::string text;
    std::string error;  // after the file name
  } cases[] = {
      {"A=1*1\r\nB=1.5\r\n", ":2: слагаемое 1: после множителя ожидается *"},
      {"A=1*1\r\n\r\nA=2*2\r\n", ":3: сочетание A уже есть выше"},
      {"1*1+2*2\r\n", ":1: ожидается ИМЯ=множитель*нагружение+..."},
  };
  ASSERT_TRUE(SaveModelFile(target_, model_, model_.title, message_)) << message_;
  for (const Case& c : cases) {
    std::ofstream(dir_ / "FRAME.CMB", std::ios::binary) << c.text;
    FrameModel model(model_.variant());
    model.title = "in memory";
    model.combinations = {{"KEPT", {{1, 1}}}};
    base::FileError error;
    EXPECT_FALSE(LoadModelFile(target_, model, error));
    EXPECT_EQ(base::Describe(error), (dir_ / "FRAME.CMB").string() + c.error);
    EXPECT_EQ(model.title, "in memory");
    // The model file itself is good, yet nn stays 0: a refused combinations file holds back the
    // model's contents too.
    EXPECT_EQ(model.nn, 0);
    ASSERT_EQ(model.combinations.size(), 1u);
    EXPECT_EQ(model.combinations[0].name, "KEPT");
    EXPECT_EQ(Contents(dir_ / "FRAME.CMB"), c.text) << "the refused file is left as it was";
  }
}

TEST_F(ModelFileSaveTest, CombinationsAFailedWriteKeepsTheOldFile) {
  model_.combinations = {{"A", {{1, 1}}}};
  // No file can be renamed over a directory or written in its place, whoever runs the test. This
  // one is empty, so a plain remove would succeed; the last check shows that it is still there.
  fs::create_directories(dir_ / "FRAME.CMB");  // a directory where the file goes
  EXPECT_FALSE(SaveModelFile(target_, model_, model_.title, message_));
  EXPECT_NE(message_.find("Сочетания не записаны в"), std::string::npos) << message_;
  EXPECT_TRUE(fs::is_directory(dir_ / "FRAME.CMB"));
}

}  // namespace
}  // namespace frame
