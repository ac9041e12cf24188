#include "frame/model/frame_model.h"

namespace frame {

FrameModel::FrameModel(const Variant& variant)
    : nodes(static_cast<std::size_t>(variant.maxNodes)),
      bars(static_cast<std::size_t>(variant.maxBars)),
      panels(static_cast<std::size_t>(variant.maxPanels)),
      supports(static_cast<std::size_t>(variant.maxSupports)),
      moduli(static_cast<std::size_t>(variant.maxMaterials)),
      variant_(&variant) {
  const auto equations = static_cast<std::size_t>(variant.maxNodes * variant.dofPerNode);
  const auto barCount = static_cast<std::size_t>(variant.maxBars);
  const auto supportCount = static_cast<std::size_t>(variant.maxSupports);
  cases.resize(static_cast<std::size_t>(variant.maxLoadCases));
  for (LoadCase& c : cases) {
    c.load.resize(equations);
    c.displacement.resize(equations);
    c.barResults.resize(barCount);
    c.supportDisplacement.resize(supportCount);
    c.reaction.resize(supportCount);
  }
  moduli[0] = defaultModulus;
}

void FrameModel::NewScheme(float modulus1) {
  nn = nb = np = ns = 0;
  nlc = nm = 1;
  modulus(1) = modulus1;
}

}  // namespace frame
