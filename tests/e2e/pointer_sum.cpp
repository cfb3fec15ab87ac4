// Prints a checksum of the pointer's shape as the X server shows it now
// (XFixes' cursor image: its size, hot spot and pixels):
//
//   qv_pointer_sum
//
// The end-to-end runner compares the shapes a step left: the shape the
// editor gives the pointer over a gizmo handle differs from its plain one.
// Exit status 1, saying why on stderr and printing no sum, when the display
// or its cursor cannot be read.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>

int main() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "qv_pointer_sum: cannot open the display\n");
    return 1;
  }
  int event = 0, error = 0;
  XFixesCursorImage* image = XFixesQueryExtension(display, &event, &error) ? XFixesGetCursorImage(display) : nullptr;
  if (!image) {
    std::fprintf(stderr, "qv_pointer_sum: the server tells no cursor image\n");
    XCloseDisplay(display);
    return 1;
  }
  // FNV-1a over the pixels (32-bit ARGB each, held in longs).
  uint64_t h = 14695981039346656037ull;
  const size_t count = size_t(image->width) * size_t(image->height);
  for (size_t i = 0; i < count; ++i) {
    const uint32_t argb = uint32_t(image->pixels[i]);
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (argb >> shift) & 0xffu;
      h *= 1099511628211ull;
    }
  }
  std::printf("%016" PRIx64 " %ux%u %u,%u\n", h, unsigned(image->width), unsigned(image->height),
              unsigned(image->xhot), unsigned(image->yhot));
  XFree(image);
  XCloseDisplay(display);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
