/*
 * Runs the menu of a calculated frame: it switches diagrams, takes typed scales and opens the
 * screens of picked nodes, bars and supports. Each turn of Run rebuilds the menu from the model
 * and the settings, so a change made by one item shows in the labels at once. The drawing is not
 * touched directly. The items change DisplaySettings, shared with the scheme drawing, and then
 * call the redraw hook. What differs between plane and space frames, the item texts and the
 * meaning of items 1 and 2, is reached through the AppVariant. NodeLoop and BarLoop can end the
 * whole menu by handing a key up to Run.
 */
#include "frame/app/results_browser.h"

#include "frame/app/app_variant.h"

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

using text::FormatInt;
using text::FormatReal;

// The diagram items carry whether the diagram is drawn, after the scale items' label column.
std::string Switched(std::string_view label, std::int16_t diagramSwitch) {
  // The label is padded to 17 characters so that the on/off words stand in one column. A longer
  // label would be cut at that width.
  std::string item(label);
  item.resize(17, ' ');
  return item + std::string(diagramSwitch > 0 ? "вкл"_cp : "выкл"_cp);
}

// A fitted scale may be large (20000 for a stiff frame): it gives up decimals rather than grow
// past its field and run into the menu's next column.
int DecimalsWithin(float value, int width, int decimals) {
  while (decimals > 0 && static_cast<int>(FormatReal(value, 0, decimals).size()) > width) --decimals;
  // With a width of 8 and 4 decimals, 20000 is tried as 20000.0000 (10 characters), then 20000.000
  // (9), and fits as 20000.00, so 2 is returned. A number too wide even without decimals still
  // returns 0 and is not shortened further.
  return decimals;
}

constexpr int kScaleWidth = 8;

std::string ScaleText(float value, int decimals) {
  return FormatReal(value, kScaleWidth, DecimalsWithin(value, kScaleWidth, decimals));
}

}  // namespace

// Item 1 stands for two diagrams, and its on/off word is read from the N switch alone. It is right
// for Q too as long as SwitchSpaceDiagrams flips both from equal states.
void SpaceResultsItems(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& s) {
  screen.SetMenuItem(1, Switched("Эпюры N,Q"_cp, s.nDiagram));
  screen.SetMenuItem(2, Switched("Эпюра Mk"_cp, s.mkDiagram));
  screen.SetMenuItem(3, Switched("Эпюра M"_cp, s.mDiagram));
  screen.SetMenuItem(4, std::string("Масштаб перемещ. "_cp) + ScaleText(s.displacementScale, 3));
  screen.SetMenuItem(5, std::string("Масштаб сил      "_cp) + ScaleText(s.forceScale, 4));
  screen.SetMenuItem(6, std::string("Масштаб моментов "_cp) + ScaleText(s.momentScale, 5));
  screen.SetMenuItem(7, std::string("Узлов     "_cp) + FormatInt(model.nn, 3));
  screen.SetMenuItem(8, std::string("Элементов "_cp) + FormatInt(model.nb, 3));
  screen.SetMenuItem(9, std::string("Опор      "_cp) + FormatInt(model.ns, 3));
}

void PlaneResultsItems(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& s) {
  screen.SetMenuItem(1, Switched("Эпюра N"_cp, s.nDiagram));
  screen.SetMenuItem(2, Switched("Эпюра Q"_cp, s.qDiagram));
  screen.SetMenuItem(3, Switched("Эпюра M"_cp, s.mDiagram));
  const auto scale = [&screen](int item, std::string_view label, float value, int decimals) {
    // The decimals are settled before the call, because the field width is fixed and a large scale
    // must lose digits to stay within it.
    screen.SetMenuItemValue(item, label, value, kScaleWidth, DecimalsWithin(value, kScaleWidth, decimals));
  };
  scale(4, "Масштаб перемещ."_cp, s.displacementScale, 3);
  scale(5, "Масштаб сил"_cp, s.forceScale, 4);
  scale(6, "Масштаб моментов"_cp, s.momentScale, 5);
  screen.SetMenuItemValue(7, "Узлов"_cp, model.nn, 3, 0);
  screen.SetMenuItemValue(8, "Элементов"_cp, model.nb, 3, 0);
  screen.SetMenuItemValue(9, "Опор"_cp, model.ns, 3, 0);
}

// N and Q are flipped separately, not set to a common state, so they stay together only if they
// were equal before. Any item other than 1 is taken as the torsion diagram; Run passes only 1 and
// 2.
void SwitchSpaceDiagrams(DisplaySettings& settings, int item) {
  if (item == 1) {
    DisplaySettings::Toggle(settings.nDiagram);
    DisplaySettings::Toggle(settings.qDiagram);
  } else {
    DisplaySettings::Toggle(settings.mkDiagram);
  }
}

void SwitchPlaneDiagrams(DisplaySettings& settings, int item) {
  DisplaySettings::Toggle(item == 1 ? settings.nDiagram : settings.qDiagram);
}

// The variant's functions are looked up once here, so the browser keeps those of the variant the
// model had at construction.
ResultsBrowser::ResultsBrowser(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen,
                               ui::Prompts& prompts, NodeBarPicker& picker, const SchemePainter& painter)
    : model_(model),
      app_(AppVariantOf(model.variant())),
      settings_(settings),
      screen_(screen),
      prompts_(prompts),
      picker_(picker),
      painter_(painter) {}

void ResultsBrowser::SetMenu() {
  // Row 0 names the set shown wherever more than one can be.
  const bool named = model_.nlc > 1 || !ShowsModelCase(model_, settings_.shown);
  screen_.SetMenuItem(0, std::string("Результаты"_cp) + (named ? ": " + ShownTitle(model_, settings_.shown) : ""));
  app_.resultsItems(screen_, model_, settings_);
}

// The current scale arrives by value, so the prompt edits a copy. The setting changes only through
// the callback, and only on kEntered; merely accepting the number shown does not mark the scale as
// typed.
void ResultsBrowser::PromptScale(std::string_view title, float shown, const std::function<void(float)>& type) {
  if (prompts_.PromptNumber(title, shown) == ui::PromptStatus::kEntered) type(shown);
}

std::uint8_t ResultsBrowser::Run() {
  for (;;) {
    SetMenu();
    const std::uint8_t key = screen_.RunMenu(9);
    // Stays empty for the items that come back to this menu. Only the node and bar loops fill it,
    // when a screen was closed with Ctrl-Z, and then the menu ends with that key.
    std::optional<std::uint8_t> out;
    switch (key) {
      case '1':
      case '2':
        // The key's character becomes the item number: '2' - '0' is 2.
        app_.switchDiagrams(settings_, key - '0');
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

// Drawing in XOR a second time restores the pixels the first pass changed, so the mark vanishes
// without a repaint of the scheme. Both passes must therefore draw the same shape in the same
// colour. The colour is set again before the second pass in case the draw callback changed it, and
// XOR mode is switched off so that later drawing is normal.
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

// Picking goes on until nothing is picked, which returns to the menu. A pick that is not a node
// opens no screen, and the prompt is shown again.
std::optional<std::uint8_t> ResultsBrowser::NodeLoop() {
  for (;;) {
    screen_.ShowMessage(0, text::Cp866View(std::string("Узлов "_cp) + FormatInt(model_.nn, 3) +
                                           std::string(model_.variant().pickNode)));
    const NodeOrBar pick = picker_.Pick();
    if (pick.kind == NodeOrBar::Kind::kNothing) return std::nullopt;
    if (pick.IsNode() && NodeScreen(pick.number) == ui::key::kCtrlZ) return ui::key::kCtrlZ;
  }
}

std::optional<std::uint8_t> ResultsBrowser::BarLoop() {
  for (;;) {
    screen_.ShowMessage(0, text::Cp866View(std::string("Элементов "_cp) + FormatInt(model_.nb, 3) +
                                           std::string(model_.variant().pickBar)));
    const NodeOrBar pick = picker_.Pick();
    if (pick.kind == NodeOrBar::Kind::kNothing) return std::nullopt;
    // The test for a bar comes first, so the screen is opened only with a bar's number. Any
    // closing key except Ctrl-Z leads to the next pick.
    if (pick.IsBar() && BarScreen(pick.number) == ui::key::kCtrlZ) return ui::key::kCtrlZ;
  }
}

}  // namespace frame
