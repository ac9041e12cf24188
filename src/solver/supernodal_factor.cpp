#include "solver/supernodal_factor.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "solver/dense_kernels.h"
#include "solver/sparse_index.h"
#include "solver/supernodal_plan.h"
#include "solver/task_tree.h"

namespace solver {

namespace {

using Index = std::int64_t;

// The lower triangle of the matrix in the factor's order, column by column: what each
// supernode starts from.
struct PermutedLower {
  std::vector<Index> start;
  std::vector<Index> row;
  std::vector<double> value;
};

PermutedLower Permute(const SymmetricMatrix& a, const Index* permutation) {
  const Index n = a.size;
  std::vector<Index> inverse(At(n));
  for (Index k = 0; k < n; ++k) inverse[At(permutation[k])] = k;
  PermutedLower lower;
  lower.start.assign(At(n + 1), 0);
  const auto each = [&](auto visit) {
    for (Index c = 0; c < n; ++c)
      for (Index e = a.columnStart[At(c)]; e < a.columnStart[At(c + 1)]; ++e) {
        const Index i = inverse[At(a.row[At(e)])], j = inverse[At(c)];
        visit(std::min(i, j), std::max(i, j), a.value[At(e)]);
      }
  };
  each([&](Index column, Index, double) { ++lower.start[At(column + 1)]; });
  for (Index k = 0; k < n; ++k) lower.start[At(k + 1)] += lower.start[At(k)];
  std::vector<Index> next(lower.start.begin(), lower.start.end() - 1);
  lower.row.resize(a.row.size());
  lower.value.resize(a.row.size());
  each([&](Index column, Index row, double value) {
    const Index slot = next[At(column)]++;
    lower.row[At(slot)] = row;
    lower.value[At(slot)] = value;
  });
  return lower;
}

// A supernode of this many columns or more is gathered with the idle threads: its columns
// assembled in slabs, its updates computed a batch of this many entries at a time and
// subtracted slab by slab, its rows under the diagonal block solved in runs. Each update is
// computed and subtracted in the same order as on one thread, so the sums are the same.
constexpr Index kSharedColumns = 128;
constexpr Index kSlabColumns = 64;
constexpr Index kBatchEntries = Index{1} << 18;
constexpr Index kRunRows = 256;

Index Pieces(Index count, Index piece) { return (count + piece - 1) / piece; }

// Each thread's scratch: the positions of its supernode's rows, the positions of an update's
// rows in it, and an update or a batch of them.
struct Workspace {
  std::vector<int> position;
  std::vector<int> relative;
  std::vector<double> update;
};

// A descendant's update of a supernode: its rows from the first in the supernode's columns on,
// `inside` of them in those columns, and its values in those rows.
struct UpdateShape {
  const Index* rows;
  const double* source;
  Index height;  // the descendant's, the leading dimension of source
  Index depth;   // the descendant's columns
  Index below;
  Index inside;

  Index Entries() const { return inside * below; }
  // Columns j0 .. j0 + slice - 1 of the update into c, by rows j0 .. below - 1.
  void Product(const SparseLibrary& blas, Index j0, Index slice, double* c) const {
    DenseProduct(blas, below - j0, slice, depth, source + j0, height, c, below - j0);
  }
};

class Factorization {
 public:
  Factorization(const SymmetricMatrix& a, const SupernodalLayout& l, double tinyPivot, int threads,
                const SupernodalLimits& limits)
      : blas_(LoadSparseLibrary()),
        a_(a),
        l_(l),
        tinyPivot_(tinyPivot),
        threads_(threads),
        limits_(limits),
        lower_(Permute(a, l.permutation)),
        plan_(PlanSupernodes(l, threads)),
        workspace_(At(threads)),
        firstFailed_(l.size) {}

  FactorizeResult Run() {
    blas_.setBlasThreads(1);
    RunTaskTree(plan_.taskParent, threads_, [&](Index task, int worker, TreeTeam& team) {
      // The dense kernels run on one thread each: the tree and the shared pieces are the
      // parallel part.
      KeepDenseKernelsOnThisThread(blas_);
      for (Index t = plan_.taskStart[At(task)]; t < plan_.taskStart[At(task + 1)]; ++t)
        Factor(plan_.taskNodes[At(t)], workspace_[At(worker)], team);
    });
    const Index failed = firstFailed_.load();
    if (failed < l_.size) return {false, l_.permutation[failed]};
    return {};
  }

 private:
  void Factor(Index s, Workspace& w, TreeTeam& team) {
    const Index first = l_.firstColumn[s], columns = l_.firstColumn[s + 1] - first;
    // A column before this supernode failed: the answer no longer depends on it, and it may
    // depend on the failed one.
    if (first > firstFailed_.load()) return;
    const Index* rows = l_.rows + l_.rowStart[s];
    const Index height = l_.rowStart[s + 1] - l_.rowStart[s];
    double* x = l_.values + l_.valueStart[s];
    w.position.resize(At(l_.size));
    for (Index i = 0; i < height; ++i) w.position[At(rows[i])] = static_cast<int>(i);
    const bool shared = columns >= kSharedColumns;
    if (shared)
      GatherShared(s, w, team);
    else
      Gather(s, w);
    const Index valid = columns >= limits_.tiledColumns ? TiledCholesky(columns, x, height, team)
                                                        : DenseCholesky(blas_, columns, x, height);
    for (Index j = 0; j < valid; ++j) {
      const double d = x[j * height + j];
      if (!(d * d > tinyPivot_ * a_.Diagonal(l_.permutation[first + j]))) return Fail(first + j);
    }
    if (valid < columns) return Fail(first + valid);
    const Index below = height - columns, run = shared ? kRunRows : std::max<Index>(below, 1);
    team.Share(Pieces(below, run), [&](Index piece, int) {
      KeepDenseKernelsOnThisThread(blas_);
      DenseSolveBelow(blas_, std::min(run, below - piece * run), columns, x, x + columns + piece * run, height);
    });
  }

  // The leading n x n block of a by tiles, left to right: each tile's columns factored, the
  // rows under it solved, and the columns to its right updated. Returns how many leading
  // columns came out with positive pivots.
  Index TiledCholesky(Index n, double* a, Index lda, TreeTeam& team) {
    const Index width = limits_.tileColumns;
    for (Index k = 0; k < n; k += width) {
      const Index tile = std::min(width, n - k), rest = n - k - tile;
      double* diagonal = a + k * lda + k;
      const Index valid = DenseCholesky(blas_, tile, diagonal, lda);
      if (valid < tile) return k + valid;
      team.Share(Pieces(rest, kRunRows), [&](Index piece, int) {
        KeepDenseKernelsOnThisThread(blas_);
        const Index r = tile + piece * kRunRows;
        DenseSolveBelow(blas_, std::min(kRunRows, n - k - r), tile, diagonal, diagonal + r, lda);
      });
      team.Share(Pieces(rest, width), [&](Index piece, int) {
        KeepDenseKernelsOnThisThread(blas_);
        const Index j = k + tile + piece * width;
        DenseProduct(blas_, n - j, std::min(width, n - j), tile, a + k * lda + j, lda, a + j * lda + j, lda, true);
      });
    }
    return n;
  }

  void Gather(Index s, Workspace& w) {
    Assemble(s, 0, l_.firstColumn[s + 1] - l_.firstColumn[s], w.position.data());
    for (Index u = plan_.updateStart[At(s)]; u < plan_.updateStart[At(s + 1)]; ++u) Subtract(u, s, w);
  }

  void GatherShared(Index s, Workspace& w, TreeTeam& team) {
    const Index columns = l_.firstColumn[s + 1] - l_.firstColumn[s], slabs = Pieces(columns, kSlabColumns);
    const int* position = w.position.data();
    const auto slab = [&](Index piece) {
      return std::pair{piece * kSlabColumns, std::min(columns, (piece + 1) * kSlabColumns)};
    };
    team.Share(slabs, [&](Index piece, int) { Assemble(s, slab(piece).first, slab(piece).second, position); });
    std::vector<Index> offset;
    for (Index u = plan_.updateStart[At(s)], end = plan_.updateStart[At(s + 1)], next; u < end; u = next) {
      if (Shape(u, s).Entries() > limits_.updateEntries) {
        Subtract(u, s, w);
        next = u + 1;
        continue;
      }
      offset.assign(1, 0);
      for (next = u; next < end && Shape(next, s).Entries() <= limits_.updateEntries &&
                     (next == u || offset.back() + Shape(next, s).Entries() <= kBatchEntries);
           ++next)
        offset.push_back(offset.back() + Shape(next, s).Entries());
      if (w.update.size() < At(offset.back())) w.update.resize(At(offset.back()));
      team.Share(next - u, [&](Index piece, int) {
        KeepDenseKernelsOnThisThread(blas_);
        const UpdateShape shape = Shape(u + piece, s);
        shape.Product(blas_, 0, shape.inside, w.update.data() + offset[At(piece)]);
      });
      team.Share(slabs, [&](Index piece, int helper) {
        for (Index b = u; b < next; ++b)
          SubtractSlice(Shape(b, s), 0, Shape(b, s).inside, w.update.data() + offset[At(b - u)], s, slab(piece).first,
                        slab(piece).second, position, workspace_[At(helper)].relative);
      });
    }
  }

  // Columns from .. to - 1 of supernode s cleared and the matrix's entries put in.
  void Assemble(Index s, Index from, Index to, const int* position) {
    const Index first = l_.firstColumn[s], height = l_.rowStart[s + 1] - l_.rowStart[s];
    double* x = l_.values + l_.valueStart[s];
    std::fill(x + from * height, x + to * height, 0.0);
    for (Index k = first + from; k < first + to; ++k)
      for (Index e = lower_.start[At(k)]; e < lower_.start[At(k + 1)]; ++e)
        x[(k - first) * height + position[At(lower_.row[At(e)])]] += lower_.value[At(e)];
  }

  UpdateShape Shape(Index u, Index s) const {
    const Index d = plan_.from[At(u)], firstRow = plan_.firstRow[At(u)];
    const Index* rows = l_.rows + l_.rowStart[d] + firstRow;
    const Index height = l_.rowStart[d + 1] - l_.rowStart[d], below = height - firstRow;
    const Index inside = std::lower_bound(rows, rows + below, l_.firstColumn[s + 1]) - rows;
    return {rows,  l_.values + l_.valueStart[d] + firstRow, height, l_.firstColumn[d + 1] - l_.firstColumn[d], below,
            inside};
  }

  // Update u computed and subtracted from supernode s whole, a slice of columns at a time.
  void Subtract(Index u, Index s, Workspace& w) {
    const UpdateShape shape = Shape(u, s);
    const Index width = std::max<Index>(1, limits_.updateEntries / shape.below);
    for (Index j0 = 0; j0 < shape.inside; j0 += width) {
      const Index slice = std::min(width, shape.inside - j0);
      if (w.update.size() < At(slice * (shape.below - j0))) w.update.resize(At(slice * (shape.below - j0)));
      shape.Product(blas_, j0, slice, w.update.data());
      const Index first = l_.firstColumn[s];
      SubtractSlice(shape, j0, slice, w.update.data(), s, 0, l_.firstColumn[s + 1] - first, w.position.data(),
                    w.relative);
    }
  }

  // Subtracts the columns of slice c, the update's j0 .. j0 + slice - 1, that fall in
  // supernode s's columns from .. to - 1.
  void SubtractSlice(const UpdateShape& shape, Index j0, Index slice, const double* c, Index s, Index from, Index to,
                     const int* position, std::vector<int>& relative) {
    const Index first = l_.firstColumn[s], targetHeight = l_.rowStart[s + 1] - l_.rowStart[s];
    const Index* rows = shape.rows;
    const Index begin = std::lower_bound(rows + j0, rows + j0 + slice, first + from) - rows;
    const Index end = std::lower_bound(rows + begin, rows + j0 + slice, first + to) - rows;
    if (begin == end) return;
    relative.resize(At(shape.below - begin));
    for (Index i = begin; i < shape.below; ++i) relative[At(i - begin)] = position[At(rows[i])];
    double* x = l_.values + l_.valueStart[s];
    const Index sliceRows = shape.below - j0;
    for (Index j = begin; j < end; ++j) {
      double* target = x + (rows[j] - first) * targetHeight;
      const double* column = c + (j - j0) * sliceRows - j0;
      const int* at = relative.data() - begin;
      for (Index i = j; i < shape.below; ++i) target[at[i]] -= column[i];
    }
  }

  void Fail(Index column) {
    Index seen = firstFailed_.load();
    while (column < seen && !firstFailed_.compare_exchange_weak(seen, column)) {
    }
  }

  const SparseLibrary& blas_;
  const SymmetricMatrix& a_;
  const SupernodalLayout& l_;
  const double tinyPivot_;
  const int threads_;
  // A buffer for each thread as large as the largest update of the top supernodes would add
  // up: larger updates are computed in slices of columns; wide diagonal blocks go by tiles.
  const SupernodalLimits limits_;
  const PermutedLower lower_;
  const SupernodalPlan plan_;
  std::vector<Workspace> workspace_;
  std::atomic<Index> firstFailed_;
};

}  // namespace

FactorizeResult FactorSupernodal(const SymmetricMatrix& a, const SupernodalLayout& layout, double tinyPivot,
                                 int threads, const SupernodalLimits& limits) {
  return Factorization(a, layout, tinyPivot, std::max(threads, 1), limits).Run();
}

}  // namespace solver
