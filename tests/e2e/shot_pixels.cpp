// Lists the pixels of a screenshot that have one of the given colours:
//
//   qv_shot_pixels <shot.png> <x> <y> <w> <h> <RRGGBB>...
//
// one line "x y RRGGBB" per such pixel inside the rectangle (image pixels,
// cut to the image), x and y counted from the rectangle's corner, row by
// row. The end-to-end runner finds marks in its shots with it (the
// selection's yellow, the gizmo's reds): ImageMagick's text dump of a whole
// view through awk cost seconds of CPU time each, which a loaded machine
// stretched to tens of seconds. Exit status 1, saying why, when the image
// cannot be read.
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(stderr, "usage: qv_shot_pixels <shot.png> <x> <y> <w> <h> <RRGGBB>...\n");
    return 2;
  }
  std::vector<uint32_t> colours;
  for (int i = 6; i < argc; ++i) {
    char* end = nullptr;
    const unsigned long c = std::strtoul(argv[i], &end, 16);
    if (std::strlen(argv[i]) != 6 || *end != '\0') {
      std::fprintf(stderr, "qv_shot_pixels: not a colour RRGGBB: %s\n", argv[i]);
      return 2;
    }
    colours.push_back(uint32_t(c));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, argv[1])) {
    std::fprintf(stderr, "qv_shot_pixels: cannot read %s: %s\n", argv[1], image.message);
    return 1;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::fprintf(stderr, "qv_shot_pixels: cannot read %s: %s\n", argv[1], image.message);
    png_image_free(&image);
    return 1;
  }
  const int width = int(image.width), height = int(image.height);
  const int x0 = std::atoi(argv[2]), y0 = std::atoi(argv[3]);
  const int x1 = std::min(width, x0 + std::atoi(argv[4])), y1 = std::min(height, y0 + std::atoi(argv[5]));
  for (int y = std::max(0, y0); y < y1; ++y) {
    for (int x = std::max(0, x0); x < x1; ++x) {
      const unsigned char* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 3];
      const uint32_t c = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
      if (std::find(colours.begin(), colours.end(), c) != colours.end()) {
        std::printf("%d %d %06X\n", x - x0, y - y0, unsigned(c));
      }
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
