// An import through the File menu ends with the view fitted and the number of objects it added.

#include "exchange/import_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "platform/file_search.h"
#include "store_fixture.h"
#include "ui/prompts.h"

namespace exchange {
namespace {

using objects::testing::StoreScene;

TEST(ImportReport, FitsThenSaysHowManyObjectsWereAdded) {
  struct Case {
    int lines;
    const char* message;
  } cases[] = {{3, "Введено объектов: 3"}, {0, "Введено объектов: 0"}};
  for (const Case& c : cases) {
    StoreScene scene;
    scene.Line(0, 0, 5, 5);  // there before the import: not counted
    int fits = 0, imported = 0;
    const FileMenu::Import import = ReportingImport(
        [&](std::istream&, const std::string& name) {
          EXPECT_EQ(name, "PLAN");
          EXPECT_EQ(fits, 0) << "the fit comes after the reading";
          ++imported;
          for (int k = 0; k < c.lines; ++k) scene.Line(0, 0, 10, static_cast<float>(k));
        },
        scene.store, [&] { ++fits; });
    std::istringstream file;
    import(file, "PLAN");
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(fits, 1);
    // The literals are UTF-8 while the text area is matched in CP866, so the expected message is
    // converted first.
    EXPECT_TRUE(scene.s.TextAreaShows({text::Utf8ToCp866(c.message)})) << c.message;
  }
}

TEST(ImportReport, EveryImportOfTheMenuReports) {
  StoreScene scene;
  ui::Prompts prompts(scene.s.screen);
  std::string title;
  platform::FileSearch listing;
  FileMenu menu(scene.s.screen, listing, prompts, title, ".SFK", [] {});
  int fits = 0;
  std::vector<std::string> read;
  const auto reading = [&read](const char* kind) {
    // kind is captured by value because the returned reader outlives this call; read is shared by
    // all four. The inner parentheses make a std::string first, since two C strings cannot be
    // joined with +.
    return [&read, kind](std::istream&, const std::string& name) { read.push_back(kind + (" " + name)); };
  };
  InstallImportReports(menu, {reading("SGA"), reading("DXF"), reading("UGF"), reading("GEO")}, scene.store,
                       [&] { ++fits; });
  std::istringstream file;
  for (const FileMenu::Import* import : {&menu.sgaImport, &menu.dxfImport, &menu.ugfImport, &menu.geoImport})
    (*import)(file, "X");
  // One counter serves all four imports, so 4 means one fit for each.
  EXPECT_EQ(fits, 4);
  EXPECT_EQ(read, (std::vector<std::string>{"SGA X", "DXF X", "UGF X", "GEO X"})) << "each item reads its own kind";
}

}  // namespace
}  // namespace exchange
