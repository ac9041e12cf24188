/*
 * Formats one result set as text lines for the printed report, a header first and then a line for
 * each node, support or bar. Header and Cell share a column width of twelve, and the width of the
 * leading number matches the first heading, so a change to one needs the same change in the other.
 */
#include "programs/results_tables.h"

#include <cstdio>
#include <string_view>

#include "base/fixed_width.h"

namespace programs {
namespace {

// Twelve columns: " -1.2345e+03".
std::string Cell(double value) {
  char buf[32];
  // 1234.5 becomes "  1.2345e+03". A negative value with a three-digit exponent, such as
  // -1.2345e+103, fills all twelve columns and leaves no gap to its neighbour.
  std::snprintf(buf, sizeof buf, "%12.4e", value);
  return buf;
}

// first is Cyrillic, with more bytes than columns, so it comes already padded and is not measured.
// A name must not exceed 12 bytes, or the unsigned subtraction wraps round.
std::string Header(std::string_view first, const std::vector<std::string_view>& names) {
  std::string line(first);
  // The names are Latin: their bytes are their columns.
  for (const std::string_view name : names) line += std::string(12 - name.size(), ' ') + std::string(name);
  return line;
}

}  // namespace

std::vector<std::string> DisplacementTable(const frame::FrameModel& m, const solver::CaseResults& r) {
  const int dof = m.dof();
  std::vector<std::string> lines;
  lines.push_back(dof == 3 ? Header("  Узел", {"UX", "UY", "AZ"})
                           : Header("  Узел", {"UX", "UY", "UZ", "AX", "AY", "AZ"}));
  for (int k = 1; k <= m.nn; ++k) {
    // Six columns, as wide as "  Узел".
    std::string line = text::FormatInt(k, 6);
    for (int d = 1; d <= dof; ++d)
      line += Cell(r.displacement[static_cast<std::size_t>(frame::EquationNumber(dof, k, d) - 1)]);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> ReactionTable(const frame::FrameModel& m, const solver::CaseResults& r) {
  const int dof = m.dof();
  std::vector<std::string> lines{" Опора  Узел  Направление     Реакция"};
  for (int s = 1; s <= m.ns; ++s) {
    const int e = m.support(s).equation;
    // The widths 6, 6, 13 and 12 add up to the heading's 37 columns.
    lines.push_back(text::FormatInt(s, 6) + text::FormatInt(frame::NodeOfEquation(dof, e), 6) +
                    text::FormatInt(frame::DirectionOfEquation(dof, e), 13) +
                    Cell(r.reaction[static_cast<std::size_t>(s - 1)]));
  }
  return lines;
}

std::vector<std::string> BarForceTable(const frame::FrameModel& m, const solver::CaseResults& r) {
  const bool plane = m.dof() == 3;
  std::vector<std::string> lines;
  lines.push_back(plane ? Header(" Элемент", {"N", "Q", "M"})
                        : Header(" Элемент", {"N", "Qy", "Qz", "My", "Mz", "Mk"}));
  for (int b = 1; b <= m.nb; ++b) {
    const std::array<double, 6>& f = r.barForces[static_cast<std::size_t>(b - 1)];
    std::string line = text::FormatInt(b, 8);
    if (plane) {
      // The plane moment is in slot 4; slots 2, 3 and 5 are not printed.
      line += Cell(f[0]) + Cell(f[1]) + Cell(f[4]);
    } else {
      // The array's own order has to be that of the six names in the header.
      for (const double v : f) line += Cell(v);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace programs
