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
  GrowTo(nodes, nodeCount);
  GrowTo(bars, barCount);
  GrowTo(panels, panelCount);
  GrowTo(supports, supportCount);
  GrowTo(moduli, materials);
  GrowTo(cases, loadCases);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The editor's cases hold as much as the tables; the others only what a file declares, so
    // that many cases of a short file take no more than it carries.
    const bool editors = i < static_cast<std::size_t>(variant_->maxLoadCases);
    const auto size = [&](std::int32_t declared, std::size_t table) {
      return editors ? std::max<std::int32_t>(declared, static_cast<std::int32_t>(table)) : declared;
    };
    LoadCase& c = cases[i];
    GrowTo(c.load, size(nodeCount, nodes.size()) * dof());
    GrowTo(c.displacement, size(nodeCount, nodes.size()) * dof());
    GrowTo(c.barResults, size(barCount, bars.size()));
    GrowTo(c.supportDisplacement, size(supportCount, supports.size()));
    GrowTo(c.reaction, size(supportCount, supports.size()));
  }
}

}  // namespace frame
