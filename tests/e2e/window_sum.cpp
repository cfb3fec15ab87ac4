// Prints a checksum of an X window's picture as the server has it:
//
//   qv_window_sum <window id> [x y w h]
//
// With a rectangle (window pixels), only that part of the window, cut to
// what lies on the screen: the soak watches the page tabs alone while
// playback moves the 3D view.
//
// The end-to-end runner asks for one every quarter second while it waits
// for the editor to stand still. ImageMagick's import did the same at a
// tenth of a second and more each (most of it starting up), which a busy
// machine stretched to whole seconds per step. Exit status 1, saying why on
// stderr and printing no sum, when the display or the window cannot be read
// (the runner takes no sum as a picture that is not still).
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

bool g_failed = false;

int NoteError(Display*, XErrorEvent*) {
  g_failed = true;
  return 0;
}

// FNV-1a over the bytes of a row, continued from `h`.
uint64_t Fold(uint64_t h, const unsigned char* p, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    h ^= p[i];
    h *= 1099511628211ull;
  }
  return h;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 6) {
    std::fprintf(stderr, "usage: qv_window_sum <window id> [x y w h]\n");
    return 2;
  }
  int part[4] = {0, 0, 0, 0};
  for (int i = 0; argc == 6 && i < 4; ++i) part[i] = std::atoi(argv[2 + i]);
  errno = 0;
  char* end = nullptr;
  const unsigned long id = std::strtoul(argv[1], &end, 0);
  if (errno != 0 || end == argv[1] || *end != '\0' || id == 0) {
    std::fprintf(stderr, "qv_window_sum: not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "qv_window_sum: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(NoteError);
  const Window window = id;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || g_failed || attributes.map_state != IsViewable) {
    std::fprintf(stderr, "qv_window_sum: window %s is gone or not shown\n", argv[1]);
    XCloseDisplay(display);
    return 1;
  }
  // Only the part on the screen: the server refuses to read a window past
  // its screen's edge (a window placed near the right edge reaches past it).
  int left = 0, top = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &left, &top, &child);
  int x0 = left < 0 ? -left : 0, y0 = top < 0 ? -top : 0;
  int x1 = std::min(attributes.width, WidthOfScreen(attributes.screen) - left);
  int y1 = std::min(attributes.height, HeightOfScreen(attributes.screen) - top);
  if (argc == 6) {
    x0 = std::max(x0, part[0]);
    y0 = std::max(y0, part[1]);
    x1 = std::min(x1, part[0] + part[2]);
    y1 = std::min(y1, part[1] + part[3]);
  }
  if (g_failed || x1 <= x0 || y1 <= y0) {
    std::fprintf(stderr, "qv_window_sum: window %s is not on the screen (%dx%d at %d,%d on a %dx%d screen)\n", argv[1],
                 attributes.width, attributes.height, left, top, WidthOfScreen(attributes.screen),
                 HeightOfScreen(attributes.screen));
    XCloseDisplay(display);
    return 1;
  }
  XImage* image = XGetImage(display, window, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
  XSync(display, False);
  if (!image || g_failed) {
    std::fprintf(stderr, "qv_window_sum: cannot read window %s\n", argv[1]);
    if (image) XDestroyImage(image);
    XCloseDisplay(display);
    return 1;
  }
  // Only each row's pixels: the padding past them holds whatever it held.
  const size_t rowBytes = size_t(image->width) * size_t(image->bits_per_pixel) / 8;
  uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < image->height; ++y) {
    h = Fold(h, reinterpret_cast<const unsigned char*>(image->data) + size_t(y) * size_t(image->bytes_per_line),
             rowBytes);
  }
  std::printf("%016" PRIx64 " %dx%d\n", h, image->width, image->height);
  XDestroyImage(image);
  XCloseDisplay(display);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
