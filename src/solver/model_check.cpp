/*
 * Walks the bars and then the panels, shows each problem as an alert and adds it to a count, so
 * one run lists them all instead of stopping at the first. CheckModel comes first: it establishes
 * that node and material numbers are in range, and the other two checks rely on that. What depends
 * on the variant, such as a bar's nodes, its length and the section values it needs, comes from
 * the variant's BarElement.
 */
#include "solver/model_check.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/message_host.h"
#include "solver/bar_element.h"
#include "solver/panel_stiffness.h"

namespace solver {
namespace {

std::string ElementPrefix(int element) { return std::string(" Элемент"_cp) + text::FormatInt(element, 5); }

// Marks the element's nodes connected, or reports each one outside 1..NN.
template <class Nodes>
int MarkNodes(int element, const Nodes& nodes, int nn, std::vector<bool>& connected, CalculationHost& host) {
  // A number out of range marks nothing, so one mistyped node can also leave the intended node
  // reported as unconnected.
  int errors = 0;
  for (const int v : nodes) {
    if (v < 1 || v > nn) {
      base::Alert(host, text::Cp866View(ElementPrefix(element) + std::string("  Узел"_cp) + text::FormatInt(v, 5) +
                                        std::string("  Номер узла выходит за границы"_cp)));
      ++errors;
    } else {
      connected[static_cast<std::size_t>(v)] = true;
    }
  }
  return errors;
}

// A material number beyond NM has no modulus; 0 counts as material 1.
int CheckMaterial(int element, int material, int nm, CalculationHost& host) {
  // With NM = 3 the numbers 0 to 3 pass and 4 is reported; with NM = 0 both 0 and 1 still pass.
  if (material >= 0 && material <= std::max(nm, 1)) return 0;
  base::Alert(host,
              text::Cp866View(ElementPrefix(element) + std::string("  Материал"_cp) + text::FormatInt(material, 5) +
                              std::string("  Номер материала выходит за границы"_cp)));
  return 1;
}

// "-60.00", or enough digits to show a value that two decimals round to zero.
std::string ValueText(float value) {
  const std::string fixed = text::FormatReal(value, 0, 2);
  // For -0.004 the two-decimal text has no digit but zeros, so the value is printed again with
  // three significant digits as -0.004.
  if (value == 0 || fixed.find_first_not_of("0.-") != std::string::npos) return fixed;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", static_cast<double>(value));
  return buf;
}

// " Элемент 3: площадь сечения F = -60.00 должна быть положительной"; 0 when the value is positive.
int CheckPositive(std::string_view item, int number, std::string_view name, float value,
                  std::string_view requirement, CalculationHost& host) {
  // Asking for "greater than zero" also catches NaN, which fails every ordered comparison; a test
  // for value <= 0 would let it through.
  if (value > 0) return 0;
  base::Alert(host, text::Cp866View(std::string(item) + ' ' + std::to_string(number) + ": " + std::string(name) +
                                    " = " + ValueText(value) + ' ' + std::string(requirement)));
  return 1;
}

// Reads the modulus by number without a range check, so CheckMaterial must have passed. The count
// is per element: a bad material used by three bars is reported three times.
int CheckModulus(const frame::FrameModel& model, std::string_view item, int number, int material,
                 CalculationHost& host) {
  const int m = material == 0 ? 1 : material;
  return CheckPositive(item, number, "модуль упругости E"_cp, model.modulus(m),
                       std::string("(материал "_cp) + std::to_string(m) + std::string(") должен быть положительным"_cp),
                       host);
}

}  // namespace

int CheckModel(const frame::FrameModel& model, CalculationHost& host) {
  const BarElement& element = BarElementOf(model.variant());
  // One slot more than there are nodes, so that node numbers index it directly and slot 0 stays
  // unused. A negative NN would otherwise wrap to a huge size.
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
    // Meaningful only after both loops above, since a node may be held by panels alone.
    if (connected[static_cast<std::size_t>(i)]) continue;
    base::Alert(host, text::Cp866View(std::string(" Узел"_cp) + text::FormatInt(i, 5) +
                                      std::string(" не связан с элементами"_cp)));
    ++errors;
  }
  return errors;
}

int CheckElementLengths(const frame::FrameModel& model, CalculationHost& host) {
  const BarElement& element = BarElementOf(model.variant());
  int found = 0;
  for (int i = 1; i <= model.nb; ++i) {
    // An exact comparison: a very short bar passes, as its stiffness can still be divided by the
    // length.
    if (element.length(model, i) != 0) continue;
    // Not each variant supplies this line, so it is tested before the call; the alert follows
    // either way.
    if (element.zeroLengthLine) host.WriteLine(element.zeroLengthLine(i));
    base::Alert(host, text::Cp866View(ElementPrefix(i) + std::string("  Стержень нулевой длины"_cp)));
    ++found;
  }
  for (int i = 1; i <= model.np; ++i) {
    if (!PanelHasCoincidentCorners(model, i)) continue;
    base::Alert(host, text::Cp866View(ElementPrefix(i) + std::string("  Панель с совпадающими узлами"_cp)));
    ++found;
  }
  return found;
}

int CheckStiffnessValues(const frame::FrameModel& model, CalculationHost& host) {
  const BarElement& element = BarElementOf(model.variant());
  const std::string_view bar = " Элемент"_cp, panel = " Панель"_cp;
  int found = 0;
  for (int i = 1; i <= model.nb; ++i) {
    const frame::Bar& b = model.bar(i);
    // Each entry holds a pointer to a field of Bar, so the variant decides which fields must be
    // positive; two bad fields in one bar count as two.
    for (const SectionValue& v : element.sections)
      found += CheckPositive(bar, i, v.name, b.*v.value, v.requirement, host);
    found += CheckModulus(model, bar, i, b.material, host);
  }
  for (int i = 1; i <= model.np; ++i) {
    found += CheckPositive(panel, i, "толщина"_cp, model.panel(i).thickness, "должна быть положительной"_cp, host);
    found += CheckModulus(model, panel, i, model.panel(i).material, host);
  }
  return found;
}

}  // namespace solver
