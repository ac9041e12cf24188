#pragma once
// A drawing file with every kind of object in every colour, solid and dashed, hidden ones among
// them, runs of equal colour and changes at every object, long enough to fill several pages of
// the store. Tests that compare whole pictures draw it.

#include <string>

#include "drawing_fixture.h"

namespace objects::testing {

inline std::string VariedDrawing(int copies = 8) {
  constexpr int kPerCopy = 12;  // the objects of one copy before its runs of lines
  constexpr int kRun = 40;
  std::string f = "varied\n";
  for (int c = 0; c < copies; ++c) {
    const int first = c * (kPerCopy + 2 * kRun) + 1;  // the number of the copy's first object
    const auto x = [c](double v) { return std::to_string(v + 23.0 * c); };
    const auto y = [c](double v) { return std::to_string(v + 11.0 * c); };
    // Status, the colour k steps round from the copy's own, level 1.
    const auto head = [c](int status, int k) {
      return std::to_string(status) + " " + std::to_string((c + k) % 16) + " 1";
    };
    f += Entry(4, head(1, 0), {},
               {"5", x(100), y(100), "0", x(600), y(100), "0", x(600), y(500), "0", x(100), y(500), "0", x(100), y(100), "0"},
               {}, "4");
    f += Entry(6, head(1, 1), {std::to_string(first)},
               {"0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0", "40", std::to_string(15 * c)},
               {}, "6");
    f += Entry(4, head(1, 2), {},
               {"-4", x(150), y(150), "0", x(550), y(450), "0", x(150), y(450), "0", x(550), y(150), "0"},
               {}, "4");
    f += Entry(2, head(1, 3), {}, {x(650), y(100), "0", x(950), y(400), "0"}, {}, "2");
    f += Entry(3, head(1, 4), {},
               {x(800), y(700), "0", "1", "0", "0", "0", "1", "0", "120", "-6.283185", "0", "40"},
               {}, "3");
    f += Entry(3, head(1, 5), {},
               {x(300), y(750), "0", "1", "0", "0", "0", "1", "0", "150", "0", "3.141593", "25"},
               {}, "3");
    f += Entry(1, head(1, 6), {}, {x(700), y(550), "0"}, {}, "1");
    f += Entry(5, head(1, 7), {},
               {"4", "1", "20", x(100), y(900), "0", x(300), y(1050), "0", x(500), y(850), "0", x(650), y(1000), "0"},
               {}, "5");
    f += Entry(5, head(1, 8), {},
               {"3", "0", "6", x(700), y(850), "0", "1", "1", "0", x(850), y(950), "0", "1", "0", "0", x(950), y(850), "0", "1", "-1", "0"},
               {}, "5");
    f += Entry(6, head(1, 9), {},
               {x(800), y(250), "0", "1", "0", "0", "0", "0.7071068", "0.7071068", "100", "60", "0", "0"},
               {}, "6");
    f += Entry(7, head(1, 10), {},
               {x(120), y(530), "0", x(420), y(530), "0", x(120), y(570), "0", "0"},
               {"R=150"}, "7");
    f += Entry(2, head(2, 11), {}, {x(0), y(0), "0", x(1000), y(1000), "0"}, {}, "2");
    // A run in one colour, then a colour for every line.
    for (int i = 0; i < 2 * kRun; ++i) {
      f += Entry(2, head(1, i < kRun ? 0 : i), {},
                 {x(20 + 12 * (i % 20)), y(600 + 9 * i), "0", x(60 + 13 * (i % 7)), y(640 + 7 * i), "0"}, {}, "2");
    }
  }
  return f + "-1\n";
}

}  // namespace objects::testing
