#pragma once
// The one structural model a program holds: tables of nodes, bars, panels, supports and
// materials, and the per-load-case loads and results. Items are numbered from 1; table index =
// number - 1. The tables start at the variant's capacities, grow to what a model file declares
// and never shrink; the counts say how much of them is in use.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "frame/model/combination.h"
#include "frame/model/variant.h"

namespace frame {

struct Node {
  float x = 0, y = 0, z = 0;  // z unused in the plane frame
};

struct Bar {
  // Node numbers; in the plane frame a negative number marks a hinge at that end.
  std::int32_t start = 0, end = 0;
  std::int32_t material = 1;
  float angle = 0;  // degrees, the section's rotation about the bar axis (space frame)
  // Section values. The plane frame's area F is f and its moment of inertia J is jz, the one
  // that governs bending in the frame's plane.
  float f = 0, jy = 0, jz = 0, jk = 0;
};

// Bar results of one load case in the bar's local axes; bending moments at the middle of the
// bar. The plane frame's Q is qy and its M is mz.
struct BarResult {
  float n = 0, qy = 0, qz = 0, my = 0, mz = 0, mk = 0;
};

struct Panel {
  std::int32_t nodes[4] = {0, 0, 0, 0};
  std::int32_t material = 1;
  float thickness = 0;
};

struct Support {
  std::int32_t equation = 0;  // EquationNumber of the constrained degree of freedom
};

// Everything that depends on the load case, indexed like the tables (equation - 1 for the
// vectors).
struct LoadCase {
  std::vector<float> load;          // LoadVector P
  std::vector<float> displacement;  // SolutionVector U
  std::vector<BarResult> barResults;
  std::vector<float> supportDisplacement;  // prescribed
  std::vector<float> reaction;
};

class FrameModel {
 public:
  explicit FrameModel(const Variant& variant);

  const Variant& variant() const { return *variant_; }
  std::int16_t dof() const { return variant_->dofPerNode; }
  std::int32_t Equations() const { return nn * dof(); }

  Node& node(int k) { return nodes[static_cast<std::size_t>(k - 1)]; }
  const Node& node(int k) const { return nodes[static_cast<std::size_t>(k - 1)]; }
  Bar& bar(int e) { return bars[static_cast<std::size_t>(e - 1)]; }
  const Bar& bar(int e) const { return bars[static_cast<std::size_t>(e - 1)]; }
  Panel& panel(int p) { return panels[static_cast<std::size_t>(p - 1)]; }
  const Panel& panel(int p) const { return panels[static_cast<std::size_t>(p - 1)]; }
  Support& support(int s) { return supports[static_cast<std::size_t>(s - 1)]; }
  const Support& support(int s) const { return supports[static_cast<std::size_t>(s - 1)]; }
  float& modulus(int m) { return moduli[static_cast<std::size_t>(m - 1)]; }
  float modulus(int m) const { return moduli[static_cast<std::size_t>(m - 1)]; }
  // The load case the pictures show: CurrentLoadCase held inside 1..NLC.
  int ShownLoadCase() const { return std::clamp<int>(currentLoadCase, 1, std::max<int>(nlc, 1)); }
  LoadCase& loadCase(int c) { return cases[static_cast<std::size_t>(c - 1)]; }
  const LoadCase& loadCase(int c) const { return cases[static_cast<std::size_t>(c - 1)]; }

  // Per-case values by equation number (1-based) or item number.
  float& load(int c, int equation) { return loadCase(c).load[static_cast<std::size_t>(equation - 1)]; }
  float& displacement(int c, int equation) {
    return loadCase(c).displacement[static_cast<std::size_t>(equation - 1)];
  }
  float load(int c, int equation) const { return loadCase(c).load[static_cast<std::size_t>(equation - 1)]; }
  float displacement(int c, int equation) const {
    return loadCase(c).displacement[static_cast<std::size_t>(equation - 1)];
  }

  // "Новая схема": counts to 0, NLC and NM to 1, material 1 gets the given modulus. The
  // title and the tables' old contents stay.
  void NewScheme(float modulus1);

  // Grows the tables to hold at least these many items, every new one as a new item starts.
  // Throws std::bad_alloc when memory runs out.
  void Reserve(std::int32_t nodes, std::int32_t bars, std::int32_t panels, std::int32_t supports,
               std::int32_t loadCases, std::int32_t materials);

  std::string title;  // at most 255 characters
  std::int32_t nn = 0, nb = 0, np = 0, ns = 0, nlc = 1, nm = 1;
  std::int16_t currentLoadCase = 1;
  float defaultModulus = 72000;

  std::vector<Node> nodes;
  std::vector<Bar> bars;
  std::vector<Panel> panels;
  std::vector<Support> supports;
  std::vector<float> moduli;
  std::vector<LoadCase> cases;
  // Kept beside the model file, in its combinations file; the model file's tables never hold them.
  std::vector<Combination> combinations;

 private:
  const Variant* variant_;
};

// Equation number of node k, direction d (1-based), and back.
inline int EquationNumber(int dofPerNode, int node, int direction) {
  return dofPerNode * (node - 1) + direction;
}
inline int NodeOfEquation(int dofPerNode, int e) { return (e + dofPerNode - 1) / dofPerNode; }
inline int DirectionOfEquation(int dofPerNode, int e) { return (e + dofPerNode - 1) % dofPerNode + 1; }

}  // namespace frame
