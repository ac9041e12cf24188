/*
 * Runs the File menu and asks the questions that come before a model or drawing is written or
 * read. The menu settles names, overwriting and titles, then hands the work to hooks that the
 * program sets; until then each output or input hook only shows a notice. Run dispatches one key
 * per round and returns to the menu after each item, except when the program is to end or another
 * key leaves the menu. The last model name typed or chosen is kept in fileName_ and offered at the
 * next save.
 */
#include "exchange/file_menu.h"

#include <fstream>

#include "base/code_page.h"
#include "base/file_error_report.h"
#include "base/message_host.h"
#include "exchange/disk_names.h"
#include "exchange/file_chooser.h"
#include "ui/key_codes.h"

namespace exchange {
namespace {

constexpr int kNotAvailablePauseMs = 500;

}  // namespace

FileMenu::FileMenu(ui::TextScreen& screen, platform::FileListing& listing, ui::Prompts& prompts, std::string& title,
                   std::string extension, std::function<void()> redraw)
    : screen_(screen),
      listing_(listing),
      prompts_(prompts),
      title_(title),
      extension_(std::move(extension)),
      redraw_(std::move(redraw)) {
  // The default hooks hold this object's address, so the menu must stay where it was built while
  // they are in use. The cleared message tells WriteItem that nothing is left to report.
  writeModel = [this](const std::filesystem::path&, const std::string&, std::string& message) {
    NotAvailable();
    message.clear();
    return false;
  };
  readModel = [this](const std::filesystem::path&, std::string&, base::FileError&) {
    NotAvailable();
    return false;
  };
  const Import import = [this](std::istream&, const std::string&) { NotAvailable(); };
  sgaImport = sgbImport = dxfImport = ugfImport = geoImport = import;
  printerOutput = [this] { NotAvailable(); };
  unsaved = [] { return false; };
  ugfOutput = geoOutput = [this](std::ostream&, const std::string&) {
    NotAvailable();
    return false;
  };
}

void FileMenu::NotAvailable() {
  screen_.ShowMessage(0, "Реализовано в другой версии программы"_cp);
  screen_.Device().Delay(kNotAvailablePauseMs);
}

std::uint8_t FileMenu::Run(std::uint8_t key) {
  for (;;) {
    // Ctrl-Z goes straight to the exit question. Any other key passed in is dropped, since the
    // menu's own answer replaces it.
    if (key != ui::key::kCtrlZ) {
      screen_.SetMenuItem(0, "Ввод/вывод схемы"_cp);
      screen_.SetMenuItem(1, "Вывод в файл"_cp);
      screen_.SetMenuItem(2, "Ввод из файла"_cp);
      screen_.SetMenuItem(3, "Выход"_cp);
      screen_.SetMenuItem(4, "Другой файл"_cp);
      screen_.SetMenuItem(5, "Графопостроитель"_cp);
      screen_.SetMenuItem(6, "Ввод из файла SGA"_cp);
      screen_.SetMenuItem(7, "Ввод из файла SGB, DXF"_cp);
      screen_.SetMenuItem(8, "Ввод из файла UGF"_cp);
      screen_.SetMenuItem(9, "Ввод из файла GEO"_cp);
      key = screen_.RunMenu(9);
    }
    switch (key) {
      case '1': WriteItem(); break;
      case '2': ReadItem(); break;
      case ui::key::kCtrlZ:
      case '3':
        if (ExitItem()) return kEndProgram;
        break;
      case '4': OtherFileItem(); break;
      case '5': OutputMenu(); break;
      case '6': ImportItem(".SGA", sgaImport); break;
      case '7': SgbOrDxfItem(); break;
      case '8': ImportItem(".UGF", ugfImport); break;
      case '9': ImportItem(".GEO", geoImport); break;
      default: return key;
    }
    // Forgets the handled key. A Ctrl-Z left standing would ask the exit question again at once
    // instead of showing the menu.
    key = 0;
  }
}

bool FileMenu::MayReplace(const std::string& fullName, text::Cp866View row0Before, text::Cp866View row1) {
  screen_.ShowMessage(0, text::Cp866View(std::string(row0Before) + fullName + std::string(" уже есть."_cp)));
  return screen_.AskYes(row1, 1);
}

bool FileMenu::WriteItem() {
  screen_.SetKeyboard(ui::KeyboardMode::kLatin);
  if (!prompts_.PromptTextOrCancel("Вывод в файл : "_cp, fileName_)) return false;
  // The cleaned name is stored at once, so it is the next default even when the overwrite question
  // or the writing then fails.
  fileName_ = WithoutControlCodes(fileName_);
  if (fileName_.empty()) {
    base::Alert(screen_, "Имя файла не задано: схема не записана"_cp);
    return false;
  }
  const std::string fullName = fileName_ + extension_;
  // Asked before the title, so a refusal costs the user no further typing.
  if (ExistingFile(fullName) && !MayReplace(fullName, " Файл "_cp, " Выводить в старый файл (Y/N) ?"_cp))
    return false;
  // A copy is edited: the new title goes to the hook, and title_ itself is not changed here.
  std::string title = title_;
  // Titles are typed in Cyrillic and file names in Latin, so the keyboard is switched for this one
  // prompt and back.
  screen_.SetKeyboard(ui::KeyboardMode::kCyrillic);
  prompts_.PromptText("Заголовок файла : "_cp, title);
  screen_.SetKeyboard(ui::KeyboardMode::kLatin);
  std::string message;
  if (writeModel(FileToWrite(fileName_, extension_), WithoutControlCodes(title), message)) return true;
  // An empty message means that the hook has already told the user, or has nothing to tell.
  if (!message.empty()) base::Alert(screen_, text::Cp866View(message));
  return false;
}

std::string FileMenu::Choose(std::string_view extension) {
  const std::string name = ChooseFile(screen_, listing_, "*" + std::string(extension));
  // The chooser draws over the full screen, so the picture is restored even after Esc.
  redraw_();
  return name;
}

void FileMenu::ReadItem() {
  const std::string name = Choose(extension_);
  if (name.empty()) return;
  // Set before the file is looked up, so the chosen name becomes the save default whether or not
  // the read succeeds.
  fileName_ = name;
  const auto file = ExistingFile(name + extension_);
  if (!file) {
    base::Alert(screen_, text::Cp866View(std::string("Файл "_cp) + name + extension_ + std::string(" не найден"_cp)));
    return;
  }
  base::FileError error;
  if (!readModel(*file, title_, error)) {
    if (!error.expected().empty()) base::ReportFileError(screen_, error);
    return;
  }
  // Choose has already redrawn the picture, but with the former model; this shows the one just
  // read.
  redraw_();
}

bool FileMenu::ExitItem() {
  screen_.ShowMessage(0, "1 - Записать схему в файл, 0 - Выход без записи"_cp);
  if (unsaved()) screen_.ShowMessage(1, "Схема изменена и не записана"_cp);
  const std::uint8_t key = ReadKey();
  if (key == '0') return true;
  // Saving leads back to the menu whether or not it succeeded; only 0 ends the program. Other keys
  // count as a change of mind.
  if (key == '1') WriteItem();
  return false;
}

void FileMenu::OtherFileItem() {
  // A model that was to be kept and was not written stays: no other file replaces it.
  if (screen_.AskYes("Записать схему в файл? (Y/N)"_cp) && !WriteItem()) return;
  ReadItem();
}

// Unlike ReadItem, this leaves fileName_ alone, so importing a drawing does not change the name
// offered for saving the model.
void FileMenu::ImportItem(std::string_view extension, const Import& import) {
  const std::string name = Choose(extension);
  if (name.empty()) return;
  const std::string fullName = name + std::string(extension);
  const auto file = ExistingFile(fullName);
  std::ifstream in;
  if (file) in.open(*file, std::ios::binary);
  // One test covers both a file that was not found, for which the stream was never opened, and one
  // that would not open.
  if (!in.is_open()) {
    base::Alert(screen_, text::Cp866View(std::string("Файл "_cp) + fullName + std::string(" не открывается"_cp)));
    return;
  }
  import(in, name);
}

void FileMenu::SgbOrDxfItem() {
  screen_.ShowMessage(0, "1 - Ввод файла .SGB, 0 - .DXF"_cp);
  // A key other than 1 or 0 goes back to the menu without reading anything.
  const std::uint8_t key = ReadKey();
  if (key == '1') ImportItem(".SGB", sgbImport);
  if (key == '0') ImportItem(".DXF", dxfImport);
}

}  // namespace exchange
