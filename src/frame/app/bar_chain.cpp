// Chains of bars and panels: the nodes are picked one after the other, a free point making a
// new node there.

#include <array>

#include "base/code_page.h"
#include "frame/app/scheme_editor.h"

namespace frame {
namespace {

constexpr text::Cp866View kFirstNode = "Стержень. Узел 1 ( Q - существующий, Пробел - создать новый) :"_cp;
constexpr text::Cp866View kSecondNode = "Стержень. Узел 2 ( Q - существующий, Пробел - создать новый) :"_cp;

}  // namespace

// The outer loop starts a chain and the inner one extends it, each new bar starting where the last
// one ended. Giving up at a later node only ends the chain and asks for a new first node; giving
// up there leaves the command.
void SchemeEditor::Chain(const SectionValues& section, bool hinge) {
  for (;;) {
    // No node is made for a bar that has no room.
    if (model_.nb >= model_.variant().maxBars) return Tell(text::Cp866View(AppendBar(model_, 0, 0, section).refusal));
    screen_.ShowMessage(0, kFirstNode);
    NodeOrBar pick = picker_.Pick();
    if (pick.kind == NodeOrBar::Kind::kNothing) return;
    const std::optional<int> first = NodeOf(pick);
    if (!first) continue;
    // A hinge is stored as a minus on the bar's start node. Later bars start from the plain
    // number, so a hinged chain through 3, 4 and 5 makes the bars (-3, 4) and (4, 5).
    int previous = hinge ? -*first : *first;
    screen_.ShowMessage(0, kSecondNode);
    for (;;) {
      pick = picker_.Pick();
      if (pick.kind == NodeOrBar::Kind::kNothing) break;
      if (pick.IsBar()) continue;
      // Checked again because the chain itself uses up room. It comes before NodeOf, which may
      // make a node.
      if (model_.nb >= model_.variant().maxBars) return Tell(text::Cp866View(AppendBar(model_, 0, 0, section).refusal));
      const std::optional<int> next = NodeOf(pick);
      if (!next) continue;
      // Remembered bar by bar, so that an undo need not take back the whole chain.
      history_.Remember();
      const Appended bar = AppendBar(model_, previous, *next, section);
      painter_.bar(bar.number);
      // Only a warning: the bar is already in the model and stays there.
      if (const std::string warning = BarWarning(model_, bar.number); !warning.empty()) Tell(text::Cp866View(warning));
      previous = *next;
      const std::array<std::string_view, 2>& goOn = model_.variant().chainNext;
      screen_.ShowMessage(0, text::Cp866View(goOn[0]));
      if (!goOn[1].empty()) screen_.ShowMessage(1, text::Cp866View(goOn[1]));
    }
  }
}

// The thickness is asked once and serves every panel of the run. A panel is appended only when all
// four corners are known; giving up at any of them ends the command. A pick that yields no node is
// simply asked for again.
void SchemeEditor::Panels() {
  if (!AskPositive("Панель. Толщина ="_cp, memory_.thickness)) return;
  for (;;) {
    if (model_.np >= model_.variant().maxPanels)
      return Tell(text::Cp866View(AppendPanel(model_, {}, memory_.thickness).refusal));
    std::array<int, 4> corners{};
    for (int& corner : corners) {
      screen_.ShowMessage(0, "Панель. Узел 1 ( Q - существующий, Пробел - создать новый) :"_cp);
      NodeOrBar pick = picker_.Pick();
      std::optional<int> node;
      while (pick.kind != NodeOrBar::Kind::kNothing && !(node = NodeOf(pick))) pick = picker_.Pick();
      if (!node) return;
      corner = *node;
    }
    history_.Remember();
    const Appended panel = AppendPanel(model_, corners, memory_.thickness);
    painter_.panel(panel.number);
    if (const std::string warning = PanelWarning(model_, panel.number); !warning.empty())
      Tell(text::Cp866View(warning));
  }
}

}  // namespace frame
