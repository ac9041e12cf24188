// Settings entries of drawing files: what they set, and the messages of malformed ones.

#include "display/view/view_entry.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/file_error.h"
#include "display/view/standard_views.h"
#include "view_fixture.h"

namespace display {
namespace {

using testing::MatrixNear;
using testing::ViewScreen;

// Kind 0 with colour 0 and level 3, three matrix rows, the scales with the aspect, and the shifts.
// The closing -1 belongs to whatever follows the entry and must stay unread.
constexpr const char* kViewEntry =
    "0 0 3\n"
    "0.7071068 0 0.7071068\n"
    "0.5 0.7071068 -0.5\n"
    "-0.5 0.7071068 0.5\n"
    "2.5 2 1.25\n"
    "-10 +20.5\n"
    "-1\n";

TEST(ViewEntryTest, ViewEntrySetsTheViewColourLevelAndSavedView) {
  ViewScreen f("");
  // The + 6 skips the first line of the sample, "0 0 3" and its line break, to put another colour
  // and level in its place. Text after the three numbers is allowed.
  std::istringstream in(std::string("0 5 2 ignored\n") + (kViewEntry + 6));
  int line = 40;
  EXPECT_EQ(f.views.ReadViewEntry(in, "A.SGA", line), std::nullopt);
  // The entry takes six lines, so the counter goes from 40 to 46.
  EXPECT_EQ(line, 46);
  const View& view = f.views.Current();
  // The file has seven decimals, and 0.7071068 is about 2e-8 away from the exact value. Agreement
  // to 1e-12 means the matrix is made accurate again after reading.
  EXPECT_TRUE(MatrixNear(view.matrix, *StandardView(4), 1e-12));
  EXPECT_EQ(view.scaleX, 2.5);
  EXPECT_EQ(view.scaleY, 2);
  // The entry has no z scale; it follows the x scale.
  EXPECT_EQ(view.scaleZ, 2.5);
  EXPECT_EQ(view.aspect, 1.25);
  EXPECT_EQ(view.offX, -10);
  EXPECT_EQ(view.offY, 20.5);
  EXPECT_EQ(f.s.screen.DrawingColour(), 5);
  EXPECT_EQ(f.s.screen.Level(), 2);
  EXPECT_EQ(f.views.Saved().At(2)->scaleX, 1) << "saved only with colour 0";
  std::string rest;
  std::getline(in, rest);
  EXPECT_EQ(rest, "-1");
}

TEST(ViewEntryTest, ColourZeroAlsoStoresTheSavedViewOfTheLevel) {
  ViewScreen f("");
  std::istringstream in(kViewEntry);
  int line = 0;
  f.views.ReadViewEntry(in, "A.SGA", line);
  EXPECT_EQ(f.views.Saved().At(3)->scaleX, 2.5f);
  EXPECT_EQ(f.views.Saved().At(3)->offY, 20.5f);
}

// A numbering entry comes back as the return value, a grid entry acts on the cursor and returns
// nothing. The line counter runs on across calls: one line and then two make 3. The cursor step
// must be applied after the grid step, which sets the steps as well.
TEST(ViewEntryTest, NumberingAndGridEntries) {
  ViewScreen f("");
  std::istringstream in("1 1 0\n2 0 0\n0.5 0.25\n");
  int line = 0;
  EXPECT_EQ(f.views.ReadViewEntry(in, "A.SGA", line), 1);
  EXPECT_EQ(f.views.ReadViewEntry(in, "A.SGA", line), std::nullopt);
  EXPECT_EQ(line, 3);
  EXPECT_EQ(f.views.Pointer().GridStep(), 0.5);
  EXPECT_EQ(f.views.Pointer().Steps().a, 0.25);
  EXPECT_EQ(f.views.Pointer().Steps().offered, 0.25);
}

// A message names the last line read, or no line if the input is empty. Words such as nan,
// overflowing numbers and decimal commas count as missing numbers, while a readable value out of
// range gets a message of its own.
TEST(ViewEntryTest, MalformedEntriesNameTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "B.SGA: ожидалось: вид настройки и два значения, а не конец файла"},
      {"3 0 0\n", "B.SGA:1: ожидалось: вид настройки, целое число от 0 до 2"},
      {"0.5 0 0\n", "B.SGA:1: ожидалось: вид настройки, целое число от 0 до 2"},
      {"0 0\n", "B.SGA:1: ожидалось: 3 числа: вид настройки и два значения"},
      {"0 16 1\n", "B.SGA:1: ожидалось: цвет рисования, целое число от 0 до 15"},
      {"0 1 40000\n", "B.SGA:1: ожидалось: уровень, целое число от -32768 до 32767"},
      {"1 1e9 0\n",
       "B.SGA:1: ожидалось: способ нумерации, целое число от -32768 до 32767"},
      {"0 1 1\n1 0 0\n0 1 x\n", "B.SGA:3: ожидалось: 3 числа: строка матрицы вида"},
      {"0 1 1\n1 0 0\n0 1 0\n0 0 1\n",
       "B.SGA:4: ожидалось: масштаб x, масштаб y и отношение сторон, а не конец файла"},
      {"0 1 1\n1 0 0\n0 1 0\n0 0 1\n0 1 1\n", "B.SGA:5: ожидалось: масштаб x больше 0"},
      {"0 1 1\n1 0 0\n0 1 0\n0 0 1\n1 nan 1\n",
       "B.SGA:5: ожидалось: 3 числа: масштаб x, масштаб y и отношение сторон"},
      {"0 1 1\n1 0 0\n0 1 0\n0 0 1\n1 1 -1\n", "B.SGA:5: ожидалось: отношение сторон больше 0"},
      {"0 1 1\n1 0 0\n0 1 0\n0 0 1\n1 1 1\n5 1e999\n",
       "B.SGA:6: ожидалось: 2 числа: сдвиг x и сдвиг y"},
      {"2 0 0\n10\n", "B.SGA:2: ожидалось: 2 числа: шаг сетки и шаг курсора"},
      {"2 0 0\n10 5,5\n", "B.SGA:2: ожидалось: 2 числа: шаг сетки и шаг курсора"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    int line = 0;
    try {
      ParseViewEntry(in, "B.SGA", line);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const base::FileError& error) {
      EXPECT_EQ(std::string(error.what()), c.message) << c.text;
      EXPECT_EQ(error.file(), "B.SGA");
    }
  }
}

// The error is in the fifth line, when colour 3 and the matrix have already been read. The colour
// must still be 15, so an entry is parsed to its end before any of it is applied.
TEST(ViewEntryTest, AMalformedViewChangesNothing) {
  ViewScreen f("");
  std::istringstream in("0 3 1\n1 0 0\n0 1 0\n0 0 1\n0 1 1\n");
  int line = 0;
  EXPECT_THROW(f.views.ReadViewEntry(in, "C.SGA", line), base::FileError);
  EXPECT_EQ(f.s.screen.DrawingColour(), 15);
  EXPECT_EQ(f.views.Current().scaleX, 1);
}

}  // namespace
}  // namespace display
