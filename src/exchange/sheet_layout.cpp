/*
 * Works out how many printer sheets a drawing's extent covers and turns drawing points into
 * printer dots. LayOutSheets fills a SheetLayout with the first sheet current, NextSheet steps it
 * on, and PlotDot reads the offsets of whichever sheet is current. The turn of axis mode 1 is
 * applied to the extent and to each point alike, or the two would no longer match.
 */
#include "exchange/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace exchange {
namespace {

constexpr float kMmPerInch = 25.4f;

// Round((length × scale / sheet) + 0.49), at least 1; held far below overflow, since any count
// above the limit is refused anyway.
long SheetsAlong(float length, float sheet) {
  // Nearly a ceiling, but an overhang below about 1% of a sheet gets no sheet of its own: a ratio
  // of 1.005 gives 1.495 and one sheet, 1.02 gives 1.51 and two.
  const double n = std::round(static_cast<double>(length) / sheet + 0.49);
  if (!(n >= 1)) return 1;
  return static_cast<long>(std::min(n, 1e9));
}

}  // namespace

SheetLayout LayOutSheets(const display::ViewExtent& extent, float scale, float offsetX, float offsetY,
                         int axisMode, SheetSize sheet, int dpiX, int dpiY) {
  SheetLayout l;
  l.axisMode = axisMode;
  float xa = static_cast<float>(extent.umin), ya = static_cast<float>(extent.vmin);
  float xb = static_cast<float>(extent.umax), yb = static_cast<float>(extent.vmax);
  if (axisMode == 1) {  // (x, y) -> (-y, x)
    xa = std::exchange(ya, xa);
    xb = std::exchange(yb, xb);
    xa = -xa;
    xb = -xb;
  }
  // The turn's sign change swaps the ends: v from 0 to 10 becomes x from 0 to -10, so the order is
  // restored here.
  l.x0 = std::min(xa, xb);
  l.x1 = std::max(xa, xb);
  l.y0 = std::min(ya, yb);
  l.y1 = std::max(ya, yb);
  l.scale = scale;
  l.offsetX = offsetX;
  l.offsetY = offsetY;
  l.sheetsX = SheetsAlong(l.Width(), sheet.width);
  l.sheetsY = SheetsAlong(l.Length(), sheet.length);
  l.sheetsAll = std::min(l.sheetsX * l.sheetsY, 1000000000L);
  l.mmPerDotX = kMmPerInch / static_cast<float>(dpiX);
  l.mmPerDotY = kMmPerInch / static_cast<float>(dpiY);
  return l;
}

void NextSheet(SheetLayout& l, SheetSize sheet) {
  if (++l.column > l.sheetsX) {
    l.column = 1;
    ++l.row;
  }
  l.sheetOffsetX = static_cast<float>(l.column - 1) * sheet.width;
  l.sheetOffsetY = static_cast<float>(l.row - 1) * sheet.length;
}

Dot PlotDot(const SheetLayout& l, double u, double v) {
  if (l.axisMode == 1) {
    const double turned = -v;
    v = u;
    u = turned;
  }
  // At 600 dots per inch on column 2 of 203.2 mm sheets, a point 228.6 mm along the picture lands
  // 25.4 mm into the sheet, at dot 600.
  const double column = ((u - l.x0) * l.scale + l.offsetX - l.sheetOffsetX) / l.mmPerDotX;
  const double line = ((l.y1 - v) * l.scale + l.offsetY - l.sheetOffsetY) / l.mmPerDotY;
  // Far outside the sheet a dot only needs to stay outside it.
  constexpr double kFar = 1e9;
  return {std::lround(std::clamp(column, -kFar, kFar)), std::lround(std::clamp(line, -kFar, kFar))};
}

}  // namespace exchange
