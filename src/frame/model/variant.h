#pragma once
// What distinguishes the two programs. One Variant is chosen in each program's entry and
// passed down; nothing else asks which program it is.

#include <cstdint>
#include <string_view>

#include "storage/matrix_store.h"

namespace frame {

enum class Program { SpaceFrame, PlaneFrame };

struct Variant {
  Program program;
  std::string_view name;        // "sfk" / "plk": the executable
  std::string_view extension;   // ".SFK" / ".PLK"
  std::int16_t dofPerNode;      // 6 / 3
  // The editor's capacities, and the tables' sizes in a new model. A model file may declare
  // more; the tables then grow to what it declares.
  std::int16_t maxNodes, maxBars, maxPanels, maxSupports;
  std::int16_t maxMaterials;
  std::int16_t maxLoadCases;
  storage::MatrixStoreVariant store;

  bool IsPlane() const { return program == Program::PlaneFrame; }
};

inline constexpr Variant kSpaceFrame{Program::SpaceFrame, "sfk", ".SFK", 6, 83, 83, 20, 30, 255, 9,
                                     storage::kSpaceFrameStore};
inline constexpr Variant kPlaneFrame{Program::PlaneFrame, "plk", ".PLK", 3, 100, 100, 0, 16, 255, 9,
                                     storage::kPlaneFrameStore};

}  // namespace frame
