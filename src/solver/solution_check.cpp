/*
 * Words the message that refuses an ill-conditioned solution, with EquationPlace naming the node
 * and direction where the imbalance is largest.
 */
#include "solver/solution_check.h"

#include <string>

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/message_host.h"
#include "frame/model/frame_model.h"

namespace solver {

std::string EquationPlace(const frame::Variant& variant, int equation) {
  // Directions count from 1 and directionNames from 0. The name is converted from UTF-8 because
  // the rest of the message is already in code page 866.
  const int direction = frame::DirectionOfEquation(variant.dofPerNode, equation);
  return std::string(" (узел "_cp) + std::to_string(frame::NodeOfEquation(variant.dofPerNode, equation)) + ", " +
         text::Utf8ToCp866(variant.directionNames[static_cast<std::size_t>(direction - 1)]) + ")";
}

void ReportIllConditioned(const frame::Variant& variant, const ResidualCheck& check, CalculationHost& host) {
  std::string message =
      std::string(" Система плохо обусловлена: невязка "_cp) + text::FormatScientific(check.residual, 1);
  // Equation 0 means no place to name, and EquationPlace needs a number from 1 up.
  if (check.equation > 0) message += EquationPlace(variant, check.equation);
  base::Alert(host, text::Cp866View(message), 1);
}

}  // namespace solver
