// The supernodal factorization against CHOLMOD's own on the same symbolic analysis: the factor's
// entries, the solution, the column a singular matrix fails at, and the same factor on one
// thread as on many.

#include "solver/supernodal_factor.h"

#include <cholmod.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace solver {
namespace {

// Builds a symmetric matrix from its entries on and above the diagonal, summed where repeated.
class MatrixBuilder {
 public:
  explicit MatrixBuilder(std::int64_t size) : size_(size) {}
  void Add(std::int64_t i, std::int64_t j, double v) { entries_[{std::max(i, j), std::min(i, j)}] += v; }
  // Adds the element matrix k (dofs x dofs, row by row) on the equations given.
  void AddElement(const std::vector<std::int64_t>& at, const std::vector<double>& k) {
    for (std::size_t r = 0; r < at.size(); ++r)
      for (std::size_t c = 0; c <= r; ++c) Add(at[r], at[c], k[r * at.size() + c]);
  }
  SymmetricMatrix Build() const {
    SymmetricMatrix a;
    a.size = size_;
    a.columnStart.assign(static_cast<std::size_t>(size_ + 1), 0);
    for (const auto& [at, v] : entries_) {  // by column, then row: the diagonal last
      a.row.push_back(at.second);
      a.value.push_back(v);
      ++a.columnStart[static_cast<std::size_t>(at.first + 1)];
    }
    for (std::int64_t c = 0; c < size_; ++c) a.columnStart[c + 1] += a.columnStart[c];
    return a;
  }

 private:
  std::int64_t size_;
  std::map<std::pair<std::int64_t, std::int64_t>, double> entries_;  // (column, row), row <= column
};

// [C -C]' [C -C] for a random C: the element of a pair of nodes of `dofs` equations each,
// stiff against every relative motion and free to move as one.
std::vector<double> RandomElement(int dofs, std::mt19937& random) {
  std::uniform_real_distribution<double> u(-1, 1);
  std::vector<double> c(static_cast<std::size_t>(dofs * dofs)), k(static_cast<std::size_t>(4 * dofs * dofs));
  for (double& x : c) x = u(random);
  for (int r = 0; r < 2 * dofs; ++r)
    for (int q = 0; q < 2 * dofs; ++q) {
      double sum = 0;
      for (int i = 0; i < dofs; ++i) sum += c[i * dofs + r % dofs] * c[i * dofs + q % dofs];
      k[r * 2 * dofs + q] = (r < dofs) == (q < dofs) ? sum : -sum;
    }
  return k;
}

// Nodes of `dofs` equations on an nx x ny x nz grid, each pair of neighbours joined by a
// random element, the nodes of the first layer anchored unless `floating` (then the whole
// grid moves as one: the matrix is singular).
SymmetricMatrix Grid(int nx, int ny, int nz, int dofs, bool floating, unsigned seed) {
  std::mt19937 random(seed);
  const auto node = [&](int i, int j, int k) { return static_cast<std::int64_t>(i + nx * (j + ny * k)); };
  MatrixBuilder m(std::int64_t{nx} * ny * nz * dofs);
  const auto join = [&](std::int64_t p, std::int64_t q) {
    std::vector<std::int64_t> at;
    for (const std::int64_t n : {p, q})
      for (int d = 0; d < dofs; ++d) at.push_back(n * dofs + d);
    m.AddElement(at, RandomElement(dofs, random));
  };
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        if (i + 1 < nx) join(node(i, j, k), node(i + 1, j, k));
        if (j + 1 < ny) join(node(i, j, k), node(i, j + 1, k));
        if (k + 1 < nz) join(node(i, j, k), node(i, j, k + 1));
        if (k == 0 && !floating)
          for (int d = 0; d < dofs; ++d) m.Add(node(i, j, k) * dofs + d, node(i, j, k) * dofs + d, 4.0);
      }
  return m.Build();
}

// A chain of stiff bending-like elements: the long, ill-conditioned kind.
SymmetricMatrix Chain(int nodes) {
  MatrixBuilder m(3 * std::int64_t{nodes});
  const double l = 1;
  // A plane beam's stiffness per E J, the axial part stiffer by far.
  const std::vector<double> k = {1e4,  0,       0,     -1e4, 0,       0,      //
                                 0,    12 / l,  6,     0,    -12 / l, 6,      //
                                 0,    6,       4 * l, 0,    -6,      2 * l,  //
                                 -1e4, 0,       0,     1e4,  0,       0,      //
                                 0,    -12 / l, -6,    0,    12 / l,  -6,     //
                                 0,    6,       2 * l, 0,    -6,      4 * l};
  for (int e = 0; e + 1 < nodes; ++e) m.AddElement({3 * e, 3 * e + 1, 3 * e + 2, 3 * e + 3, 3 * e + 4, 3 * e + 5}, k);
  for (int d = 0; d < 3; ++d) m.Add(d, d, 1e6);  // the first node fixed
  return m.Build();
}

// The grid with one equation's diagonal cut below what its neighbours need: not positive.
SymmetricMatrix Indefinite() {
  SymmetricMatrix a = Grid(4, 3, 5, 6, false, 7);
  const std::int64_t c = 37;
  a.value[static_cast<std::size_t>(a.columnStart[c + 1] - 1)] *= 1e-3;
  return a;
}

// Two floating grids with nothing between them: two singular branches.
SymmetricMatrix TwoFloatingParts() {
  const SymmetricMatrix one = Grid(5, 2, 4, 6, true, 11), two = Grid(4, 4, 3, 6, true, 12);
  SymmetricMatrix a = one;
  a.size += two.size;
  const auto offset = static_cast<std::int64_t>(one.row.size());
  for (std::int64_t c = 0; c < two.size; ++c) a.columnStart.push_back(two.columnStart[c + 1] + offset);
  for (const std::int64_t r : two.row) a.row.push_back(r + one.size);
  a.value.insert(a.value.end(), two.value.begin(), two.value.end());
  return a;
}

constexpr double kTinyPivot = 1e-12;

// CHOLMOD's analysis of a matrix, a copy of it for our factorization, and CHOLMOD's factor.
class Factors {
 public:
  Factors(const SymmetricMatrix& a, int ordering) : a_(a) {
    cholmod_l_start(&c_);
    c_.print = 0;
    c_.supernodal = CHOLMOD_SUPERNODAL;
    c_.final_ll = 1;
    c_.nmethods = 1;
    c_.method[0].ordering = ordering;
    view_.nrow = view_.ncol = static_cast<std::size_t>(a.size);
    view_.nzmax = a.row.size();
    view_.p = const_cast<std::int64_t*>(a.columnStart.data());
    view_.i = const_cast<std::int64_t*>(a.row.data());
    view_.x = const_cast<double*>(a.value.data());
    view_.stype = 1;
    view_.itype = CHOLMOD_LONG;
    view_.xtype = CHOLMOD_REAL;
    view_.dtype = CHOLMOD_DOUBLE;
    view_.sorted = view_.packed = 1;
    theirs_ = cholmod_l_analyze(&view_, &c_);
    ours_ = cholmod_l_copy_factor(theirs_, &c_);
    cholmod_l_change_factor(CHOLMOD_REAL, 1, 1, 1, 1, ours_, &c_);
    SparseCholesky::SetThreads(1);  // its dense kernels' sums in one order
    cholmod_l_factorize(&view_, theirs_, &c_);
    notPositive_ = c_.status == CHOLMOD_NOT_POSDEF;
  }
  ~Factors() {
    cholmod_l_free_factor(&theirs_, &c_);
    cholmod_l_free_factor(&ours_, &c_);
    cholmod_l_finish(&c_);
  }

  // Our factorization into a fresh copy of the layout.
  FactorizeResult Ours(int threads, const SupernodalLimits& limits = {}) {
    auto* x = static_cast<double*>(ours_->x);
    std::fill(x, x + ours_->xsize, std::nan(""));
    return FactorSupernodal(a_, Layout(ours_), kTinyPivot, threads, limits);
  }
  std::vector<double> OurValues() const { return Values(ours_); }
  std::vector<double> TheirValues() const { return Values(theirs_); }

  // The failure CHOLMOD's factor shows: the first pivot, in its order, not positive or tiny.
  FactorizeResult Theirs() const {
    const SupernodalLayout l = Layout(theirs_);
    const auto last = static_cast<std::int64_t>(notPositive_ ? theirs_->minor : theirs_->n);
    for (std::int64_t s = 0; s < l.supernodes; ++s)
      for (std::int64_t k = l.firstColumn[s]; k < l.firstColumn[s + 1] && k < last; ++k) {
        const double d = l.values[l.valueStart[s] + (k - l.firstColumn[s]) * (l.rowStart[s + 1] - l.rowStart[s] + 1)];
        if (!(d * d > kTinyPivot * a_.Diagonal(l.permutation[k]))) return {false, l.permutation[k]};
      }
    if (notPositive_) return {false, l.permutation[last]};
    return {};
  }

  // x for A x = b by either factor.
  std::vector<double> Solve(bool ours, std::vector<double> b) {
    cholmod_dense rhs{};
    rhs.nrow = rhs.d = b.size();
    rhs.ncol = 1;
    rhs.nzmax = b.size();
    rhs.x = b.data();
    rhs.xtype = CHOLMOD_REAL;
    rhs.dtype = CHOLMOD_DOUBLE;
    cholmod_dense* x = cholmod_l_solve(CHOLMOD_A, ours ? ours_ : theirs_, &rhs, &c_);
    const auto* v = static_cast<const double*>(x->x);
    std::vector<double> solution(v, v + b.size());
    cholmod_l_free_dense(&x, &c_);
    return solution;
  }

 private:
  static SupernodalLayout Layout(cholmod_factor* l) {
    return {static_cast<std::int64_t>(l->n),      static_cast<std::int64_t>(l->nsuper),
            static_cast<std::int64_t*>(l->super), static_cast<std::int64_t*>(l->pi),
            static_cast<std::int64_t*>(l->px),    static_cast<std::int64_t*>(l->s),
            static_cast<std::int64_t*>(l->Perm),  static_cast<double*>(l->x)};
  }
  // The values, those above the diagonal of each supernode's block, which neither uses, as 0.
  static std::vector<double> Values(cholmod_factor* f) {
    const SupernodalLayout l = Layout(f);
    std::vector<double> v(l.values, l.values + f->xsize);
    for (std::int64_t s = 0; s < l.supernodes; ++s) {
      const std::int64_t height = l.rowStart[s + 1] - l.rowStart[s];
      for (std::int64_t j = 0; j < l.firstColumn[s + 1] - l.firstColumn[s]; ++j)
        std::fill_n(v.begin() + l.valueStart[s] + j * height, j, 0.0);
    }
    return v;
  }

  const SymmetricMatrix& a_;
  cholmod_common c_;
  cholmod_sparse view_{};
  cholmod_factor* theirs_ = nullptr;
  cholmod_factor* ours_ = nullptr;
  bool notPositive_ = false;
};

struct FactorCase {
  const char* name;
  std::function<SymmetricMatrix()> build;
};

std::string CaseName(const ::testing::TestParamInfo<FactorCase>& info) { return info.param.name; }

class PositiveDefinite : public ::testing::TestWithParam<FactorCase> {};

// Updates in slices of 2,000 entries, most of them in the grids, and diagonal blocks from 64
// columns wide by tiles of 32.
constexpr SupernodalLimits kSmall{2000, 64, 32};

TEST_P(PositiveDefinite, FactorAndSolutionAgreeWithCholmod) {
  const SymmetricMatrix a = GetParam().build();
  for (const auto& [ordering, sliced] :
       {std::pair{CHOLMOD_METIS, false}, std::pair{CHOLMOD_AMD, false}, std::pair{CHOLMOD_METIS, true}}) {
    SCOPED_TRACE(std::string(ordering == CHOLMOD_METIS ? "METIS" : "AMD") + (sliced ? ", sliced" : ""));
    Factors f(a, ordering);
    ASSERT_TRUE(f.Theirs().factored);
    ASSERT_TRUE(f.Ours(4, sliced ? kSmall : SupernodalLimits{}).factored);
    const std::vector<double> ours = f.OurValues(), theirs = f.TheirValues();
    double largest = 0;
    for (const double v : theirs) largest = std::max(largest, std::fabs(v));
    // The same sums as CHOLMOD's, to the last bit, unless in slices and tiles.
    const double tolerance = sliced ? 1e-12 * largest : 0;
    std::size_t wrong = 0, first = 0;
    for (std::size_t i = 0; i < ours.size(); ++i)
      if (!(std::fabs(ours[i] - theirs[i]) <= tolerance) && wrong++ == 0) first = i;
    EXPECT_EQ(wrong, 0u) << "first at " << first << ": " << ours[first] << " against " << theirs[first];

    std::mt19937 random(3);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<double> b(static_cast<std::size_t>(a.size));
    for (double& v : b) v = u(random);
    const std::vector<double> x = f.Solve(true, b), expected = f.Solve(false, b);
    double size = 0;
    for (const double v : expected) size = std::max(size, std::fabs(v));
    for (std::size_t i = 0; i < x.size(); ++i) ASSERT_NEAR(x[i], expected[i], 1e-9 * size) << "equation " << i;
  }
}

TEST_P(PositiveDefinite, SameFactorOnOneThreadAsOnMany) {
  const SymmetricMatrix a = GetParam().build();
  Factors f(a, CHOLMOD_METIS);
  for (const bool small : {false, true}) {
    const SupernodalLimits limits = small ? kSmall : SupernodalLimits{};
    ASSERT_TRUE(f.Ours(1, limits).factored);
    const std::vector<double> one = f.OurValues();
    for (const int threads : {2, 3, 8}) {
      ASSERT_TRUE(f.Ours(threads, limits).factored);
      EXPECT_TRUE(f.OurValues() == one) << threads << " threads" << (small ? ", in slices and tiles" : "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Matrices, PositiveDefinite,
                         ::testing::Values(FactorCase{"frame_grid", [] { return Grid(6, 5, 7, 6, false, 1); }},
                                           // Its top supernodes are gathered by several threads.
                                           FactorCase{"wide_grid", [] { return Grid(10, 6, 10, 6, false, 4); }},
                                           FactorCase{"flat_grid", [] { return Grid(14, 11, 2, 3, false, 2); }},
                                           FactorCase{"scalar_cube", [] { return Grid(9, 9, 9, 1, false, 3); }},
                                           FactorCase{"long_chain", [] { return Chain(1000); }}),
                         CaseName);

class Singular : public ::testing::TestWithParam<FactorCase> {};

TEST_P(Singular, FailsAtTheColumnCholmodsFactorShows) {
  const SymmetricMatrix a = GetParam().build();
  for (const int ordering : {CHOLMOD_METIS, CHOLMOD_AMD}) {
    SCOPED_TRACE(ordering == CHOLMOD_METIS ? "METIS" : "AMD");
    Factors f(a, ordering);
    const FactorizeResult expected = f.Theirs();
    ASSERT_FALSE(expected.factored);
    for (const int threads : {1, 4})
      for (const bool small : {false, true}) {
        const FactorizeResult actual = f.Ours(threads, small ? kSmall : SupernodalLimits{});
        EXPECT_FALSE(actual.factored) << threads << " threads" << (small ? ", in slices and tiles" : "");
        EXPECT_EQ(actual.failedColumn, expected.failedColumn)
            << threads << " threads" << (small ? ", in slices and tiles" : "");
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Matrices, Singular,
                         ::testing::Values(FactorCase{"floating_grid", [] { return Grid(5, 4, 6, 6, true, 5); }},
                                           FactorCase{"indefinite", Indefinite},
                                           FactorCase{"two_floating_parts", TwoFloatingParts}),
                         CaseName);

}  // namespace
}  // namespace solver
