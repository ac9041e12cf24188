/*
 * Removes single items from the model's tables and keeps the remaining numbers consistent.
 * Deleting a node first deletes the bars, panels and supports on it, while the old numbering still
 * holds, then closes up its rows and renumbers what refers to later nodes. Results of the
 * remaining items move with them but are not recalculated.
 */
#include "frame/model/model_deletion.h"

#include <algorithm>
#include <cstdlib>

namespace frame {
namespace {

// Takes `count` items from `first` (0-based) out of the table and closes up the gap; the table
// keeps its size, with new items at the end.
template <class T>
void CloseUp(std::vector<T>& table, std::size_t first, std::size_t count = 1) {
  // A case's vectors can be shorter than the item tables, as Reserve sizes cases beyond the
  // variant's maximum only by the declared counts.
  if (first >= table.size()) return;
  const std::size_t size = table.size();
  const auto begin = table.begin() + static_cast<std::ptrdiff_t>(first);
  table.erase(begin, begin + static_cast<std::ptrdiff_t>(std::min(count, size - first)));
  // The refill is value-initialized, so a later item in that slot starts with the defaults, such
  // as material 1 for a bar.
  table.resize(size);
}

std::size_t Index(int number) { return static_cast<std::size_t>(number - 1); }

// The sign only marks a hinge, so ends are compared by magnitude.
bool BarOnNode(const Bar& bar, int node) { return std::abs(bar.start) == node || std::abs(bar.end) == node; }

bool PanelOnNode(const Panel& panel, int node) {
  for (const std::int32_t corner : panel.nodes)
    if (corner == node) return true;
  return false;
}

bool SupportOnNode(const FrameModel& model, const Support& support, int node) {
  return NodeOfEquation(model.dof(), support.equation) == node;
}

// A node number after `removed` went: later ones fall by one, a hinge's sign kept.
std::int32_t Renumbered(std::int32_t number, int removed) {
  const std::int32_t magnitude = std::abs(number);
  // With node 3 removed, 2 stays, 5 becomes 4 and -5 becomes -4. The removed number itself would
  // pass unchanged, so items using it must be gone already.
  if (magnitude <= removed) return number;
  return number < 0 ? number + 1 : number - 1;
}

}  // namespace

NodeDependents DependentsOf(const FrameModel& model, int node) {
  NodeDependents on;
  // A bar counts once even if both its ends are on the node.
  for (int e = 1; e <= model.nb; ++e) on.bars += BarOnNode(model.bar(e), node);
  for (int p = 1; p <= model.np; ++p) on.panels += PanelOnNode(model.panel(p), node);
  for (int s = 1; s <= model.ns; ++s) on.supports += SupportOnNode(model, model.support(s), node);
  // The tables may hold cases beyond NLC from an earlier scheme: they are no loads of this one.
  for (int c = 1; c <= std::min<int>(model.nlc, static_cast<int>(model.cases.size())); ++c)
    for (int d = 1; d <= model.dof(); ++d) {
      const std::vector<float>& load = model.loadCase(c).load;
      const auto i = static_cast<std::size_t>(EquationNumber(model.dof(), node, d) - 1);
      on.loads += i < load.size() && load[i] != 0;
    }
  return on;
}

void DeleteNode(FrameModel& model, int node) {
  if (node < 1 || node > model.nn) return;
  // From the top down, so that the numbers still to be looked at do not move.
  for (int e = model.nb; e >= 1; --e)
    if (BarOnNode(model.bar(e), node)) DeleteBar(model, e);
  for (int p = model.np; p >= 1; --p)
    if (PanelOnNode(model.panel(p), node)) DeletePanel(model, p);
  for (int s = model.ns; s >= 1; --s)
    if (SupportOnNode(model, model.support(s), node)) DeleteSupport(model, s);

  const int dof = model.dof();
  CloseUp(model.nodes, Index(node));
  // Cases beyond NLC are shifted too, so that every case's rows stay aligned with the node table.
  for (LoadCase& c : model.cases) {
    // With 3 equations per node, node 2 starts at index 3 and indices 3 to 5 go.
    const auto first = static_cast<std::size_t>(EquationNumber(dof, node, 1) - 1);
    CloseUp(c.load, first, static_cast<std::size_t>(dof));
    CloseUp(c.displacement, first, static_cast<std::size_t>(dof));
  }
  for (int e = 1; e <= model.nb; ++e) {
    Bar& bar = model.bar(e);
    bar.start = Renumbered(bar.start, node);
    bar.end = Renumbered(bar.end, node);
  }
  for (int p = 1; p <= model.np; ++p)
    for (std::int32_t& corner : model.panel(p).nodes) corner = Renumbered(corner, node);
  for (int s = 1; s <= model.ns; ++s) {
    std::int32_t& equation = model.support(s).equation;
    // Subtracting one node's worth of equations keeps the direction: with 3 per node and node 2
    // removed, equation 8 (node 3, direction 2) becomes 5 (node 2, direction 2).
    if (NodeOfEquation(dof, equation) > node) equation -= dof;
  }
  --model.nn;
}

void DeleteBar(FrameModel& model, int bar) {
  if (bar < 1 || bar > model.nb) return;
  CloseUp(model.bars, Index(bar));
  for (LoadCase& c : model.cases) CloseUp(c.barResults, Index(bar));
  --model.nb;
}

void DeletePanel(FrameModel& model, int panel) {
  if (panel < 1 || panel > model.np) return;
  // Panels have no per-case values, so only their own table closes up.
  CloseUp(model.panels, Index(panel));
  --model.np;
}

void DeleteSupport(FrameModel& model, int support) {
  if (support < 1 || support > model.ns) return;
  CloseUp(model.supports, Index(support));
  for (LoadCase& c : model.cases) {
    CloseUp(c.supportDisplacement, Index(support));
    CloseUp(c.reaction, Index(support));
  }
  --model.ns;
}

void ClearNodeLoads(FrameModel& model, int loadCase, int node) {
  // The case is checked against the table, not NLC, so a case beyond NLC can be cleared as well.
  if (node < 1 || node > model.nn || loadCase < 1 || loadCase > static_cast<int>(model.cases.size())) return;
  for (int d = 1; d <= model.dof(); ++d) {
    const auto i = static_cast<std::size_t>(EquationNumber(model.dof(), node, d) - 1);
    if (i < model.loadCase(loadCase).load.size()) model.loadCase(loadCase).load[i] = 0;
  }
}

}  // namespace frame
