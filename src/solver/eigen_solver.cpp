#include "solver/eigen_solver.h"

#include <Eigen/Dense>
#include <Spectra/SymGEigsSolver.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace solver {
namespace {

using Eigen::Index;

// A as Spectra multiplies by it.
struct ProductOp {
  using Scalar = double;
  Index n;
  const MatrixProduct* a;
  Index rows() const { return n; }
  Index cols() const { return n; }
  void perform_op(const double* x, double* y) const { (*a)(x, y); }
};

// K: its product for the inner product, its solution by the factor.
struct StiffnessOp {
  using Scalar = double;
  const SymmetricMatrix* k;
  SparseCholesky* factor;
  Index rows() const { return k->size; }
  Index cols() const { return k->size; }
  void perform_op(const double* x, double* y) const {
    std::fill(y, y + k->size, 0.0);
    k->MultiplyAdd(x, y);
  }
  void solve(const double* x, double* y) const {
    std::copy(x, x + k->size, y);
    factor->Solve(std::span<double>(y, static_cast<std::size_t>(k->size)), 1);
  }
};

EigenPairs FromColumns(const Eigen::VectorXd& values, const Eigen::MatrixXd& vectors, Index count) {
  EigenPairs pairs;
  for (Index j = 0; j < count; ++j) {
    pairs.values.push_back(values(j));
    pairs.vectors.emplace_back(vectors.col(j).data(), vectors.col(j).data() + vectors.rows());
  }
  return pairs;
}

EigenPairs Dense(const SymmetricMatrix& k, const MatrixProduct& a, Index count) {
  const Index n = k.size;
  Eigen::MatrixXd kd = Eigen::MatrixXd::Zero(n, n), ad(n, n);
  for (Index c = 0; c < n; ++c)
    for (auto p = k.columnStart[static_cast<std::size_t>(c)]; p < k.columnStart[static_cast<std::size_t>(c + 1)]; ++p)
      kd(k.row[static_cast<std::size_t>(p)], c) = kd(c, k.row[static_cast<std::size_t>(p)]) =
          k.value[static_cast<std::size_t>(p)];
  Eigen::VectorXd unit = Eigen::VectorXd::Zero(n);
  for (Index c = 0; c < n; ++c) {
    unit(c) = 1;
    a(unit.data(), ad.col(c).data());
    unit(c) = 0;
  }
  const Eigen::GeneralizedSelfAdjointEigenSolver<Eigen::MatrixXd> solved(ad, kd);
  if (solved.info() != Eigen::Success) return {false, {}, {}};
  // Ascending there, largest first here.
  return FromColumns(solved.eigenvalues().reverse(), solved.eigenvectors().rowwise().reverse(), count);
}

}  // namespace

EigenPairs LargestEigenpairs(const SymmetricMatrix& k, SparseCholesky& factor, const MatrixProduct& a, int count,
                             int denseLimit) {
  const Index n = k.size;
  if (n == 0 || count <= 0) return {};
  if (n <= std::max<Index>(denseLimit, 2 * count + 1)) return Dense(k, a, std::min<Index>(count, n));
  ProductOp op{n, &a};
  StiffnessOp kop{&k, &factor};
  // Each step of the iteration is a solution with the factor, which costs most. A residual of
  // 1e-6 leaves the values' error at its square; measured on grid frames, 15 vectors beyond
  // those wanted take the fewest steps.
  const Index nev = count, ncv = std::min<Index>(n, std::max<Index>(2 * nev + 1, nev + 15));
  Spectra::SymGEigsSolver<ProductOp, StiffnessOp, Spectra::GEigsMode::RegularInverse> eigs(op, kop, nev, ncv);
  try {
    eigs.init();
    eigs.compute(Spectra::SortRule::LargestAlge, 1000, 1e-6);
  } catch (const std::runtime_error&) {
    // A breakdown the iteration cannot restart from.
    return {false, {}, {}};
  }
  if (eigs.info() != Spectra::CompInfo::Successful) return {false, {}, {}};
  return FromColumns(eigs.eigenvalues(), eigs.eigenvectors(), nev);
}

}  // namespace solver
