// Texts: a label along a baseline, added to the shape after loading; nothing is stored.

#include <cmath>

#include "objects/kinds.h"

namespace objects {
namespace {

constexpr std::int32_t kTextReals = 10;

void CompleteText(ObjectStore& store, std::int32_t address) {
  const ObjectHeader h = store.LoadHeader(address);
  // An object without a text line adds no label.
  if (h.t < 1) return;
  const std::vector<float> c = store.GetReals(address, kTextReals);
  if (c.size() < kTextReals) return;
  const std::int16_t line = store.Cells().GetInt16Cell(h.Texts());
  std::array<float, 9> placement;
  std::copy(c.begin(), c.begin() + 9, placement.begin());
  // Rounding absorbs small errors in the stored real: 0.9 selects font 1. Values that round to
  // anything but 1 fall back to font 0.
  const std::int16_t font = std::lround(c[9]) == 1 ? 1 : 0;
  store.Buffer().AddLabel(store.Texts().GetText(line), placement, font);
}

std::string CheckText(std::span<const float> reals, std::int16_t p, std::int16_t t) {
  // ExactReals builds a checker for this count, which is called at once. Its message goes first; T
  // is looked at only when the reals are in order.
  if (std::string wrong = ExactReals(kTextReals, "текста")(reals, p, t); !wrong.empty()) return wrong;
  return t == 1 ? std::string() : "T = 1 для текста";
}

}  // namespace

void RegisterTextKind(KindTable& kinds) { kinds.Register(kTextKind, {"TXT", false, {}, CompleteText, CheckText}); }

}  // namespace objects
