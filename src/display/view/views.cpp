#include "display/view/views.h"

#include <algorithm>
#include <string>

#include "base/code_page.h"
#include "base/message_host.h"
#include "display/view/standard_views.h"
#include "display/view/view_entry.h"
#include "display/view/window_layouts.h"

namespace display {
namespace {

constexpr int kOtherEditionPauseMs = 500;
constexpr int kStandingIconInset = 50;
constexpr int kStandingIconLength = 40;
constexpr int kAxisLabelSize = 7;
constexpr int kStatusPatchWidth = 24;
constexpr int kStatusPatchHeight = 9;
constexpr int kStatusPatchAt = 2;
constexpr int kAidsColour = 15;

}  // namespace

// The screen's hooks are copied before they are replaced below. The new ones capture `this`, so
// the object must stay where it is, and the screen must outlive it.
Views::Views(ui::TextScreen& screen, ui::Prompts& prompts)
    : screen_(screen),
      device_(screen.Device()),
      previousScreenHooks_(screen.hooks),
      cursor_(*this, screen, prompts) {
  hooks.wid_ris = [this] { base::ReportMissing(screen_, "WID_RIS"); };
  hooks.wid_dellast = [this] { base::ReportMissing(screen_, "WID_DELLAST"); };
  hooks.wid_gran = [this] {
    base::ReportMissing(screen_, "WID_GRAN");
    // An empty extent, for which FitRectangle falls back to scale 1.
    return ViewExtent{};
  };
  hooks.ctrl_n = [this] { DrawAids(); };
  hooks.ctrl_z = [this] { base::ReportMissing(screen_, "CTRL_Z"); };
  hooks.otherEdition1 = [this] { ReportOtherEdition(); };
  hooks.otherEdition2 = [this] { ReportOtherEdition(); };

  screen_.hooks.viewCommand = [this](std::uint8_t key) { ViewCommand(key); };
  screen_.hooks.cursorKey = [this](std::uint8_t code) { CursorKey(code); };
  screen_.hooks.gridStep = [this] { cursor_.GridStepCommand(); };
  screen_.hooks.selectLayout = [this](int n) { SelectLayout(n); };
  view_.SetWindow(screen_.Window());
}

// Puts the whole hook set back, which drops the lambdas that point to this object. Hooks that
// others set on the screen in the meantime are lost too, so such users must be torn down in
// reverse order.
Views::~Views() { screen_.hooks = previousScreenHooks_; }

void Views::ReportOtherEdition() {
  screen_.ShowMessage(0, "Реализовано в другой версии программы"_cp);
  device_.Delay(kOtherEditionPauseMs);
}

void Views::Initialise() {
  screen_.InitTextScreen();
  const ui::ScreenMetrics& m = screen_.Metrics();
  view_ = View{};
  view_.aspect = PixelAspect(m.clientWidth, m.clientHeight);
  view_.SetWindow(screen_.Window());
  // Needs the window set just before: a width of 640 gives horizontal steps of 160 pixels.
  view_.SetPanSteps(4);
  saved_ = SavedViews{};
  windows_ = WindowViews{};
  // view_ serves here only to carry standard view 4 into window view 7; the identity replaces it
  // right after.
  view_.matrix = *StandardView(4);
  StoreView(ViewStoreKind::kWindow, 7);
  view_.matrix = kIdentity;
  cursor_.Initialise();
  arrows_ = ArrowMode::kRotate;
  axesIcon_ = true;
  rotation_ = RotationStep::Degrees(15);
  layout_ = 1;
  aidsSwitch_ = false;
}

void Views::PaintStatusPatchBlack() {
  // The patch of 24 x 9 pixels, and as much more as the level number of the status box takes
  // with a larger character height.
  const int at = screen_.Metrics().charHeight + 2;
  const int digits = static_cast<int>(std::to_string(screen_.Level()).size());
  // With a character height of 7 and a one-digit level, 9 + 7 = 16 stays below 24, so the patch is
  // 24 x 9. With height 16 and level 12 it grows to 18 + 2 * 16 = 50 by 18. A minus sign counts as
  // a digit.
  const int width = std::max(kStatusPatchWidth, at + digits * screen_.Metrics().charHeight);
  const int height = std::max(kStatusPatchHeight, at + 2 - kStatusPatchAt);
  // Colour 0 stays selected afterwards; SelectLayout sets the drawing colour again at its end.
  device_.SetColour(0);
  for (int y = kStatusPatchAt; y < kStatusPatchAt + height; ++y) {
    device_.MoveTo(kStatusPatchAt, ToDeviceCoordinate(y));
    device_.LineTo(ToDeviceCoordinate(kStatusPatchAt + width - 1), ToDeviceCoordinate(y));
  }
}

void Views::SelectLayout(int n) {
  const ui::ScreenMetrics& m = screen_.Metrics();
  const std::optional<ui::DrawingWindow> window = LayoutWindow(n, m.clientWidth, m.textAreaTop);
  // An unknown number leaves before the screen or the view is touched.
  if (!window) return;
  // The patch is painted inside the old window, so the interior is selected here for the old
  // window and once more below for the new one.
  screen_.SelectDrawingInterior();
  PaintStatusPatchBlack();
  screen_.SetDrawingWindow(*window);
  view_.SetWindow(*window);
  view_.SetPanSteps(4);
  screen_.SelectDrawingInterior();
  // This overwrites view_, so callers that want to keep its changes must store them first.
  if (n != 1) LoadView(ViewStoreKind::kWindow, n);
  layout_ = n;
  device_.SetColour(screen_.DrawingColour());
}

void Views::LoadView(ViewStoreKind store, int n) {
  if (store == ViewStoreKind::kStandard) {
    // Returns without cursor_.FollowView, unlike the other stores; RecallViewCommand makes that
    // call itself.
    if (const Matrix3* m = StandardView(n)) view_.matrix = *m;
    return;
  }
  const StoredView* stored = store == ViewStoreKind::kSaved ? saved_.At(n) : windows_.At(n);
  if (!stored) return;
  stored->LoadInto(view_);
  cursor_.FollowView();
}

void Views::StoreView(ViewStoreKind store, int n) {
  // Standard views give a null pointer here, so they cannot be overwritten.
  StoredView* stored = store == ViewStoreKind::kSaved    ? saved_.At(n)
                       : store == ViewStoreKind::kWindow ? windows_.At(n)
                                                         : nullptr;
  if (stored) *stored = StoredView::Of(view_);
}

void Views::Redraw() {
  // Hidden while drawing, so that the pointer and the picture do not disturb each other on the
  // screen.
  device_.HidePointer();
  hooks.wid_ris();
  DrawAids();
  device_.ShowPointer();
}

void Views::FitAll() {
  FitPicture();
  KeepWindowView();
  Redraw();
}

void Views::DrawAids() {
  // The picture hook runs before this and may have selected another viewport.
  screen_.SelectDrawingInterior();
  if (axesIcon_) DrawStandingAxesIcon();
  cursor_.DrawGrid(kAidsColour);
  cursor_.DrawPlaneFrame();
}

void Views::DrawStandingAxesIcon() {
  const int previous = device_.CurrentColour();
  // In XOR mode a second drawing at the same place removes the icon again. Mode and colour are set
  // back below, so the caller's drawing colour survives.
  device_.SetXorMode(true);
  device_.SetColour(kAidsColour);
  DrawAxesIcon(kStandingIconInset, view_.window.height - kStandingIconInset, kStandingIconLength);
  device_.SetXorMode(false);
  device_.SetColour(previous);
}

void Views::DrawAxesIcon(int x, int y, int length) { DrawAxesIconOf(view_, x, y, length); }

void Views::DrawAxesIconOf(const View& view, int x, int y, int length) {
  // World units that span `length` pixels along screen x: at scale 0.5 a length of 12 becomes 6
  // units.
  const double l = length * view.scaleX;
  const Pixel p0 = view.Project({0, 0, 0});
  const struct {
    Vec3 axis;
    std::string_view label;
  } axes[] = {{{l, 0, 0}, "X"}, {{0, l, 0}, "Y"}, {{0, 0, l}, "Z"}};
  for (const auto& [axis, label] : axes) {
    const Pixel end = view.Project(axis);
    // Only the difference from the projected origin is used, so the offsets of the view do not
    // shift the icon.
    DrawLine(device_, {x, y}, {x + end.x - p0.x, y + end.y - p0.y});
    // The label stands a quarter of the length beyond the end of the axis: 50 pixels out for an
    // axis seen at its full 40.
    const Pixel at = view.Project(1.25 * axis);
    screen_.DrawText(label, x + at.x - p0.x - 2, y + at.y - p0.y + 3, kAxisLabelSize,
                     kAxisLabelSize);
  }
}

std::optional<std::int16_t> Views::ReadViewEntry(std::istream& in, std::string_view fileName,
                                                 int& line) {
  // The entry is parsed in full before anything is applied, so a malformed one leaves view, colour
  // and steps unchanged.
  return ApplyViewEntry(ParseViewEntry(in, fileName, line));
}

std::optional<std::int16_t> Views::ApplyViewEntry(const ViewEntry& entry) {
  // The option is handed to the caller and not kept here; the other two kinds return nothing.
  if (const auto* numbering = std::get_if<NumberingSetting>(&entry)) return numbering->option;
  if (const auto* grid = std::get_if<GridSetting>(&entry)) {
    cursor_.SetGridStep(grid->gridStep);
    cursor_.SetCursorSteps(grid->cursorStep);
    return std::nullopt;
  }
  const ViewSetting& s = std::get<ViewSetting>(entry);
  screen_.SetDrawingColour(s.colour);
  screen_.SetLevel(s.level);
  view_.matrix = s.matrix;
  view_.scaleX = s.scaleX;
  view_.scaleY = s.scaleY;
  // The entry has no depth scale, so depth takes the scale of x.
  view_.scaleZ = s.scaleX;
  view_.aspect = s.aspect;
  view_.offX = s.offX;
  view_.offY = s.offY;
  // Comes after view_ is filled, since StoreView copies it. A head line \"0 0 3\" also sets saved
  // view 3; a level outside 1 to 9 stores nothing.
  if (s.colour == 0) StoreView(ViewStoreKind::kSaved, s.level);
  return std::nullopt;
}

}  // namespace display
