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
  std::int16_t maxNodes, maxBars, maxPanels, maxSupports;
  std::int16_t maxMaterials;    // the material number is one byte
  std::int16_t maxLoadCases;
  // Largest node number a bar or panel can hold (one byte in the space frame), and largest
  // support equation number the support table holds. The plane frame's is wider than a byte
  // so that every node of a full model can carry a support; the file holds node and
  // direction, so its layout does not change.
  std::int16_t maxNodeNumber, maxSupportEquation;
  storage::MatrixStoreVariant store;

  bool IsPlane() const { return program == Program::PlaneFrame; }
};

inline constexpr Variant kSpaceFrame{Program::SpaceFrame, "sfk", ".SFK", 6, 83, 83, 20, 30, 255, 9,
                                     255, 32767, storage::kSpaceFrameStore};
inline constexpr Variant kPlaneFrame{Program::PlaneFrame, "plk", ".PLK", 3, 100, 100, 0, 16, 255, 9,
                                     32767, 32767, storage::kPlaneFrameStore};

}  // namespace frame
