// "--drawing": drawings read into one store, listed and drawn without a display, a refused
// file reported by its line while the others are still read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../platform/full_device.h"
#include "platform/media/png_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

// Binary mode keeps the code page 866 bytes and the line ends as written. The temporary stream
// closes at the end of the statement, so the file is complete before the program opens it.
void Write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

struct Outcome {
  int status;
  std::string out, err;
};

// args is the whole command line, --drawing included, so that a test can also leave that option
// out.
Outcome Drawing(const frame::Variant& v, const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = programs::RunProgram(v, args, out, err);
  return {status, out.str(), err.str()};
}

TEST(DrawingBatchTest, FilesAreListedInOneStoreAndARefusedOneAddsNothing) {
  RunFolder folder("drawing_batch");
  // A title in code page 866 and a text with a quote.
  Write("a.sga", "\x8f\xe0\xae\xa1\xa0\n1\n1 12 0\n0\n0\n3\n0.1\n-2.5e-7\n3\n0\n2\n1 14 7\n0\n0\n6\n0\n0\n0\n10\n10\n0\n0\n"
                 "7\n1 11 0\n5\n0\n10\n0\n8\n0\n6\n8\n0\n0\n9\n0\n1\n1\n\x92 \"x\"\n-1\n");
  // Colour 99 stands on the third line, hence bad.sga:3 in the message expected below.
  Write("bad.sga", "bad\n1\n1 99 0\n");
  Write("b.SGA", "second\n0\n1 1 0\n6\n1 9 0 5\n0\n1\n5\n13\n0\n0\n0\n1\n0\n0\n0\n1\n0\n1\n1\n0\n0\n0\n-1\n");
  for (const frame::Variant* v : {&frame::kSpaceFrame, &frame::kPlaneFrame}) {
    const Outcome r = Drawing(*v, {"--drawing", "a.sga", "bad.sga", "b.SGA", "--list", "--picture", "d.png"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "bad.sga:3: ожидалось: цвет, целое число от 0 до 15\n");
    // The whole listing is compared, number formats included: -2.5e-7 in the file is listed as
    // -2.5e-07. Four objects are counted, yet the last has number 8, so the count cannot stand in
    // for the highest number.
    EXPECT_EQ(r.out,
              "objects 4 highest 8\n"
              "1 POINT 1 12 0 0 R 3 0.1 -2.5e-07 3 P 0 T 0\n"
              "2 LINE 1 14 7 0 R 6 0 0 0 10 10 0 P 0 T 0\n"
              "3 TXT 1 11 0 5 R 10 0 8 0 6 8 0 0 9 0 1 P 0 T 1 \"Т \\\"x\\\"\"\n"
              "8 PLS 1 9 0 0 R 13 0 0 0 1 0 0 0 1 0 1 1 0 0 P 1 8 T 0\n");
    // The picture is written although the run ends with 2.
    const platform::Framebuffer picture = platform::ReadPng("d.png");
    EXPECT_EQ(picture.width(), 640);
  }
}

TEST(DrawingBatchTest, AGoodRunEndsWithZeroAndWrongUsesAreRefused) {
  RunFolder folder("drawing_usage");
  Write("a.sga", "empty\n-1\n");
  EXPECT_EQ(Drawing(frame::kSpaceFrame, {"--drawing", "a.sga", "--list"}).out, "objects 0 highest 0\n");
  EXPECT_EQ(Drawing(frame::kSpaceFrame, {"--drawing", "a.sga"}).status, 0);
  const Outcome missing = Drawing(frame::kSpaceFrame, {"--drawing", "none.sga", "--list"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "none.sga: файл не открывается: файл не найден\n");
  // a.txt was never written, so the refusal rests on the extension and comes before a missing file
  // is noticed.
  EXPECT_EQ(Drawing(frame::kSpaceFrame, {"--drawing", "a.txt"}).err,
            "a.txt: ожидался файл рисунка .SGA, .DXF, .UGF или .GEO\n");
  EXPECT_EQ(Drawing(frame::kSpaceFrame, {"--drawing"}).status, 2);
  EXPECT_EQ(Drawing(frame::kSpaceFrame, {"--list", "a.sga"}).status, 2);
}

// The store's scratch file on a full disk: the run fails and lists nothing of what it read.
TEST(DrawingBatchTest, AStoreWithoutScratchSpaceListsNothing) {
  RunFolder folder("drawing_no_scratch");
  std::ostringstream dxf;
  dxf << "0\nSECTION\n2\nENTITIES\n";
  for (int i = 0; i < 5000; ++i) dxf << "0\nLINE\n8\n3\n10\n" << i << "\n20\n0\n11\n" << i << "\n21\n10\n";
  dxf << "0\nENDSEC\n0\nEOF\n";
  Write("many.dxf", dxf.str());
  platform_test::MakeFullDevice("MAS.TMP");
  // The small budget makes the store turn to MAS.TMP, which has to be the full device before the
  // run starts.
  const Outcome r = Drawing(frame::kPlaneFrame, {"--drawing", "many.dxf", "--list", "--heap-budget", "100000"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("MAS.TMP"), std::string::npos) << r.err;
  EXPECT_TRUE(r.out.empty()) << r.out.size() << " bytes listed, beginning " << r.out.substr(0, 200);
}

TEST(DrawingBatchTest, DxfDrawingsAreReadAndAMalformedOneIsRefusedByLine) {
  RunFolder folder("drawing_dxf");
  Write("plan.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n3\n62\n5\n10\n1\n20\n2\n11\n4\n21\n6\n0\nENDSEC\n0\nEOF\n");
  Write("cut.DXF", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n");
  const Outcome r = Drawing(frame::kPlaneFrame, {"--drawing", "plan.dxf", "cut.DXF", "--list"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "cut.DXF:9: файл кончается внутри POINT в секции ENTITIES\n");
  // Colour 5 and layer 3 come from groups 62 and 8; the ends (1, 2) and (4, 6) were given no z,
  // which is listed as 0.
  EXPECT_EQ(r.out, "objects 1 highest 1\n1 LINE 1 5 3 0 R 6 1 2 0 4 6 0 P 0 T 0\n");
}

TEST(DrawingBatchTest, ADxfBeyondTheStoreIsToldAndAddsNothing) {
  RunFolder folder("drawing_dxf_full");
  // A block of one polyline of 900 nodes, inserted 7000 times: more cells than the store has.
  std::string dxf = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nLWPOLYLINE\n90\n900\n";
  for (int i = 0; i < 900; ++i) dxf += "10\n" + std::to_string(i) + "\n20\n" + std::to_string(i % 7) + "\n";
  // Groups 70 and 71 ask for 7000 columns in one row, that is 7000 * 900 = 6300000 nodes in all.
  dxf += "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nB\n10\n0\n20\n0\n70\n7000\n71\n1\n"
         "44\n1\n45\n1\n0\nENDSEC\n0\nEOF\n";
  Write("full.dxf", dxf);
  Write("a.sga", "one\n1\n1 12 0\n0\n0\n3\n1\n2\n3\n0\n-1\n");
  const Outcome r = Drawing(frame::kSpaceFrame, {"--drawing", "full.dxf", "a.sga", "--list"});
  EXPECT_EQ(r.status, 2);
  // 6193 objects had been read when the space ran out, but none of them stays: a.sga, read
  // afterwards, gets number 1.
  EXPECT_EQ(r.err, "full.dxf: в хранилище объектов нет места, прочитано объектов: 6193; файл не добавлен\n");
  EXPECT_EQ(r.out, "objects 1 highest 1\n1 POINT 1 12 0 0 R 3 1 2 3 P 0 T 0\n");
}

}  // namespace
