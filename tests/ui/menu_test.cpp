/*
 * Feeds scripted keys and mouse actions to a TextScreen on a headless window and checks the key
 * that comes back, how often the menu was drawn, which hooks ran and which pixels were set.
 * RunMenu is tested as a loop that handles some input itself and returns the rest; ReadCommandKey
 * and PollCommandKey are also called directly. The last tests look at item text and drawn buttons.
 * The draw counts rely on the fixture zeroing clears after its own start-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/code_page.h"
#include "screen_fixture.h"

namespace ui {
namespace {

using testing::HeadlessScreen;

// Records what the view code was asked to do.
void RecordHooks(TextScreen& screen, std::string& log) {
  // V and C entries carry the decimal code and X none, so one string shows both the number and the
  // order of calls: 'b' gives "V98 ". The hooks hold log by reference, so it has to live while
  // input is handled.
  screen.hooks.viewCommand = [&log](uint8_t key) { log += "V" + std::to_string(key) + " "; };
  screen.hooks.cursorKey = [&log](uint8_t code) { log += "C" + std::to_string(code) + " "; };
  screen.hooks.gridStep = [&log] { log += "X "; };
}

// At 640 x 480 the text area starts at 424; centres of some buttons in client pixels.
constexpr const char* kClickItem5 = "mouse left 290 458";
constexpr const char* kClickPageUp = "mouse left 627 433";
constexpr const char* kClickFit = "mouse left 591 433";
constexpr const char* kClickLetterF = "mouse left 396 430";
constexpr const char* kClickTitleRow = "mouse left 10 430";
constexpr const char* kClickDrawing = "mouse left 300 100";

struct MenuCase {
  std::string name;
  int count;
  std::string script;
  uint8_t key;
  int draws;  // how often the menu was drawn
  std::string hooks;
};

class RunMenuTest : public ::testing::TestWithParam<MenuCase> {};

TEST_P(RunMenuTest, ReturnsTheKeyAfterHandlingTheRest) {
  const MenuCase& c = GetParam();
  HeadlessScreen s(c.script);
  std::string log;
  RecordHooks(s.screen, log);
  s.screen.SetMenuItem(0, "Menu");
  EXPECT_EQ(s.screen.RunMenu(c.count), c.key);
  // Only drawings made by RunMenu count here, so 2 means one redraw after the first picture.
  EXPECT_EQ(s.device.clears, c.draws);
  EXPECT_EQ(log, c.hooks);
  EXPECT_EQ(s.device.CurrentColour(), 15);
}

// With count 3, "text 5" is swallowed and the menu drawn again, then "text 3" is returned: draws
// is 2. View commands and grid steps cost a redraw as well, while cursor keys reach their hook and
// leave the menu standing. Ctrl+Z both calls viewCommand and ends the menu. A right click is Enter
// even over item 5.
INSTANTIATE_TEST_SUITE_P(
    Keys, RunMenuTest,
    ::testing::Values(
        MenuCase{"DigitBeyondCountRedraws", 3, "text 5\ntext 3", '3', 2, ""},
        MenuCase{"NineBeyondCountRedraws", 3, "text 9\ntext 1", '1', 2, ""},
        MenuCase{"ZeroRedraws", 3, "text 0\ntext 2", '2', 2, ""},
        MenuCase{"EnterGoesBack", 3, "key enter", 13, 1, ""},
        MenuCase{"EscGoesBack", 3, "key esc", 27, 1, ""},
        MenuCase{"BracketsGoBack", 3, "text ]", ']', 1, ""},
        MenuCase{"CtrlZPassesThrough", 3, "key ctrl+z", 26, 1, "V26 "},
        MenuCase{"LetterGoesBack", 3, "text A", 'A', 1, ""},
        MenuCase{"CyrillicLetterIsMapped", 3, "text ф", 'A', 1, ""},
        MenuCase{"PageDownZoomsWithoutRedrawingTheMenu", 3, "key pgdn\ntext 2", '2', 1, "C81 "},
        MenuCase{"ArrowKeysGoToTheView", 3, "key left shift+up\ntext 1", '1', 1, "C75 C152 "},
        MenuCase{"ViewCommandRedrawsTheMenu", 3, "text b\ntext 1", '1', 2, "V98 "},
        MenuCase{"TabIsAViewCommand", 3, "key tab\ntext 1", '1', 2, "V9 "},
        MenuCase{"GridStep", 3, "text x\ntext 1", '1', 2, "X "},
        MenuCase{"GridStepOnTheRussianLayout", 3, "text ч\ntext 1", '1', 2, "X "},
        MenuCase{"SchemeToggle", 3, "text ;\ntext 1", '1', 2, ""},
        MenuCase{"ClickOnItem5", 5, kClickItem5, '5', 1, ""},
        MenuCase{"ClickOnItem5BeyondCount", 3, std::string(kClickItem5) + "\ntext 1", '1', 2, ""},
        MenuCase{"ClickOnPageUpZooms", 3, std::string(kClickPageUp) + "\ntext 1", '1', 1, "C73 "},
        MenuCase{"ClickOnFitIsAViewCommand", 3, std::string(kClickFit) + "\ntext 1", '1', 2, "V66 "},
        MenuCase{"ClickOnALetterGivesIt", 3, kClickLetterF, 'F', 1, ""},
        MenuCase{"ClickOnTheTitleRowIsASpace", 3, kClickTitleRow, ' ', 1, ""},
        MenuCase{"ClickOutsideIsASpace", 3, kClickDrawing, ' ', 1, ""},
        MenuCase{"RightClickIsEnterWherever", 5, "mouse right 290 458", 13, 1, ""},
        MenuCase{"CtrlEIsHitTestedToo", 5, "mouse move 290 458\nkey ctrl+e", '5', 1, ""}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return info.param.name; });

// No menu has run, so LayOutButtons has to come first to place the buttons. Space then acts like a
// click at the last mouse position: (100, 440) is 16 pixels into the text area, on item 1.
TEST(ReadCommandKeyTest, SpaceFromTheKeyboardUsesTheLastMousePosition) {
  HeadlessScreen s("mouse move 100 440\nkey space");
  s.screen.LayOutButtons();
  EXPECT_EQ(s.screen.ReadCommandKey(), '1');
}

// The switch happens inside ReadCommandKey and reaches the caller as '0', a key on which RunMenu
// draws again, as the ZeroRedraws case shows.
TEST(ReadCommandKeyTest, SchemeToggleGivesZeroAndSwitches) {
  HeadlessScreen s("text ;;");
  EXPECT_EQ(s.screen.ReadCommandKey(), '0');
  EXPECT_EQ(s.screen.Scheme(), ColourScheme::Light());
  EXPECT_EQ(s.screen.ReadCommandKey(), '0');
  EXPECT_EQ(s.screen.Scheme(), ColourScheme::Dark());
}

// RecordHooks is left out, so 'b' finds no viewCommand; the 7 must still be there for the next
// read.
TEST(ReadCommandKeyTest, UnsetHooksNameThemselvesAndWaitForAKey) {
  HeadlessScreen s("text b\nkey enter\ntext 7");
  EXPECT_EQ(s.screen.ReadCommandKey(), '0');
  // The message is on row 0; the Enter was taken by its wait.
  EXPECT_GT(s.CountInTextArea(15, 0, 4, 640, 16), 0);
  EXPECT_EQ(s.screen.ReadCommandKey(), '7');
}

// The first poll finds nothing although the script holds two keys. ReadCommandKey takes the '7'
// and leaves the '8' waiting, which the next poll gets without blocking.
TEST(PollCommandKeyTest, ReadsOnlyWhatIsWaiting) {
  HeadlessScreen s("text 78");
  EXPECT_EQ(s.screen.PollCommandKey(), std::nullopt);
  EXPECT_EQ(s.screen.ReadCommandKey(), '7');
  EXPECT_EQ(s.screen.PollCommandKey(), std::optional<uint8_t>('8'));
  EXPECT_EQ(s.screen.PollCommandKey(), std::nullopt);
}

struct ItemWidthCase {
  int width, height;
  std::size_t length;
};

class SetMenuItemValueTest : public ::testing::TestWithParam<ItemWidthCase> {};

TEST_P(SetMenuItemValueTest, NumberEndsTheColumnAndStaysInTheItem) {
  HeadlessScreen s("", {GetParam().width, GetParam().height});
  s.screen.SetMenuItemValue(9, "Шаг"_cp, 2.5, 8, 3);
  const std::string& item = s.screen.MenuItem(9);
  EXPECT_EQ(item.size(), GetParam().length);
  EXPECT_EQ(item.substr(0, 3), "Шаг"_cp);
  // Three decimals, right-aligned in eight characters. At 640 the label's 3 and the number's 8
  // leave 13 of the 24 between them.
  EXPECT_EQ(item.substr(item.size() - 8), "   2.500");
}

// 640: 194 div 7 - 3 = 24; 1920: 605 div 10 - 3 = 57, more than an item holds.
INSTANTIATE_TEST_SUITE_P(Screens, SetMenuItemValueTest,
                         ::testing::Values(ItemWidthCase{640, 480, 24},
                                           ItemWidthCase{1920, 1080, 50}));

class MenuDrawingTest : public ::testing::Test {
 protected:
  void Draw() {
    s_.screen.SetMenuItem(0, "Title");
    for (int i = 1; i <= 5; ++i) s_.screen.SetMenuItem(i, "Item");
    s_.screen.RunMenu(5);
  }
  // The inside of button i, in client pixels, without its edges.
  int InkInside(int i, int colour) {
    // Two pixels in from each side, because the light scheme draws edges at x1 + 1 and x2 - 1 in
    // colours 15 and 0, which would otherwise be counted as text.
    const Button& b = s_.screen.Buttons().At(i);
    return s_.Count(colour, b.x1 + 2, b.y1 + 2, b.x2 - 2, b.y2 - 2);
  }
  // Each Draw uses up one '1' to end its RunMenu; two are enough for the test that draws twice.
  HeadlessScreen s_{"text 1\ntext 1"};
};

TEST_F(MenuDrawingTest, ItemsOnShowHaveTextAndTheOthersNone) {
  Draw();
  for (int i = 1; i <= 5; ++i) EXPECT_GT(InkInside(i, 15), 0) << i;
  for (int i = 6; i <= 9; ++i) EXPECT_EQ(InkInside(i, 15), 0) << i;
}

TEST_F(MenuDrawingTest, PadHasLabelsAndArrows) {
  Draw();
  for (int i = kFirstPadButton; i < kFirstPadButton + 9; ++i) EXPECT_GT(InkInside(i, 15), 0) << i;
}

TEST_F(MenuDrawingTest, RaisedBoxEdgesFollowTheScheme) {
  Draw();
  const Button& b = s_.screen.Buttons().At(5);
  const int midY = (b.y1 + b.y2) / 2;
  EXPECT_EQ(s_.ColourAt(b.x1, midY), 9);
  EXPECT_EQ(s_.ColourAt(b.x2, midY), 9);

  s_.screen.ToggleColourScheme();
  Draw();
  EXPECT_EQ(s_.ColourAt(b.x1 + 1, midY), 15);  // light edge, one pixel in
  EXPECT_EQ(s_.ColourAt(b.x2 - 1, midY), 0);   // dark edge
  EXPECT_EQ(s_.ColourAt((b.x1 + b.x2) / 2, b.y1 + 1), 15);
  EXPECT_EQ(s_.ColourAt(b.x1 + 20, b.y2 - 1), 0);
  EXPECT_GT(InkInside(5, 0), 0);  // the item text in the light scheme's text colour
}

TEST_F(MenuDrawingTest, MenuLeavesTheDrawingInteriorSelected) {
  Draw();
  // The selected viewport begins 2 pixels inside the window, so its pixel (0, 0) is client pixel
  // (2, 2). With the text area still selected the dot would land far below.
  s_.device.PlotPixel(0, 0, 12);
  EXPECT_EQ(s_.ColourAt(2, 2), 12);
}

}  // namespace
}  // namespace ui
