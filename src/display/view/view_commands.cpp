// The view commands reached from every menu and, in part, from inside a pick.

#include <algorithm>
#include <array>

#include "display/view/standard_views.h"
#include "display/view/views.h"
#include "display/view/window_layouts.h"
#include "ui/key_codes.h"

namespace display {
namespace {

// Runs the view command bound to a key. ViewCommand looks the key up in a table of member
// functions; the cursor and pick keys have entry points of their own. Commands that change the
// view edit view_, store it with KeepWindowView and then redraw. SelectLayout loads the stored
// view of windows 2 to 7 into view_, so a command that switches windows must store the current
// view first, or its latest changes are lost.
struct Command {
  std::uint8_t key;
  void (Views::*run)();
};

}  // namespace

void Views::ViewCommand(std::uint8_t key) {
  static constexpr auto kCommands = std::to_array<Command>({
      {2, &Views::FitGroup},
      {4, &Views::DeleteLast},
      {5, &Views::ResetPlaneAndRedraw},
      {'E', &Views::ResetPlaneAndRedraw},
      {'e', &Views::ResetPlaneAndRedraw},
      {9, &Views::NextWindowCommand},
      {14, &Views::RebuildCommand},
      {17, &Views::ToggleAidsCommand},
      {18, &Views::RedrawGroup},
      {22, &Views::StoreViewCommand},
      {ui::key::kCtrlZ, &Views::FileMenuCommand},
      {'!', &Views::SingleWindowCommand},
      {'$', &Views::FourWindowsCommand},
      {',', &Views::CoarseRotationCommand},
      {'.', &Views::QuarterPanCommand},
      {';', &Views::SchemeCommand},
      {'<', &Views::FineRotationCommand},
      {'>', &Views::EighthPanCommand},
      {'@', &Views::TwoWindowsCommand},
      {'B', &Views::FitAll},
      {'b', &Views::FitAll},
      {'G', &Views::DepthCommand},
      {'g', &Views::DepthCommand},
      {'R', &Views::Redraw},
      {'r', &Views::Redraw},
      {'V', &Views::RecallAndRedraw},
      {'v', &Views::RecallAndRedraw},
      {'Z', &Views::ZoomWindowCommand},
      {'z', &Views::ZoomWindowCommand},
  });
  // The match is exact, so letters need a row for each case. A key without a row does nothing.
  const auto* command = std::find_if(kCommands.begin(), kCommands.end(),
                                     [key](const Command& c) { return c.key == key; });
  if (command != kCommands.end()) (this->*command->run)();
}

// A code that ApplyViewKey ignores still stores the view and redraws.
void Views::CursorKey(std::uint8_t code) {
  ApplyViewKey(view_, code, arrows_, rotation_);
  KeepWindowView();
  Redraw();
}

void Views::PickViewKey(std::uint8_t code) {
  // With the plain arrows moving the cursor, Ctrl-arrows pan as they do in rotate mode.
  ApplyViewKey(view_, code, ArrowMode::kRotate, rotation_);
  KeepWindowView();
  Redraw();
}

template <class Action>
void Views::ForEachWindowOfGroup(Action action) {
  // Remembered here because SelectLayout overwrites layout_ on each pass; the current window is
  // handled last, so it is the one left selected.
  const int current = layout_;
  for (const int n : LayoutGroup(current)) {
    SelectLayout(n);
    action();
  }
  SelectLayout(current);
  action();
}

void Views::FitGroup() {
  ForEachWindowOfGroup([this] { FitAll(); });
}

void Views::RedrawGroup() {
  ForEachWindowOfGroup([this] { Redraw(); });
}

void Views::ResetPlaneAndRedraw() {
  cursor_.ResetWorkingPlane();
  Redraw();
}

// Window 1 stands alone and has no next one.
void Views::NextWindowCommand() {
  if (layout_ == 1) return;
  KeepWindowView();
  SelectLayout(NextWindow(layout_));
  Redraw();
}

void Views::RebuildCommand() {
  hooks.ctrl_n();
  Redraw();
}

void Views::ToggleAidsCommand() {
  // Flipped before the rebuild, so that the ctrl_n hook already sees the new value through
  // AidsSwitch.
  aidsSwitch_ = !aidsSwitch_;
  RebuildCommand();
}

void Views::SingleWindowCommand() {
  KeepWindowView();
  // SelectLayout loads no view for window 1, so the single window goes on with the view of the
  // window just left.
  SelectLayout(1);
  Redraw();
}

void Views::ClearDrawingArea() {
  const ui::ScreenMetrics& m = screen_.Metrics();
  device_.SetViewport(0, 0, m.clientWidth, m.textAreaTop);
  device_.ClearViewport();
}

void Views::ShowGroup(std::initializer_list<int> windows, bool fit) {
  for (const int n : windows) {
    SelectLayout(n);
    if (fit) {
      FitPicture();
      // Without this the next SelectLayout of the window would bring back its view from before the
      // fit.
      KeepWindowView();
    }
    Redraw();
  }
  // The first window of the list ends up current, so the list must not be empty. The status box
  // follows because SelectLayout blackens its patch.
  SelectLayout(*windows.begin());
  screen_.StatusBox();
}

void Views::FourWindowsCommand() {
  ClearDrawingArea();
  KeepWindowView();
  // Windows 4, 5 and 6 get the matrices of standard views 1, 2 and 3; window 7 keeps its own. This
  // comes after KeepWindowView, which would otherwise put the old matrix back into the current
  // window.
  for (int n = 4; n <= 6; ++n) windows_.At(n)->SetMatrix(*StandardView(n - 3));
  // The plan and the elevations see the picture at sizes of their own: each is fitted.
  ShowGroup({4, 5, 6, 7}, true);
}

void Views::TwoWindowsCommand() {
  ClearDrawingArea();
  KeepWindowView();
  ShowGroup({2, 3}, false);
}

void Views::CoarseRotationCommand() {
  SetRotationStep(15);
  arrows_ = ArrowMode::kRotate;
}

void Views::FineRotationCommand() {
  SetRotationStep(5);
  arrows_ = ArrowMode::kRotate;
}

void Views::QuarterPanCommand() {
  arrows_ = ArrowMode::kPan;
  view_.SetPanSteps(4);
}

// A window 600 pixels wide now pans by 75. This lasts until the next SelectLayout, which sets
// quarter steps again.
void Views::EighthPanCommand() {
  arrows_ = ArrowMode::kPan;
  view_.SetPanSteps(8);
}

void Views::RecallAndRedraw() {
  RecallViewCommand();
  screen_.ResetScreen(layout_);
  Redraw();
}

void Views::ZoomWindowCommand() {
  const WindowPick pick = cursor_.PickWindow();
  // Leaving here keeps the view as it was, with nothing stored or redrawn.
  if (ui::key::Finishes(pick.key) || ui::key::Cancels(pick.key)) return;
  view_.FitRectangle(pick.corners);
  KeepWindowView();
  Redraw();
}

}  // namespace display
