// The view system: the window layouts, the view stores and the recall of views.

#include "display/view/views.h"

#include <gtest/gtest.h>

#include "display/view/standard_views.h"
#include "display/view/window_layouts.h"
#include "view_fixture.h"

namespace display {
namespace {

using testing::MatrixNear;
using testing::ViewScreen;

// Measured on 640 by 424. The left window of a pair is 5/8 of the width less a gap of two pixels,
// 400 - 2 = 398, and each upper one of four is half the height less the same gap, 212 - 2 = 210.
TEST(WindowLayoutsTest, SevenWindowsOfTheDrawingArea) {
  struct Case {
    int n;
    ui::DrawingWindow window;
  } cases[] = {
      {1, {0, 0, 640, 423}},     {2, {0, 0, 398, 423}},   {3, {400, 0, 240, 423}},
      {4, {0, 0, 318, 210}},     {5, {320, 0, 320, 210}}, {6, {0, 212, 318, 212}},
      {7, {320, 212, 320, 212}},
  };
  for (const Case& c : cases) {
    const std::optional<ui::DrawingWindow> w = LayoutWindow(c.n, 640, 424);
    // An assertion that ends the test, since the lines after it dereference the optional.
    ASSERT_TRUE(w) << c.n;
    EXPECT_EQ(w->left, c.window.left) << c.n;
    EXPECT_EQ(w->top, c.window.top) << c.n;
    EXPECT_EQ(w->width, c.window.width) << c.n;
    EXPECT_EQ(w->height, c.window.height) << c.n;
  }
  EXPECT_FALSE(LayoutWindow(0, 640, 424));
  EXPECT_FALSE(LayoutWindow(8, 640, 424));
  // A drawing area too small for four windows gives empty ones, not negative sizes.
  EXPECT_EQ(LayoutWindow(4, 2, 2)->width, 0);
}

TEST(WindowLayoutsTest, TabGoesRoundTheWindowsShownTogether) {
  // Pairs of from and to: 2 and 3 change places, 4 to 7 form a ring, and the single window and the
  // unknown number 9 stay put.
  const int next[][2] = {{1, 1}, {2, 3}, {3, 2}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {9, 9}};
  for (const auto& [from, to] : next) EXPECT_EQ(NextWindow(from), to) << from;
  EXPECT_EQ(LayoutGroup(6).size(), 4u);
  EXPECT_TRUE(LayoutGroup(0).empty());
}

TEST(ViewsTest, InitialisationKeepsStandardViewFourForWindowSeven) {
  ViewScreen f("");
  const Views& views = f.views;
  EXPECT_TRUE(MatrixNear(f.views.Current().matrix, kIdentity, 0));
  // Window views are kept in single precision, so a standard view comes back only to about seven
  // digits, while the identity on the next line is exact.
  EXPECT_TRUE(MatrixNear(f.views.Windows().At(7)->Matrix(), *StandardView(4), 1e-7));
  EXPECT_TRUE(MatrixNear(f.views.Windows().At(6)->Matrix(), kIdentity, 0));
  EXPECT_EQ(views.Layout(), 1);
  EXPECT_EQ(views.Arrows(), ArrowMode::kRotate);
  EXPECT_TRUE(views.AxesIconOn());
  EXPECT_DOUBLE_EQ(views.Current().aspect, (172.0 / 640) / (130.0 / 480));
  // A step is a quarter of the window: 640 / 4.
  EXPECT_EQ(views.Current().stepX, 160);
}

TEST(ViewsTest, SelectLayoutSetsTheWindowCentreStepsAndItsView) {
  ViewScreen f("");
  // Different scales in the stored view and the current one show which of them is in force after
  // the switch.
  f.views.Windows().At(5)->scaleX = 7;
  f.views.Current().scaleX = 2;
  f.views.SelectLayout(5);
  const View& view = f.views.Current();
  EXPECT_EQ(view.window.left, 320);
  EXPECT_EQ(view.window.width, 320);
  EXPECT_EQ(f.s.screen.Window().left, 320);
  EXPECT_EQ(view.centreX, 159);
  EXPECT_EQ(view.centreY, 104);
  EXPECT_EQ(view.stepX, 80);
  EXPECT_EQ(view.scaleX, 7);
  // The single window keeps the view it has.
  f.views.SelectLayout(1);
  EXPECT_EQ(f.views.Current().scaleX, 7);
  EXPECT_EQ(f.views.Current().window.height, 423);
  // There is no window 8, so the call must leave the layout alone.
  f.views.SelectLayout(8);
  EXPECT_EQ(f.views.Layout(), 1);
}

TEST(ViewsTest, TheOldWindowLosesItsStatusBoxAtEverySize) {
  for (const platform::Size size : {platform::Size{640, 480}, platform::Size{1920, 1080}}) {
    ViewScreen f("", size);
    f.s.screen.SetDrawingColour(12);
    f.s.screen.SetLevel(-17);
    f.views.SelectLayout(4);
    f.s.screen.ResetScreen(4);
    // Window 4 begins at (0, 0), so its status box lies in this corner. The two counts above 10
    // prove that the box was drawn, without which the zeros after the switch would prove nothing.
    const int sizeOfBox = 3 * f.s.screen.Metrics().charHeight + 30;
    EXPECT_GT(f.s.Count(15, 2, 2, sizeOfBox, sizeOfBox), 10) << "the level is shown";
    EXPECT_GT(f.s.Count(12, 2, 2, sizeOfBox, sizeOfBox), 10) << "the colour is shown";
    f.views.SelectLayout(5);
    EXPECT_EQ(f.s.Count(15, 2, 2, sizeOfBox, sizeOfBox), 0) << size.width;
    EXPECT_EQ(f.s.Count(12, 2, 2, sizeOfBox, sizeOfBox), 0) << size.width;
  }
}

TEST(ViewsTest, LoadAndStoreKeepToTheirStores) {
  ViewScreen f("");
  // The reference is used through all the loads below, which relies on Current() giving the same
  // object throughout.
  View& view = f.views.Current();
  view.scaleX = 2.5;
  view.offX = 4;
  f.views.StoreView(ViewStoreKind::kSaved, 9);
  f.views.StoreView(ViewStoreKind::kWindow, 8);  // no window 8
  f.views.StoreView(ViewStoreKind::kStandard, 1);
  EXPECT_EQ(f.views.Saved().At(9)->scaleX, 2.5f);

  view.scaleX = 1;
  // A standard view brings a direction only, so the scale set just before must survive. A saved
  // view brings matrix, scales and offsets together.
  f.views.LoadView(ViewStoreKind::kStandard, 2);
  EXPECT_TRUE(MatrixNear(view.matrix, *StandardView(2), 0));
  EXPECT_EQ(view.scaleX, 1);
  f.views.LoadView(ViewStoreKind::kSaved, 9);
  EXPECT_TRUE(MatrixNear(view.matrix, kIdentity, 0));
  EXPECT_EQ(view.scaleX, 2.5);
  EXPECT_EQ(view.offX, 4);
  // Numbers outside a store are ignored and leave the current view as the last valid load made it.
  for (const int n : {0, 10, -1}) f.views.LoadView(ViewStoreKind::kSaved, n);
  f.views.LoadView(ViewStoreKind::kWindow, 8);
  f.views.LoadView(ViewStoreKind::kStandard, 10);
  EXPECT_EQ(view.scaleX, 2.5);
  EXPECT_TRUE(MatrixNear(view.matrix, kIdentity, 0));
}

TEST(ViewsTest, PlaneFollowsLoadedViewsButNotAStandardViewAlone) {
  ViewScreen f("text V\ntext 0\ntext 3\n");
  Cursor& cursor = f.views.Pointer();
  f.views.Saved().At(2)->SetMatrix(*StandardView(5));
  f.views.LoadView(ViewStoreKind::kSaved, 2);
  EXPECT_TRUE(MatrixNear(cursor.Plane().axes, kIdentity, 0)) << "switch off";

  cursor.SetPlaneFollowsView(true);
  f.views.LoadView(ViewStoreKind::kStandard, 6);
  EXPECT_TRUE(MatrixNear(cursor.Plane().axes, kIdentity, 0));
  // Unlike the standard view loaded above, a saved view takes the plane's axes along once the
  // switch is on.
  f.views.LoadView(ViewStoreKind::kSaved, 2);
  EXPECT_TRUE(MatrixNear(cursor.Plane().axes, *StandardView(5), 1e-7));
  // The keys V, 0, 3 recall a standard view, and this route does move the plane, although LoadView
  // with a standard view did not. The returned '0' stands for a key that was already dealt with.
  EXPECT_EQ(f.s.screen.ReadCommandKey(), '0');
  EXPECT_TRUE(MatrixNear(cursor.Plane().axes, *StandardView(3), 0));
}

TEST(ViewsTest, TabMovesOnlyAmongTwoOrFourWindows) {
  ViewScreen f("key Tab\nkey Tab\nkey Tab\n");
  f.views.SelectLayout(1);
  EXPECT_EQ(f.s.screen.ReadCommandKey(), '0');
  EXPECT_EQ(f.views.Layout(), 1);
  // With one window, Tab is used up without a redraw.
  EXPECT_TRUE(f.redrawLayouts.empty());

  f.views.SelectLayout(3);
  // Marks the view of window 3. After Tab it must be found in that window's store, while window 2
  // comes up with its own scale of 1.
  f.views.Current().scaleX = 5;
  EXPECT_EQ(f.s.screen.ReadCommandKey(), '0');
  EXPECT_EQ(f.views.Layout(), 2);
  EXPECT_EQ(f.views.Windows().At(3)->scaleX, 5) << "the view went with its window";
  EXPECT_EQ(f.views.Current().scaleX, 1);
  // Exactly one redraw, made when window 2 was already current. SelectLayout above caused none.
  EXPECT_EQ(f.redrawLayouts, std::vector<int>{2});
  EXPECT_EQ(f.s.screen.ReadCommandKey(), '0');
  EXPECT_EQ(f.views.Layout(), 3);
  EXPECT_EQ(f.views.Current().scaleX, 5);
}

TEST(ViewsTest, RecallStandardViewKeepsScaleAndOffsets) {
  ViewScreen f("text V\ntext 0\ntext 4\n");
  f.views.SelectLayout(2);
  View& view = f.views.Current();
  // All four numbers are exact in single precision, so they can be compared for equality after the
  // trip through the window's store.
  view.scaleX = 2.5;
  view.scaleY = 3;
  view.offX = 10;
  view.offY = -20;
  EXPECT_EQ(f.s.screen.ReadCommandKey(), '0');
  // The redraw lays window 2 out again, with its view as kept: in single precision.
  EXPECT_TRUE(MatrixNear(view.matrix, *StandardView(4), 1e-7));
  EXPECT_EQ(view.scaleX, 2.5);
  EXPECT_EQ(view.scaleY, 3);
  EXPECT_EQ(view.offX, 10);
  EXPECT_EQ(view.offY, -20);
  // The store must have the new matrix too, or the next layout of window 2 would bring the old
  // direction back.
  EXPECT_TRUE(MatrixNear(f.views.Windows().At(2)->Matrix(), *StandardView(4), 1e-7));
  EXPECT_EQ(f.redrawLayouts, std::vector<int>{2});
}

TEST(ViewsTest, RecallSavedViewOrNothing) {
  struct Case {
    const char* keys;
    bool loaded;
  } cases[] = {
      {"text V\ntext 3\n", true},
      {"text V\ntext x\n", false},
      {"text V\nkey Up\n", false},  // the arrow's code is taken with it
      {"text V\ntext 0\ntext 0\n", false},
  };
  // In the last case 0 turns to the standard views and the second 0 names none of them, so nothing
  // is loaded, not even saved view 3, whose values differ from the defaults in every field
  // checked.
  for (const Case& c : cases) {
    ViewScreen f(c.keys);
    StoredView& saved = *f.views.Saved().At(3);
    saved.scaleX = 4;
    saved.offY = 9;
    saved.SetMatrix(*StandardView(8));
    EXPECT_EQ(f.s.screen.ReadCommandKey(), '0') << c.keys;
    const View& view = f.views.Current();
    EXPECT_EQ(view.scaleX, c.loaded ? 4 : 1) << c.keys;
    EXPECT_EQ(view.offY, c.loaded ? 9 : 0) << c.keys;
    EXPECT_TRUE(MatrixNear(view.matrix, c.loaded ? *StandardView(8) : kIdentity, 1e-7)) << c.keys;
    // A code left behind, such as the second one of the arrow key, would be taken for the next
    // command.
    EXPECT_FALSE(f.s.device.KeyWaiting()) << c.keys;
  }
}

TEST(ViewsTest, StoreViewGoesToTheSavedViewAndToTheWindowOfThatNumber) {
  struct Case {
    const char* keys;
    int saved;   // the saved view that changes, 0 for none
    int window;  // the window view that changes, 0 for none
  } cases[] = {
      {"key Ctrl+V\ntext 5\n", 5, 5},
      {"key Ctrl+V\ntext 8\n", 8, 0},
      {"key Ctrl+V\ntext 0\n", 0, 0},
      {"key Ctrl+V\ntext A\n", 0, 0},
  };
  // A digit stores into the saved view and also into a window if there is one: 5 changes both, 8
  // only the saved view, as windows end at 7.
  for (const Case& c : cases) {
    ViewScreen f(c.keys);
    f.views.Current().scaleX = 6;
    EXPECT_EQ(f.s.screen.ReadCommandKey(), '0') << c.keys;
    // All the stores are looked at, so a write to a wrong number shows. With c.saved 0 no n
    // matches and each scale must still be 1.
    for (int n = 1; n <= 9; ++n)
      EXPECT_EQ(f.views.Saved().At(n)->scaleX, n == c.saved ? 6 : 1) << c.keys << " saved " << n;
    for (int n = 1; n <= 7; ++n)
      EXPECT_EQ(f.views.Windows().At(n)->scaleX, n == c.window ? 6 : 1)
          << c.keys << " window " << n;
  }
}

}  // namespace
}  // namespace display
