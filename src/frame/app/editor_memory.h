#pragma once
// The values last typed into the editor's prompts, the defaults of the next prompt of the same
// kind. They live for one visit of the scheme menu (the edit menu's for one visit of it).

#include <array>
#include <cstdint>

namespace frame {

struct SchemeMemory {
  std::int16_t barOrPanel = 0;
  std::array<float, 4> explicitSection{};  // area, Jz, Jy, torsion (plane frame: area, inertia)
  float thickness = 0;
  std::array<float, 2> pipe{};
  std::array<float, 2> rectangular{};
  std::array<float, 4> iBeam{};
  std::array<float, 4> box{};
  float spaceDirection = 0;
  std::int16_t planeDirection = 1;
  std::array<float, 6> loads{};
  float lineLoad = 0;
};

struct EditMemory {
  float angle = 0;  // degrees
  std::int16_t material = 1;
  std::int16_t panel = 1;
};

}  // namespace frame
