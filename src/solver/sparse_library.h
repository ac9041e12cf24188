#pragma once
// CHOLMOD and the BLAS under it, loaded at the first sparse calculation rather than with the
// program. OpenBLAS starts its thread team when it is loaded, one thread per processor, each
// spinning for a while before it sleeps; loaded here, after its thread count is set to one, it
// starts none. The factorization's threads are our own, each calling the BLAS on one thread.

#include <cholmod.h>

namespace solver {

struct SparseLibrary {
  decltype(&cholmod_l_start) start;
  decltype(&cholmod_l_finish) finish;
  decltype(&cholmod_l_analyze) analyze;
  decltype(&cholmod_l_analyze_p) analyzeP;
  decltype(&cholmod_l_change_factor) changeFactor;
  decltype(&cholmod_l_free_factor) freeFactor;
  decltype(&cholmod_l_solve) solve;
  decltype(&cholmod_l_free_dense) freeDense;
  void (*setBlasThreads)(int);
  void (*setOpenMpThreads)(int);  // the calling thread's
  void (*setOpenMpLevels)(int);
  void (*dpotrf)(const char*, const int*, double*, const int*, int*);
  void (*dtrsm)(const char*, const char*, const char*, const char*, const int*, const int*, const double*,
                const double*, const int*, double*, const int*);
  void (*dsyrk)(const char*, const char*, const int*, const int*, const double*, const double*, const int*,
                const double*, double*, const int*);
  void (*dgemm)(const char*, const char*, const int*, const int*, const int*, const double*, const double*, const int*,
                const double*, const int*, const double*, double*, const int*);
};

// Loads the libraries on the first call. Throws std::runtime_error, with the library's own
// words, when they cannot be loaded.
const SparseLibrary& LoadSparseLibrary();

}  // namespace solver
