#include "solver/solution_check.h"

#include <cstdio>
#include <string>

#include "base/code_page.h"
#include "frame/model/frame_model.h"

namespace solver {

void ReportIllConditioned(const frame::Variant& variant, const ResidualCheck& check, CalculationHost& host) {
  char residual[32];
  std::snprintf(residual, sizeof residual, "%.1e", check.residual);
  std::string message = std::string(" Система плохо обусловлена: невязка "_cp) + residual;
  if (check.equation > 0) {
    const int direction = frame::DirectionOfEquation(variant.dofPerNode, check.equation);
    message += std::string(" (узел "_cp) + std::to_string(frame::NodeOfEquation(variant.dofPerNode, check.equation)) +
               ", " + text::Utf8ToCp866(variant.directionNames[static_cast<std::size_t>(direction - 1)]) + ")";
  }
  host.ShowMessage(1, message);
  host.WaitForKey();
}

}  // namespace solver
