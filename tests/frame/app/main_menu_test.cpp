#include "frame/app/main_menu.h"

#include <gtest/gtest.h>

#include <sstream>

#include "base/code_page.h"
#include "platform/program_end.h"
#include "screen_fixture.h"

namespace frame {
namespace {

TEST(MainMenuCalculation, AnEmptySchemeIsRefusedAndTheKeyReadGoesOn) {
  for (const Variant* v : {&kSpaceFrame, &kPlaneFrame}) {
    ui::testing::HeadlessScreen s("text 2\n");
    FrameModel model(*v);
    DisplaySettings settings;
    storage::MatrixStore store(v->store, storage::kDefaultHeapBudget);
    store.Allocate();
    std::ostringstream lines;
    MainMenu menu(model, settings, store, s.screen, lines);
    int redraws = 0;
    menu.redraw = [&] { ++redraws; };
    EXPECT_THROW(menu.Run(0), platform::ProgramEnd);
    EXPECT_TRUE(s.TextAreaShows({"Схема пуста: нет узлов, рассчитывать нечего"_cp})) << v->name;
    EXPECT_EQ(redraws, 0) << "nothing was calculated to show";

    // The key read after the refusal is the menu's: Ctrl-Z opens the File menu.
    ui::testing::HeadlessScreen z("text 2\nkey Ctrl+Z\n");
    MainMenu again(model, settings, store, z.screen, lines);
    std::uint8_t opened_with = 0;
    again.fileMenu = [&](std::uint8_t key) {
      opened_with = key;
      return kEndProgram;
    };
    EXPECT_EQ(again.Run(0), kEndProgram);
    EXPECT_EQ(opened_with, 26);
  }
}

}  // namespace
}  // namespace frame
