/*
 * Compares a picture with a reference PNG and leaves files that show a mismatch.
 * CompareWithReference first clears the results of an earlier run, then has DiffPicture build the
 * marked picture and count the differences in one pass. That count decides the outcome: zero
 * returns an empty string, anything else writes the files and returns a message. Pictures of
 * different sizes are compared too, which is why pixels are read through the bounds-checked
 * ColourAt.
 */
#include "picture_comparison.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "platform/media/png_file.h"

namespace programs::testing {
namespace {

namespace fs = std::filesystem;

// Cannot be mistaken for a matching pixel, since Dimmed leaves no channel above 63.
constexpr platform::Rgb kDiffering = platform::MakeRgb(255, 0, 0);

struct Difference {
  long pixels = 0;
  int x = -1, y = -1;  // the first pixel that differs, row by row
};

// Whether (x, y) lies in the picture, with its colour when it does.
bool ColourAt(const platform::Framebuffer& p, int x, int y, platform::Rgb& colour) {
  if (!p.Contains(x, y)) return false;
  colour = p.At(x, y);
  return true;
}

// Quarters each channel: the shift moves low bits into the channel below and the mask clears them.
// 0xFF8040 becomes 0x3FE010, then 0x3F2010.
platform::Rgb Dimmed(platform::Rgb c) { return (c >> 2) & 0x3F3F3F; }

// Over the larger of the two sizes: a pixel that only one of them has differs.
platform::Framebuffer DiffPicture(const platform::Framebuffer& picture, const platform::Framebuffer& reference,
                                  Difference& difference) {
  // Filled with the marking colour from the start, so the loop writes only the pixels that match.
  platform::Framebuffer diff(std::max(picture.width(), reference.width()),
                             std::max(picture.height(), reference.height()), kDiffering);
  for (int y = 0; y < diff.height(); ++y)
    for (int x = 0; x < diff.width(); ++x) {
      platform::Rgb shown = 0, wanted = 0;
      const bool inPicture = ColourAt(picture, x, y, shown), inReference = ColourAt(reference, x, y, wanted);
      if (inPicture && inReference && shown == wanted) {
        diff.Set(x, y, Dimmed(wanted));
        continue;
      }
      // The count is still 0 only at the first difference, so later ones leave the position alone.
      if (difference.pixels++ == 0) {
        difference.x = x;
        difference.y = y;
      }
    }
  return diff;
}

std::string Hex(platform::Rgb c) {
  std::ostringstream s;
  // The width applies only to the next item written, so it follows the "#"; zero fill keeps
  // leading zeros, as in #00ff00.
  s << "#" << std::hex << std::setw(6) << std::setfill('0') << c;
  return s.str();
}

}  // namespace

std::string CompareWithReference(const platform::Framebuffer& picture, const fs::path& reference,
                                 const fs::path& outputs) {
  const std::string name = reference.stem().string();
  const fs::path out = outputs / (name + ".out.png"), diff = outputs / (name + ".diff.png"),
                 copy = outputs / (name + ".png");
  // Must come before the copy below, as copy_file fails on an existing target. The outputs folder
  // must not be the reference's own: a PNG reference there has the same path as its copy and would
  // be deleted here.
  for (const fs::path& kept : {out, diff, copy}) fs::remove(kept);
  fs::create_directories(outputs);
  const std::string accept = "; scripts/accept-pictures makes it the reference";
  if (!fs::exists(reference)) {
    platform::WritePng(picture, out.string());
    return "no reference picture " + reference.string() + ": the picture is " + out.string() + accept;
  }
  const platform::Framebuffer wanted = platform::ReadPng(reference.string());
  Difference difference;
  const platform::Framebuffer marked = DiffPicture(picture, wanted, difference);
  if (difference.pixels == 0) return {};
  platform::WritePng(picture, out.string());
  platform::WritePng(marked, diff.string());
  fs::copy_file(reference, copy);
  std::ostringstream what;
  what << name << ": " << difference.pixels << " pixels differ from " << reference.string();
  if (picture.width() != wanted.width() || picture.height() != wanted.height())
    what << " (" << picture.width() << "x" << picture.height() << " against " << wanted.width() << "x"
         << wanted.height() << ")";
  // With unequal sizes the first difference can lie outside one picture: 641x480 against 640x480,
  // otherwise equal, first differs at (640, 0). There are then no two colours to name, and the
  // sizes above explain the mismatch.
  platform::Rgb shown = 0, expected = 0;
  if (ColourAt(picture, difference.x, difference.y, shown) && ColourAt(wanted, difference.x, difference.y, expected))
    what << ", the first at (" << difference.x << ", " << difference.y << "): " << Hex(shown)
         << " where the reference has " << Hex(expected);
  what << "; see " << out.string() << " and " << diff.string() << accept;
  return what.str();
}

}  // namespace programs::testing
