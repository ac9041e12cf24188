// The output sub-menu of the File menu: the printer, the pen-plot file, the coordinate file.

#include <sstream>

#include "base/code_page.h"
#include "base/message_host.h"
#include "exchange/disk_names.h"
#include "exchange/file_menu.h"
#include "platform/replace_file.h"

namespace exchange {

void FileMenu::OutputMenu() {
  for (;;) {
    screen_.SetMenuItem(0, "Графопостроитель"_cp);
    screen_.SetMenuItem(1, "Вывод на принтер"_cp);
    screen_.SetMenuItem(2, "Вывод в файл .UGF"_cp);
    screen_.SetMenuItem(3, "Вывод в файл .GEO"_cp);
    switch (screen_.RunMenu(3)) {
      case '1':
        printerOutput();
        redraw_();
        break;
      case '2': OutputItem("Вывод в файл .UGF:"_cp, ".UGF", ugfOutput); break;
      case '3': OutputItem("Вывод координат X,Y,Z в файл (.GEO) :"_cp, ".GEO", geoOutput); break;
      default: return;
    }
  }
}

void FileMenu::OutputItem(std::string_view prompt, std::string_view extension, const Output& output) {
  screen_.SetKeyboard(ui::KeyboardMode::kLatin);
  std::string name;
  if (!prompts_.PromptTextOrCancel(prompt, name)) return;
  name = WithoutControlCodes(name);
  if (name.empty()) return;
  const std::string fullName = name + std::string(extension);
  if (ExistingFile(fullName) && !MayReplace(fullName, "Файл "_cp, "Выводить в старый файл? (Y/N)"_cp)) return;
  // Written whole or not at all, so a failed output never leaves half a file behind.
  std::ostringstream text;
  if (!output(text, name)) return;
  std::string message;
  if (!platform::ReplaceFile(FileToWrite(name, extension), text.str(), message)) {
    base::Alert(screen_, text::Cp866View(std::string("Файл "_cp) + fullName + std::string(" не записан: "_cp) +
                                         text::Utf8ToCp866(message)));
    return;
  }
  base::Alert(screen_, "Вывод завершен"_cp);
  redraw_();
}

}  // namespace exchange
