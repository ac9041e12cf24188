#pragma once
// The procedures of every object kind, through which the store produces geometry. Each kind
// registers itself from its own file (see kinds.h); entries nobody registers keep the defaults,
// which store nothing and draw nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace objects {

class ObjectStore;

// Procedures take the store and the address of the object's record.
using KindProcedure = std::function<void(ObjectStore& store, std::int32_t address)>;
// Whether a record read from a file fits the kind: the reals, the count of integers and of
// texts. Gives what was expected ("R = 3 for a point"), or nothing when the record fits.
using KindCheck = std::function<std::string(std::span<const float> reals, std::int16_t p, std::int16_t t)>;

struct KindEntry {
  std::string name;              // as listings show the kind: "POINT", "LINE", ...
  bool storesGeometry = false;  // generated once and kept behind the record
  KindProcedure generate;        // the geometry into the shape buffer
  KindProcedure complete;        // after loading or generating: what is never stored
  KindCheck check;               // default: every record fits
};

class KindTable {
 public:
  static constexpr int kKinds = 11;  // 0..10

  // Defaults for every kind: nameless kinds are named by their number.
  KindTable();

  // Replaces the entry of kind 1..10; an empty procedure keeps the default.
  void Register(std::int16_t kind, KindEntry entry);
  // Kinds outside 0..10 have no entry and return false.
  static bool Known(std::int16_t kind) { return kind >= 0 && kind < kKinds; }
  // An unknown kind gives the entry of kind 0, which does nothing.
  const KindEntry& operator[](std::int16_t kind) const;

 private:
  std::array<KindEntry, kKinds> entries_;
};

}  // namespace objects
