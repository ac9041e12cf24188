// Every reader's refusal in the batch modes: the Russian text in UTF-8 with the file, the line
// and what was expected, and exit status 2.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

// Feeds one malformed file per case to the space frame program and checks how it refuses. Each
// case is written to the run folder, opened through its own batch option, and judged by exit
// status, the first line of standard error and an empty standard output. To cover another refusal,
// add a row to the table; the loop needs no change.
struct Refusal {
  const char* file;
  const char* contents;
  const char* mode;     // --drawing or --calc
  const char* message;  // the whole first line of standard error
};

TEST(ReaderRefusals, AreToldInRussianByFileAndLineWithExitStatusTwo) {
  RunFolder folder("reader_refusals");
  const Refusal cases[] = {
      {"CR.SGA", "title\r1\r1 1 0\r0\r0\r3\r1\r2\r3\r-1\r", "--drawing",
       "CR.SGA:1: ожидалось: концы строк CR LF или LF"},
      {"VIEW.SGA", "t\n0\n0 1 1\n1 0 0\n0 1 x\n", "--drawing", "VIEW.SGA:5: ожидалось: 3 числа: строка матрицы вида"},
      {"COLOUR.SGA", "t\n1\n1 16 0\n", "--drawing", "COLOUR.SGA:3: ожидалось: цвет, целое число от 0 до 15"},
      {"CR.UGF", "     X     Y  PenNo\r     0     0     1\r    10    10     0\r", "--drawing",
       "CR.UGF:1: концы строк не CR LF и не LF"},
      {"CR.GEO", "     X     Y    Z  PenNo\r     0     0     0     1\r", "--drawing",
       "CR.GEO:1: концы строк не CR LF и не LF"},
      {"CR.DXF", "0\rSECTION\r2\rENTITIES\r0\rPOINT\r10\r1\r20\r2\r0\rENDSEC\r0\rEOF\r", "--drawing",
       "CR.DXF:1: концы строк не CR LF и не LF"},
      {"CUT.DXF", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\nx\n", "--drawing", "CUT.DXF:8: ожидалось число в группе 10"},
      {"CR.SFK", "title\r header\r     2     1     1\r", "--calc", "CR.SFK:1: концы строк не CR LF и не LF"},
  };
  for (const Refusal& c : cases) {
    // Binary mode keeps the line ends exactly as the table gives them, which the carriage return
    // cases depend on.
    std::ofstream(c.file, std::ios::binary) << c.contents;
    std::ostringstream out, err;
    EXPECT_EQ(programs::RunProgram(frame::kSpaceFrame, {c.mode, c.file}, out, err), 2) << c.file;
    const std::string first = err.str().substr(0, err.str().find('\n'));
    EXPECT_NE(first.find(c.message), std::string::npos) << first;
    EXPECT_EQ(out.str(), "") << c.file;
  }
}

}  // namespace
