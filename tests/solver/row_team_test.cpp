/*
 * Counts, in fresh counters each round, how often one reused team hands out each row, so a row
 * skipped, repeated or outside the range fails the test.
 */
#include "solver/row_team.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace solver {
namespace {

struct ShareCase {
  int threads, first, last;
};

class RowTeamShare : public ::testing::TestWithParam<ShareCase> {};

// Every row goes to exactly one part, also with fewer rows than threads, round after round.
TEST_P(RowTeamShare, GivesEveryRowToOnePart) {
  const ShareCase c = GetParam();
  RowTeam team(c.threads);
  EXPECT_EQ(team.Size(), c.threads);
  for (int round = 0; round < 50; ++round) {
    // Two more than the last row, so that the row just past the range has a counter too, which
    // must stay 0.
    std::vector<std::atomic<int>> taken(static_cast<std::size_t>(c.last + 2));
    // Odd rounds end one row earlier: 5..7 becomes 5..6, two rows for four threads.
    team.Share(c.first, c.last - round % 2, [&](int from, int to) {
      for (int g = from; g <= to; ++g) ++taken[static_cast<std::size_t>(g)];
    });
    for (int g = 0; g < c.last + 2; ++g)
      ASSERT_EQ(taken[static_cast<std::size_t>(g)], g >= c.first && g <= c.last - round % 2 ? 1 : 0)
          << "round " << round << " row " << g;
  }
}

INSTANTIATE_TEST_SUITE_P(Teams, RowTeamShare,
                         ::testing::Values(ShareCase{1, 2, 40}, ShareCase{3, 2, 40}, ShareCase{4, 5, 7},
                                           ShareCase{4, 10, 498}));

}  // namespace
}  // namespace solver
