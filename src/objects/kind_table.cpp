/*
 * Keeps every table entry callable, so that users need not test for missing procedures.
 */
#include "objects/kind_table.h"

#include <utility>

namespace objects {
namespace {

void DoNothing(ObjectStore&, std::int32_t) {}
std::string AnyRecord(std::span<const float>, std::int16_t, std::int16_t) { return {}; }

}  // namespace

KindTable::KindTable() {
  for (int k = 0; k < kKinds; ++k) entries_[static_cast<std::size_t>(k)] = {std::to_string(k), false, DoNothing, DoNothing, AnyRecord};
}

void KindTable::Register(std::int16_t kind, KindEntry entry) {
  // Kind 0 cannot be replaced, because unknown kinds fall back on it.
  if (kind < 1 || kind >= kKinds) return;
  // Calling an empty std::function would throw, so gaps are filled here.
  if (!entry.generate) entry.generate = DoNothing;
  if (!entry.complete) entry.complete = DoNothing;
  if (!entry.check) entry.check = AnyRecord;
  entries_[static_cast<std::size_t>(kind)] = std::move(entry);
}

const KindEntry& KindTable::operator[](std::int16_t kind) const {
  return entries_[Known(kind) ? static_cast<std::size_t>(kind) : 0];
}

}  // namespace objects
