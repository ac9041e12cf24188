#pragma once
// The File menu: the one place where models and drawings enter and leave the program. The
// programs plug their operations in through the hooks, so the menu knows nothing of frames.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "base/file_error.h"
#include "platform/file_listing.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace exchange {

inline constexpr std::uint8_t kEndProgram = '~';

class FileMenu {
 public:
  // title: the model's title, the default of the title prompt, which a read replaces.
  // extension: the model files', such as ".SFK". redraw: the whole picture. listing: the
  // directories the chooser shows.
  FileMenu(ui::TextScreen& screen, platform::FileListing& listing, ui::Prompts& prompts, std::string& title,
           std::string extension, std::function<void()> redraw);

  // Writes the model with the title to the file, whole or not at all; false with a message
  // (code page 866) that says why.
  using WriteModel = std::function<bool(const std::filesystem::path& file, const std::string& title,
                                        std::string& message)>;
  // Replaces the model with the file's and the title with its title, only once the whole file
  // was read; false with the error that says where and what was wrong (none when there is
  // nothing to tell).
  using ReadModel = std::function<bool(const std::filesystem::path& file, std::string& title,
                                       base::FileError& error)>;
  // Reads a drawing from the open file; name: as chosen, without the extension.
  using Import = std::function<void(std::istream& file, const std::string& name)>;
  // Writes the picture into the open file; false when nothing was written (the file is then
  // not kept).
  using Output = std::function<bool(std::ostream& file, const std::string& name)>;

  WriteModel writeModel;
  ReadModel readModel;
  Import sgaImport, sgbImport, dxfImport, ugfImport, geoImport;
  std::function<void()> printerOutput;
  Output ugfOutput, geoOutput;
  // Whether the model has changes since it was last read or written; the exit question then
  // says so. Starts as never.
  std::function<bool()> unsaved;

  // Shows "Реализовано в другой версии программы" for half a second: every hook starts so.
  void NotAvailable();

  // The menu, straight to the exit question when key is Ctrl-Z. Returns "~" when the program
  // is to end, otherwise the key that left the menu.
  std::uint8_t Run(std::uint8_t key);

  // The name last typed or chosen, without the extension (code page 866): the default of the
  // save prompt. A model read elsewhere (named on the command line) sets it.
  const std::string& FileName() const { return fileName_; }
  // "Вывод в файл" with its questions (name, overwrite, title); true when the model was written.
  bool WriteItem();
  void SetFileName(std::string name) { fileName_ = std::move(name); }

 private:
  void ReadItem();
  // Item 3 and Ctrl-Z; true when the program is to end.
  bool ExitItem();
  void OtherFileItem();
  void ImportItem(std::string_view extension, const Import& import);
  void SgbOrDxfItem();
  void OutputMenu();
  void OutputItem(std::string_view prompt, std::string_view extension, const Output& output);

  // "Y" or "y" to the question whether to write over the file.
  bool MayReplace(const std::string& fullName, text::Cp866View row0Before, text::Cp866View row1);
  // The chooser for files of the extension; the picture is redrawn after it.
  std::string Choose(std::string_view extension);
  std::uint8_t ReadKey() { return screen_.Device().ReadKey(); }

  ui::TextScreen& screen_;
  platform::FileListing& listing_;
  ui::Prompts& prompts_;
  std::string& title_;
  std::string extension_;
  std::function<void()> redraw_;
  std::string fileName_;
};

}  // namespace exchange
