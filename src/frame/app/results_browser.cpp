#include "frame/app/results_browser.h"

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

using text::FormatInt;
using text::FormatReal;

}  // namespace

ResultsBrowser::ResultsBrowser(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen,
                               ui::Prompts& prompts, NodeBarPicker& picker, const SchemePainter& painter)
    : model_(model), settings_(settings), screen_(screen), prompts_(prompts), picker_(picker), painter_(painter) {}

void ResultsBrowser::SetMenu() {
  screen_.SetMenuItem(0, "Результаты"_cp);
  const DisplaySettings& s = settings_;
  if (PlaneForces()) {
    screen_.SetMenuItem(1, "Эпюра N"_cp);
    screen_.SetMenuItem(2, "Эпюра Q"_cp);
    screen_.SetMenuItem(3, "Эпюра M"_cp);
    screen_.SetMenuItemValue(4, "Масштаб перемещ."_cp, s.displacementScale, 8, 3);
    screen_.SetMenuItemValue(5, "Масштаб сил"_cp, s.forceScale, 8, 4);
    screen_.SetMenuItemValue(6, "Масштаб моментов"_cp, s.momentScale, 8, 5);
    screen_.SetMenuItemValue(7, "Узлов"_cp, model_.nn, 3, 0);
    screen_.SetMenuItemValue(8, "Элементов"_cp, model_.nb, 3, 0);
    screen_.SetMenuItemValue(9, "Опор"_cp, model_.ns, 3, 0);
    return;
  }
  screen_.SetMenuItem(1, "Эпюры N,Q"_cp);
  screen_.SetMenuItem(2, "Эпюра Mk"_cp);
  screen_.SetMenuItem(3, "Эпюра M"_cp);
  screen_.SetMenuItem(4, std::string("Масштаб перемещ. "_cp) + FormatReal(s.displacementScale, 8, 3));
  screen_.SetMenuItem(5, std::string("Масштаб сил      "_cp) + FormatReal(s.forceScale, 8, 4));
  screen_.SetMenuItem(6, std::string("Масштаб моментов "_cp) + FormatReal(s.momentScale, 8, 5));
  screen_.SetMenuItem(7, std::string("Узлов     "_cp) + FormatInt(model_.nn, 3));
  screen_.SetMenuItem(8, std::string("Элементов "_cp) + FormatInt(model_.nb, 3));
  screen_.SetMenuItem(9, std::string("Опор      "_cp) + FormatInt(model_.ns, 3));
}

std::uint8_t ResultsBrowser::Run() {
  for (;;) {
    SetMenu();
    const std::uint8_t key = screen_.RunMenu(9);
    std::optional<std::uint8_t> out;
    switch (key) {
      case '1':
        DisplaySettings::Toggle(settings_.nDiagram);
        if (!PlaneForces()) DisplaySettings::Toggle(settings_.qDiagram);
        redraw();
        break;
      case '2':
        DisplaySettings::Toggle(PlaneForces() ? settings_.qDiagram : settings_.mkDiagram);
        redraw();
        break;
      case '3':
        DisplaySettings::Toggle(settings_.mDiagram);
        redraw();
        break;
      case '4':
        prompts_.PromptNumber("Масштаб перемещений"_cp, settings_.displacementScale);
        redraw();
        break;
      case '5':
        prompts_.PromptNumber("Масштаб сил"_cp, settings_.forceScale);
        redraw();
        break;
      case '6':
        prompts_.PromptNumber("Масштаб моментов"_cp, settings_.momentScale);
        redraw();
        break;
      case '7': out = NodeLoop(); break;
      case '8': out = BarLoop(); break;
      case '9': Supports(); break;
      default: return key;
    }
    if (out) return *out;
  }
}

void ResultsBrowser::Flash(const std::function<void(int)>& draw, int item) {
  display::GraphicsDevice& device = screen_.Device();
  screen_.SelectDrawingInterior();
  device.SetXorMode(true);
  device.SetColour(15);
  draw(item);
  device.Delay(200);
  device.SetColour(15);
  draw(item);
  device.SetXorMode(false);
}

std::optional<std::uint8_t> ResultsBrowser::NodeLoop() {
  for (;;) {
    screen_.ShowMessage(0, std::string("Узлов "_cp) + FormatInt(model_.nn, 3) +
                               std::string(model_.variant().pickNode));
    const NodeOrBar pick = picker_.Pick();
    if (pick.kind == NodeOrBar::Kind::kNothing) return std::nullopt;
    if (pick.IsNode() && NodeScreen(pick.number) == ui::key::kCtrlZ) return ui::key::kCtrlZ;
  }
}

std::optional<std::uint8_t> ResultsBrowser::BarLoop() {
  for (;;) {
    screen_.ShowMessage(0, std::string("Элементов "_cp) + FormatInt(model_.nb, 3) +
                               std::string(model_.variant().pickBar));
    const NodeOrBar pick = picker_.Pick();
    if (pick.kind == NodeOrBar::Kind::kNothing) return std::nullopt;
    if (pick.IsBar() && BarScreen(pick.number) == ui::key::kCtrlZ) return ui::key::kCtrlZ;
  }
}

}  // namespace frame
