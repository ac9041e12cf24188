/*
 * Converts between the framebuffer and PNG files through libpng's simplified API, with a packed
 * buffer of three bytes per pixel in between. Writing composes the whole PNG in memory and then
 * hands it to ReplaceFile; reading lets libpng convert the file to the same layout. Either way a
 * failure leaves through Fail as base::IoError carrying the path.
 */
#include "platform/media/png_file.h"

#include <png.h>

#include <cerrno>
#include <vector>

#include "base/io_cause.h"
#include "base/io_error.h"
#include "platform/replace_file.h"

namespace platform {
namespace {

[[noreturn]] void Fail(const char* place, const std::string& path, int code,
                       const std::string& what) {
  throw base::IoError(place, code, path + ": " + what);
}

// Rows are packed with no padding: in a picture 10 wide, pixel (2, 1) starts at (1 * 10 + 2) * 3 =
// 36. The factors are widened before multiplying, so a large picture does not overflow int.
std::size_t Offset(int x, int y, int width) {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(x)) * 3;
}

}  // namespace

void WritePng(const Framebuffer& pixels, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(pixels.width());
  image.height = static_cast<png_uint_32>(pixels.height());
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  for (int y = 0; y < pixels.height(); ++y)
    for (int x = 0; x < pixels.width(); ++x) {
      const Rgb c = pixels.At(x, y);
      const std::size_t i = Offset(x, y, pixels.width());
      // Red is in the high byte: 0x123456 gives 0x12, 0x34, 0x56, the casts dropping the higher
      // bits.
      bytes[i] = static_cast<png_byte>(c >> 16);
      bytes[i + 1] = static_cast<png_byte>(c >> 8);
      bytes[i + 2] = static_cast<png_byte>(c);
    }
  // Made in memory first, so that the file is replaced whole or not at all.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string png(size, '\0');
  if (!png_image_write_to_memory(&image, png.data(), &size, 0, bytes.data(), 0, nullptr))
    Fail("WritePng", path, EIO, std::string("не удается составить рисунок PNG: ") + image.message);
  // The size was an upper bound until libpng replaced it with the real length; the unused tail
  // must not reach the file.
  png.resize(size);
  std::string message;
  if (!ReplaceFile(path, png, message)) Fail("WritePng", path, EIO, message);
}

Framebuffer ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str()))
    Fail("ReadPng", path, EIO, std::string("ошибка чтения файла PNG: ") + image.message);
  // Set after the header is read and before the buffer is sized, since PNG_IMAGE_SIZE depends on
  // it.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr))
    Fail("ReadPng", path, EIO, std::string("ошибка чтения файла PNG: ") + image.message);
  const int width = static_cast<int>(image.width);
  const int height = static_cast<int>(image.height);
  Framebuffer pixels(width, height, 0);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::size_t i = Offset(x, y, width);
      pixels.Set(x, y, MakeRgb(bytes[i], bytes[i + 1], bytes[i + 2]));
    }
  return pixels;
}

}  // namespace platform
