/*
 * Opens CHOLMOD at run time and gathers the functions the solver calls into one table.
 * LoadSparseLibrary builds the table through Load on its first call and hands out the same one
 * afterwards. The handle is not closed when the Loader goes, so the pointers stay valid.
 */
#include "solver/sparse_library.h"

#include <dlfcn.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace solver {

namespace {

class Loader {
 public:
  Loader() {
    // OpenBLAS reads it when it is loaded, and starts that many threads less one.
    setenv("OPENBLAS_NUM_THREADS", "1", 1);
    handle_ = dlopen(CHOLMOD_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw std::runtime_error(std::string("не загружена библиотека: ") + dlerror());
  }

  template <typename Function>
  void Find(Function& f, const char* name) {
    // dlsym also searches the libraries the handle depends on, so one handle serves for the BLAS
    // and OpenMP names too.
    f = reinterpret_cast<Function>(dlsym(handle_, name));
    if (!f) throw std::runtime_error(std::string("нет функции ") + name + " в " + CHOLMOD_SONAME);
  }

 private:
  void* handle_;
};

SparseLibrary Load() {
  Loader l;
  SparseLibrary s{};
  // The cholmod_l_ functions take 64-bit integers, like the matrix's indices.
  l.Find(s.start, "cholmod_l_start");
  l.Find(s.finish, "cholmod_l_finish");
  l.Find(s.analyze, "cholmod_l_analyze");
  l.Find(s.analyzeP, "cholmod_l_analyze_p");
  l.Find(s.changeFactor, "cholmod_l_change_factor");
  l.Find(s.freeFactor, "cholmod_l_free_factor");
  l.Find(s.solve, "cholmod_l_solve");
  l.Find(s.freeDense, "cholmod_l_free_dense");
  l.Find(s.setBlasThreads, "openblas_set_num_threads");
  l.Find(s.setOpenMpThreads, "omp_set_num_threads");
  l.Find(s.setOpenMpLevels, "omp_set_max_active_levels");
  l.Find(s.dpotrf, "dpotrf_");
  l.Find(s.dtrsm, "dtrsm_");
  l.Find(s.dsyrk, "dsyrk_");
  l.Find(s.dgemm, "dgemm_");
  return s;
}

}  // namespace

const SparseLibrary& LoadSparseLibrary() {
  // Loaded once; after a failed load the next calculation tries again.
  static const SparseLibrary library = Load();
  return library;
}

}  // namespace solver
