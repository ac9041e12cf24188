#include "frame/model/frame_model.h"

#include <algorithm>

namespace frame {
namespace {

template <class T>
void GrowTo(std::vector<T>& table, std::int32_t count) {
  if (count > 0 && table.size() < static_cast<std::size_t>(count)) table.resize(static_cast<std::size_t>(count));
}

}  // namespace

FrameModel::FrameModel(const Variant& variant) : variant_(&variant) {
  Reserve(variant.maxNodes, variant.maxBars, variant.maxPanels, variant.maxSupports, variant.maxLoadCases,
          variant.maxMaterials);
  moduli[0] = defaultModulus;
}

void FrameModel::NewScheme(float modulus1) {
  nn = nb = np = ns = 0;
  nlc = nm = 1;
  modulus(1) = modulus1;
}

void FrameModel::Reserve(std::int32_t nodeCount, std::int32_t barCount, std::int32_t panelCount,
                         std::int32_t supportCount, std::int32_t loadCases, std::int32_t materials) {
  nodeCount = std::max<std::int32_t>(nodeCount, static_cast<std::int32_t>(nodes.size()));
  barCount = std::max<std::int32_t>(barCount, static_cast<std::int32_t>(bars.size()));
  supportCount = std::max<std::int32_t>(supportCount, static_cast<std::int32_t>(supports.size()));
  GrowTo(nodes, nodeCount);
  GrowTo(bars, barCount);
  GrowTo(panels, panelCount);
  GrowTo(supports, supportCount);
  GrowTo(moduli, materials);
  GrowTo(cases, loadCases);
  for (LoadCase& c : cases) {
    GrowTo(c.load, nodeCount * dof());
    GrowTo(c.displacement, nodeCount * dof());
    GrowTo(c.barResults, barCount);
    GrowTo(c.supportDisplacement, supportCount);
    GrowTo(c.reaction, supportCount);
  }
}

}  // namespace frame
