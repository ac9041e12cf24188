// The comparison of pictures with their references: what it reports and the files it keeps.

#include <gtest/gtest.h>

#include <filesystem>

#include "picture_comparison.h"
#include "platform/media/png_file.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;
using programs::testing::CompareWithReference;

// Checks CompareWithReference by what it returns and by what it leaves on disk. The fixture writes
// a 5 by 4 reference into its run folder, and each test then passes an equal, altered, wider or
// unreferenced picture. An empty string stands for a match; otherwise the tests search the message
// and read the kept PNG files back. The diff colours they expect are worked out from the two
// colours here, so a change to these changes the numbers below.
constexpr platform::Rgb kGround = platform::MakeRgb(0, 0, 168), kLine = platform::MakeRgb(252, 252, 84);

// A small picture: a ground with a line along its second row.
platform::Framebuffer Picture(int width, int height) {
  platform::Framebuffer p(width, height, kGround);
  p.FillRow(1, 0, width, kLine);
  return p;
}

class PictureComparison : public ::testing::Test {
 protected:
  // Each test starts with a reference on disk; the one about a missing reference removes it again.
  PictureComparison() { platform::WritePng(Picture(5, 4), reference_.string()); }

  bool Kept(const char* suffix) const { return fs::exists(outputs_ / (std::string("screen") + suffix)); }

  // Declared first because members are initialised in this order and both paths below are built
  // from folder_.path().
  RunFolder folder_{"picture_comparison"};
  const fs::path reference_ = folder_.path() / "screen.png", outputs_ = folder_.path() / "outputs";
};

TEST_F(PictureComparison, TheSamePixelsMatchAndKeepNothing) {
  EXPECT_EQ(CompareWithReference(Picture(5, 4), reference_, outputs_), "");
  for (const char* suffix : {".out.png", ".diff.png", ".png"}) EXPECT_FALSE(Kept(suffix)) << suffix;
}

TEST_F(PictureComparison, OnePixelOffIsNamedAndMarked) {
  platform::Framebuffer changed = Picture(5, 4);
  // Row 2 lies below the line in row 1, so the reference has the ground here: blue 168 is the a8
  // of the message.
  changed.Set(3, 2, kLine);
  const std::string message = CompareWithReference(changed, reference_, outputs_);
  EXPECT_NE(message.find("1 pixels differ"), std::string::npos) << message;
  EXPECT_NE(message.find("(3, 2): #fcfc54 where the reference has #0000a8"), std::string::npos) << message;
  for (const char* suffix : {".out.png", ".diff.png"})
    EXPECT_NE(message.find((outputs_ / (std::string("screen") + suffix)).string()), std::string::npos) << message;

  EXPECT_EQ(platform::ReadPng((outputs_ / "screen.out.png").string()).pixels(), changed.pixels());
  EXPECT_EQ(platform::ReadPng((outputs_ / "screen.png").string()).pixels(), Picture(5, 4).pixels());
  // The pixel that differs in red, the others a quarter as bright as the reference's.
  const platform::Framebuffer diff = platform::ReadPng((outputs_ / "screen.diff.png").string());
  EXPECT_EQ(diff.At(3, 2), platform::MakeRgb(255, 0, 0));
  // The ground's blue gives 168 / 4 = 42; the line gives 252 / 4 = 63 and 84 / 4 = 21.
  EXPECT_EQ(diff.At(0, 0), platform::MakeRgb(0, 0, 42));
  EXPECT_EQ(diff.At(3, 1), platform::MakeRgb(63, 63, 21));

  // Once the picture matches again, what the mismatch kept is gone.
  EXPECT_EQ(CompareWithReference(Picture(5, 4), reference_, outputs_), "");
  for (const char* suffix : {".out.png", ".diff.png", ".png"}) EXPECT_FALSE(Kept(suffix)) << suffix;
}

TEST_F(PictureComparison, AnotherSizeDiffersWhereOnlyOneHasPixels) {
  const std::string message = CompareWithReference(Picture(6, 4), reference_, outputs_);
  // Column 5 exists only in the wider picture, over four rows: 6 * 4 - 5 * 4 = 4 pixels.
  EXPECT_NE(message.find("4 pixels differ"), std::string::npos) << message;
  EXPECT_NE(message.find("6x4 against 5x4"), std::string::npos) << message;
  const platform::Framebuffer diff = platform::ReadPng((outputs_ / "screen.diff.png").string());
  EXPECT_EQ(diff.width(), 6);
  EXPECT_EQ(diff.At(5, 0), platform::MakeRgb(255, 0, 0));
  // Column 4 is the last that both pictures have; they agree there, so it is dimmed and not red.
  EXPECT_EQ(diff.At(4, 0), platform::MakeRgb(0, 0, 42));
}

TEST_F(PictureComparison, AMissingReferenceKeepsThePicture) {
  fs::remove(reference_);
  const std::string message = CompareWithReference(Picture(5, 4), reference_, outputs_);
  EXPECT_NE(message.find("no reference picture " + reference_.string()), std::string::npos) << message;
  EXPECT_EQ(platform::ReadPng((outputs_ / "screen.out.png").string()).pixels(), Picture(5, 4).pixels());
  EXPECT_FALSE(Kept(".diff.png"));
}

}  // namespace
