#pragma once
// The right-hand sides of a calculation, one column per load case, carried in extended
// precision from the loads through the elimination to the displacements; only the final
// values are rounded into the model's tables.

#include <cstddef>
#include <span>
#include <vector>

namespace solver {

class SolutionVectors {
 public:
  SolutionVectors(int equations, int columns)
      : equations_(equations),
        columns_(columns),
        values_(static_cast<std::size_t>(equations) * static_cast<std::size_t>(columns)) {}

  int Equations() const { return equations_; }
  int Columns() const { return columns_; }

  // Equation i in 1..Equations(), column c in 1..Columns().
  long double& at(int i, int c) { return values_[Index(i, c)]; }
  long double at(int i, int c) const { return values_[Index(i, c)]; }

  // Column c indexed by equation number - 1.
  std::span<const long double> Column(int c) const {
    return std::span<const long double>(values_).subspan(Index(1, c), static_cast<std::size_t>(equations_));
  }

 private:
  std::size_t Index(int i, int c) const {
    return static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(equations_) +
           static_cast<std::size_t>(i - 1);
  }

  int equations_, columns_;
  std::vector<long double> values_;
};

}  // namespace solver
