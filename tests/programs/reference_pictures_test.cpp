// Screens of both programs compared pixel for pixel with the reference pictures of
// tests/programs/pictures/: the calculated examples in one and in four windows, the editor's
// chain prompt, the results browser's bar screen and the File menu's chooser, at 640 x 480.
// A screen that differs is kept in <build>/pictures/ (see picture_comparison.h).
//
// Nothing on these screens may vary from run to run: the font is the program's own, there is
// no clock or file date on them, the chooser sorts its list, and each screen is made in a folder
// of a fixed path, which the chooser shows.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "base/code_page.h"
#include "base/exit_status.h"
#include "platform/media/png_file.h"
#include "programs/command_line.h"
#include "picture_comparison.h"

namespace {

namespace fs = std::filesystem;

// The folder /tmp/frame_pictures/NAME, made afresh and made the current directory: the same
// path whatever TMPDIR or the process, so that the chooser's header is the same everywhere. A
// lock beside it makes two runs of one screen (the plain and the sanitizer build side by side)
// take turns.
class PictureFolder {
 public:
  explicit PictureFolder(const std::string& name)
      : path_(fs::path("/tmp/frame_pictures") / name), prior_(fs::current_path()) {
    fs::create_directories(path_.parent_path());
    // Without the lock the folder is left alone: another run may be using it.
    lock_ = ::open((path_.string() + ".lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0) {
      if (lock_ >= 0) ::close(lock_);
      throw std::runtime_error("no lock on " + path_.string() + ".lock");
    }
    fs::remove_all(path_);
    fs::create_directories(path_);
    fs::current_path(path_);
  }
  ~PictureFolder() {
    fs::current_path(prior_);
    fs::remove_all(path_);
    ::close(lock_);
  }
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

 private:
  fs::path path_, prior_;
  int lock_;
};

// What the chooser lists: model files of both programs with their titles (in code page 866, as
// the programs write them), a name in small letters, a title longer than the description, a
// Cyrillic name, a file that is no text, a file of another kind and a folder.
void WriteChooserFiles() {
  const auto write = [](const fs::path& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  };
  write("KARKAS.SFK", std::string("Каркас цеха"_cp) + "\r\n");
  write("rama.sfk", std::string("Рама перекрытия, второй вариант расчета с шарнирами"_cp) + "\r\n");
  write("ОПОРА.SFK", std::string("Опора"_cp) + "\r\n");
  write("BINARY.SFK", std::string("\x01\x02\x00 bytes", 9));
  write("PORTAL.PLK", std::string("Портал с шарниром в коньке"_cp) + "\r\n");
  write("ARKA.PLK", std::string("Арка"_cp) + "\r\n");
  write("NOTES.TXT", "notes\r\n");
  fs::create_directory("OLD");
}

struct Screen {
  const char* name;  // of the reference picture
  const frame::Variant* variant;
  const char* example;  // the bundled model the program starts with; none: it lists the chooser's files
  const char* keys;     // from the start to the screen
};

// The start message takes a key, and so does the key help, shown when no model is named.
// After "2", the calculation, the picture shows the results with their summary on the text area.
const Screen kScreens[] = {
    // V 0 4: the standard axonometric view 4; B fits it.
    {"sfk_results", &frame::kSpaceFrame, "frame3d.SFK", "key Enter\ntext V\ntext 0\ntext 4\ntext B\ntext 2\n"},
    {"plk_results", &frame::kPlaneFrame, "portal.PLK", "key Enter\ntext 2\n"},
    // "$": four windows, the main menu below them.
    {"sfk_results_four_windows", &frame::kSpaceFrame, "frame3d.SFK", "key Enter\ntext 2\ntext $\n"},
    {"plk_results_four_windows", &frame::kPlaneFrame, "portal.PLK", "key Enter\ntext 2\ntext $\n"},
    // The scheme menu's pipe of diameters 20 and 16 from the node nearest the cursor (Q) to a new
    // node at typed coordinates (G in sfk, K in plk): the prompt for the chain's next node.
    {"sfk_chain_prompt", &frame::kSpaceFrame, "frame3d.SFK",
     "key Enter\ntext 1\ntext 3\ntext 20\nkey Enter\ntext 16\nkey Enter\n"
     "text Q\ntext G\ntext 200\nkey Enter\ntext 400\nkey Enter\ntext 0\nkey Enter\n"},
    {"plk_chain_prompt", &frame::kPlaneFrame, "portal.PLK",
     "key Enter\ntext 1\ntext 3\ntext 20\nkey Enter\ntext 16\nkey Enter\n"
     "text Q\ntext K\ntext 300\nkey Enter\ntext 200\nkey Enter\n"},
    // After the calculation, the results menu's bars (8): H takes the bar nearest the cursor.
    {"sfk_bar_screen", &frame::kSpaceFrame, "frame3d.SFK", "key Enter\ntext 2\ntext 3\ntext 8\ntext H\n"},
    {"plk_bar_screen", &frame::kPlaneFrame, "portal.PLK", "key Enter\ntext 2\ntext 3\ntext 8\ntext H\n"},
    // The File menu's "Ввод из файла" lists the program's own model files; Right moves the cursor.
    {"sfk_chooser", &frame::kSpaceFrame, nullptr, "key Enter\nkey Enter\ntext 4\ntext 2\nkey Right\n"},
    {"plk_chooser", &frame::kPlaneFrame, nullptr, "key Enter\nkey Enter\ntext 4\ntext 2\nkey Right\n"},
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class ReferencePicture : public ::testing::TestWithParam<Screen> {
 protected:
  PictureFolder folder_{GetParam().name};
};

TEST_P(ReferencePicture, ScreenIsTheReference) {
  const Screen& s = GetParam();
  std::vector<std::string> args{"--headless", "--size", "640x480", "--keys", "screen.keys"};
  if (s.example) {
    fs::copy_file(fs::path(EXAMPLES_DIR) / s.example, s.example);
    args.push_back(s.example);
  } else {
    WriteChooserFiles();
  }
  std::ofstream("screen.keys") << s.keys << "screenshot screen.png\n";
  std::ostringstream out, err;
  // The program waits on the screen when the script has run out.
  ASSERT_EQ(programs::RunProgram(*s.variant, args, out, err), base::exit_status::kScriptRanOut) << err.str();
  const std::string difference = programs::testing::CompareWithReference(
      platform::ReadPng("screen.png"), fs::path(REFERENCE_PICTURES_DIR) / (std::string(s.name) + ".png"),
      PICTURES_OUT_DIR);
  EXPECT_EQ(difference, "");
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, ReferencePicture, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
