/*
 * Checks the text layout of a model in both directions, all in memory. The golden tests compare
 * the writer's output with fixed lines, and the round trips write a model, read the text into a
 * fresh one of the same variant and write again. Comparing the two texts rather than the models
 * allows for the rounding of the first write. The edge tests cover what the reader tolerates, such
 * as loose line ends, missing closing lines and low counts, and which values the writer adjusts.
 */
#include "frame/model/model_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "base/code_page.h"
#include "model_fixtures.h"

namespace frame {
namespace {

using testing::FileText;
using testing::kPlaneGolden;
using testing::kSpaceGolden;
using testing::Read;
using testing::TinyPlaneModel;
using testing::TinySpaceModel;
using testing::Write;

TEST(ModelFileGolden, SpaceFrameLayout) {
  FrameModel m = TinySpaceModel();
  // The title goes to the file as it is, so it has to be in code page 866 already; FileText
  // converts the golden lines from UTF-8 to match.
  const std::string text = Write(m, std::string("Тест"_cp));
  EXPECT_EQ(text, FileText(kSpaceGolden));
  // Code page 866 bytes of " Узлов" on line 2.
  EXPECT_NE(text.find("\r\n \x93\xa7\xab\xae\xa2 "), std::string::npos);
}

// X has a field of 7 characters after the 5 of the node number. -1000.0 fills all 7 and would run
// into the number, so the writer puts a blank before it and the line grows by one.
TEST(ModelFileGolden, PlaneFrameLayoutKeepsAWideXApartFromTheNodeNumber) {
  FrameModel m = TinyPlaneModel();
  EXPECT_EQ(Write(m, "Plane"), FileText(kPlaneGolden));
}

TEST(ModelFileGolden, ReadsBackIntoTheSameText) {
  for (const auto* golden : {&kSpaceGolden, &kPlaneGolden}) {
    // The address of the golden text chooses the variant. The file is read as the variant of the
    // model it goes into, so the two have to match.
    FrameModel m(golden == &kSpaceGolden ? kSpaceFrame : kPlaneFrame);
    const std::string text = FileText(*golden);
    ASSERT_TRUE(Read(text, m));
    EXPECT_EQ(Write(m, m.title), text);
  }
}

TEST(ModelFileRoundTrip, WriteReadWriteIsByteIdentical) {
  // Each model is copied out of the list because list elements are const, while Write needs a
  // model it may change.
  for (FrameModel original : {testing::MakeSpaceModel(), testing::MakePlaneModel()}) {
    const std::string first = Write(original, original.title);
    FrameModel back(original.variant());
    ASSERT_TRUE(Read(first, back)) << first;
    EXPECT_EQ(back.title, original.title);
    // Both source models have two load cases, so a reader that stopped after the first block would
    // be noticed here.
    EXPECT_EQ(back.nlc, 2);
    EXPECT_EQ(Write(back, back.title), first);
  }
}

TEST(ModelFileRoundTrip, KeepsHingesCasesAndWideFieldsApart) {
  FrameModel plane = testing::MakePlaneModel();
  FrameModel back(kPlaneFrame);
  const std::string text = Write(plane);
  ASSERT_TRUE(Read(text, back));
  EXPECT_EQ(back.bar(2).start, -2);
  EXPECT_EQ(back.bar(3).end, -32767);
  // Bar node numbers have fields of 6 characters. -32767 fills its field, and without the added
  // blank it would join the item number as 3-32767.
  EXPECT_NE(text.find("     3 -32767"), std::string::npos);
  EXPECT_NE(text.find("    4 10000.0"), std::string::npos);
  // Loads are written with one decimal, so a value can come back off by as much as 0.05.
  EXPECT_NEAR(back.load(2, 4), plane.load(2, 4), 0.06);
  // The cases hold different loads, which shows that the second block did not overwrite the first
  // or repeat it.
  EXPECT_NE(back.load(1, 4), back.load(2, 4));

  FrameModel space = testing::MakeSpaceModel();
  const std::string spaceText = Write(space);
  FrameModel spaceBack(kSpaceFrame);
  ASSERT_TRUE(Read(spaceText, spaceBack));
  EXPECT_FLOAT_EQ(spaceBack.modulus(2), 1e10f);
  // The modulus has a field of 12 characters and this number takes 14; it is written whole after
  // one blank, not cut.
  EXPECT_NE(spaceText.find("     2 10000000000.00\r\n"), std::string::npos);
}

// Beyond the editor's tables: node numbers past one byte and 16 bits, supports on any
// equation, materials past the seed's table. A number that outgrows its field keeps the one
// blank before it, so the file reads back both ways.
TEST(ModelFileRoundTrip, NumbersBeyondTheEditorsTablesAndTheirFields) {
  FrameModel space = testing::TinySpaceModel();
  // The model keeps its two nodes and one material. The reader takes numbers that name no existing
  // node or material, so they have to survive the round trip as well.
  space.bar(1).start = 1234567;
  space.bar(1).material = 7654321;
  space.panel(1).nodes[2] = 300;
  // Six equations to a node: 6 * (2345678 - 1) + 6 = 14074068. The file holds the node and
  // direction, and the reader forms the equation from them again.
  space.support(1).equation = EquationNumber(6, 2345678, 6);
  const std::string text = Write(space);
  EXPECT_NE(text.find("     1 1234567     2"), std::string::npos) << text;
  EXPECT_NE(text.find("  3.25 7654321\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("     1 2345678     6"), std::string::npos) << text;
  FrameModel back(kSpaceFrame);
  ASSERT_TRUE(Read(text, back)) << text;
  EXPECT_EQ(back.bar(1).start, 1234567);
  EXPECT_EQ(back.bar(1).material, 7654321);
  EXPECT_EQ(back.panel(1).nodes[2], 300);
  EXPECT_EQ(back.support(1).equation, EquationNumber(6, 2345678, 6));
  EXPECT_EQ(Write(back), text);

  FrameModel plane = testing::TinyPlaneModel();
  plane.bar(1).end = -40000;
  // Three equations to a node here: 3 * (90000 - 1) + 2 = 269999.
  plane.support(1).equation = EquationNumber(3, 90000, 2);
  const std::string planeText = Write(plane);
  FrameModel planeBack(kPlaneFrame);
  ASSERT_TRUE(Read(planeText, planeBack)) << planeText;
  EXPECT_EQ(planeBack.bar(1).end, -40000);
  EXPECT_EQ(planeBack.support(1).equation, EquationNumber(3, 90000, 2));
}

// The tables grow to the counts a file declares, past the editor's capacities.
TEST(ModelFileRoundTrip, TablesGrowToTheDeclaredCounts) {
  FrameModel big(kPlaneFrame);
  const int nodes = 3000, cases = 12, materials = 300;
  // Room is reserved before the counts are set and the loops index up to them. back gets no such
  // call: there the reader has to make the room itself.
  big.Reserve(nodes, nodes - 1, 0, nodes * 3, cases, materials);
  big.nn = nodes, big.nb = nodes - 1, big.ns = nodes * 3, big.nlc = cases, big.nm = materials;
  for (int k = 1; k <= nodes; ++k) big.node(k) = {static_cast<float>(k), 0, 0};
  // The materials run through 1 to 300 and start again: bar 2999 gets 1 + 2999 % 300 = 300.
  for (int e = 1; e < nodes; ++e) big.bar(e) = Bar{e, e + 1, 1 + e % materials, 0, 1, 0, 1, 0};
  for (int s = 1; s <= big.ns; ++s) big.support(s).equation = s;
  // Each case has a load at its last equation only, 9000, so reading that one back checks the far
  // corner of the table.
  for (int c = 1; c <= cases; ++c) big.load(c, 3 * nodes) = static_cast<float>(c);
  for (int m = 1; m <= materials; ++m) big.modulus(m) = static_cast<float>(1000 + m);
  const std::string text = Write(big);
  FrameModel back(kPlaneFrame);
  ASSERT_TRUE(Read(text, back));
  EXPECT_EQ(back.nn, nodes);
  EXPECT_EQ(back.ns, nodes * 3);
  EXPECT_EQ(back.support(back.ns).equation, nodes * 3);
  EXPECT_EQ(back.load(cases, 3 * nodes), cases);
  EXPECT_EQ(back.modulus(materials), 1000 + materials);
  EXPECT_EQ(back.bar(nodes - 1).material, 1 + (nodes - 1) % materials);
  EXPECT_EQ(Write(back), text);
}

// Text after the model is not the model's: the reader tells where it starts.
TEST(ModelFileEdges, TellsWhereTextAfterTheModelStarts) {
  FrameModel tiny = testing::TinyPlaneModel();
  const std::string model = Write(tiny);
  const std::string withoutClosing = model.substr(0, model.rfind("====="));
  const struct {
    std::string text;
    int line;
  } cases[] = {
      {model, 0},
      {model + "\r\n   \r\n\x1a", 0},
      {withoutClosing, 0},
      {model + "\r\nnotes of the engineer\r\n", 15},
      {model + "=====\r\n", 14},  // a second closing line is text
      {withoutClosing + "notes\r\n", 13},
  };
  for (const auto& c : cases) {
    FrameModel back(kPlaneFrame);
    base::FileError error;
    // Starts at -1, a value no case expects, so that a 0 shows the reader set it.
    int textAfter = -1;
    std::istringstream in(c.text);
    ASSERT_TRUE(ReadModel(in, back, "T", error, &textAfter)) << base::Describe(error);
    EXPECT_EQ(textAfter, c.line) << c.text;
  }
}

TEST(ModelFileEdges, EmptyTablesWriteOnlyTheirHeaders) {
  FrameModel m(kSpaceFrame);
  m.nn = 1;
  const std::string text = Write(m);
  // Each search spans a line end: one table's heading has to be followed at once by the next
  // heading, with no item line between.
  EXPECT_NE(text.find(std::string("Материал\r\n Элемент      N"_cp)), std::string::npos);
  EXPECT_NE(text.find(std::string(" Материал\r\n Опора"_cp)), std::string::npos);
  EXPECT_NE(text.find(std::string("Реакция \r\n Материал"_cp)), std::string::npos);
  FrameModel back(kSpaceFrame);
  // Old counts that the zeros in the file have to replace.
  back.nb = back.np = back.ns = 7;
  ASSERT_TRUE(Read(text, back));
  EXPECT_EQ(back.nn, 1);
  EXPECT_EQ(back.nb + back.np + back.ns, 0);
}

TEST(ModelFileEdges, LoadCaseAndMaterialCountsBelowOneBecomeOne) {
  FrameModel m(kPlaneFrame);
  m.nlc = 0;
  m.nm = 0;
  const std::string text = Write(m);
  // Writing corrects the counts in the model itself, not just in the text, so model and file agree
  // afterwards.
  EXPECT_EQ(m.nlc, 1);
  EXPECT_EQ(m.nm, 1);
  EXPECT_NE(text.find("\r\n     0     0     0     1     1\r\n"), std::string::npos);

  std::string zeroCases = text;
  // Both strings are 14 characters, two fields of 6 and the line end, so only the case count
  // changes.
  zeroCases.replace(zeroCases.find("     1     1\r\n"), 14, "     0     1\r\n");
  FrameModel back(kPlaneFrame);
  back.nlc = 5;
  ASSERT_TRUE(Read(zeroCases, back));
  EXPECT_EQ(back.nlc, 1);
  EXPECT_EQ(Write(back), text);
}

TEST(ModelFileEdges, ValuesComeBackRoundedToTheDecimalsWritten) {
  FrameModel m = TinySpaceModel();
  FrameModel back(kSpaceFrame);
  ASSERT_TRUE(Read(Write(m), back));
  EXPECT_EQ(back.bar(1).f, 0.0f);               // 0.004 written as 0.00
  // Exact comparison works here: the text 12.3 and the literal 12.3f both give the float nearest
  // to 12.3.
  EXPECT_EQ(back.node(2).x, 12.3f);             // 12.34 written as 12.3
  EXPECT_EQ(back.displacement(1, 7), 0.0001f);  // 0.00012 written as 0.0001
  EXPECT_EQ(back.support(1).equation, 11);      // node 2, direction 5
}

TEST(ModelFileEdges, SupportNodeAndDirectionGiveTheEquation) {
  std::vector<std::string> lines = kSpaceGolden;
  lines[16] = "     1     3     5        0.00        0.00";
  FrameModel m(kSpaceFrame);
  ASSERT_TRUE(Read(FileText(lines), m));
  EXPECT_EQ(m.support(1).equation, 17);
}

// A support line the reader takes must come back from the file it is saved to as the same
// equation; one it cannot save so is refused at its line.
TEST(ModelFileEdges, SupportsThatAreReadAreSavedAsTheyWereRead) {
  const struct {
    const Variant* variant;
    const char* line;
    bool read;
  } kCases[] = {
      {&kSpaceFrame, "     1    -1     1        0.00        0.00", false},
      {&kSpaceFrame, "     1    -1     6        0.00        0.00", false},
      {&kSpaceFrame, "     1    -7     3        0.00        0.00", false},
      {&kSpaceFrame, "     1     0     1        0.00        0.00", true},
      {&kSpaceFrame, "     1     0     6        0.00        0.00", true},
      {&kPlaneFrame, "     1    -1     2        0.00        0.00", false},
      {&kPlaneFrame, "     1     0     3        0.00        0.00", true},
  };
  for (const auto& c : kCases) {
    const bool plane = c.variant == &kPlaneFrame;
    std::vector<std::string> lines = plane ? kPlaneGolden : kSpaceGolden;
    // The support line counted from 1, as errors report it; the index below is one less.
    const int at = plane ? 10 : 17;
    lines[static_cast<std::size_t>(at - 1)] = c.line;
    FrameModel m(*c.variant);
    base::FileError error;
    ASSERT_EQ(Read(FileText(lines), m, &error), c.read) << c.line << ": " << error.expected();
    if (!c.read) {
      EXPECT_EQ(error.line(), at) << c.line;
      EXPECT_NE(error.expected().find("узел"), std::string::npos) << error.expected();
      continue;
    }
    // A line that was taken has to pass a second reading too, with the same equation and the same
    // text.
    const std::string saved = Write(m, m.title);
    FrameModel back(*c.variant);
    ASSERT_TRUE(Read(saved, back, &error)) << c.line << ": " << error.expected();
    EXPECT_EQ(back.support(1).equation, m.support(1).equation) << c.line;
    EXPECT_EQ(Write(back, back.title), saved) << c.line;
  }
}

TEST(ModelFileEdges, AcceptsAMissingClosingLineAndLooseLineEnds) {
  std::string golden = FileText(kSpaceGolden);
  const std::string closing = std::string(47, '=') + "\r\n";
  std::string unixEnds;
  for (char c : golden)
    if (c != '\r') unixEnds += c;
  // The closing line is cut by its exact length, 47 signs and the line end. The last text before
  // the loose line ends also loses the end of its material line; all four are written back in full
  // form.
  const std::string withoutClosing = golden.substr(0, golden.size() - closing.size());
  for (const std::string& text : {withoutClosing, withoutClosing + "\r\n",
                                  withoutClosing.substr(0, withoutClosing.size() - 2), unixEnds}) {
    FrameModel m(kSpaceFrame);
    ASSERT_TRUE(Read(text, m)) << text;
    EXPECT_EQ(Write(m, m.title), golden);
  }
}

TEST(ModelFileEdges, TitleIsOneLineOfAtMost255Characters) {
  FrameModel m(kSpaceFrame);
  // The written text loses its own title line, up to the first line feed, and gets one of 300
  // characters instead.
  ASSERT_TRUE(Read(std::string(300, 'T') + "\r\n" + Write(m).substr(Write(m).find('\n') + 1), m));
  EXPECT_EQ(m.title, std::string(255, 'T'));
  EXPECT_EQ(Write(m, "first\r\nsecond").substr(0, 7), "first\r\n");
}

TEST(ModelFileEdges, AResultWithoutANumberTextIsWrittenAsZero) {
  FrameModel m = TinyPlaneModel();
  // The reader refuses texts such as nan and -inf, so writing these values as they are would make
  // a file that does not load.
  m.loadCase(1).reaction[0] = std::nanf("");
  m.loadCase(1).barResults[0].mz = -INFINITY;
  FrameModel back(kPlaneFrame);
  ASSERT_TRUE(Read(Write(m), back));
  EXPECT_EQ(back.loadCase(1).reaction[0], 0.0f);
  EXPECT_EQ(back.loadCase(1).barResults[0].mz, 0.0f);
}

struct ClearCase {
  const Variant* variant;
  std::int16_t np, nm;  // what stays of NP = 4 and NM = 3
};

TEST(ClearModelTest, ClearsTheVariantsCounts) {
  // np and nm are cleared depending on the variant: a space model loses its panels and keeps its
  // materials, a plane one the reverse. The number of load cases stays in both.
  for (const ClearCase& c : {ClearCase{&kSpaceFrame, 0, 3}, ClearCase{&kPlaneFrame, 4, 0}}) {
    FrameModel m(*c.variant);
    m.nn = m.nb = m.ns = 2;
    m.np = 4;
    m.nm = 3;
    m.nlc = 2;
    ClearModel(m);
    EXPECT_EQ(m.nn + m.nb + m.ns, 0);
    EXPECT_EQ(m.np, c.np);
    EXPECT_EQ(m.nm, c.nm);
    EXPECT_EQ(m.nlc, 2);
  }
}

}  // namespace
}  // namespace frame
