/*
 * Runs the menu in which a frame is built by pointing: nodes, bars with typed or computed
 * sections, supports and loads. A typical item asks for its values, takes picks from the
 * NodeBarPicker, changes the model through the append functions and paints just the new item.
 * Changes are bracketed by the history: Remember comes before the change, and Discard drops that
 * record when the change was refused. The values typed are kept in memory_ during one run of the
 * menu, so that the next prompt can offer them again.
 */
#include "frame/app/scheme_editor.h"

#include <cmath>
#include <vector>

#include "base/code_page.h"
#include "base/message_host.h"
#include "frame/app/checked_prompts.h"
#include "ui/key_codes.h"

namespace frame {
namespace {

// The code that the Ctrl-D key sends, the letter's place in the alphabet.
constexpr std::uint8_t kCtrlD = 4;

struct SectionPrompts {
  SectionKind kind;
  std::vector<std::string_view> titles;
};

// The order of the titles is the order of the dimensions: ComputedBars stores the i-th answer in
// the i-th remembered value and passes it on as dimension i. Reordering titles would silently
// swap, say, height and width.
const SectionPrompts& PromptsOf(SectionKind kind) {
  static const SectionPrompts kTable[] = {
      {SectionKind::Pipe, {"Стержень-труба. Наружный диаметр ="_cp, "Стержень-труба. Внутренний диаметр ="_cp}},
      {SectionKind::RectangularBar, {"Стержень-брус. Высота сечения ="_cp, "Стержень-брус. Ширина сечения ="_cp}},
      {SectionKind::IBeam,
       {"Стержень-балка. Высота сечения ="_cp, "Стержень-балка. Толщина стенки ="_cp,
        "Стержень-балка. Площадь сечения верхнего пояса ="_cp, "Стержень-балка. Площадь сечения нижнего пояса ="_cp}},
      {SectionKind::Box,
       {"Стержень-короб. Высота сечения ="_cp, "Стержень-короб. Ширина сечения ="_cp,
        "Стержень-короб. Толщина вертикальных стенок ="_cp, "Стержень-короб. Толщина горизонтальных стенок ="_cp}},
  };
  for (const SectionPrompts& p : kTable)
    if (p.kind == kind) return p;
  // A kind without a row of its own falls back to the pipe's prompts.
  return kTable[0];
}

std::string SectionRefusal(const SectionFault& fault) {
  return std::string("***   Сечение не принято: "_cp) + std::string(fault.name) + " = " + ShortNumber(fault.value) +
         std::string(", а нужно больше нуля   ***"_cp);
}

}  // namespace

SchemeEditor::SchemeEditor(FrameModel& model, ui::TextScreen& screen, ui::Prompts& prompts, NodeBarPicker& picker,
                           const SchemePainter& painter)
    : model_(model),
      app_(AppVariantOf(model.variant())),
      screen_(screen),
      prompts_(prompts),
      picker_(picker),
      painter_(painter),
      history_(model) {}

// Return and Leave enclose the whole stay in the menu, whichever key ends it, so a new way out of
// SchemeMenu must still come back through here.
std::uint8_t SchemeEditor::Run() {
  history_.Return();
  const std::uint8_t key = SchemeMenu();
  history_.Leave();
  return key;
}

std::uint8_t SchemeEditor::SchemeMenu() {
  // Values typed in an earlier visit are forgotten; within this visit they serve as the next
  // defaults.
  memory_ = {};
  for (;;) {
    screen_.SetMenuItem(0, "Задание схемы"_cp);
    screen_.SetMenuItem(1, "Узел"_cp);
    screen_.SetMenuItem(2, model_.variant().barItem);
    screen_.SetMenuItem(3, "Труба"_cp);
    screen_.SetMenuItem(4, "Брус"_cp);
    screen_.SetMenuItem(5, "Балка"_cp);
    screen_.SetMenuItem(6, "Короб"_cp);
    screen_.SetMenuItem(7, "Опоры"_cp);
    screen_.SetMenuItem(8, "Нагрузки"_cp);
    screen_.SetMenuItem(9, "Редактировать"_cp);
    const std::uint8_t key = screen_.RunMenu(9);
    switch (key) {
      case '1': Nodes(); break;
      case '2': Bars(); break;
      case '3': ComputedBars(SectionKind::Pipe); break;
      case '4': ComputedBars(SectionKind::RectangularBar); break;
      case '5': ComputedBars(SectionKind::IBeam); break;
      case '6': ComputedBars(SectionKind::Box); break;
      case '7': Supports(); break;
      case '8':
        // Zero means that the loads were finished and this menu goes on. Any other key is handed
        // to the caller as if it had been pressed here.
        if (const std::uint8_t out = Loads(); out != 0) return out;
        break;
      case '9': EditMenu(); break;
      case ui::key::kCtrlU: Undo(); break;
      default: return key;
    }
  }
}

void SchemeEditor::Tell(text::Cp866View message) { base::Alert(screen_, message); }

bool SchemeEditor::Ask(std::string_view title, float& value) {
  // Only a cancelled prompt counts as a refusal, so accepting the value on offer without typing is
  // an answer as well.
  return prompts_.PromptNumber(title, value) != ui::PromptStatus::kCancelled;
}

bool SchemeEditor::AskPositive(std::string_view title, float& value) {
  return PromptPositive(screen_, prompts_, title, value);
}

int SchemeEditor::NewNode(const display::Vec3& at) {
  // The state has to be recorded before the append. When the append is refused the record is
  // dropped, or a later undo would step back over nothing.
  history_.Remember();
  const Appended node = AppendNode(model_, at);
  if (!node) {
    history_.Discard();
    Tell(text::Cp866View(node.refusal));
    return 0;
  }
  painter_.node(node.number);
  return node.number;
}

// An existing node is used as it is, while a free point becomes a new node, already added to the
// model and painted. Empty is returned for a bar, for no pick and for a refused node.
std::optional<int> SchemeEditor::NodeOf(const NodeOrBar& pick) {
  if (pick.IsNode()) return pick.number;
  if (!pick.IsPoint()) return std::nullopt;
  if (const int k = NewNode(pick.at); k > 0) return k;
  return std::nullopt;
}

std::optional<int> SchemeEditor::ExistingNode(text::Cp866View prompt) {
  screen_.ShowMessage(0, prompt);
  const NodeOrBar pick = picker_.Pick();
  if (pick.IsNode()) return pick.number;
  return std::nullopt;
}

// Takes the place of a node or of a free point and adds nothing to the model, unlike NodeOf.
std::optional<display::Vec3> SchemeEditor::PointOf(text::Cp866View prompt) {
  screen_.ShowMessage(0, prompt);
  const NodeOrBar pick = picker_.Pick();
  if (pick.IsNode() || pick.IsPoint()) return pick.at;
  return std::nullopt;
}

void SchemeEditor::Nodes() {
  // Holds the number of the last node added in this run, 0 while there is none. It is what Ctrl-D
  // offers to take back.
  int appended = 0;
  for (;;) {
    screen_.ShowMessage(0, "Укажите узел  (G,K - координаты)"_cp);
    const NodeOrBar pick = picker_.Pick(kCtrlD);
    if (pick.key == kCtrlD) {
      // Only a node of this run goes back, and only while it is still the last one.
      history_.Remember();
      if (TakeBackNode(model_, appended))
        redraw();
      else
        history_.Discard();
      return;
    }
    if (pick.kind == NodeOrBar::Kind::kNothing) return;
    // A bar gives no place for a node, so the prompt comes again.
    if (pick.IsBar()) continue;
    // A refused node leaves the earlier number in place. A pick on an existing node goes through
    // NewNode too, where AppendNode decides on it.
    if (const int k = NewNode(pick.at); k > 0) appended = k;
  }
}

// Choice 2 returns at once with only the panel flag, since a panel needs no bar section. Any
// number other than 1 and 2 ends the item like a cancel.
std::optional<BarsAnswer> AskBarOrPanel(ui::TextScreen& screen, ui::Prompts& prompts, SchemeMemory& memory,
                                        const Variant& variant) {
  if (prompts.PromptInteger(" 1 - Стержень, 2 - Панель ="_cp, memory.barOrPanel) == ui::PromptStatus::kCancelled)
    return std::nullopt;
  if (memory.barOrPanel == 2) return BarsAnswer{.panels = true};
  if (memory.barOrPanel != 1) return std::nullopt;
  auto& v = memory.explicitSection;
  const auto positive = [&](std::string_view title, float& value) {
    return PromptPositive(screen, prompts, title, value);
  };
  // The prompts run in order and stop at the first one given up, because || does not evaluate the
  // rest. Answers given before that stay in the memory.
  if (!positive("Стержень. Площадь сечения ="_cp, v[0]) || !positive("Стержень. Момент инерции Jz="_cp, v[1]) ||
      !positive("Стержень. Момент инерции Jy="_cp, v[2]) || !positive("Стержень. Момент инерции кручения="_cp, v[3]))
    return std::nullopt;
  const long double dims[] = {v[0], v[1], v[2], v[3]};
  return BarsAnswer{.section = *ComputeSection(variant, SectionKind::Explicit, dims)};
}

// A plane bar needs only an area and one moment of inertia, put into the first two of the values
// that AskBarOrPanel uses.
std::optional<BarsAnswer> AskPlaneBars(ui::TextScreen& screen, ui::Prompts& prompts, SchemeMemory& memory,
                                       const Variant& variant) {
  auto& v = memory.explicitSection;
  if (!PromptPositive(screen, prompts, "Стержень. Площадь сечения ="_cp, v[0]) ||
      !PromptPositive(screen, prompts, "Стержень. Момент инерции ="_cp, v[1]))
    return std::nullopt;
  screen.ShowMessage(0, "Вставить шарнир в начале элемента? (Y/N)"_cp);
  // The explanation fills row 1 and the question's last words row 2, so the three rows read as one
  // text and the answer is taken on the last.
  screen.ShowMessage(1, "(Шарнир можно вставлять, только если элемент "_cp);
  const bool hinged = screen.AskYes("будет присоединяться к другому элементу) "_cp, 2);
  const long double dims[] = {v[0], v[1]};
  return BarsAnswer{.section = *ComputeSection(variant, SectionKind::Explicit, dims), .hinge = hinged};
}

void SchemeEditor::Bars() {
  const std::optional<BarsAnswer> answer = app_.askBars(screen_, prompts_, memory_, model_.variant());
  if (!answer) return;
  if (answer->panels) return Panels();
  Chain(answer->section, answer->hinge);
}

void SchemeEditor::ComputedBars(SectionKind kind) {
  // Points into the memory, so each answer is stored as it is given and is offered the next time
  // even if a later prompt is cancelled.
  float* values = nullptr;
  switch (kind) {
    case SectionKind::Pipe: values = memory_.pipe.data(); break;
    case SectionKind::RectangularBar: values = memory_.rectangular.data(); break;
    case SectionKind::IBeam: values = memory_.iBeam.data(); break;
    default: values = memory_.box.data(); break;
  }
  const SectionPrompts& prompts = PromptsOf(kind);
  std::vector<long double> dims;
  for (std::size_t i = 0; i < prompts.titles.size(); ++i) {
    if (!Ask(prompts.titles[i], values[i])) return;
    dims.push_back(values[i]);
  }
  // The two refusals differ: FaultOf names a dimension that is not above zero, while an empty
  // result from ComputeSection means that the computed values are too large. Nothing has been
  // added to the model at this point.
  if (const std::optional<SectionFault> fault = FaultOf(model_.variant(), kind, dims))
    return Tell(text::Cp866View(SectionRefusal(*fault)));
  const std::optional<SectionValues> section = ComputeSection(model_.variant(), kind, dims);
  if (!section) return Tell("***   Сечение не принято: его значения слишком велики   ***"_cp);
  // Bars with a computed section are chained without a hinge; only the answer in Bars can ask for
  // one.
  Chain(*section, false);
}

std::optional<int> AskPlaneSupportDirection(ui::Prompts& prompts, SchemeMemory& memory) {
  std::int16_t& d = memory.planeDirection;
  // A remembered number outside 1 to 3, left by an earlier answer or by the initial state, is
  // replaced before it is offered. The answer itself is tested again after the prompt.
  if (d < 1 || d > 3) d = 1;
  if (prompts.PromptInteger("Опора. 1 - по X, 2 - по Y, 3 - по углу поворота :"_cp, d) ==
          ui::PromptStatus::kCancelled ||
      d < 1 || d > 3)
    return std::nullopt;
  return d;
}

std::optional<int> AskSpaceSupportDirection(ui::Prompts& prompts, SchemeMemory& memory) {
  if (prompts.PromptNumber("Опора. 1-по X, 2-по Y, 3-по Z, 4,5,6-по углу поворота :"_cp, memory.spaceDirection) ==
      ui::PromptStatus::kCancelled)
    return std::nullopt;
  // The direction is read as a real number and rounded: 2.6 becomes 3, while 0.4 becomes 0 and is
  // refused. The negated test also refuses a value that is not a number.
  const double d = std::round(memory.spaceDirection);
  if (!(d >= 1 && d <= 6)) return std::nullopt;
  return static_cast<int>(d);
}

std::optional<int> SchemeEditor::SupportDirection() { return app_.askSupportDirection(prompts_, memory_); }

// Supports are added one after another until the pick is not a node, the direction is cancelled or
// out of range, or the model refuses one. Those added before stay.
void SchemeEditor::Supports() {
  for (;;) {
    const std::optional<int> node = ExistingNode("Опора. Узел - Q :"_cp);
    if (!node) return;
    const std::optional<int> direction = SupportDirection();
    if (!direction) return;
    // Recorded only after both answers are in, so a cancelled prompt leaves no trace in the
    // history. Each support is thus a step of its own to undo.
    history_.Remember();
    const Appended support = AppendSupport(model_, *node, *direction);
    if (!support) {
      history_.Discard();
      return Tell(text::Cp866View(support.refusal));
    }
    painter_.support(support.number);
  }
}

}  // namespace frame
