/*
 * Shows the opening screens of a run and loads a model given as a parameter. Both screens wait in
 * ReadKey; ShowStartMessage hands its key on, ShowKeyHelp drops it. LoadCommandLineModel gets the
 * file name from ModelFileOf, finds it on disk in any case and passes the path found to
 * LoadModelFile. The name is kept in two forms on the way: the path found is used for reading, the
 * name as typed for messages and for the result.
 */
#include "frame/app/start_up.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/code_page.h"
#include "base/file_error_report.h"
#include "base/fixed_width.h"
#include "base/message_host.h"
#include "frame/model/model_file.h"
#include "platform/file_lookup.h"
#include "ui/stroke_font/stroke_font.h"

namespace frame {
namespace {

// One entry is one line of the help screen, in this order. The 22 entries at the smallest step of
// 17 put the last line at 30 + 17 * 22 = 404, so further entries need room below that.
constexpr std::string_view kKeyHelp[] = {
    "           Выход из пpогpаммы: Нажать Ctrl-Z, а затем - цифpу 0."_cp,
    "           1,2,...9 - выбоp пунктов меню."_cp,
    " ], Enter, пpавая кнопка мыши - завеpшение (завеpшение опеpации или выбоpа, "_cp,
    "           подтвеpждение вводимого значения числа или выход в пpедыдущее меню)."_cp,
    " [, Esc -  отказ (отказ от опеpации, отказ от выбpанного объекта, отказ от "_cp,
    "           ввода числа или выход в пpедыдущее меню)."_cp,
    " Стpелки, Ctrl-стрелки - смещение и поворот изобpажения,     R - пеpеpисовать,"_cp,
    " PgUp - увеличение масштаба,            PgDn - уменьшение масштаба,"_cp,
    " Ctrl-V - запомнить текущий масштаб,    V - веpнуться к запомненному масштабу,"_cp,
    " B - максимизация изобpажения (наpисовать в максимально возможном масштабе, "_cp,
    "     в котоpом изобpажение полностью помещается на экpане)."_cp,
    " Z - выбоp куpсоpом окна (пpямоугольной области),пpоpисовка его во весь экpан,"_cp,
    " Shift-2 - вывод в два окна, TAB-переход из окна в окно, X-задание шага сетки."_cp,
    "                               Выбоp куpсоpом"_cp,
    "           Стpелки - смещение куpсоpа,   X - задание шага курсора,"_cp,
    "          \"+\", \"-\" - изменение шага куpсоpа на одно нажатие стpелки, "_cp,
    " Пpобел, левая кнопка мыши - центp куpсоpа, E - ближайший к куpсоpу узел сетки,"_cp,
    "       K - ввести кооpдинаты,  D - задать смещение от пpедыдущей точки,"_cp,
    " P - выбpать точку,  L - пpямую,  A - дугу окpужности,  M - многозвенную линию,"_cp,
    " C - ближайший объект любого типа  (ближний к куpсоpу конец),"_cp,
    " T - текст, U - узел многозвенной линии."_cp,
    "           ; - убрать окраску кнопок."_cp,
};

// Only the Latin letters a to z are raised, and the variant's side is compared as it stands. The
// variant's extension must therefore be in capitals and begin with the dot, as path::extension
// returns it.
bool IsOwnExtension(const std::string& extension, const Variant& v) {
  std::string upper = extension;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper == v.extension;
}

// The file a parameter names, directory included: a name given with the program's extension
// in either case is taken as it is, one without gets it.
std::optional<std::filesystem::path> ModelFileOf(const std::string& parameter, const Variant& v) {
  std::filesystem::path file = parameter;
  const std::string extension = file.extension().string();
  if (IsOwnExtension(extension, v)) return file;
  // A lone dot is what a name such as "FRAME." yields, and it counts as no extension. If the
  // program's extension is .SFK, "FRAME" and "FRAME." both become "FRAME.SFK", "frame.sfk" was
  // already accepted above, and "frame.txt" gives nothing.
  if (!extension.empty() && extension != ".") return std::nullopt;
  return file.replace_extension(std::string(v.extension));
}

}  // namespace

std::uint8_t ShowStartMessage(ui::TextScreen& screen, const Variant& variant, int nodeCapacity) {
  screen.ShowMessage(0, text::Cp866View(variant.programTitle));
  screen.ShowMessage(1, text::Cp866View(std::string("Число узлов до "_cp) + text::FormatInt(nodeCapacity, 3)));
  return screen.Device().ReadKey();
}

void ShowKeyHelp(ui::TextScreen& screen) {
  display::GraphicsDevice& device = screen.Device();
  const int width = device.ClientWidth();
  // Centres a block 630 wide: a width of 800 gives 85. Margins under 2, negative ones in a narrow
  // window included, become 0, so the text never starts left of the area.
  const int left = (width - 630) / 2 < 2 ? 0 : (width - 630) / 2;
  // The empty screen of start-up, border and status box included.
  screen.ResetScreen(1);
  device.SetColour(15);
  const int height = screen.Metrics().charHeight;
  // Taller letters get lines far enough apart that one line's descent stays clear of the
  // next line's capitals.
  const int ink = (height * (ui::kInkTop - ui::kInkBottom) + ui::kFontUnits - 1) / ui::kFontUnits;
  // Two units are left between lines, with 17 as the least step: an ink height of 14 gives 17, one
  // of 20 gives 22.
  const int step = std::max(17, ink + 2);
  screen.DrawTextAlong(std::string(15, ' ') + std::string("Т а л ь в и н а"_cp) + std::string(16, ' '), left, 25,
                       left + 630, 25, left, 25 - height, 0);
  int line = 1;
  // The count starts at 1, which keeps the first line a full step below 30 and clear of the title.
  for (std::string_view text : kKeyHelp) screen.DrawText(text, left, 30 + step * line++, height, 8);
  device.ReadKey();
}

std::optional<std::string> LoadCommandLineModel(const std::vector<std::string>& parameters, FrameModel& model,
                                                ui::TextScreen& screen) {
  if (parameters.empty()) return std::nullopt;
  // Only the first parameter is looked at; further ones are ignored.
  const std::optional<std::filesystem::path> file = ModelFileOf(parameters.front(), model.variant());
  if (!file) return std::nullopt;
  const std::optional<std::filesystem::path> found = platform::FindIgnoringCase(*file);
  if (!found) {
    base::Alert(screen, text::Cp866View(std::string("Файл "_cp) + text::Utf8ToCp866(file->string()) +
                                        std::string(" не найден"_cp)));
    return std::nullopt;
  }
  base::FileError error;
  // The extension is taken off a copy of the typed name, because replace_extension changes the
  // path it is called on. "Models/FRAME.sfk" comes back as "Models/FRAME", whatever the case on
  // disk.
  if (LoadModelFile(*found, model, error)) return text::Utf8ToCp866(std::filesystem::path(*file).replace_extension().string());
  base::ReportFileError(screen, error);
  return std::nullopt;
}

}  // namespace frame
