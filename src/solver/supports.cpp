/*
 * Imposes the supports in two passes over the model. The first saves each valid support's row of K
 * below the square and leaves a unit row in its place; the second writes the prescribed
 * displacements into u.
 */
#include "solver/supports.h"

#include <cstdint>
#include <string>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/message_host.h"

namespace solver {

void ReportInvalidSupport(int s, int equation, CalculationHost& host) {
  base::Alert(host, text::Cp866View(std::string(" Ошибка в граничных условиях. Опора "_cp) + text::FormatInt(s, 3) +
                                    std::string(" Направление "_cp) + text::FormatInt(equation, 4)));
}

void ApplySupports(storage::MatrixStore& k, const frame::FrameModel& model, int n, SolutionVectors& u,
                   CalculationHost& host) {
  // The cast keeps 16 bits, so n + NS must not exceed 32767.
  const auto row = [](int i) { return static_cast<std::int16_t>(i); };
  for (int s = 1; s <= model.ns; ++s) {
    host.PollCommandKey();
    const int e = model.support(s).equation;
    if (!SupportIsValid(e, n)) {
      ReportInvalidSupport(s, e, host);
      continue;
    }
    // Each entry is copied before it is cleared: with n = 10, support 2 keeps its row in row 12.
    for (int j = 1; j <= n; ++j) {
      k.Set(row(SupportRow(n, s)), row(j), k.Get(row(e), row(j)));
      k.Set(row(e), row(j), storage::Float48());
    }
    k.Set(row(e), row(e), storage::Float48::FromLongDouble(1));
  }
  // The prescribed values after all rows are replaced: of two supports on one equation the
  // later one wins.
  for (int s = 1; s <= model.ns; ++s) {
    const int e = model.support(s).equation;
    // Already reported by the first pass.
    if (!SupportIsValid(e, n)) continue;
    for (int c = 1; c <= u.Columns(); ++c)
      u.at(e, c) = model.loadCase(c).supportDisplacement[static_cast<std::size_t>(s - 1)];
  }
}

}  // namespace solver
