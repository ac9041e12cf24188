// Texts: a label along a baseline, added to the shape after loading; nothing is stored.

#include <cmath>

#include "objects/kinds.h"

namespace objects {
namespace {

constexpr std::int32_t kTextReals = 10;

void CompleteText(ObjectStore& store, std::int32_t address) {
  const ObjectHeader h = store.LoadHeader(address);
  if (h.t < 1) return;
  const std::vector<float> c = store.GetReals(address, kTextReals);
  if (c.size() < kTextReals) return;
  const std::int16_t line = store.Cells().MasGetInt(h.Texts());
  std::array<float, 9> placement;
  std::copy(c.begin(), c.begin() + 9, placement.begin());
  const std::int16_t font = std::lround(c[9]) == 1 ? 1 : 0;
  store.Buffer().AddLabel(store.Texts().TxtGet(line), placement, font);
}

}  // namespace

void RegisterTextKind(KindTable& kinds) { kinds.Register(kTextKind, {"TXT", false, {}, CompleteText}); }

}  // namespace objects
