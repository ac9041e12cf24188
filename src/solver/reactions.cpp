/*
 * Multiplies one kept support row of the store by the displacements, fetching the entries singly
 * and summing them in long double.
 */
#include "solver/reactions.h"

#include <cstdint>

#include "solver/supports.h"


namespace solver {

long double SupportRowTimes(storage::MatrixStore& k, int n, int s, std::span<const long double> u) {
  long double sum = 0;
  for (int l = 1; l <= n; ++l)
    sum += k.Get(static_cast<std::int16_t>(SupportRow(n, s)), static_cast<std::int16_t>(l)).ToLongDouble() *
           u[static_cast<std::size_t>(l - 1)];
  return sum;
}

}  // namespace solver
