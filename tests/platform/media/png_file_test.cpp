/*
 * Checks that a Framebuffer survives writing to PNG and reading back, that file trouble arrives as
 * base::IoError, and how Resize treats old and new pixels.
 */
#include "platform/media/png_file.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/io_error.h"

namespace platform {
namespace {

TEST(PngFileTest, WrittenPixelsReadBackExactly) {
  // Unequal sides and marks in two opposite corners would reveal swapped dimensions or a mirrored
  // picture.
  Framebuffer pixels(5, 3, MakeRgb(1, 2, 3));
  pixels.Set(0, 0, MakeRgb(255, 0, 0));
  pixels.Set(4, 2, MakeRgb(0, 128, 255));
  const std::string path = ::testing::TempDir() + "/round_trip.png";
  WritePng(pixels, path);
  const Framebuffer back = ReadPng(path);
  EXPECT_EQ(back.width(), 5);
  EXPECT_EQ(back.height(), 3);
  EXPECT_EQ(back.pixels(), pixels.pixels());
}

TEST(PngFileTest, FailuresAreInputOutputErrors) {
  EXPECT_THROW(WritePng(Framebuffer(2, 2, 0), "/no/such/folder/x.png"), base::IoError);
  const std::string notPng = ::testing::TempDir() + "/not.png";
  std::ofstream(notPng) << "plain text";
  EXPECT_THROW(ReadPng(notPng), base::IoError);
}

TEST(FramebufferTest, ResizeKeepsTheOverlapAndFillsTheRest) {
  Framebuffer pixels(3, 3, 7);
  pixels.Set(1, 1, 99);
  pixels.Set(2, 2, 55);
  // Adds column 3, filled with the constructor's 7, and drops row 2 together with the 55 at (2,
  // 2).
  pixels.Resize(4, 2);
  EXPECT_EQ(pixels.At(1, 1), 99u);
  EXPECT_EQ(pixels.At(3, 1), 7u);
  pixels.Resize(3, 3);
  EXPECT_EQ(pixels.At(2, 2), 7u) << "cut off pixels do not come back";
}

}  // namespace
}  // namespace platform
