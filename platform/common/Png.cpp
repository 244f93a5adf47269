// PNG files through libpng's simplified interface (no setjmp error paths).
#include "platform/Png.h"

#include <png.h>

namespace plat {

bool WritePng(const std::string& hostPath, int32_t width, int32_t height, const uint32_t* pixels) {
  // Negative sizes must be refused before the casts below, which would turn them into huge counts.
  if (width <= 0 || height <= 0 || width > kMaxPngSide || height > kMaxPngSide || !pixels)
    return false;
  size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<png_byte> rgb(count * 3);
  for (size_t i = 0; i < count; ++i) {
    // Pixels are 0xRRGGBB and the top byte is dropped: 0x00FF8000 is written as 255, 128, 0.
    rgb[3 * i] = static_cast<png_byte>(pixels[i] >> 16);
    rgb[3 * i + 1] = static_cast<png_byte>(pixels[i] >> 8);
    rgb[3 * i + 2] = static_cast<png_byte>(pixels[i]);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  // A row stride of 0 tells libpng that the rows are packed without padding.
  bool ok = png_image_write_to_file(&image, hostPath.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

bool WritePng(const std::string& hostPath, const PngPicture& picture) {
  // A negative side counts as 0 here, and the other overload then refuses it.
  size_t count = static_cast<size_t>(picture.width < 0 ? 0 : picture.width) *
                 static_cast<size_t>(picture.height < 0 ? 0 : picture.height);
  if (picture.pixels.size() < count) return false;
  return WritePng(hostPath, picture.width, picture.height, picture.pixels.data());
}

bool ReadPng(const std::string& hostPath, PngPicture& out) {
  // Cleared first, so a failed read leaves an empty picture.
  out = PngPicture{};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, hostPath.c_str())) return false;
  // Only the header has been read so far, so oversized images are refused before memory is
  // allocated for their pixels.
  if (image.width == 0 || image.height == 0 || image.width > kMaxPngSide ||
      image.height > kMaxPngSide) {
    png_image_free(&image);
    return false;
  }
  // Must be set before PNG_IMAGE_SIZE, which computes the buffer size from it; libpng converts the
  // file's own format to this one.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  // The output has no alpha, so transparent pixels are blended onto black.
  png_color black{0, 0, 0};
  if (!png_image_finish_read(&image, &black, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  out.width = static_cast<int32_t>(image.width);
  out.height = static_cast<int32_t>(image.height);
  size_t count = static_cast<size_t>(out.width) * static_cast<size_t>(out.height);
  out.pixels.resize(count);
  // The top byte of each pixel stays zero.
  for (size_t i = 0; i < count; ++i)
    out.pixels[i] = (uint32_t{rgb[3 * i]} << 16) | (uint32_t{rgb[3 * i + 1]} << 8) | rgb[3 * i + 2];
  png_image_free(&image);
  return true;
}

}  // namespace plat
