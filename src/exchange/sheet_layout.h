#pragma once
// How a picture is cut into printer sheets: how many sheets across and down its extent needs at
// a scale, and where a point of the picture falls on the sheet being printed, in printer dots.

#include <cstdint>

#include "display/view/view.h"

namespace exchange {

// Refused above this many sheets: a slip of the scale must not start an endless printout.
inline constexpr long kMostSheets = 1000;

struct SheetSize {
  float width = 203.2f;  // mm
  float length = 278.1f;
};

struct SheetLayout {
  int axisMode = 0;  // 1: the drawing's X axis along the sheet's length
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the extent after the turn, x0 <= x1, y0 <= y1
  float scale = 1;                       // mm per drawing unit
  float offsetX = 0, offsetY = 0;      // mm
  float mmPerDotX = 25.4f / 600, mmPerDotY = 25.4f / 600;
  long sheetsX = 1, sheetsY = 1, sheetsAll = 1;
  int column = 1, row = 1;                       // the current sheet, from 1
  float sheetOffsetX = 0, sheetOffsetY = 0;  // mm

  // The picture's size on paper, mm.
  float Width() const { return (x1 - x0) * scale; }
  float Length() const { return (y1 - y0) * scale; }
};

struct Dot {
  long column = 0;
  long line = 0;
};

// The layout of the extent at the scale and offsets on sheets of that size, on a printer of
// that resolution (dots per inch); the first sheet is current.
SheetLayout LayOutSheets(const display::ViewExtent& extent, float scale, float offsetX, float offsetY,
                         int axisMode, SheetSize sheet, int dpiX, int dpiY);

// The sheet after the current one: along the row, then the first of the next row.
void NextSheet(SheetLayout& layout, SheetSize sheet);

// The printer dot of the view point (u, v) on the current sheet; the paper's lines run down
// from the top of the drawing.
Dot PlotDot(const SheetLayout& layout, double u, double v);

}  // namespace exchange
