/*
 * Runs a sparse Cholesky solution on CHOLMOD, with the numeric part done by FactorSupernodal.
 * Analyze describes the caller's matrix to CHOLMOD and keeps the symbolic factor; Factorize gives
 * that factor room for values and has them computed in place; Solve then applies it to the
 * right-hand sides. The calls must come in that order, since each step works on the factor the one
 * before has left. Settings, status and the operation count pass between calls through one
 * cholmod_common.
 */
#include "solver/sparse_cholesky.h"

#include <cholmod.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "solver/sparse_library.h"
#include "solver/supernodal_factor.h"

namespace solver {

struct SparseCholesky::Library {
  const SparseLibrary& cholmod = LoadSparseLibrary();
  cholmod_common common;
  cholmod_factor* factor = nullptr;
  cholmod_sparse view{};  // the caller's arrays, not copied

  Library() { cholmod.start(&common); }
  ~Library() {
    if (factor) cholmod.freeFactor(&factor, &common);
    cholmod.finish(&common);
  }

  // CHOLMOD's errors are negative and its warnings positive, so a warning passes. Running out of
  // memory is negative too and is tested first to get its own exception type.
  void Check() const {
    if (common.status == CHOLMOD_OUT_OF_MEMORY) throw std::bad_alloc();
    if (common.status < CHOLMOD_OK) throw std::runtime_error("ошибка CHOLMOD " + std::to_string(common.status));
  }
};

SparseCholesky::SparseCholesky(Ordering ordering) : library_(std::make_unique<Library>()) {
  cholmod_common& c = library_->common;
  c.print = 0;
  c.error_handler = nullptr;
  c.supernodal = CHOLMOD_SUPERNODAL;
  c.final_ll = 1;
  c.nmethods = 1;
  // Nodes takes METIS here too, which counts only when Analyze is given no permutation.
  c.method[0].ordering = ordering == Ordering::Amd ? CHOLMOD_AMD : CHOLMOD_METIS;
  c.postorder = 1;
}

SparseCholesky::~SparseCholesky() = default;

void SparseCholesky::Analyze(const SymmetricMatrix& a, std::span<const std::int64_t> permutation) {
  a_ = &a;
  cholmod_sparse& v = library_->view;
  v.nrow = v.ncol = static_cast<std::size_t>(a.size);
  v.nzmax = a.row.size();
  v.p = const_cast<std::int64_t*>(a.columnStart.data());
  v.i = const_cast<std::int64_t*>(a.row.data());
  v.x = const_cast<double*>(a.value.data());
  v.stype = 1;  // the upper triangle
  v.itype = CHOLMOD_LONG;
  v.xtype = CHOLMOD_REAL;
  v.dtype = CHOLMOD_DOUBLE;
  v.sorted = 1;
  v.packed = 1;
  if (library_->factor) library_->cholmod.freeFactor(&library_->factor, &library_->common);
  cholmod_common& c = library_->common;
  const int ordering = c.method[0].ordering;
  if (!permutation.empty()) c.method[0].ordering = CHOLMOD_GIVEN;
  library_->factor =
      library_->cholmod.analyzeP(&v, const_cast<std::int64_t*>(permutation.data()), nullptr, 0, &library_->common);
  // Put back before Check can throw, so that a later Analyze without a permutation uses the
  // constructor's ordering again.
  c.method[0].ordering = ordering;
  library_->Check();
}

// For n = 1000 and 2 columns the last two terms are 8 * 6 * 1000 = 48000 and 8 * 1000 * (3 * 2 +
// 2) = 64000 bytes.
std::int64_t SparseCholesky::FactorBytes(int columns) const {
  const cholmod_factor& l = *library_->factor;
  const auto n = static_cast<std::int64_t>(l.n);
  // The factor's values and row patterns, the largest update matrix, the integer work
  // space, and the dense right-hand sides, the solution and the solve's work space.
  return static_cast<std::int64_t>(sizeof(double) * (l.xsize + l.maxcsize) + sizeof(std::int64_t) * l.ssize +
                                   3 * sizeof(std::int64_t) * (l.nsuper + 1)) +
         static_cast<std::int64_t>(sizeof(std::int64_t)) * 6 * n +
         static_cast<std::int64_t>(sizeof(double)) * n * (3 * columns + 2);
}

std::int64_t SparseCholesky::FactorEntries() const {
  const cholmod_factor& l = *library_->factor;
  return static_cast<std::int64_t>(l.is_super ? l.xsize : l.nzmax);
}

double SparseCholesky::Operations() const { return library_->common.fl; }

void SparseCholesky::SetThreads(int threads) {
  const SparseLibrary& library = LoadSparseLibrary();
  library.setBlasThreads(threads);
  // CHOLMOD's own loops run in OpenMP teams of a size fixed when it was built; no parallel
  // level keeps them in the calling thread.
  library.setOpenMpLevels(threads > 1 ? 1 : 0);
}

FactorizeResult SparseCholesky::Factorize(double tinyPivot, int threads) {
  // The work buffer OpenBLAS takes on its first call in a thread (128 MB and a page).
  constexpr std::int64_t kBlasBuffer = (std::int64_t{128} << 20) + 4096;
  // The whole need is asked for in one piece and given back at once, so that a shortage shows
  // before any numeric work.
  void* room = std::malloc(static_cast<std::size_t>(FactorBytes(1) + kBlasBuffer));
  if (!room) throw std::bad_alloc();
  std::free(room);
  cholmod_factor* l = library_->factor;
  // The symbolic factor has no values yet: this allocates x for a real, supernodal LL' factor, so
  // the layout must be taken after it.
  library_->cholmod.changeFactor(CHOLMOD_REAL, 1, 1, 1, 1, l, &library_->common);
  library_->Check();
  const SupernodalLayout layout{static_cast<std::int64_t>(l->n),
                                static_cast<std::int64_t>(l->nsuper),
                                static_cast<const std::int64_t*>(l->super),
                                static_cast<const std::int64_t*>(l->pi),
                                static_cast<const std::int64_t*>(l->px),
                                static_cast<const std::int64_t*>(l->s),
                                static_cast<const std::int64_t*>(l->Perm),
                                static_cast<double*>(l->x)};
  // After a failed pivot some supernodes stay unfinished; Solve has a meaning only when factored
  // is true.
  return FactorSupernodal(*a_, layout, tinyPivot, threads);
}

void SparseCholesky::Solve(std::span<double> b, int columns) {
  cholmod_dense rhs{};
  rhs.nrow = library_->factor->n;
  rhs.ncol = static_cast<std::size_t>(columns);
  rhs.nzmax = b.size();
  rhs.d = rhs.nrow;
  rhs.x = b.data();
  rhs.xtype = CHOLMOD_REAL;
  rhs.dtype = CHOLMOD_DOUBLE;
  cholmod_dense* solution = library_->cholmod.solve(CHOLMOD_A, library_->factor, &rhs, &library_->common);
  library_->Check();
  // b.size() must be the factor's n times columns, the size of the solution copied from.
  std::memcpy(b.data(), solution->x, b.size() * sizeof(double));
  library_->cholmod.freeDense(&solution, &library_->common);
}

}  // namespace solver
