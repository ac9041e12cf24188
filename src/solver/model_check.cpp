#include "solver/model_check.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "solver/bar_element.h"
#include "solver/panel_stiffness.h"

namespace solver {
namespace {

void Report(CalculationHost& host, const std::string& message) {
  host.ShowMessage(0, message);
  host.WaitForKey();
}

std::string ElementPrefix(int element) { return std::string(" Элемент"_cp) + text::FormatInt(element, 5); }

// Marks the element's nodes connected, or reports each one outside 1..NN.
template <class Nodes>
int MarkNodes(int element, const Nodes& nodes, int nn, std::vector<bool>& connected, CalculationHost& host) {
  int errors = 0;
  for (const int v : nodes) {
    if (v < 1 || v > nn) {
      Report(host, ElementPrefix(element) + std::string("  Узел"_cp) + text::FormatInt(v, 5) +
                       std::string("  Номер узла выходит за границы"_cp));
      ++errors;
    } else {
      connected[static_cast<std::size_t>(v)] = true;
    }
  }
  return errors;
}

// A material number beyond NM has no modulus; 0 counts as material 1.
int CheckMaterial(int element, int material, int nm, CalculationHost& host) {
  if (material >= 0 && material <= std::max(nm, 1)) return 0;
  Report(host, ElementPrefix(element) + std::string("  Материал"_cp) + text::FormatInt(material, 5) +
                   std::string("  Номер материала выходит за границы"_cp));
  return 1;
}

}  // namespace

int CheckModel(const frame::FrameModel& model, CalculationHost& host) {
  const BarElement& element = BarElementOf(model.variant());
  std::vector<bool> connected(static_cast<std::size_t>(model.nn < 0 ? 1 : model.nn + 1), false);
  int errors = 0;
  for (int i = 1; i <= model.nb; ++i) {
    errors += MarkNodes(i, element.nodes(model.bar(i)), model.nn, connected, host);
    errors += CheckMaterial(i, model.bar(i).material, model.nm, host);
  }
  for (int i = 1; i <= model.np; ++i) {
    errors += MarkNodes(i, PanelNodes(model.panel(i)), model.nn, connected, host);
    errors += CheckMaterial(i, model.panel(i).material, model.nm, host);
  }
  for (int i = 1; i <= model.nn; ++i) {
    if (connected[static_cast<std::size_t>(i)]) continue;
    Report(host, std::string(" Узел"_cp) + text::FormatInt(i, 5) + std::string(" не связан с элементами"_cp));
    ++errors;
  }
  return errors;
}

int CheckElementLengths(const frame::FrameModel& model, CalculationHost& host) {
  const BarElement& element = BarElementOf(model.variant());
  int found = 0;
  for (int i = 1; i <= model.nb; ++i) {
    if (element.length(model, i) != 0) continue;
    if (element.zeroLengthLine) host.WriteLine(element.zeroLengthLine(i));
    Report(host, ElementPrefix(i) + std::string("  Стержень нулевой длины"_cp));
    ++found;
  }
  for (int i = 1; i <= model.np; ++i) {
    if (!PanelHasCoincidentCorners(model, i)) continue;
    Report(host, ElementPrefix(i) + std::string("  Панель с совпадающими узлами"_cp));
    ++found;
  }
  return found;
}

}  // namespace solver
