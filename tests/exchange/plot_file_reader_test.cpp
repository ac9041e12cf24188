/*
 * Checks how the readers of the two plot file formats split lines of coordinates and pens into
 * coloured runs of points, and how they refuse malformed text. Both tables of cases and the
 * long-path test go through one helper that picks the reader by format, so the same checks serve
 * both. Good input is compared run by run with the expected list. Bad input must report the file,
 * the line and what was expected there, and leave the caller's runs untouched.
 */
#include "exchange/plot_file_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace exchange {
namespace {

using stack::Triple;
using Runs = std::vector<PlotRun>;

// The colour a run gets when no pen has been named yet. No good case uses 7 as a pen, so a 7 in a
// result can only have come from here.
constexpr std::int16_t kStartColour = 7;

enum class Format { kUgf, kGeo };

// Each format gets its own file name, which lets the malformed cases check the name carried by the
// error.
bool Read(Format format, const std::string& text, Runs& runs, base::FileError& error) {
  std::istringstream in(text);
  return format == Format::kUgf ? ReadUgf(in, "T.UGF", kStartColour, runs, error)
                                : ReadGeo(in, "T.GEO", kStartColour, runs, error);
}

// A refused file fails the test but does not stop it; the runs are returned either way.
Runs ReadGood(Format format, const std::string& text) {
  Runs runs;
  base::FileError error;
  EXPECT_TRUE(Read(format, text, runs, error)) << base::Describe(error);
  return runs;
}

// what becomes the test's name, so it must be unique in the table and made of letters, digits and
// underscores.
struct GoodCase {
  const char* what;
  Format format;
  std::string text;
  Runs expected;
};

class PlotFileTest : public ::testing::TestWithParam<GoodCase> {};

// Runs compare with exact float equality, so the tables keep to values such as 0.5 and 0.25 that
// binary holds exactly.
TEST_P(PlotFileTest, ReadsRunsAsObjects) { EXPECT_EQ(ReadGood(GetParam().format, GetParam().text), GetParam().expected); }

const std::string kUgfHeader = "     X     Y  PenNo\r\n";
const std::string kGeoHeader = "     X     Y    Z  PenNo\n";

// In the UGF cases the pen of the first data line settles how the rest is read. After a first pen
// of 3, a nonzero pen starts a run and 0 draws on. After a first pen of 0 the roles swap: in 0, 3,
// 3, 0, 4 the second 0 starts a new run, giving three points in colour 3 and two in colour 4. GEO
// has no such swap: a leading 0 opens a run in the start colour and the next 0 continues it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlotFileTest,
    ::testing::Values(
        GoodCase{"ugf_line_of_colour_12", Format::kUgf,
                 kUgfHeader + " 0.00  0.00 12\r\n 1.00  2.00 0\r\n 0.00  0.00 -1\r\n",
                 {{12, {{0, 0, 0}, {1, 2, 0}}}}},
        GoodCase{"ugf_pen_numbers_lift_and_zero_draws", Format::kUgf,
                 kUgfHeader + "0 0 3\n1 0 0\n1 1 0\n5 5 5\n6 6 0\n-2 4 9\n0 0 -1\n",
                 {{3, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}, {5, {{5, 5, 0}, {6, 6, 0}}}, {9, {{-2, 4, 0}}}}},
        // Every line starts a run: one point per line.
        GoodCase{"ugf_zero_moves_points", Format::kUgf, kUgfHeader + "1 2 0\n3 4 0\n5 6 0\n0 0 -1\n",
                 {{kStartColour, {{1, 2, 0}}}, {kStartColour, {{3, 4, 0}}}, {kStartColour, {{5, 6, 0}}}}},
        // 0 lifts, a pen draws and colours the run it ends.
        GoodCase{"ugf_zero_moves_pens_draw", Format::kUgf,
                 kUgfHeader + "0 0 0\n1 0 3\n1 1 3\n5 5 0\n6 6 4\n0 0 -1\n",
                 {{3, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}, {4, {{5, 5, 0}, {6, 6, 0}}}}},
        GoodCase{"ugf_header_only", Format::kUgf, kUgfHeader, {}},
        GoodCase{"ugf_header_without_line_end", Format::kUgf, "header", {}},
        GoodCase{"ugf_unterminated_last_run_kept", Format::kUgf, kUgfHeader + "0 0 2\n1 1 0\n",
                 {{2, {{0, 0, 0}, {1, 1, 0}}}}},
        GoodCase{"ugf_number_forms_blank_lines_and_trailing_text", Format::kUgf,
                 kUgfHeader + "\n  +1E1\t.5 4  pen four\n   \n-3. 2.5e-1 0 ;\n0 0 -1 end\nrubbish\n",
                 {{4, {{10, 0.5f, 0}, {-3, 0.25f, 0}}}}},
        GoodCase{"ugf_data_after_the_terminator_ignored", Format::kUgf, kUgfHeader + "0 0 2\n0 0 -1\nnot read\n", {{2, {{0, 0, 0}}}}},
        GoodCase{"geo_polyline_of_three_nodes", Format::kGeo,
                 kGeoHeader + "0 0 0 3\n1 0 0 0\n1 1 0 0\n0 0 0 -1\n",
                 {{3, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}}},
        GoodCase{"geo_runs_in_their_pens", Format::kGeo,
                 kGeoHeader + "0 0 0 12\n1 2 3 0\n4 4 4 5\n 0 0 0 -1\n",
                 {{12, {{0, 0, 0}, {1, 2, 3}}}, {5, {{4, 4, 4}}}}},
        // Drawn from wherever the pen was: the run starts with this line's point.
        GoodCase{"geo_first_line_draws", Format::kGeo, kGeoHeader + "1 1 1 0\n2 2 2 0\n3 3 3 6\n0 0 0 -1\n",
                 {{kStartColour, {{1, 1, 1}, {2, 2, 2}}}, {6, {{3, 3, 3}}}}},
        GoodCase{"geo_header_only", Format::kGeo, kGeoHeader, {}},
        GoodCase{"geo_unterminated_last_run_kept", Format::kGeo, kGeoHeader + "0 0 0 2\n1 1 1 0",
                 {{2, {{0, 0, 0}, {1, 1, 1}}}}}),
    [](const auto& info) { return std::string(info.param.what); });

// A path of `count` points in pen 2 after the header, then the terminator.
std::string LongPath(Format format, int count) {
  std::string text = format == Format::kUgf ? kUgfHeader : kGeoHeader;
  // x is the point's own number, so a node tells which line it came from. Only the first line
  // names pen 2; the zeros after it draw on. GEO points get z = 1 to show that z survives the
  // cuts.
  for (int i = 1; i <= count; ++i) {
    text += std::to_string(i) + " 0 ";
    if (format == Format::kGeo) text += "1 ";
    text += i == 1 ? "2\n" : "0\n";
  }
  return text + (format == Format::kUgf ? "0 0 -1\n" : "0 0 0 -1\n");
}

// Runs are cut at 910 nodes and go on from the cut point, so the path stays connected; a cut at
// the very end adds no stray point.
TEST(PlotFile, LongRunsAreCutAndStayConnected) {
  for (Format format : {Format::kUgf, Format::kGeo}) {
    const Runs runs = ReadGood(format, LongPath(format, 2000));
    // Must stop the test on failure, since the lines below index all three runs. Points 1 to 910
    // fill the first run, 910 to 1819 the second and 1819 to 2000 the third, which is 182 nodes.
    // The sizes add up to 2002 because two cut points are held twice.
    ASSERT_EQ(runs.size(), 3u);
    const float z = format == Format::kGeo ? 1 : 0;
    EXPECT_EQ(runs[0].nodes.size(), 910u);
    EXPECT_EQ(runs[1].nodes.size(), 910u);
    EXPECT_EQ(runs[2].nodes.size(), 182u);
    EXPECT_EQ(runs[0].nodes.front(), (Triple{1, 0, z}));
    EXPECT_EQ(runs[1].nodes.front(), runs[0].nodes.back());
    EXPECT_EQ(runs[2].nodes.front(), runs[1].nodes.back());
    EXPECT_EQ(runs[2].nodes.back(), (Triple{2000, 0, z}));
    // A piece that begins at a cut has no pen line of its own and has to inherit the colour.
    for (const PlotRun& run : runs) EXPECT_EQ(run.colour, 2);

    const Runs exact = ReadGood(format, LongPath(format, 910));
    ASSERT_EQ(exact.size(), 1u);
    EXPECT_EQ(exact[0].nodes.size(), 910u);
  }
}

struct BadCase {
  const char* what;
  Format format;
  std::string text;
  int line;
  const char* expected;  // a piece of the message
};

class MalformedPlotFileTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedPlotFileTest, IsRefusedByLineAndGivesNothing) {
  const BadCase& c = GetParam();
  // Starting with a run already in the list shows that a refusal neither clears it nor leaves
  // partly read runs behind.
  Runs runs = {{1, {{9, 9, 9}}}};
  const Runs before = runs;
  base::FileError error;
  EXPECT_FALSE(Read(c.format, c.text, runs, error));
  EXPECT_EQ(runs, before);
  EXPECT_EQ(error.line(), c.line) << base::Describe(error);
  EXPECT_NE(error.expected().find(c.expected), std::string::npos) << base::Describe(error);
  EXPECT_EQ(error.file(), c.format == Format::kUgf ? "T.UGF" : "T.GEO");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPlotFileTest,
    ::testing::Values(
        BadCase{"ugf_empty_file", Format::kUgf, "", 1, "заголовка"},
        // The pen is missing; the next line's x must not be taken for it.
        BadCase{"ugf_short_line", Format::kUgf, kUgfHeader + "0 0 2\n1 1\n2 2 0\n", 3, "(перо), а строка кончилась"},
        BadCase{"ugf_word_for_a_number", Format::kUgf, kUgfHeader + "0 zero 2\n", 2, "(y), а не \"zero\""},
        BadCase{"ugf_infinity", Format::kUgf, kUgfHeader + "inf 0 2\n", 2, "(x), а не \"inf\""},
        BadCase{"ugf_not_a_number", Format::kUgf, kUgfHeader + "0 0 2\nnan 0 0\n", 3, "\"nan\""},
        BadCase{"ugf_beyond_single_precision", Format::kUgf, kUgfHeader + "1e39 0 2\n", 2, "одинарной точности"},
        BadCase{"ugf_pen_16", Format::kUgf, kUgfHeader + "0 0 2\n1 1 16\n", 3, "(перо) не больше 15"},
        BadCase{"ugf_pen_not_whole", Format::kUgf, kUgfHeader + "0 0 2.5\n", 2, "целое число (перо)"},
        BadCase{"ugf_pen_beyond_32_bits", Format::kUgf, kUgfHeader + "0 0 -99999999999\n", 2, "(перо)"},
        BadCase{"geo_empty_file", Format::kGeo, "", 1, "заголовка"},
        BadCase{"geo_without_z", Format::kGeo, kGeoHeader + "0 0 0 2\n1 1 0\n0 0 0 -1\n", 3, "(перо), а строка кончилась"},
        BadCase{"geo_word_for_z", Format::kGeo, kGeoHeader + "0 0 z 2\n", 2, "(z), а не \"z\""},
        BadCase{"geo_pen_99", Format::kGeo, kGeoHeader + "0 0 0 99\n", 2, "не больше 15"},
        BadCase{"geo_after_blank_lines", Format::kGeo, kGeoHeader + "\n\n0 0 0 x\n", 4, "\"x\""}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace exchange
