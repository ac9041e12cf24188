// Draws the whole character set and sample menu texts with the stroke font at the character
// sizes the screen uses, into PNG files: one at true size and one enlarged per size.
//   stroke_font_preview OUTPUT_FOLDER [LINE...]
// Lines given in UTF-8 replace the built-in samples.

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "ui/stroke_font/stroke_font.h"

namespace {

struct Line {
  std::string text;  // UTF-8
  // Only the last of kSamples asks for kHidden; lines from the command line keep this default.
  ui::MarkerMode markers = ui::MarkerMode::kLiteral;
};

const Line kSamples[] = {
    {" !\"#$%&()*+,-./0123456789:;<=>?@"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`|"},
    {"abcdefghijklmnopqrstuvwxyz"},
    {"АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
    {"абвгдежзийклмнопрстуфхцчшщъыьэюя"},
    {"1-Файл  2-Расчет  3-Схема  4-Результаты"},
    {"Расчет пространственной рамы"},
    {"Модуль упругости ="},
    {"Число узлов до 83"},
    {"0123456789 .,:;-+=()[]<>?/*"},
    {"СИСТЕМА АВТОМАТИЗИРОВАННОГО ПРОЕКТИРОВАНИЯ"},
    {"Съешь же этих мягких французских булок, да выпей чаю."},
    {"Не определена процедура WID_RIS"},
    {"Закончить работу?  Прервать ввод (Y/N) ?"},
    {" Прямой ход. Уравнений 498  F=0.125 JY=3.4E-05"},
    {"Узел 12: X=-0.0035 Y=12.50  M\\x\\ 10|3|", ui::MarkerMode::kHidden},
};

// For the sheets of every character height.
const Line kHeightSamples[] = {
    {"1-Файл  2-Расчет  3-Схема  4-Результаты"},
    {"Модуль упругости = 2.1E+06   Число узлов до 83   Шаг   2.500"},
};

// A grey picture of one byte per pixel, 0 or 255, stored row by row so that (x, y) is at y * width
// + x. Plot drops points outside, so the drawing code needs no clipping of its own.
struct Canvas {
  int width;
  int height;
  std::vector<unsigned char> pixels;

  void Plot(int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height)
      pixels[static_cast<std::size_t>(y * width + x)] = 255;
  }

  // The screen's rule: a line body without its end points, stepped along the major axis.
  void LineBody(ui::PixelPoint a, ui::PixelPoint b) {
    // Equal x counts as steep, which also covers two equal points: major is then 0, the loop does
    // not run and nothing is divided by zero.
    const bool yMajor = std::abs(b.y - a.y) > std::abs(b.x - a.x) || b.x == a.x;
    // Ordering the ends makes a line give the same pixels whichever way the pen went, as the
    // division below cuts off fractions. From (0, 0) to (4, 2) the body is (1, 0), (2, 1), (3, 1).
    if (yMajor ? a.y > b.y : a.x > b.x) std::swap(a, b);
    const int major = yMajor ? b.y - a.y : b.x - a.x;
    for (int m = 1; m < major; ++m) {
      if (yMajor) Plot(a.x + m * (b.x - a.x) / major, a.y + m);
      else Plot(a.x + m, a.y + m * (b.y - a.y) / major);
    }
  }

  void Draw(const std::vector<ui::PenStep>& steps) {
    ui::PixelPoint pen;
    for (const ui::PenStep& s : steps) {
      if (s.draw) LineBody(pen, s.to);
      // Plotted for moves as well, so a move with no stroke after it leaves a dot. It also
      // supplies the end points that LineBody leaves out.
      Plot(s.to.x, s.to.y);
      pen = s.to;
    }
  }
};

bool WritePng(const std::string& path, const Canvas& c, int zoom) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error in a later call by jumping back to this point, where the file is
  // closed and the failure returned.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(c.width * zoom),
               static_cast<png_uint_32>(c.height * zoom), 8, PNG_COLOR_TYPE_GRAY,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One output row at 8 bits a pixel, used again for each row written.
  std::vector<unsigned char> row(static_cast<std::size_t>(c.width * zoom));
  for (int y = 0; y < c.height * zoom; ++y) {
    // Whole-number division repeats each canvas pixel zoom times both ways: at zoom 4, output
    // pixel (5, 9) shows canvas pixel (1, 2).
    for (int x = 0; x < c.width * zoom; ++x)
      row[static_cast<std::size_t>(x)] =
          c.pixels[static_cast<std::size_t>((y / zoom) * c.width + x / zoom)];
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Buffered data may reach the disk only on closing, so a failure here counts as a failed write.
  return std::fclose(f) == 0;
}

struct Size {
  int height;
  int advance;
};

struct Row {
  Line line;
  Size size;
};

// Rows one under the other, with the text area's row step at the menu sizes.
Canvas Render(const ui::StrokeFont& font, const std::vector<Row>& rows) {
  // The height begins at 10 for the margins: 4 above the first row, where top starts, and 6 below
  // the last.
  Canvas canvas{0, 10, {}};
  for (const Row& r : rows) {
    // Counted after conversion, where a character is one byte; in UTF-8 a Cyrillic letter takes
    // two and would double the width.
    const int length = static_cast<int>(text::Utf8ToCp866(r.line.text).size());
    canvas.width = std::max(canvas.width, length * r.size.advance + 8);
    // Height 7 gives a step of 14, and height 40 gives 60; from 14 on the second rule is at least
    // as large. The drawing loop below must step by the same amount, or rows would run off the
    // canvas.
    canvas.height += std::max(r.size.height + 7, r.size.height * 3 / 2);
  }
  canvas.pixels.assign(static_cast<std::size_t>(canvas.width * canvas.height), 0);
  int top = 4;
  for (const Row& r : rows) {
    canvas.Draw(ui::LayOutHorizontalText(font, text::Utf8ToCp866(r.line.text),
                                         {4, top + r.size.height}, r.size.height,
                                         r.size.advance, r.line.markers));
    top += std::max(r.size.height + 7, r.size.height * 3 / 2);
  }
  return canvas;
}

}  // namespace

// Exits with 2 when no folder is named, 1 at the first picture that cannot be written and 0 when
// all are done. The folder has to exist already, since only files are opened in it.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: stroke_font_preview OUTPUT_FOLDER [LINE...]\n");
    return 2;
  }
  const std::string folder = argv[1];
  const ui::StrokeFont font;
  std::vector<Line> lines(std::begin(kSamples), std::end(kSamples));
  std::vector<Line> heightLines(std::begin(kHeightSamples), std::end(kHeightSamples));
  // Lines given by the user replace both sets of samples, so they appear on the size sheets and on
  // the height sheets.
  if (argc > 2) {
    lines.clear();
    for (int i = 2; i < argc; ++i) lines.push_back({argv[i]});
    heightLines = lines;
  }
  std::vector<std::pair<std::string, std::vector<Row>>> sheets;
  // The menu sizes, and one large size as drawing labels and plots may have.
  for (const Size size : {Size{7, 7}, Size{7, 10}, Size{10, 7}, Size{10, 10}, Size{14, 10},
                          Size{20, 10}, Size{40, 30}}) {
    std::vector<Row> rows;
    for (const Line& line : lines) rows.push_back({line, size});
    sheets.emplace_back("font_h" + std::to_string(size.height) + "_w" +
                            std::to_string(size.advance),
                        rows);
  }
  // Every character height the menus can have, with both advances.
  for (const int advance : {7, 10}) {
    std::vector<Row> rows;
    // Fourteen heights with two built-in lines make 28 rows a sheet. Each row begins with its
    // height, as in "7: ", to tell neighbours apart.
    for (int height = 7; height <= 20; ++height)
      for (const Line& line : heightLines)
        rows.push_back({{std::to_string(height) + ": " + line.text, line.markers},
                        {height, advance}});
    sheets.emplace_back("font_heights_w" + std::to_string(advance), rows);
  }
  for (const auto& [name, rows] : sheets) {
    const Canvas canvas = Render(font, rows);
    const std::string stem = folder + "/" + name;
    // Nine sheets, each at true size and four times enlarged, come to 18 files. The canvas is
    // rendered once and only the writing differs.
    if (!WritePng(stem + ".png", canvas, 1) || !WritePng(stem + "_x4.png", canvas, 4)) {
      std::fprintf(stderr, "cannot write %s\n", stem.c_str());
      return 1;
    }
  }
  return 0;
}
