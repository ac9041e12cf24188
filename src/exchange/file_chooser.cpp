/*
 * Lets the user pick a file name from the current directory, or walk to another directory first.
 * Chooser alternates between two steps: List fills names_ from the directory and puts the cursor
 * on the first cell, then Keys draws and moves the cursor until a key ends the round. Tab switches
 * between files and directories, Enter on a directory makes it current, and both lead to a fresh
 * list. Cursor and scroll position count from 1 and are turned into an index into names_ only
 * where a name is needed. ChooseFile wraps this and puts the marker mode and viewport back.
 */
#include "exchange/file_chooser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "exchange/disk_names.h"
#include "ui/key_codes.h"

namespace exchange {
namespace {

constexpr int kColumns = 2;
constexpr int kShownRows = 3;
constexpr std::size_t kDescriptionLength = 34;

enum class Mode { kFiles, kDirectories };

// A whole name split at its last point: ".." gives "." and ".", a name without a point the
// extension ".".
struct SplitName {
  // For "A.B.TXT" the name is "A.B" and the extension ".TXT". The extension keeps its point, so
  // joining both gives the whole name again, except that a name without a point gains one.
  std::string name;
  std::string extension;
};

SplitName Split(const std::string& whole) {
  const std::size_t point = whole.rfind('.');
  if (point == std::string::npos) return {whole, "."};
  return {whole.substr(0, point), whole.substr(point)};
}

// While it lives, every repaint of the window draws the list again after what it drew before.
class ListOverPaint {
 public:
  ListOverPaint(display::GraphicsDevice& device, std::function<void()> list)
      : device_(device), before_(device.PaintHook()) {
    // The lambda owns copies of the former hook and of the list, so it does not depend on this
    // object's members. What the list itself refers to must live until the destructor puts the
    // former hook back.
    device_.SetPaintHook([before = before_, list = std::move(list)] {
      before();
      list();
    });
  }
  ~ListOverPaint() { device_.SetPaintHook(before_); }
  ListOverPaint(const ListOverPaint&) = delete;
  ListOverPaint& operator=(const ListOverPaint&) = delete;

 private:
  display::GraphicsDevice& device_;
  std::function<void()> before_;
};

class Chooser {
 public:
  Chooser(ui::TextScreen& screen, platform::FileListing& listing, std::string_view pattern)
      : screen_(screen), device_(screen.Device()), listing_(listing), pattern_(pattern) {}

  std::string Run() {
    for (;;) {
      // Read anew each round, since Tab changes what is listed and Enter may have changed the
      // current directory.
      List();
      switch (Keys()) {
        case ui::key::kEscape:
          return {};
        case '\t':
          mode_ = mode_ == Mode::kFiles ? Mode::kDirectories : Mode::kFiles;
          break;
        default: {  // Enter
          const std::string name = Under();
          // An empty cell ends the choice in both modes, with the same empty result as Esc.
          if (mode_ == Mode::kFiles || name.empty()) return name;
          Enter(name);
        }
      }
    }
  }

 private:
  // Rounds up, so that a last row with one name counts: 5 names in 2 columns make 3 rows.
  int Rows() const { return (static_cast<int>(names_.size()) + kColumns - 1) / kColumns; }
  std::string Under() const {
    // Names run across, then down: row 2, column 1 is index 2. With 5 names, row 3, column 2 is
    // index 5, past the end, and gives an empty name.
    const std::size_t f = static_cast<std::size_t>((row_ - 1) * kColumns + column_ - 1);
    return f < names_.size() ? names_[f] : std::string();
  }

  void List() {
    names_.clear();
    extension_.clear();
    const bool directories = mode_ == Mode::kDirectories;
    // The limit cuts the names in the order the listing gives them, before sorting, so a crowded
    // directory shows the first hundred found, not the first hundred of the alphabet.
    for (platform::DirectoryEntry entry = listing_.First(directories, pattern_);
         entry.attribute != platform::kNothingFound && static_cast<int>(names_.size()) < kMaxChooserNames;
         entry = listing_.Next()) {
      const SplitName found = Split(entry.name);
      // A hidden file has no name before its point; it is passed over, not the end of the list.
      if (found.name.empty()) continue;
      if (directories && entry.attribute != platform::kDirectoryEntry) continue;
      // The first accepted entry's extension serves for the whole list; Draw adds it to each name
      // to find the file to describe.
      if (names_.empty() && extension_.empty()) extension_ = found.extension;
      // Split turned the parent directory's ".." into the name ".", which is restored here. The
      // current directory's "." has an empty name and was already passed over.
      std::string name = found.name == "." ? std::string("..") : found.name;
      for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      // Inserting at the upper bound keeps the list sorted by bytes at every step, and equal names
      // are all kept.
      names_.insert(std::upper_bound(names_.begin(), names_.end(), name), name);
    }
    top_ = row_ = column_ = 1;
  }

  void Draw() {
    const ui::ScreenMetrics& m = screen_.Metrics();
    device_.InitGraphics();
    device_.SetBackgroundMode(screen_.Scheme().background == 0 ? 0 : 1);
    device_.ClearViewport();
    device_.SetColour(screen_.Scheme().text);
    const bool files = mode_ == Mode::kFiles;
    std::error_code error;
    // With the error code given, an unreadable current directory does not throw.
    const std::string header = text::Utf8ToCp866(std::filesystem::current_path(error).string()) +
                               std::string(files ? "   Файлов "_cp : "  Каталогов "_cp) +
                               text::FormatInt(static_cast<long>(names_.size()), 3) +
                               std::string(" Стрелки,Enter-Выбор, TAB-"_cp) +
                               std::string(files ? "каталоги"_cp : "файлы"_cp);
    screen_.DrawText(header, 90, m.rowStep, m.charHeight, m.charWidth);
    const int width = m.clientWidth / kColumns;
    for (int r = top_; r < top_ + kShownRows; ++r)
      for (int c = 1; c <= kColumns; ++c) {
        const std::size_t f = static_cast<std::size_t>((r - 1) * kColumns + c - 1);
        if (f >= names_.size()) continue;
        const int x = (c - 1) * width, y = RowY(r);
        const std::string& name = names_[f];
        screen_.DrawText(name, x + 10, y, m.charHeight, m.charWidth);
        // Opens and reads each shown file at every drawing, that is for every key and repaint; the
        // six cells on screen bound this work.
        if (files)
          screen_.DrawText(DescriptionLine(name + extension_), x + DescriptionOffset(name), y, m.charHeight,
                           m.charWidth);
      }
  }

  int RowY(int r) const {
    const ui::ScreenMetrics& m = screen_.Metrics();
    // The header takes the first line. With a rowStep of 10 the three visible rows lie at 21, 32
    // and 43.
    return 2 * m.rowStep + 1 + (r - top_) * (m.rowStep + 1);
  }
  // A name longer than the column's ten characters pushes what follows it to the right.
  int NameEnd(const std::string& name) const {
    const int cw = screen_.Metrics().charWidth;
    // Measured from the column's left edge; the added 10 is the indent at which Draw puts the
    // name. With characters 8 wide, a name of 8 ends at 80 (the minimum) and one of 12 at 106.
    return std::max(10 * cw, 10 + static_cast<int>(name.size()) * cw);
  }
  int DescriptionOffset(const std::string& name) const { return NameEnd(name) + screen_.Metrics().charWidth; }

  void Marker() {
    const ui::ScreenMetrics& m = screen_.Metrics();
    const int x = (column_ - 1) * (m.clientWidth / kColumns), y = RowY(row_);
    device_.SetColour(screen_.Scheme().text);
    screen_.DrawText("[", x, y, m.charHeight, m.charWidth);
    screen_.DrawText("]", x + NameEnd(Under()), y, m.charHeight, m.charWidth);
  }

  // Moves the cursor until Tab, Enter or Esc, which it returns. The list is drawn anew for
  // every key, and over every repaint of the window (a resize) while it waits, so that the
  // picture repainted under it does not hide the list the keys still move in.
  std::uint8_t Keys() {
    screen_.SetMarkers(ui::MarkerMode::kShown);
    // Lives until Keys returns, so the list is drawn over repaints only while a key is awaited.
    const ListOverPaint overPaint(device_, [this] {
      Draw();
      Marker();
    });
    for (;;) {
      Draw();
      Marker();
      const std::uint8_t key = device_.ReadKey();
      if (key == '\t' || key == ui::key::kEnter || key == ui::key::kEscape) return key;
      if (key != ui::key::kExtended) continue;
      // An arrow arrives as two codes, kExtended and then its own, and the second must be read
      // here or it would pass for a key of its own.
      const std::uint8_t code = device_.ReadRawKey();
      if (code == ui::key::kLeft && column_ > 1) --column_;
      if (code == ui::key::kRight && column_ < kColumns) ++column_;
      if (code == ui::key::kUp && row_ > 1) {
        // The row stays within top_ to top_ + 2, so the list scrolls only at its edge. With 4
        // rows, Down from row 3 under top 1 gives row 4 under top 2.
        if (row_ == top_) --top_;
        --row_;
      }
      if (code == ui::key::kDown && row_ < Rows()) {
        if (row_ == top_ + kShownRows - 1) ++top_;
        ++row_;
      }
    }
  }

  // Changes the current directory of the whole process, which stays changed even when the user
  // then leaves with Esc.
  void Enter(const std::string& name) {
    std::error_code error;
    std::filesystem::path target = text::Cp866ToUtf8(name);
    if (name == "..") target = "..";
    else if (const auto found = ExistingFile(name)) target = *found;
    // A directory that cannot be entered leaves the list as it is.
    std::filesystem::current_path(target, error);
  }

  ui::TextScreen& screen_;
  display::GraphicsDevice& device_;
  platform::FileListing& listing_;
  std::string pattern_;
  Mode mode_ = Mode::kFiles;
  std::vector<std::string> names_;
  std::string extension_;
  int top_ = 1, row_ = 1, column_ = 1;
};

}  // namespace

std::string DescriptionLine(std::string_view fileCp866) {
  const auto file = ExistingFile(fileCp866);
  std::error_code error;
  // Directories and other special entries get a blank description instead of being opened.
  if (!file || !std::filesystem::is_regular_file(*file, error)) return {};
  std::ifstream in(*file, std::ios::binary);
  std::string line(kDescriptionLength, '\0');
  in.read(line.data(), static_cast<std::streamsize>(line.size()));
  // A file shorter than 34 bytes fills only part of the buffer; without this the zeros behind its
  // text would count as control codes and blank the line.
  line.resize(static_cast<std::size_t>(in.gcount()));
  line = line.substr(0, line.find_first_of("\r\n"));
  // The cast keeps bytes from 128 up, such as Cyrillic letters, from counting as negative and so
  // as control codes.
  const bool text = std::none_of(line.begin(), line.end(), [](char c) {
    return static_cast<unsigned char>(c) < 32 && c != '\t';
  });
  return text ? line : std::string();
}

std::string ChooseFile(ui::TextScreen& screen, platform::FileListing& listing, std::string_view pattern) {
  // Taken before Run, because Keys switches the markers on and leaves them so.
  const ui::MarkerMode markers = screen.Markers();
  std::string name = Chooser(screen, listing, pattern).Run();
  screen.SetMarkers(markers);
  screen.SelectDrawingInterior();
  return name;
}

}  // namespace exchange
