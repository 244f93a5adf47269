// pngstat [--allow-black] FILE: checks that FILE is a PNG picture that is
// not all black; prints its size and the share of non-black pixels. Exit
// code 0 when the picture shows something (or, with --allow-black, when it
// is a readable picture at all), 1 otherwise.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  bool allowBlack = argc == 3 && std::string(argv[1]) == "--allow-black";
  if (argc != 2 && !allowBlack) {
    std::fprintf(stderr, "usage: pngstat [--allow-black] FILE\n");
    return 2;
  }
  const char* file = argv[argc - 1];
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file)) {
    std::fprintf(stderr, "pngstat: %s: %s\n", file, image.message);
    return 1;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::fprintf(stderr, "pngstat: %s: %s\n", file, image.message);
    return 1;
  }
  size_t total = static_cast<size_t>(image.width) * image.height, lit = 0;
  for (size_t i = 0; i < total; ++i) {
    if (pixels[3 * i] > 8 || pixels[3 * i + 1] > 8 || pixels[3 * i + 2] > 8) ++lit;
  }
  double share = total ? 100.0 * static_cast<double>(lit) / static_cast<double>(total) : 0.0;
  std::printf("pngstat: %ux%u, %.1f%% not black\n", image.width, image.height, share);
  return lit > 0 || allowBlack ? 0 : 1;
}
