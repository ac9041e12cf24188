#pragma once
// The start-up banner: the product name in block letters, the system's heading, the program
// title, the version and the year.

#include <string_view>

#include "ui/text_screen.h"

namespace frame {

struct BannerText {
  std::string_view title;  // code page 866
  double version;
  int year;
};

// Draws the banner over the whole drawing area; also the paint routine while it is up.
void DrawBanner(ui::TextScreen& screen, const BannerText& banner);

// Draws the banner and leaves it up at most 80 ms, or until a key is waiting (not taken).
void ShowBanner(ui::TextScreen& screen, const BannerText& banner);

}  // namespace frame
