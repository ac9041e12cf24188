#pragma once
// The view system: the current view, the saved and window views, the window layouts, the view
// commands every menu reaches through the text screen's command keys, the redraw with its
// hooks, and the cursor that points in the view.

#include <cstdint>
#include <istream>
#include <optional>
#include <string_view>

#include "display/view/cursor.h"
#include "display/view/stored_views.h"
#include "display/view/view.h"
#include "display/view/view_entry.h"
#include "display/view/view_hooks.h"
#include "display/view/view_keys.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace display {

enum class ViewStoreKind { kStandard, kSaved, kWindow };

class Views {
 public:
  // Wires the view commands, the cursor and page keys, the grid step and the layouts into the
  // text screen's command keys; the destructor gives the screen its previous hooks back.
  Views(ui::TextScreen& screen, ui::Prompts& prompts);
  ~Views();
  Views(const Views&) = delete;
  Views& operator=(const Views&) = delete;

  ViewHookSet hooks;

  View& Current() { return view_; }
  const View& Current() const { return view_; }
  Cursor& Pointer() { return cursor_; }
  SavedViews& Saved() { return saved_; }
  WindowViews& Windows() { return windows_; }

  // Start-up: the empty screen, the stores, window view 7 as standard view 4, the identity view
  // in the single window, the cursor's start state, rotate mode with a 15 degree step.
  void Initialise();

  // The current window of the layouts, 1..7.
  int Layout() const { return layout_; }
  // Makes window n current (n outside 1..7 changes nothing); a window of two or four gets its
  // stored view.
  void SelectLayout(int n);
  // A standard view replaces only the matrix; a saved or window view the scales, the offsets
  // and the matrix. Numbers outside a store change nothing.
  void LoadView(ViewStoreKind store, int n);
  // Saved view 1..9 or window view 1..7 := the current view; others are ignored.
  void StoreView(ViewStoreKind store, int n);
  void RotateView(int axis, double s, double c) { view_.Rotate(axis, s, c); }
  void FitRectangle(const ViewExtent& extent) { view_.FitRectangle(extent); }

  // WID_RIS, then the aids, with the pointer hidden.
  void Redraw();
  // The picture's extent (WID_GRAN), with a margin, fills the window; nothing is kept or drawn.
  void FitPicture() { view_.FitRectangle(WithMargin(hooks.wid_gran())); }
  // FitPicture, kept as the window's view, and drawn.
  void FitAll();
  // The axes icon, the grid and the plane frame, as far as they are on.
  void DrawAids();
  // The world axes as seen in the current view, from (x, y) of the current viewport.
  void DrawAxesIcon(int x, int y, int length);

  // A key of the view-command set.
  void ViewCommand(std::uint8_t key);
  // The code after 0: zoom, pan or turn, then the view is kept as the window's and redrawn.
  void CursorKey(std::uint8_t code);
  // Inside a pick: page keys zoom and Ctrl-arrows pan whatever the arrow mode.
  void PickViewKey(std::uint8_t code);
  // "V": a saved view, or after "0" a standard one.
  void RecallViewCommand();
  // Ctrl-V: the view into a saved view and the window view of the same number.
  void StoreViewCommand();

  ArrowMode Arrows() const { return arrows_; }
  void SetArrowMode(ArrowMode mode) { arrows_ = mode; }
  void SetRotationStep(double degrees) { rotation_ = RotationStep::Degrees(degrees); }
  bool AxesIconOn() const { return axesIcon_; }
  void SetAxesIcon(bool on) { axesIcon_ = on; }
  // Toggled by Ctrl-Q for the drawing code above.
  bool AidsSwitch() const { return aidsSwitch_; }

  // A settings entry of a drawing file, after its line 0: the view with the drawing colour and
  // level, the numbering option (returned), or the grid and cursor steps. `line` counts the
  // lines of `file_name` read so far. A malformed entry throws base::FileError naming the line.
  std::optional<std::int16_t> ReadViewEntry(std::istream& in, std::string_view fileName,
                                            int& line);
  // An entry parsed before (ParseViewEntry), put into effect as ReadViewEntry does.
  std::optional<std::int16_t> ApplyViewEntry(const ViewEntry& entry);

 private:
  void ReportOtherEdition();
  void KeepWindowView() { StoreView(ViewStoreKind::kWindow, layout_); }
  void DrawAxesIconOf(const View& view, int x, int y, int length);
  void DrawStandingAxesIcon();
  void PaintStatusPatchBlack();
  void ClearDrawingArea();
  // SelectLayout and `action` for every window shown with the current one, then the current
  // one again.
  template <class Action>
  void ForEachWindowOfGroup(Action action);
  // Each window drawn, fitted first when `fit`.
  void ShowGroup(std::initializer_list<int> windows, bool fit);
  // One preview of each view of a store under the prompt of RecallViewCommand and
  // StoreViewCommand.
  void PreviewStrip(ViewStoreKind store);
  void AskOnTextArea(std::string_view prompt, ViewStoreKind strip);

  // The commands of the table.
  void FitGroup();
  void DeleteLast() { hooks.wid_dellast(); }
  void ResetPlaneAndRedraw();
  void NextWindowCommand();
  void RebuildCommand();
  void ToggleAidsCommand();
  void RedrawGroup();
  void FileMenuCommand() { hooks.ctrl_z(); }
  void SingleWindowCommand();
  void FourWindowsCommand();
  void TwoWindowsCommand();
  void CoarseRotationCommand();
  void QuarterPanCommand();
  void SchemeCommand() { screen_.ToggleColourScheme(); }
  void FineRotationCommand();
  void EighthPanCommand();
  void DepthCommand() { cursor_.DepthCommand(); }
  void RecallAndRedraw();
  void ZoomWindowCommand();

  ui::TextScreen& screen_;
  GraphicsDevice& device_;
  ui::ViewHooks previousScreenHooks_;
  View view_;
  SavedViews saved_;
  WindowViews windows_;
  int layout_ = 1;
  RotationStep rotation_ = RotationStep::Degrees(15);
  ArrowMode arrows_ = ArrowMode::kRotate;
  bool axesIcon_ = true;
  bool aidsSwitch_ = false;
  Cursor cursor_;
};

}  // namespace display
