// Prints a checksum of an X window's picture as the server has it:
//
//   qv_window_sum <window id> [x y w h]
//
// With a rectangle (window pixels), only that part of the window, cut to
// what lies on the screen: the soak watches the page tabs alone while
// playback moves the 3D view.
//
// The end-to-end runner asks for one whenever it compares pictures while it
// waits. ImageMagick's import did the same at a tenth of a second and more
// each (most of it starting up), which a busy machine stretched to whole
// seconds per step. Exit status 1, saying why on stderr and printing no
// sum, when the display or the window cannot be read (the runner takes no
// sum as a picture that is not still).
//
//   qv_window_sum --idle <serial> <editor pid> <window id> [cpu seconds]
//
// First asks the editor (the test build) whether it has come to rest, by
// the window's _QV_PING (platform/idle_word.h), and waits for its answer:
// every event the server sent the window before the ask has been handled
// and drawn then. Prints the answer's counts, "<pictures shown> <key
// presses taken>", then on the same line the checksum as above when the
// picture can be read. Its wait ends by what the editor does, not by the
// clock: status 3 when the editor has used cpu seconds (default 40) of CPU
// time without coming to rest (it is busy without end), 4 when it has used
// none for QV_E2E_HUNG_SECONDS (default 30) without answering (it hangs: a
// loaded machine still gives a running program some time in that while),
// 5 when it has ended; status 1 when the window cannot be asked.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

bool ParseWindow(const char* text, Window* window) {
  errno = 0;
  char* end = nullptr;
  const unsigned long id = std::strtoul(text, &end, 0);
  if (errno != 0 || end == text || *end != '\0' || id == 0) {
    std::fprintf(stderr, "qv_window_sum: not a window id: %s\n", text);
    return false;
  }
  *window = id;
  return true;
}

// Prints the checksum of the window's picture (only `part` of it when
// given), after `before` on the same line; false, saying why, when it cannot
// be read.
bool PrintSum(Display* display, Window window, const char* name, const int* part, const std::string& before) {
  XWindowAttributes attributes;
  g_failed = false;
  if (!XGetWindowAttributes(display, window, &attributes) || g_failed || attributes.map_state != IsViewable) {
    std::fprintf(stderr, "qv_window_sum: window %s is gone or not shown\n", name);
    return false;
  }
  // Only the part on the screen: the server refuses to read a window past
  // its screen's edge (a window placed near the right edge reaches past it).
  int left = 0, top = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, attributes.root, 0, 0, &left, &top, &child);
  int x0 = left < 0 ? -left : 0, y0 = top < 0 ? -top : 0;
  int x1 = std::min(attributes.width, WidthOfScreen(attributes.screen) - left);
  int y1 = std::min(attributes.height, HeightOfScreen(attributes.screen) - top);
  if (part) {
    x0 = std::max(x0, part[0]);
    y0 = std::max(y0, part[1]);
    x1 = std::min(x1, part[0] + part[2]);
    y1 = std::min(y1, part[1] + part[3]);
  }
  if (g_failed || x1 <= x0 || y1 <= y0) {
    std::fprintf(stderr, "qv_window_sum: window %s is not on the screen (%dx%d at %d,%d on a %dx%d screen)\n", name,
                 attributes.width, attributes.height, left, top, WidthOfScreen(attributes.screen),
                 HeightOfScreen(attributes.screen));
    return false;
  }
  XImage* image = XGetImage(display, window, x0, y0, unsigned(x1 - x0), unsigned(y1 - y0), AllPlanes, ZPixmap);
  XSync(display, False);
  if (!image || g_failed) {
    std::fprintf(stderr, "qv_window_sum: cannot read window %s\n", name);
    if (image) XDestroyImage(image);
    return false;
  }
  // Only each row's pixels: the padding past them holds whatever it held.
  const size_t rowBytes = size_t(image->width) * size_t(image->bits_per_pixel) / 8;
  uint64_t h = 14695981039346656037ull;
  for (int y = 0; y < image->height; ++y) {
    h = Fold(h, reinterpret_cast<const unsigned char*>(image->data) + size_t(y) * size_t(image->bytes_per_line),
             rowBytes);
  }
  std::printf("%s%016" PRIx64 " %dx%d\n", before.c_str(), h, image->width, image->height);
  XDestroyImage(image);
  return true;
}

// [SECTION] The editor's answer

// The editor's CPU time so far in clock ticks; false once it has ended (a
// zombie has ended too).
bool EditorTicks(long pid, long long* ticks) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%ld/stat", pid);
  FILE* f = std::fopen(path, "r");
  if (!f) return false;
  char line[1024] = {};
  const bool read = std::fgets(line, sizeof line, f) != nullptr;
  std::fclose(f);
  const char* after = read ? std::strrchr(line, ')') : nullptr;
  if (!after) return false;
  char state = 0;
  long long utime = 0, stime = 0;
  // After the name: state, then ten fields, then utime and stime.
  if (std::sscanf(after + 1, " %c %*s %*s %*s %*s %*s %*s %*s %*s %*s %*s %lld %lld", &state, &utime, &stime) != 3 ||
      state == 'Z' || state == 'X') {
    return false;
  }
  *ticks = utime + stime;
  return true;
}

double Now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The answer's serial, pictures and keys; false while there is none.
bool ReadAnswer(Display* display, Window window, Atom idle, long answer[3]) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  g_failed = false;
  const bool got = XGetWindowProperty(display, window, idle, 0, 3, False, XA_CARDINAL, &type, &format, &count, &after,
                                      &data) == Success &&
                   !g_failed && data && type == XA_CARDINAL && format == 32 && count == 3;
  if (got) std::copy_n(reinterpret_cast<const long*>(data), 3, answer);
  if (data) XFree(data);
  return got;
}

int AwaitIdle(Display* display, Window window, const char* name, long serial, long pid, double cpu_seconds) {
  const char* hung_env = std::getenv("QV_E2E_HUNG_SECONDS");
  const double hung_seconds = hung_env ? std::atof(hung_env) : 30.0;
  const long hz = sysconf(_SC_CLK_TCK);
  const Atom ping = XInternAtom(display, "_QV_PING", False);
  const Atom idle = XInternAtom(display, "_QV_IDLE", False);
  long long start_ticks = 0;
  if (!EditorTicks(pid, &start_ticks)) {
    std::fprintf(stderr, "qv_window_sum: the editor (process %ld) has ended\n", pid);
    return 5;
  }
  g_failed = false;
  XSelectInput(display, window, PropertyChangeMask);
  const long value = serial;
  auto ask = [&] {
    XChangeProperty(display, window, ping, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
    XSync(display, False);
  };
  ask();
  if (g_failed) {
    std::fprintf(stderr, "qv_window_sum: window %s cannot be asked: it is gone\n", name);
    return 1;
  }
  long long last_ticks = start_ticks;
  double last_change = Now(), asked = Now();
  for (;;) {
    long answer[3] = {0, 0, 0};
    if (ReadAnswer(display, window, idle, answer) && answer[0] == serial) {
      char counts[64];
      std::snprintf(counts, sizeof counts, "%ld %ld", answer[1], answer[2]);
      if (!PrintSum(display, window, name, nullptr, std::string(counts) + " ")) std::printf("%s\n", counts);
      return 0;
    }
    if (g_failed) {
      std::fprintf(stderr, "qv_window_sum: window %s is gone\n", name);
      return 1;
    }
    pollfd p{ConnectionNumber(display), POLLIN, 0};
    poll(&p, 1, 100);
    while (XPending(display) > 0) {
      XEvent e;
      XNextEvent(display, &e);
    }
    long long ticks = 0;
    if (!EditorTicks(pid, &ticks)) {
      std::fprintf(stderr, "qv_window_sum: the editor (process %ld) ended before it came to rest\n", pid);
      return 5;
    }
    const double now = Now();
    if (ticks != last_ticks) {
      last_ticks = ticks;
      last_change = now;
    }
    if (double(ticks - start_ticks) >= cpu_seconds * double(hz)) {
      std::fprintf(stderr, "the editor has not come to rest after %.0f s of its CPU time: it is busy without end\n",
                   double(ticks - start_ticks) / double(hz));
      return 3;
    }
    if (now - last_change >= hung_seconds) {
      std::fprintf(stderr,
                   "the editor has used no CPU time for %.0f s and not said it is at rest: it hangs (or is not "
                   "the test build, which says so)\n",
                   now - last_change);
      return 4;
    }
    // The ask again, in case the first came before the editor listened.
    if (now - asked >= 0.5) {
      ask();
      asked = now;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool idle = argc >= 2 && std::strcmp(argv[1], "--idle") == 0;
  if (idle ? argc != 5 && argc != 6 : argc != 2 && argc != 6) {
    std::fprintf(stderr,
                 "usage: qv_window_sum <window id> [x y w h]\n"
                 "       qv_window_sum --idle <serial> <editor pid> <window id> [cpu seconds]\n");
    return 2;
  }
  const char* name = idle ? argv[4] : argv[1];
  Window window = 0;
  if (!ParseWindow(name, &window)) return 2;
  int part[4] = {0, 0, 0, 0};
  for (int i = 0; !idle && argc == 6 && i < 4; ++i) part[i] = std::atoi(argv[2 + i]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "qv_window_sum: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(NoteError);
  int status = 0;
  if (idle) {
    status = AwaitIdle(display, window, name, std::atol(argv[2]), std::atol(argv[3]), argc == 6 ? std::atof(argv[5]) : 40.0);
  } else {
    status = PrintSum(display, window, name, argc == 6 ? part : nullptr, "") ? 0 : 1;
  }
  XCloseDisplay(display);
  return std::fflush(stdout) == 0 ? status : 1;
}
