// Drawing files read into the object store: numbering, references, settings, and refusal of a
// malformed file by its line with the store untouched.

#include "objects/drawing_import.h"

#include <gtest/gtest.h>

#include "base/code_page.h"
#include "base/file_error.h"
#include "drawing_fixture.h"

namespace objects {
namespace {

using testing::DrawingScene;
using testing::Entry;

// Thirteen reals, the count that the hatchings below announce in a hand-written line "13". A
// change in length must be made in those places too.
const std::vector<std::string> kFlatPlane = {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "2", "0"};

// A square polyline, a hatching of it, a point, a line, an arc and a text.
std::string EveryKind() {
  // A record runs: kind; state, colour, level and perhaps a number; command; P and its integers; R
  // and its reals; T and its texts. This polyline has m = 5 nodes and so 3·5 + 1 = 16 reals; the
  // fifth node repeats the first to close the square.
  std::string f = "Drawing of every kind\n";
  f += Entry(4, "1 14 0", {}, {"5", "0", "0", "0", "10", "0", "0", "10", "10", "0", "0", "10", "0", "0", "0", "0"});
  // The hatching has P = 1, and its integer 1 refers to the polyline by its place in the file,
  // since these records carry no numbers.
  f += "6\n1 12 1\n0\n1\n1\n13\n";
  for (const std::string& r : kFlatPlane) f += r + "\n";
  f += "0\n";
  f += Entry(1, "1 10 2", {}, {"1", "2", "3"});
  f += Entry(2, "2 9 3", {}, {"0", "0", "0", "5", "5", "0"}, {}, "17 and the rest is ignored");
  f += Entry(3, "1 11 4", {}, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "4", "0", "3.1415927", "9"});
  f += Entry(7, "1 13 5", {}, {"0", "12", "0", "8", "12", "0", "0", "14", "0", "0"}, {"Текст"});
  return f + "-1\n";
}

// A hatching of the contours, its first line given.
std::string Hatching(const std::vector<std::string>& contours, const std::string& first = "1 12 0") {
  // P is the number of contours, followed by one reference per line. A number for the hatching
  // itself goes into the first line as a fourth value, as in "1 12 0 7".
  std::string f = "6\n" + first + "\n0\n" + std::to_string(contours.size()) + "\n";
  for (const std::string& c : contours) f += c + "\n";
  f += "13\n";
  for (const std::string& r : kFlatPlane) f += r + "\n";
  return f + "0\n";
}

// The headers come in the order in which the store visits its objects; the tests rely on that
// being the order of the file.
std::vector<ObjectHeader> Headers(ObjectStore& store) {
  std::vector<ObjectHeader> out;
  store.ForEachObject([&](std::int32_t a) { out.push_back(store.LoadHeader(a)); });
  return out;
}

TEST(DrawingFileTest, EveryKindIsStoredAsTheFileGivesIt) {
  DrawingScene scene;
  // The source text is UTF-8 while the reader takes code page 866, so the Cyrillic text has to be
  // converted first.
  const DrawingImport read = scene.Read(text::Utf8ToCp866(EveryKind()));
  EXPECT_EQ(read.title, "Drawing of every kind");
  EXPECT_EQ(read.objects, 6);
  const std::vector<ObjectHeader> h = Headers(scene.store);
  ASSERT_EQ(h.size(), 6u);
  const std::vector<std::int16_t> kinds = {kPolylineKind, kPlaneKind, kPointKind, kLineKind, kArcKind, kTextKind};
  for (std::size_t i = 0; i < h.size(); ++i) {
    EXPECT_EQ(h[i].attributes.kind, kinds[i]);
    EXPECT_EQ(h[i].number, static_cast<ObjectNumber>(i + 1));
    // The records of EveryKind carry the levels 0 to 5 in file order, which lets the index serve
    // as the expected level.
    EXPECT_EQ(h[i].attributes.level, static_cast<std::int16_t>(i));
  }
  // From the line "2 9 3": state 2 is hidden, then colour 9 and level 3. It is the one record with
  // a state other than 1, so a reader that ignored the state would fail here.
  EXPECT_EQ(h[3].attributes, (Attributes{kHidden, kLineKind, 9, 3}));
  EXPECT_EQ(h[3].command, 17);
  EXPECT_EQ(scene.store.GetIntParams(h[1].address), (std::vector<ObjectNumber>{1}));
  EXPECT_EQ(scene.store.GetReals(h[2].address, 3), (std::vector<float>{1, 2, 3}));
  // The object does not hold the text itself: its header leads to a cell, and the cell holds the
  // index into the text store.
  EXPECT_EQ(scene.drawing.texts.GetText(scene.drawing.cells.GetInt16Cell(h[5].Texts())), "Текст"_cp);
  // Stored geometry for the arc and the hatching, from the rebuild.
  EXPECT_NE(h[1].geometryOffset, 0);
  EXPECT_NE(h[4].geometryOffset, 0);
  EXPECT_EQ(h[0].geometryOffset, 0);
  EXPECT_EQ(scene.store.Counters().undoKind, 0) << "a file read cannot be undone";
  EXPECT_TRUE(scene.s.TextAreaShows({"Объектов      6"_cp}));
}

// Reading the same file twice must shift the second copy by the highest number already in the
// store. With 70000 and 90000 the copy gets 160000 and 180000, and its hatching must refer to
// 160000, not to the polyline of the first copy.
TEST(DrawingFileTest, ASecondCopyIsNumberedAboveTheFirstWithItsOwnReferences) {
  // Unnumbered, numbered, and numbered beyond 16 bits.
  struct Case {
    bool numbered;
    ObjectNumber first, second;
  } cases[] = {{false, 1, 2}, {true, 7, 9}, {true, 70000, 90000}};
  for (const Case& c : cases) {
    DrawingScene scene;
    const std::string first = std::to_string(c.first), second = std::to_string(c.second);
    std::string f = "copy\n";
    // This setting makes the records after it carry their own number as a fourth value; without it
    // they are numbered from 1 in file order.
    if (c.numbered) f += "0\n1 1 0\n";
    f += Entry(4, c.numbered ? "1 14 0 " + first : "1 14 0", {}, {"3", "0", "0", "0", "4", "0", "0", "0", "4", "0"});
    // The reference is written as the number inside the file, which for the unnumbered case is 1,
    // the position of the polyline.
    f += "6\n1 12 0" + (c.numbered ? " " + second : std::string()) + "\n0\n1\n" + first + "\n13\n";
    for (const std::string& r : kFlatPlane) f += r + "\n";
    f += "0\n-1\n";
    scene.Read(f);
    scene.Read(f);
    const std::vector<ObjectHeader> h = Headers(scene.store);
    ASSERT_EQ(h.size(), 4u);
    // After the first copy the highest number is that of the hatching, so this is the shift for
    // the second.
    const ObjectNumber base = c.second;
    EXPECT_EQ(h[0].number, c.first);
    EXPECT_EQ(h[1].number, c.second);
    EXPECT_EQ(h[2].number, c.first + base);
    EXPECT_EQ(h[3].number, c.second + base);
    EXPECT_EQ(scene.store.GetIntParams(h[3].address), (std::vector<ObjectNumber>{h[2].number})) << c.first;
    EXPECT_EQ(scene.store.FindObject(c.first + base), h[2].address) << c.first;
    EXPECT_EQ(scene.store.Counters().highestNumber, c.second + base);
  }
}

// 33000 is above 32767, the largest signed 16-bit value, so a count or number kept in 16 bits
// would overflow.
TEST(DrawingFileTest, AFileOfMoreObjectsThanSixteenBitsCountIsReadWhole) {
  constexpr int kObjects = 33000;
  std::string f = "many points\n";
  for (int i = 0; i < kObjects; ++i) f += Entry(1, "1 10 0", {}, {std::to_string(i), "0", "0"});
  DrawingScene scene;
  EXPECT_EQ(scene.Read(f + "-1\n").objects, kObjects);
  EXPECT_EQ(scene.store.Counters().count, kObjects);
  EXPECT_EQ(scene.store.Counters().highestNumber, kObjects);
  // Point i gets number i + 1, so object 33000 is the last one written, with x = 32999. A float
  // holds that exactly.
  EXPECT_EQ(scene.store.GetReals(scene.store.FindObject(kObjects), 1), (std::vector<float>{kObjects - 1}));
  EXPECT_TRUE(scene.s.TextAreaShows({"Объектов  33000"_cp}));
}

// The store is filled first, so that the comparison would also show cells that were overwritten or
// cleared. The three files end with the end mark, without it, and before even a title.
TEST(DrawingFileTest, OnlyATitleAddsNothing) {
  for (const std::string f : {"title only\n-1\n", "title only\n", ""}) {
    DrawingScene scene;
    scene.Read(EveryKind());
    const std::vector<float> cells = scene.Cells();
    const DrawingImport read = scene.Read(f);
    EXPECT_EQ(read.objects, 0);
    EXPECT_EQ(scene.Cells(), cells);
    EXPECT_EQ(scene.store.Counters().count, 6);
  }
}

TEST(DrawingFileTest, SettingsSetTheViewColourLevelAndGrid) {
  DrawingScene scene;
  // Setting 0 takes colour 12 and level 3, three matrix rows, a line of scales and a line of
  // offsets; setting 2 takes the grid.
  scene.Read("settings\n0\n0 12 3\n1 0 0\n0 0 1\n0 -1 0\n2 2 1\n5 6\n0\n2 0 0\n25 5\n-1\n");
  EXPECT_EQ(scene.s.screen.DrawingColour(), 12);
  EXPECT_EQ(scene.s.screen.Level(), 3);
  EXPECT_EQ(scene.views.Current().scaleX, 2);
  EXPECT_EQ(scene.views.Current().offY, 6);
  // The second row is 0 0 1 and the third 0 -1 0, so a matrix read by columns would give -1 here.
  EXPECT_EQ(scene.views.Current().matrix[1].z, 1);
  EXPECT_EQ(scene.views.Pointer().GridStep(), 25);
}

TEST(DrawingFileTest, AMalformedRecordIsRefusedByItsLineAndAddsNothing) {
  // The duplicate number case cuts this text at 2 and 9: "1\n" is two characters and "1 10 2\n"
  // seven more. Changing the attributes here can shift the second cut.
  const std::string point = Entry(1, "1 10 2", {}, {"1", "2", "3"});
  struct Case {
    std::string file;
    std::string error;
  } cases[] = {
      {"t\n" + Entry(11, "1 1 1", {}, {"1", "2", "3"}), "t.sga:2: ожидалось: запись: вид от 1 до 10"},
      {"t\n" + Entry(1, "0 1 1", {}, {"1", "2", "3"}), "t.sga:3: ожидалось: состояние, целое число от 1 до 3"},
      {"t\n" + Entry(1, "1 16 1", {}, {"1", "2", "3"}), "t.sga:3: ожидалось: цвет, целое число от 0 до 15"},
      {"t\n" + Entry(1, "1 1 256", {}, {"1", "2", "3"}), "t.sga:3: ожидалось: уровень, целое число от 0 до 255"},
      {"t\n" + Entry(1, "1 1 1.5", {}, {"1", "2", "3"}), "t.sga:3: ожидалось: уровень, целое число"},
      {"t\n" + Entry(1, "1 1 1", {}, {"1", "2", "3"}, {}, "256"), "t.sga:4: ожидалось: номер команды"},
      {"t\n" + Entry(1, "1 1 1", {}, {"1", "inf", "3"}), "t.sga:8: ожидалось: вещественный параметр, конечное число"},
      {"t\n" + Entry(1, "1 1 1", {}, {"1", "nan", "3"}), "t.sga:8: ожидалось: вещественный параметр, конечное число"},
      {"t\n" + Entry(1, "1 1 1", {}, {"1", "1e39", "3"}), "t.sga:8: ожидалось: вещественный параметр в пределах 4-байтового числа"},
      {"t\n" + Entry(1, "1 1 1", {}, {"1", "2x", "3"}), "t.sga:8: ожидалось: вещественный параметр, конечное число"},
      {"t\n" + Entry(1, "1 1 1", {}, {"1", "2"}), "t.sga:3: ожидалось: R = 3 для точки"},
      {"t\n" + Entry(2, "1 1 1", {}, {"1", "2", "3"}), "t.sga:3: ожидалось: R = 6 для отрезка"},
      {"t\n" + Entry(4, "1 1 1", {}, {"2", "0", "0", "0"}), "t.sga:3: ожидалось: R = 3 |m| + 1 = 7 для ломаной из m = 2"},
      {"t\n" + Entry(4, "1 1 1", {}, {"1e9", "0", "0", "0"}), "t.sga:3: ожидалось: целое число узлов m ломаной, не больше 32766"},
      {"t\n" + Entry(4, "1 1 1", {}, {"-1.5", "0", "0", "0"}), "t.sga:3: ожидалось: целое число узлов m"},
      {"t\n" + Entry(3, "1 1 1", {}, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "1", "0", "1", "1e6"}),
       "t.sga:3: ожидалось: число точек дуги от 0 до 32766"},
      {"t\n" + Entry(3, "1 1 1", {}, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "1", "0", "1", "-1"}),
       "t.sga:3: ожидалось: число точек дуги от 0 до 32766"},
      {"t\n" + Entry(7, "1 1 1", {}, {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0"}), "t.sga:3: ожидалось: T = 1 для текста"},
      {"t\n1\n1 1 1\n0\n0\n-3\n", "t.sga:6: ожидалось: R, число вещественных параметров, целое число от 0 до 4096"},
      {"t\n1\n1 1 1\n0\n0\n5000\n", "t.sga:6: ожидалось: R, число вещественных параметров"},
      {"t\n1\n1 1 1\n0\n256\n", "t.sga:5: ожидалось: P, число целых параметров"},
      {"t\n6\n1 1 1\n0\n1\n0\n", "t.sga:6: ожидалось: номер объекта из файла, целое число от 1 до"},
      {"t\n1\n1 1 1\n0\n0\n3\n1\n2\n", "t.sga:8: ожидалось: вещественный параметр, а не конец файла"},
      {"t\n7\n1 1 1\n0\n0\n10\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n1\n", "t.sga:17: ожидалось: строка текста, а не конец"},
      {"t\n0\n1 1 0\n" + Entry(1, "1 1 1 0", {}, {"1", "2", "3"}), "t.sga:5: ожидалось: номер объекта, целое число от 1"},
      // Numbers stay exact in a cell below 2^24; the store already holds 6.
      {"t\n0\n1 1 0\n" + Entry(1, "1 1 1 16777210", {}, {"1", "2", "3"}),
       "t.sga:5: ожидалось: номер объекта, целое число от 1 до 16777209"},
      {"t\n0\n1 1 0\n" + point.substr(0, 2) + "1 1 1 4\n" + point.substr(9) + point.substr(0, 2) + "1 1 1 4\n" +
           point.substr(9),
       "t.sga:14: ожидалось: номер объекта, не занятый раньше в файле"},
      {"t\n" + point + "0\n9 0 0\n", "t.sga:12: ожидалось: вид настройки, целое число от 0 до 2"},
      // A hatching of contours the file does not have, below and beyond 16 bits.
      {"t\n" + point + Hatching({"3"}), "t.sga:15: ссылка на объект 3, которого в файле нет"},
      {"t\n" + point + Hatching({"40000"}), "t.sga:15: ссылка на объект 40000, которого в файле нет"},
      {"t\n0\n1 1 0\n" + Entry(1, "1 1 1 5", {}, {"1", "2", "3"}) + Hatching({"5", "6"}, "1 12 0 7"),
       "t.sga:18: ссылка на объект 6, которого в файле нет"},
  };
  // A fresh scene per case keeps one case from hiding what another left behind. The six objects
  // read first give the store contents to lose, and they set the limit for explicit numbers:
  // 16777209 + 6 = 16777215, one below 2^24.
  for (const Case& c : cases) {
    DrawingScene scene;
    scene.Read(EveryKind());
    const std::vector<float> cells = scene.Cells();
    const StoreCounters counters = scene.store.Counters();
    // Texts are kept apart from the cells, so an unchanged cell image alone would not show a text
    // left over from a refused file.
    const std::int16_t texts = scene.drawing.texts.TextCount();
    try {
      scene.Read(c.file, "t.sga");
      // Without this a file that is read with no error would skip the check of the message.
      ADD_FAILURE() << "read: " << c.file;
    } catch (const base::FileError& e) {
      EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error) << c.file;
    }
    EXPECT_EQ(scene.Cells(), cells) << c.file;
    EXPECT_EQ(scene.store.Counters(), counters) << c.file;
    EXPECT_EQ(scene.drawing.texts.TextCount(), texts) << c.file;
  }
}

// There is no "-1" line here. The end of the file is accepted between records, while the table
// above refuses it in the middle of one.
TEST(DrawingFileTest, TheEndOfTheFileEndsTheDataAfterAWholeRecord) {
  DrawingScene scene;
  scene.Read("t\n" + Entry(1, "1 1 1", {}, {"1", "2", "3"}));
  EXPECT_EQ(scene.store.Counters().count, 1);
}

}  // namespace
}  // namespace objects

namespace objects {
namespace {

TEST(DrawingFileMenuTest, ARefusedFileIsShownByItsLineInRussianAndWaitsForAKey) {
  const struct {
    const char* file;
    std::string_view shown;
  } cases[] = {
      {"t\n1\n1 99 0\n", "ПЛАН.SGA:3: ожидалось: цвет, целое число от 0 до 15"_cp},
      {"t\r1\r1 1 0\r0\r0\r3\r1\r2\r3\r0\r-1\r", "ПЛАН.SGA:1: ожидалось: концы строк CR LF или LF"_cp},
      {"t\n0\n0 1 1\n1 0 0\n0 1 x\n", "ПЛАН.SGA:5: ожидалось: 3 числа: строка матрицы вида"_cp},
  };
  for (const auto& c : cases) {
    // The script supplies a single key, q, for the message to consume. If the import returned
    // without waiting, that key would still be pending at the check below.
    testing::DrawingScene scene("text q\n");
    std::istringstream in(c.file);
    EXPECT_FALSE(ImportDrawingFile(in, "ПЛАН.SGA", scene.store, scene.views));
    EXPECT_TRUE(scene.s.TextAreaShows({c.shown})) << c.file;
    EXPECT_FALSE(scene.s.device.KeyWaiting()) << "the message waited for its key";
    EXPECT_EQ(scene.store.Counters().count, 0);
  }
}

}  // namespace
}  // namespace objects
