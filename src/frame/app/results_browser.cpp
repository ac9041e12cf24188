#include "frame/app/results_browser.h"

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

using text::FormatInt;
using text::FormatReal;

// The diagram items carry whether the diagram is drawn, after the scale items' label column.
std::string Switched(std::string_view label, std::int16_t diagramSwitch) {
  std::string item(label);
  item.resize(17, ' ');
  return item + std::string(diagramSwitch > 0 ? "вкл"_cp : "выкл"_cp);
}

}  // namespace

ResultsBrowser::ResultsBrowser(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen,
                               ui::Prompts& prompts, NodeBarPicker& picker, const SchemePainter& painter)
    : model_(model), settings_(settings), screen_(screen), prompts_(prompts), picker_(picker), painter_(painter) {}

void ResultsBrowser::SetMenu() {
  screen_.SetMenuItem(0, "Результаты"_cp);
  const DisplaySettings& s = settings_;
  if (PlaneForces()) {
    screen_.SetMenuItem(1, Switched("Эпюра N"_cp, s.nDiagram));
    screen_.SetMenuItem(2, Switched("Эпюра Q"_cp, s.qDiagram));
    screen_.SetMenuItem(3, Switched("Эпюра M"_cp, s.mDiagram));
    screen_.SetMenuItemValue(4, "Масштаб перемещ."_cp, s.displacementScale, 8, 3);
    screen_.SetMenuItemValue(5, "Масштаб сил"_cp, s.forceScale, 8, 4);
    screen_.SetMenuItemValue(6, "Масштаб моментов"_cp, s.momentScale, 8, 5);
    screen_.SetMenuItemValue(7, "Узлов"_cp, model_.nn, 3, 0);
    screen_.SetMenuItemValue(8, "Элементов"_cp, model_.nb, 3, 0);
    screen_.SetMenuItemValue(9, "Опор"_cp, model_.ns, 3, 0);
    return;
  }
  screen_.SetMenuItem(1, Switched("Эпюры N,Q"_cp, s.nDiagram));
  screen_.SetMenuItem(2, Switched("Эпюра Mk"_cp, s.mkDiagram));
  screen_.SetMenuItem(3, Switched("Эпюра M"_cp, s.mDiagram));
  screen_.SetMenuItem(4, std::string("Масштаб перемещ. "_cp) + FormatReal(s.displacementScale, 8, 3));
  screen_.SetMenuItem(5, std::string("Масштаб сил      "_cp) + FormatReal(s.forceScale, 8, 4));
  screen_.SetMenuItem(6, std::string("Масштаб моментов "_cp) + FormatReal(s.momentScale, 8, 5));
  screen_.SetMenuItem(7, std::string("Узлов     "_cp) + FormatInt(model_.nn, 3));
  screen_.SetMenuItem(8, std::string("Элементов "_cp) + FormatInt(model_.nb, 3));
  screen_.SetMenuItem(9, std::string("Опор      "_cp) + FormatInt(model_.ns, 3));
}

void ResultsBrowser::PromptScale(std::string_view title, float shown, const std::function<void(float)>& type) {
  if (prompts_.PromptNumber(title, shown) == ui::PromptStatus::kEntered) type(shown);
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
        PromptScale("Масштаб перемещений"_cp, settings_.displacementScale,
                    [this](float v) { settings_.TypeDisplacementScale(v); });
        redraw();
        break;
      case '5':
        PromptScale("Масштаб сил"_cp, settings_.forceScale, [this](float v) { settings_.TypeForceScale(v); });
        redraw();
        break;
      case '6':
        PromptScale("Масштаб моментов"_cp, settings_.momentScale,
                    [this](float v) { settings_.TypeMomentScale(v); });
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
