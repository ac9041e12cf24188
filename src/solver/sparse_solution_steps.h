#pragma once
// The steps of a solution on a sparse system that the static and the second-order calculation
// share: the prescribed displacements and the loads brought to the free equations, every
// equation's displacement and the reactions (refinement.h refines the solutions between).

#include <cstdint>
#include <span>
#include <vector>

#include "frame/model/frame_model.h"
#include "solver/sparse_assembly.h"
#include "solver/sparse_cholesky.h"
#include "solver/symmetric_matrix.h"

namespace solver {

// The prescribed displacement of each supported equation in every load case, by row of the
// system, load case after load case: of two supports on one equation the later one wins.
std::vector<double> Prescribed(const frame::FrameModel& model, const SparseSystem& s);

// The loads on the free equations less what the prescribed displacements pull on them through
// the system's supported rows, load case after load case.
std::vector<double> RightHandSides(const frame::FrameModel& model, const SparseSystem& s,
                                   const std::vector<double>& prescribed);

// Every equation's displacement of column c of the free solutions and the prescribed values.
std::vector<long double> Displacements(const SparseSystem& s, const std::vector<double>& solution,
                                       const std::vector<double>& prescribed, int c);

// Each support's reaction: the system's row of its equation times the displacements u. A
// second support on an equation finds the row already replaced by the unit row, as in the
// exact calculation, and one outside the equations gets 0.
class SupportReactions {
 public:
  SupportReactions(const frame::FrameModel& model, const SparseSystem& s);
  double Of(int support, std::span<const long double> u) const;

 private:
  const frame::FrameModel& model_;
  const SparseSystem& s_;
  std::vector<std::int64_t> row_;  // by support - 1: its row, or kUnitRow, or kNoRow
};

// Every support's reaction, by support number - 1.
std::vector<double> Reactions(const frame::FrameModel& model, const SparseSystem& s, const std::vector<long double>& u);

}  // namespace solver
