// The window, its canvases, the compositing and the SDL pump, under Xvfb.
#include "platform/window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <climits>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/events.h"
#include "platform/key_state.h"
#include "platform/keys.h"
#include "platform/menu_strip.h"
#include "platform/recording_draw2d.h"
#include "platform/window_frame.h"
#include "support/sdl_events.h"
#include "watchdog.h"

namespace {

using namespace platform;

struct Px {
  int r, g, b;
};

// Pixel (x, y), y down, of the bound read framebuffer of height h.
Px Read(int x, int y, int h) {
  uint8_t p[4] = {0, 0, 0, 0};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, h - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return Px{p[0], p[1], p[2]};
}

void ExpectPx(Px got, int r, int g, int b, const char* where) {
  EXPECT_EQ(got.r, r) << where;
  EXPECT_EQ(got.g, g) << where;
  EXPECT_EQ(got.b, b) << where;
}

void SaveWindowPng(const char* name, int w, int h) {
  std::vector<uint8_t> raw(size_t(w) * h * 4), top(raw.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  for (int y = 0; y < h; ++y) {
    std::copy_n(raw.data() + size_t(h - 1 - y) * w * 4, size_t(w) * 4, top.data() + size_t(y) * w * 4);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = unsigned(w);
  image.height = unsigned(h);
  image.format = PNG_FORMAT_RGBA;
  png_image_write_to_file(&image, name, 0, top.data(), 0, nullptr);
}

// Takes events until one with the id comes or ms pass; true when it came.
// The bound is for a hang: it lies far past what a loaded machine delays.
bool WaitFor(uint32_t id, int ms = 10000) {
  uint32_t end = Millisecs() + uint32_t(ms);
  while (int32_t(end - Millisecs()) > 0) {
    if (PollEvent() == id) return true;
    Delay(1);
  }
  return false;
}

// What the desktop sends on its own (focus, pointer entering the window,
// placement), which the tests below are not about.
bool Ambient(uint32_t id) {
  switch (id) {
    case kEventAppSuspend:
    case kEventAppResume:
    case kEventMouseEnter:
    case kEventMouseLeave:
    case kEventMouseMove:
    case kEventWindowMove:
    case kEventWindowSize:
      return true;
    default:
      return false;
  }
}

// The next event that is not ambient, waiting at most ms; 0 when none.
uint32_t Next(int ms = 10000) {
  uint32_t end = Millisecs() + uint32_t(ms);
  while (int32_t(end - Millisecs()) > 0) {
    uint32_t id = PollEvent();
    if (id != 0 && !Ambient(id)) return id;
    if (id == 0) Delay(1);
  }
  return 0;
}

SDL_Event Key(Uint32 type, SDL_Scancode sc, Uint16 mod) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.keysym.mod = mod;
  return e;
}

using qvtest::Motion;

SDL_Event Click(Uint32 type, int x, int y) { return qvtest::Button(type, SDL_BUTTON_LEFT, x, y); }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FlushEvents();
    if (!CreateAppWindow("Quorvel 3D test", 0, 0, 960, 640, 1187)) GTEST_SKIP() << "no display";
  }
  void TearDown() override {
    FreeAppWindow();
    FlushEvents();
  }
  void MakeMenus() {
    MenuItem* window = CreateMenu("Window", 0, WindowMenu());
    CreateMenu("Minimize", 1000, window, 77, kModCommand);
    CreateMenu("Maximize", 1001, window);
    CreateMenu("", 0, window);
    CreateMenu("Full Screen", 1003, window, 70, kModControl | kModCommand);
    CreateMenu("Help", 0, WindowMenu());
  }
};

TEST_F(WindowTest, OpensWithACompatibilityContextAndA960By640Canvas) {
  int profile = 0;
  SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
  EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  GLint mask = 0;
  glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &mask);
  EXPECT_FALSE(mask & GL_CONTEXT_CORE_PROFILE_BIT);  // fixed-function calls are there
  EXPECT_EQ(WindowWidth(), 960);
  EXPECT_EQ(WindowHeight(), 640);
  ASSERT_NE(MainCanvas(), nullptr);
  EXPECT_EQ(MainCanvas()->Width(), 960);
  EXPECT_EQ(MainCanvas()->Height(), 640);
  EXPECT_EQ(CurrentGraphics(), MainCanvas());
  EXPECT_EQ(GraphicsWidth(), 960);
  EXPECT_EQ(GraphicsHeight(), 640);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &w, &h);
  EXPECT_EQ(w, 960);
  EXPECT_EQ(h, 640 + StripHeight());
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(WindowTest, ChildCanvasIsReadAtItsOwnOriginAndShownOverTheUi) {
  Canvas* view = CreateGLCanvas(100, 50, 200, 120);
  ASSERT_TRUE(view->Valid());

  // The 3D canvas: red with a green 10x10 square at its own top-left corner,
  // drawn with GL directly and with depth on, as the renderer does.
  SetGraphics(view);
  EXPECT_EQ(GraphicsWidth(), 200);
  glClearColor(1, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glColor3ub(0, 255, 0);
  glBegin(GL_QUADS);
  glVertex3f(0, 0, 0);
  glVertex3f(10, 0, 0);
  glVertex3f(10, 10, 0);
  glVertex3f(0, 10, 0);
  glEnd();
  glDisable(GL_DEPTH_TEST);
  ExpectPx(Read(0, 0, view->Height()), 0, 255, 0, "own origin");
  ExpectPx(Read(9, 9, view->Height()), 0, 255, 0, "square corner");
  ExpectPx(Read(10, 10, view->Height()), 255, 0, 0, "outside square");
  float depth = 0;
  glReadPixels(150, 60, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_FLOAT_EQ(depth, 1.0f);  // cleared depth reads back: no hit

  // The UI: blue, with a white rectangle drawn by the 2D layer.
  SetGraphics(MainCanvas());
  SetViewport(0, 0, 960, 640);
  SetClsColor(0, 0, 255);
  Cls();
  SetColor(255, 255, 255);
  SetAlpha(1);
  DrawRect(400, 300, 50, 20);

  CompositeWindow();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  const int strip = StripHeight(), wh = 640 + strip;
  ExpectPx(Read(105, strip + 55, wh), 0, 255, 0, "3D square in the window");
  ExpectPx(Read(250, strip + 150, wh), 255, 0, 0, "3D canvas in the window");
  ExpectPx(Read(99, strip + 50, wh), 0, 0, 255, "UI left of the 3D canvas");
  ExpectPx(Read(300, strip + 170, wh), 0, 0, 255, "UI below the 3D canvas");
  ExpectPx(Read(410, strip + 310, wh), 255, 255, 255, "UI rectangle");
  ExpectPx(Read(950, 5, wh), 232, 232, 232, "menu strip");
  SaveWindowPng("window_composite.png", 960, wh);

  // Redrawing the 3D canvas alone: the UI keeps its picture.
  SetGraphics(view);
  glClearColor(1, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SetGraphics(MainCanvas());
  CompositeWindow();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  ExpectPx(Read(105, strip + 55, wh), 255, 255, 0, "new 3D picture");
  ExpectPx(Read(410, strip + 310, wh), 255, 255, 255, "UI kept");

  // Hidden and freed canvases are not shown.
  view->SetHidden(true);
  CompositeWindow();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  ExpectPx(Read(105, strip + 55, wh), 0, 0, 255, "hidden");
  FreeGLCanvas(view);
  EXPECT_TRUE(ChildCanvases().empty());
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(WindowTest, CompositingLeavesTheDrawingStateAsItWas) {
  Canvas* view = CreateGLCanvas(0, 0, 64, 64);
  SetGraphics(view);
  SetViewport(5, 6, 20, 30);
  SetColor(10, 20, 30);
  SetAlpha(0.5f);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-1, 1, -1, 1, -5, 5);  // a 3D frame's projection
  glMatrixMode(GL_MODELVIEW);
  GLfloat before[16], after[16];
  glGetFloatv(GL_PROJECTION_MATRIX, before);
  PresentWindow();
  glGetFloatv(GL_PROJECTION_MATRIX, after);
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(after[i], before[i]);
  EXPECT_EQ(CurrentGraphics(), view);
  GLint fbo = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &fbo);
  EXPECT_EQ(GLuint(fbo), view->Framebuffer());
  EXPECT_EQ(Gfx().GetViewport(), (ViewportRect{5, 6, 20, 30}));
  EXPECT_FLOAT_EQ(Gfx().GetAlpha(), 0.5f);
  int r, g, b;
  GetColor(&r, &g, &b);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(Gfx().State().target_w, 64);
  FreeGLCanvas(view);
}

TEST_F(WindowTest, MenuKeyEquivalentsAreTakenBeforeTheProgramSeesTheKey) {
  MakeMenus();
  SDL_Event down = Key(SDL_KEYDOWN, SDL_SCANCODE_M, KMOD_LCTRL);
  SDL_Event up = Key(SDL_KEYUP, SDL_SCANCODE_M, KMOD_LCTRL);
  SDL_Event plain = Key(SDL_KEYDOWN, SDL_SCANCODE_M, KMOD_NONE);
  SDL_Event full = Key(SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_LCTRL | KMOD_LALT);
  SDL_PushEvent(&down);
  SDL_PushEvent(&up);
  SDL_PushEvent(&plain);
  SDL_PushEvent(&full);
  ASSERT_EQ(Next(), kEventMenuAction);
  EXPECT_EQ(EventData(), 1000);
  ASSERT_NE(EventSource(), nullptr);
  EXPECT_EQ(static_cast<MenuItem*>(EventSource())->text, "Minimize");
  // The Ctrl+M release is swallowed too; the plain M is the program's.
  ASSERT_EQ(Next(), kEventKeyDown);
  EXPECT_EQ(EventData(), 77);
  EXPECT_EQ(EventMods(), 0);
  ASSERT_EQ(Next(), kEventMenuAction);
  EXPECT_EQ(EventData(), 1003);
  EXPECT_EQ(Next(100), 0u);
}

// The polled state follows the keys the pump takes, including a release
// that a menu consumes.
TEST_F(WindowTest, PolledKeyStateFollowsThePump) {
  MakeMenus();
  EXPECT_FALSE(KeyHeld(kKeySpace));
  SDL_Event down = Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, KMOD_NONE);
  SDL_PushEvent(&down);
  ASSERT_EQ(Next(), kEventKeyDown);
  EXPECT_TRUE(KeyHeld(kKeySpace));
  EXPECT_FALSE(KeyHeld(kKeyEnter));
  SDL_Event up = Key(SDL_KEYUP, SDL_SCANCODE_SPACE, KMOD_NONE);
  SDL_PushEvent(&up);
  ASSERT_EQ(Next(), kEventKeyUp);
  EXPECT_FALSE(KeyHeld(kKeySpace));
  // Ctrl+M goes to the menu, yet M counts as held until its release.
  SDL_Event m_down = Key(SDL_KEYDOWN, SDL_SCANCODE_M, KMOD_LCTRL);
  SDL_PushEvent(&m_down);
  ASSERT_EQ(Next(), kEventMenuAction);
  EXPECT_TRUE(KeyHeld('M'));
  SDL_Event m_up = Key(SDL_KEYUP, SDL_SCANCODE_M, KMOD_LCTRL);
  SDL_PushEvent(&m_up);
  EXPECT_EQ(Next(100), 0u);
  EXPECT_FALSE(KeyHeld('M'));
}

TEST_F(WindowTest, DesktopSizeIsTheScreens) {
  EXPECT_EQ(DesktopWidth(), 1280);
  EXPECT_EQ(DesktopHeight(), 1024);
  // The area answers before a window opens too, and leaves SDL as it was.
  FreeAppWindow();
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  const ScreenRect area = DesktopArea({0, 0, 960, 660});
  EXPECT_EQ(area.w, 1280);
  EXPECT_EQ(area.h, 1024);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

// A side beyond what SDL accepts is cut to it, the strip included, without
// the strip's rows overflowing the height they are added to.
TEST_F(WindowTest, HugeSidesAreCutToWhatSdlAccepts) {
  ASSERT_TRUE(CreateAppWindow("Quorvel 3D test", 0, 0, 100, INT_MAX, 1187));
  EXPECT_EQ(WindowWidth(), 100);
  EXPECT_EQ(WindowHeight(), 16384 - StripHeight());
  SetWindowShape(0, 0, 120, INT_MAX);
  EXPECT_EQ(WindowHeight(), 16384 - StripHeight());
  SetMinWindowSize(INT_MAX, INT_MAX);
}

TEST_F(WindowTest, ChoosingAnItemWithThePointer) {
  MakeMenus();
  const int strip = StripHeight();
  const MenuRect title = CurrentMenuStripLayout(strip).titles[0];
  // Where the Maximize row will be once the list is open; also a picture of it.
  bool changed = false;
  MenuStripPointerDown(title.x + 5, 8, strip, &changed);
  MenuStripLayout open = CurrentMenuStripLayout(strip);
  ASSERT_EQ(open.rows.size(), 4u);
  CompositeWindow();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  ExpectPx(Read(open.rows[0].x + 3, open.rows[0].y + 3, 640 + strip), 248, 248, 248, "open list");
  SaveWindowPng("window_menu_open.png", 960, 640 + strip);
  CloseMenuStrip();

  // Click the title, then the row, then the canvas, as one batch of SDL
  // events (so no focus change from the desktop comes in between).
  const MenuRect row = open.rows[1];
  SDL_Event batch[] = {
      Click(SDL_MOUSEBUTTONDOWN, title.x + 5, 8),          Click(SDL_MOUSEBUTTONUP, title.x + 5, 8),
      Click(SDL_MOUSEBUTTONDOWN, row.x + 10, row.y + 5),   Click(SDL_MOUSEBUTTONUP, row.x + 10, row.y + 5),
      Click(SDL_MOUSEBUTTONDOWN, 300, strip + 200),
  };
  for (SDL_Event& e : batch) SDL_PushEvent(&e);
  // The program sees no press or release on the menus, only the choice.
  ASSERT_EQ(Next(), kEventMenuAction);
  EXPECT_EQ(EventData(), 1001);
  EXPECT_FALSE(MenuStripOpen());
  // The click in the canvas is the program's again, in canvas coordinates.
  ASSERT_EQ(Next(), kEventMouseDown);
  EXPECT_EQ(EventX(), 300);
  EXPECT_EQ(EventY(), 200);
}

// What the program gets of the pointer and the keys, in order, until
// nothing came for ms: (id, x, y) for pointer events, (id, key, 0) for keys.
std::vector<std::tuple<uint32_t, int, int>> InputEvents(int ms = 300) {
  std::vector<std::tuple<uint32_t, int, int>> got;
  uint32_t end = Millisecs() + uint32_t(ms);
  while (int32_t(end - Millisecs()) > 0) {
    const uint32_t id = PollEvent();
    if (id == 0) {
      Delay(1);
      continue;
    }
    end = Millisecs() + uint32_t(ms);
    switch (id) {
      case kEventMouseEnter:
      case kEventMouseLeave:
      case kEventMouseMove:
      case kEventMouseDown:
      case kEventMouseUp:
        got.emplace_back(id, EventX(), EventY());
        break;
      case kEventKeyDown:
      case kEventKeyUp:
        got.emplace_back(id, EventData(), 0);
        break;
      default:
        break;
    }
  }
  return got;
}

// While a menu is open the program sees no pointer move, and the press that
// closes it is the menus'. Once the menu has closed and that press is
// released (a move with the button down would be a drag), the program gets
// a move to where the pointer is, entering the canvas first when it had
// left: what it shows for the pointer (hover frames, help text) is then
// where the pointer is, not where it was when the menu opened. A menu
// closed by Esc gives the move at once.
TEST_F(WindowTest, AClosedMenuGivesThePointerBack) {
  MakeMenus();
  const int strip = StripHeight();
  const MenuRect help = CurrentMenuStripLayout(strip).titles[1];
  InputEvents();  // what the desktop sent as the window opened
  // One batch: what the desktop sends meanwhile (other programs' windows
  // opening over this one) comes after it.
  SDL_Event batch[] = {
      Motion(300, strip + 200),
      Motion(help.x + 5, 8),  // onto the strip: the pointer leaves the canvas
      Click(SDL_MOUSEBUTTONDOWN, help.x + 5, 8),
      Click(SDL_MOUSEBUTTONUP, help.x + 5, 8),
      Motion(500, strip + 300),  // over the canvas, the list open
      Click(SDL_MOUSEBUTTONDOWN, 500, strip + 300),  // closes the menu, and only that
      Key(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_NONE),  // with that press held
      Key(SDL_KEYUP, SDL_SCANCODE_A, KMOD_NONE),
      Click(SDL_MOUSEBUTTONUP, 500, strip + 300),
      Click(SDL_MOUSEBUTTONDOWN, help.x + 5, 8),
      Click(SDL_MOUSEBUTTONUP, help.x + 5, 8),
      Motion(400, strip + 100),
      Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, KMOD_NONE),
      Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, KMOD_NONE),
  };
  for (SDL_Event& e : batch) SDL_PushEvent(&e);
  using E = std::tuple<uint32_t, int, int>;
  std::vector<E> got = InputEvents();
  if (!got.empty() && got.front() == E{kEventMouseEnter, 300, 200}) got.erase(got.begin());
  const std::vector<E> want = {
      {kEventMouseMove, 300, 200}, {kEventMouseLeave, help.x + 5, 8 - strip},
      {kEventKeyDown, 'A', 0},     {kEventKeyUp, 'A', 0},
      {kEventMouseEnter, 500, 300}, {kEventMouseMove, 500, 300},
      {kEventMouseMove, 400, 100},
  };
  ASSERT_GE(got.size(), want.size()) << ::testing::PrintToString(got);
  got.resize(want.size());  // the desktop's own come last
  EXPECT_EQ(got, want);
  EXPECT_FALSE(MenuStripOpen());
}

// Full screen has no strip above the canvas: the pointer at the screen's top
// shows it over the canvas, a press on a title there opens that menu, and
// once the menu is closed and the pointer has left the top it goes again,
// so a press there is the program's. (Xvfb has no window manager: the
// program gives the window the whole screen itself.)
TEST_F(WindowTest, InFullScreenThePointerAtTheTopShowsTheMenus) {
  MakeMenus();
  ToggleFullScreen();
  for (uint32_t end = Millisecs() + 10000; StripHeight() != 0 && int32_t(end - Millisecs()) > 0; Delay(5)) PollEvent();
  ASSERT_EQ(StripHeight(), 0);
  InputEvents();  // the desktop's answers to the change
  const MenuRect window = CurrentMenuStripLayout(kMenuStripHeight).titles[0];
  using E = std::tuple<uint32_t, int, int>;
  auto presses = [](const std::vector<E>& got) {
    return std::count_if(got.begin(), got.end(), [](const E& e) { return std::get<0>(e) == kEventMouseDown; });
  };

  // The full-screen window lies under the shared display's pointer: another
  // program's window coming or going there makes the server send it an
  // enter, which SDL turns into a move to the real pointer, and that takes
  // the strip away before the press. Such a run of events is made again.
  auto foreign = [](const std::vector<E>& got, int x) {
    return std::any_of(got.begin(), got.end(), [x](const E& e) {
      return std::get<0>(e) == kEventMouseEnter || std::get<0>(e) == kEventMouseLeave ||
             (std::get<0>(e) == kEventMouseMove && std::get<1>(e) != x);
    });
  };
  std::vector<E> opened;
  for (int attempt = 0; attempt < 5; ++attempt) {
    SDL_Event open[] = {Motion(window.x + 5, 0), Click(SDL_MOUSEBUTTONDOWN, window.x + 5, 8),
                        Click(SDL_MOUSEBUTTONUP, window.x + 5, 8)};
    for (SDL_Event& e : open) SDL_PushEvent(&e);
    opened = InputEvents();
    if (!foreign(opened, window.x + 5)) break;
    CloseMenuStrip();
  }
  EXPECT_EQ(presses(opened), 0) << "the press was the menus'";
  EXPECT_TRUE(MenuStripOpen());
  EXPECT_EQ(MenuStripOpenIndex(), 0);

  SDL_Event close[] = {Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, KMOD_NONE), Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE, KMOD_NONE),
                       Motion(300, 300), Motion(window.x + 5, 8), Click(SDL_MOUSEBUTTONDOWN, window.x + 5, 8),
                       Click(SDL_MOUSEBUTTONUP, window.x + 5, 8)};
  for (SDL_Event& e : close) SDL_PushEvent(&e);
  EXPECT_EQ(presses(InputEvents()), 1) << "the strip went with the pointer: the press is the program's";
  EXPECT_FALSE(MenuStripOpen());

  // Shown again, the strip covers only its titles: a press in its height
  // past them is the toolbar's beneath, and the strip shows only there.
  const MenuRect help = CurrentMenuStripLayout(kMenuStripHeight).titles.back();
  const int past = help.x + help.w + 40;
  SDL_Event beside[] = {Motion(past, 0), Click(SDL_MOUSEBUTTONDOWN, past, 8), Click(SDL_MOUSEBUTTONUP, past, 8)};
  for (SDL_Event& e : beside) SDL_PushEvent(&e);
  const std::vector<E> got = InputEvents();
  EXPECT_EQ(presses(got), 1) << "a press past the titles reaches the toolbar";
  EXPECT_FALSE(MenuStripOpen());
  // Drawn with a recording layer: in full screen the GL buffers take the
  // screen's size only later, and the strip is the first thing drawn.
  for (int attempt = 0; attempt < 5; ++attempt) {
    SDL_Event back = Motion(help.x + 1, 0);
    SDL_PushEvent(&back);
    if (!foreign(InputEvents(), help.x + 1)) break;  // else a foreign move may have hidden the strip
  }
  RecordingDraw2D rec;
  Draw2D& gl_layer = Gfx();
  SetGfx(&rec);
  CompositeWindow();
  SetGfx(&gl_layer);
  const auto rects = rec.Of(DrawOp::DrawRect);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects[0].args[0], 0.0f);
  EXPECT_EQ(rects[0].args[2], float(help.x + help.w + 8)) << "the strip spans its titles, not the toolbar";
  EXPECT_EQ(rects[0].args[3], float(kMenuStripHeight));
  // Its titles still open their menus.
  SDL_Event help_open[] = {Motion(help.x + 5, 0), Click(SDL_MOUSEBUTTONDOWN, help.x + 5, 8),
                           Click(SDL_MOUSEBUTTONUP, help.x + 5, 8)};
  for (SDL_Event& e : help_open) SDL_PushEvent(&e);
  EXPECT_EQ(presses(InputEvents()), 0) << "the press on Help was the menus'";
  EXPECT_TRUE(MenuStripOpen());
  EXPECT_EQ(MenuStripOpenIndex(), int(CurrentMenuStripLayout(kMenuStripHeight).titles.size()) - 1);
  CloseMenuStrip();
  ToggleFullScreen();
}

// The pump reports pointer events over a shown child canvas as that canvas's,
// in its own pixels; a hidden one is passed over.
TEST_F(WindowTest, PointerEventsOverAChildCanvasComeFromIt) {
  Canvas* view = CreateGLCanvas(100, 50, 200, 120);
  const int strip = StripHeight();
  struct Row {
    bool hidden;
    uint32_t sdl, id;
    void* source;
    int x, y;
  };
  const Row rows[] = {
      {false, SDL_MOUSEBUTTONDOWN, kEventMouseDown, view, 50, 30},
      {false, SDL_MOUSEBUTTONUP, kEventMouseUp, view, 50, 30},
      {true, SDL_MOUSEBUTTONDOWN, kEventMouseDown, MainCanvas(), 150, 80},
      {true, SDL_MOUSEBUTTONUP, kEventMouseUp, MainCanvas(), 150, 80},
  };
  // A press and its release go in together: the desktop's focus change
  // between them (another program's window) would end the press first.
  for (size_t i = 0; i + 1 < std::size(rows); i += 2) {
    view->SetHidden(rows[i].hidden);
    for (const Row& r : {rows[i], rows[i + 1]}) {
      SDL_Event e = Click(r.sdl, 150, strip + 80);
      SDL_PushEvent(&e);
    }
    for (const Row& r : {rows[i], rows[i + 1]}) {
      ASSERT_EQ(Next(), r.id) << r.hidden;
      EXPECT_EQ(EventSource(), r.source) << r.hidden;
      EXPECT_EQ(EventX(), r.x) << r.hidden;
      EXPECT_EQ(EventY(), r.y) << r.hidden;
    }
  }
  FreeGLCanvas(view);
}

TEST_F(WindowTest, CloseButtonGivesWindowClose) {
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&close);
  EXPECT_TRUE(WaitFor(kEventWindowClose));
}

// The main thread asleep in the pump's wait for the system's events; an
// event another thread posts wakes it. Unwoken, nothing else comes on this
// display and the wait never ends: the watchdog ends the program, naming
// the step.
TEST_F(WindowTest, PostsFromAnotherThreadWakeTheBlockingWait) {
  const uint32_t id = AllocUserEventId("WindowThreadTest");
  std::thread poster([id] {
    Delay(100);
    Event e;
    e.id = id;
    e.data = 7;
    PostEvent(e);
  });
  {
    const qvtest::Watchdog bound("the wait for the event another thread posted", 60);
    while (WaitEvent() != id) {
    }
  }
  EXPECT_EQ(EventData(), 7);
  poster.join();
}

TEST_F(WindowTest, ResizeReachesTheProgramInCanvasSizeAndResizesTheUiCanvas) {
  SetWindowShape(10, 20, 1000, 700);
  ASSERT_TRUE(WaitFor(kEventWindowSize));
  EXPECT_EQ(EventX(), 1000);
  EXPECT_EQ(EventY(), 700);
  EXPECT_EQ(WindowWidth(), 1000);
  EXPECT_EQ(WindowHeight(), 700);
  EXPECT_EQ(MainCanvas()->Width(), 1000);
  EXPECT_EQ(MainCanvas()->Height(), 700);
  EXPECT_EQ(GraphicsHeight(), 700);
}

}  // namespace

// Without a window manager (Xvfb alone) nobody maximizes the window:
// Maximize leaves it in no state, for SDL too (which marked it maximized for
// itself, and every quit then kept a maximized state), with and without a
// title bar. A new shape waits for nothing, and is taken at once.
TEST_F(WindowTest, MaximizeWhereNoManagerActsLeavesTheWindowInNoState) {
  for (const int style : {1187, 1187 & ~kWindowTitleBar}) {
    FreeAppWindow();
    ASSERT_TRUE(CreateAppWindow("Quorvel 3D test", 0, 0, 960, 640, style));
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    MaximizeWindow();
    EXPECT_EQ(SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED, 0u) << style;
    EXPECT_EQ(CurrentWindowMode(), WindowMode::kNormal) << style;
    EXPECT_EQ(std::make_pair(WindowWidth(), WindowHeight()), std::make_pair(960, 640)) << style;
    EXPECT_EQ(SettleWindowFrame(), 0) << style;  // what the new shape does first: no wait
    SetWindowShape(10, 20, 1000, 700);
    EXPECT_EQ(WindowWidth(), 1000) << style;
    EXPECT_EQ(WindowHeight(), 700) << style;
  }
}

TEST_F(WindowTest, MakingACanvasLeavesTheCurrentTargetsViewportAndClipAlone) {
  SetViewport(5, 6, 20, 30);
  GLint before[4];
  glGetIntegerv(GL_VIEWPORT, before);
  const GLboolean scissor_before = glIsEnabled(GL_SCISSOR_TEST);
  Canvas* view = CreateGLCanvas(0, 0, 64, 48);
  GLint after[4];
  glGetIntegerv(GL_VIEWPORT, after);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
  EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST), scissor_before);
  EXPECT_EQ(CurrentGraphics(), MainCanvas());
  FreeGLCanvas(view);
}
