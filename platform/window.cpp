#include "platform/window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/draw2d.h"
#include "platform/event_translate.h"
#include "platform/events.h"
#include "platform/gl_draw2d.h"
#include "platform/gl_loader.h"
#include "platform/idle_word.h"
#include "platform/key_state.h"
#include "platform/keys.h"
#include "platform/menu_strip.h"
#include "platform/press_stamps.h"
#include "platform/server_buttons.h"
#include "platform/server_window.h"
#include "platform/window_frame.h"

namespace platform {

namespace {

// [SECTION] Window state
struct WindowState {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::string title;
  TranslateState translate;
  uint32_t wake_type = 0;
  std::thread::id main_thread;
  std::unique_ptr<GlDraw2D> gfx;
  bool shown_once = false;  // something was composited, so an expose can repaint it
  bool ignore_pointer = false;  // tests: only posted pointer events count
  PressStamps stamps;
  NotchStamps notches;
  bool pointer_seen = false;  // the translator's pointer is in the window (menus' moves count)
  int menu_buttons = 0;       // bit (1 << button) per held press the menus took
  bool give_back = false;     // the menus closed: tell the program where the pointer is
  // Full screen: the strip is shown over the canvas's top while the pointer
  // is at the screen's top edge or a menu is open, as a Mac shows its menu
  // bar there; else the menus could be reached only through their keys.
  bool strip_revealed = false;
  // The place and size (strip included) the window had when the program
  // took it to full screen: given back on leaving, where no manager does;
  // and whether a manager held it maximized then: asked for again on leaving.
  ScreenRect windowed;
  bool windowed_maximized = false;
  // Whether the manager that holds that full screen saw the window enter it,
  // and so gives the place before it back itself. One that started since
  // met the window in full screen and knows no such place (openbox puts
  // the window in the screen's corner): the program gives it. Any move of
  // the window to another parent (a manager ended, or one framed it) says
  // the manager may have changed.
  bool manager_saw_windowed = false;
  // Whether the live manager that frames the window has marked the
  // program's full screen as held: once it has, a mark it takes away is the
  // full screen it ended (its own key or menu, another program's request),
  // and the program's ends too. Before, the mark is still to come.
  bool manager_held_full = false;
  // The place and size (client area, strip included) the window has outside
  // the maximized and full-screen states: learned at its opening and
  // whenever it moves or is sized in none (settings keep it at the quit).
  ScreenRect normal;
  // The frame and size the manager gives it then (window_frame.h).
  NormalFrame normal_frame;
  // How the opening showed it (ShowNewWindow): the requests to map it made.
  int map_requests = 0;
};

// Room the strip shown over the toolbar in full screen leaves after its last
// title, so that the titles do not end at its edge.
constexpr int kStripTabEnd = 8;

// The rows the menus take at the window's top: the strip above the canvas,
// or in full screen the strip shown over it (none while hidden).
int MenuRows(const WindowState& w) {
  const int strip = StripHeight();
  return strip > 0 ? strip : w.strip_revealed ? kMenuStripHeight : 0;
}

WindowState& W() {
  static WindowState w;
  return w;
}

// In full screen the strip lies over the toolbar: it is only as wide as its
// titles, and the toolbar keeps the rest of its face. Window pixels.
int StripTabWidth() {
  const MenuStripLayout l = CurrentMenuStripLayout(kMenuStripHeight);
  return l.titles.empty() ? 0 : l.titles.back().x + l.titles.back().w + kStripTabEnd;
}

int StripShownWidth(const WindowState& w, int window_w) {
  return StripHeight() > 0 || !w.strip_revealed ? window_w : std::min(window_w, StripTabWidth());
}

// A press or release at window column x over the strip shown in full screen,
// past its titles, with no menu open: the toolbar's beneath, not the menus'.
bool PastTheStripTab(const WindowState& w, int x) {
  return StripHeight() == 0 && w.strip_revealed && !MenuStripOpen() && x >= StripTabWidth();
}

void Wake() {
  WindowState& w = W();
  // The main thread is never asleep in the pump while it posts.
  if (!w.window || std::this_thread::get_id() == w.main_thread) return;
  SDL_Event e{};
  e.type = w.wake_type;
  SDL_PushEvent(&e);
}

// [SECTION] Pump: SDL events -> menus or numbered events
// Gives the translated press (or key) the time its server event was
// stamped with.
void TimePress(uint32_t when, std::vector<Event>& out) {
  for (Event& ev : out) {
    if (ev.id != kEventMouseDown && ev.id != kEventKeyDown && ev.id != kEventKeyRepeat && ev.id != kEventKeyUp) continue;
    ev.when = when;
    ev.timed = true;
  }
}

void Translate(const SDL_Event& e, bool timed, uint32_t when) {
  TranslateState& st = W().translate;
  st.children.clear();
  for (Canvas* c : ChildCanvases()) {
    if (!c->Hidden()) st.children.push_back({c, c->X(), c->Y(), c->Width(), c->Height()});
  }
  std::vector<Event> out;
  TranslateSdlEvent(e, st, out);
  if (timed) TimePress(when, out);
  for (const Event& ev : out) EmitEvent(ev);
}

// Follows the pointer through every event into the translator's pointer,
// the ones the menus take too, and the presses the menus took until their
// release.
void NotePointer(WindowState& w, const SDL_Event& e, bool mine) {
  TranslateState& st = w.translate;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      st.pointer_x = e.motion.x;
      st.pointer_y = e.motion.y - st.strip_height;
      w.pointer_seen = true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      st.pointer_x = e.button.x;
      st.pointer_y = e.button.y - st.strip_height;
      w.pointer_seen = true;
      const int bit = 1 << MouseButtonFromSdl(e.button.button);
      if (e.type == SDL_MOUSEBUTTONUP) w.menu_buttons &= ~bit;
      else if (mine) w.menu_buttons |= bit;
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_LEAVE) w.pointer_seen = false;
      break;
    default:
      break;
  }
}

// While a menu is open the program sees no pointer move, so what it shows
// for the pointer (hover frames, the help text) is where the pointer was
// when the menu opened. Once the menus have closed and the press that
// closed them is released (a move with the button down would be a drag),
// the program gets a move to where the pointer is: it draws the window as
// the pointer's next move would.
void GiveBackPointer(WindowState& w) {
  if (!w.give_back || MenuStripOpen() || w.menu_buttons != 0) return;
  w.give_back = false;
  if (!w.pointer_seen) return;
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = w.translate.pointer_x;
  move.motion.y = w.translate.pointer_y + w.translate.strip_height;
  Translate(move, false, 0);
}

// The display server says which buttons are held: a drag whose release
// went elsewhere ends here (a pointer of the tests' own says nothing).
void ServerSays(WindowState& w, int held) {
  if (w.ignore_pointer) return;
  std::vector<Event> out;
  TranslateServerButtons(held, w.translate, out);
  for (const Event& ev : out) EmitEvent(ev);
}

// SDL's move comes before the XInput2 motion it was made from (the event
// after it in SDL's queue, but for our own wake-ups): what that motion says
// of the buttons is the move's.
void ServerSaysOfMove(WindowState& w) {
  SDL_Event next[8];
  const int n = SDL_PeepEvents(next, 8, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  for (int i = 0; i < n; ++i) {
    if (next[i].type == w.wake_type) continue;
    int held = 0;
    if (ServerButtonsOfMove(next[i], &held)) ServerSays(w, held);
    return;
  }
}

void FramedAnew(WindowState& w);
void FollowManagersFullScreen(WindowState& w);

// A window-system event: the server's press stamp, and what it says of the
// held buttons. True when SDL dropped the server's press (it still held the
// button, whose release went elsewhere): `made` is that press.
bool HandleServer(WindowState& w, const SDL_Event& e, SDL_Event& made) {
  if (uint32_t notch = 0; ReadServerNotch(e, &notch)) NoteNotchStamp(w.notches, notch);
  bool key_down = false;
  if (uint32_t key = 0; ReadServerKey(e, &key_down, &key)) NoteKeyStamp(w.stamps, key_down, key);
  ServerPress press;
  if (ReadServerPress(e, &press)) {
    NotePressStamp(w.stamps, press.button, press.time);
    if (ServerPressDropped(press)) {
      made = SDL_Event{};
      made.type = SDL_MOUSEBUTTONDOWN;
      made.button.timestamp = SDL_GetTicks();
      made.button.button = Uint8(press.button);
      made.button.state = SDL_PRESSED;
      made.button.clicks = 1;
      made.button.x = press.x;
      made.button.y = press.y;
      return true;
    }
  }
  int held = 0;
  if (ServerButtonsSaid(e, &held)) ServerSays(w, held);
  // A manager that ended gives the window back to the root window (and maps
  // it, minimized): its marks of states the window no longer holds go, or a
  // manager that starts would put the window in them again.
  const ServerChange change = ServerChangeOf(w.window, e);
  if (change == ServerChange::kMapped || change == ServerChange::kReparented) {
    MarkHeldStates(w.window, (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN) != 0);
  }
  if (change == ServerChange::kReparented) {
    w.manager_saw_windowed = false;
    w.manager_held_full = false;
    FramedAnew(w);
  }
  if (change != ServerChange::kNone) FollowManagersFullScreen(w);
  return false;
}

// Full screen: the strip shows over the canvas's top while the pointer is
// at the screen's top edge or a menu is open. True when that changed.
bool StripShownAtTop(WindowState& w, const SDL_Event& e) {
  if (StripHeight() > 0) {
    w.strip_revealed = false;
    return false;
  }
  if (e.type != SDL_MOUSEMOTION || w.strip_revealed || e.motion.y > 0) return false;
  w.strip_revealed = true;
  return true;
}

// The shown strip goes once the pointer has left it with no menu open.
bool StripHiddenAway(WindowState& w, const SDL_Event& e, bool was_open) {
  const int pointer_y = e.type == SDL_MOUSEMOTION ? e.motion.y : w.translate.pointer_y;
  if (!w.strip_revealed || MenuStripOpen() || pointer_y < kMenuStripHeight) return false;
  if (e.type != SDL_MOUSEMOTION && !was_open) return false;
  w.strip_revealed = false;
  return true;
}

// SDL's flags of the states in which the window's shape is no normal one.
constexpr Uint32 kStateFlags =
    SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;

// The window's place and size are its normal ones while it holds no state
// (as SDL's flags and, fresher than the event that brought the program
// here, the server say). The place and size are SDL's, from the manager's
// events: the server's own may be a frame's animation (openbox's restore
// from a minimize moves it across the screen after telling the window where
// it will be).
void NoteNormalShape(WindowState& w) {
  if (!w.window || (SDL_GetWindowFlags(w.window) & kStateFlags) != 0) return;
  ServerWindow said;
  if (ReadServerWindow(w.window, &said) && (said.maximized || said.full_screen)) return;
  SDL_GetWindowPosition(w.window, &w.normal.x, &w.normal.y);
  SDL_GetWindowSize(w.window, &w.normal.w, &w.normal.h);
}

// The input the menus take (true), and what the window does on its own.
bool MenusTake(WindowState& w, const SDL_Event& e, bool* changed) {
  TranslateState& st = w.translate;
  const int menus = MenuRows(w);
  switch (e.type) {
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        NoteNormalShape(w);
      }
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (Canvas* c = MainCanvas()) c->SetShape(0, 0, e.window.data1, e.window.data2 - StripHeight());
        if (MenuStripOpen()) {
          CloseMenuStrip();
          *changed = true;
        }
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED && w.shown_once) {
        *changed = true;  // the canvases still hold the picture
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && MenuStripOpen()) {
        CloseMenuStrip();
        *changed = true;
      }
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (PastTheStripTab(w, e.button.x)) return false;
      return MenuStripPointerDown(e.button.x, e.button.y, menus, changed);
    case SDL_MOUSEBUTTONUP:
      // The release of a press the program saw is the program's.
      if (!MenuStripOpen() && (st.buttons & (1 << MouseButtonFromSdl(e.button.button)))) return false;
      if (PastTheStripTab(w, e.button.x)) return false;
      return MenuStripPointerUp(e.button.x, e.button.y, menus, changed);
    case SDL_MOUSEMOTION:
      return MenuStripPointerMove(e.motion.x, e.motion.y, menus, changed);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      NoteScancode(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
      st.mods = ModsFromKeymod(e.key.keysym.mod);
      return MenuStripKey(KeyCodeFromScancode(e.key.keysym.scancode), st.mods, e.type == SDL_KEYDOWN, changed);
    case SDL_TEXTINPUT:
      return MenuStripOpen();
    default:
      return false;
  }
}

bool IsPointerEvent(Uint32 type) {
  return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
         type == SDL_MOUSEWHEEL || type == SDL_MULTIGESTURE;
}

// Handles one SDL event: the menus take what is theirs, the translator the
// rest. True when SDL dropped a press of the server's: `made` is that
// press, for the pump to handle next.
bool Handle(const SDL_Event& e, SDL_Event& made) {
  WindowState& w = W();
  if (e.type == w.wake_type) return false;
  if (e.type == SDL_SYSWMEVENT) {
    HearIdlePing(w.window, e);
    return HandleServer(w, e, made);
  }
  if (e.type == SDL_MOUSEMOTION) ServerSaysOfMove(w);
  uint32_t when = 0;
  bool timed = e.type == SDL_MOUSEBUTTONDOWN && TakePressTime(w.stamps, e.button.button, Millisecs(), &when);
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) timed = TakeKeyTime(w.stamps, e.type == SDL_KEYDOWN, Millisecs(), &when);
  // A notch's burst is judged by when the hand made it, not by when SDL
  // read it: notches read together behind a busy program are still apart.
  SDL_Event stamped = e;
  if (e.type == SDL_MOUSEWHEEL) stamped.wheel.timestamp = TakeNotchTime(w.notches, e.wheel.timestamp);
  if (w.ignore_pointer && IsPointerEvent(e.type)) return false;
  w.translate.strip_height = StripHeight();
  const bool was_open = MenuStripOpen();
  bool changed = StripShownAtTop(w, e);
  const bool mine = MenusTake(w, e, &changed);
  if (e.type == SDL_KEYDOWN && !mine) CountKeyPress();
  changed = StripHiddenAway(w, e, was_open) || changed;
  if (changed) PresentWindow();
  NotePointer(w, e, mine);
  if (!mine) Translate(stamped, timed, when);
  if (was_open && !MenuStripOpen()) w.give_back = true;
  GiveBackPointer(w);
  return false;
}

void Pump(int wait_ms) {
  // A wait for events means every one was handled and drawn.
  if (wait_ms < 0) AnswerIdlePing(W().window);
  SDL_Event e;
  int got = wait_ms < 0 ? SDL_WaitEvent(&e) : wait_ms == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, wait_ms);
  while (got) {
    SDL_Event made;
    if (Handle(e, made)) {
      e = made;  // where SDL would have queued it
      continue;
    }
    got = SDL_PollEvent(&e);
  }
}

void RestoreGfx(const Draw2DState& s) {
  Draw2D& g = Gfx();
  g.SetTargetSize(s.target_w, s.target_h);
  g.SetViewport(s.viewport.x, s.viewport.y, s.viewport.w, s.viewport.h);
  g.SetClsColor(s.cls_red, s.cls_green, s.cls_blue);
  g.SetBlend(s.blend);
  g.SetLineWidth(s.line_width);
  g.SetScale(s.scale_x, s.scale_y);
  g.SetRotation(s.rotation);
  g.SetImageFont(s.font);
  g.SetAlpha(s.alpha);
  g.SetColor(s.red, s.green, s.blue);
}

// Copies a canvas into the window's back buffer at its place below the strip.
void BlitCanvas(const Canvas& c, int window_h, int strip) {
  if (!c.Valid()) return;
  int top = window_h - strip - c.Y();  // GL rows count from the bottom
  glBindFramebuffer(GL_READ_FRAMEBUFFER, c.Framebuffer());
  glBlitFramebuffer(0, 0, c.Width(), c.Height(), c.X(), top - c.Height(), c.X() + c.Width(), top,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// [SECTION] Sizes SDL accepts

// SDL refuses a window side above this ("Window is too large").
constexpr int kMaxWindowSide = 16384;

// Window columns for a canvas w wide, and window rows for a canvas h high
// below a strip: within what SDL accepts, the strip added without overflow.
int WindowColumns(int w) { return std::clamp(w, 1, kMaxWindowSide); }
int WindowRows(int h, int strip) { return std::clamp(h, 1, kMaxWindowSide - strip) + strip; }

}  // namespace

// [SECTION] Creation

namespace {

// A software GL renderer allocates its frame's memory afresh for every frame
// and frees it at the end; the C library would hand the freed top of the heap
// back to the system each time, so the next frame paid a page fault for every
// page it touched (three quarters of an idle redraw). The process keeps what
// it freed instead; large blocks still come and go on their own.
void KeepFreedMemory() {
#if defined(__GLIBC__)
  static const bool done = [] {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    return true;
  }();
  (void)done;
#endif
}

// SDL's own show waits for the server's map of the window without a bound,
// and a window manager that is starting can drop the request (openbox does,
// between naming itself on the root window and reading its events): nobody
// maps the window then, and the program would wait for ever. The window is
// made hidden and mapped here instead, the request made again until the
// window is shown (a manager's answer to one comes as SDL's event), for
// kShowWaitMs at most. The number of requests made until it was shown (1:
// the first was answered; off X11 SDL's show counts as one); 0 when it was
// not shown by then.
constexpr uint32_t kShowAgainMs = 250;
constexpr uint32_t kShowWaitMs = 10000;

int ShowNewWindow(SDL_Window* window) {
  if (!MapServerWindow(window)) {
    SDL_ShowWindow(window);  // not on X11: SDL's show
    return 1;
  }
  int requests = 1;
  const uint32_t start = SDL_GetTicks();
  for (uint32_t asked = start;; SDL_Delay(5)) {
    SDL_PumpEvents();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) != 0) break;
    const uint32_t now = SDL_GetTicks();
    if (now - start >= kShowWaitMs) return 0;
    if (now - asked >= kShowAgainMs) {
      MapServerWindow(window);
      ++requests;
      asked = now;
    }
  }
  FocusUnmanaged(window);  // as SDL's show does: no manager gives it
  return requests;
}

}  // namespace

bool StartVideo() {
  // One reference for the run, taken again only after SDL was shut down.
  static bool held = false;
  if (held && SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  held = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;  // a failure is reported by the window's opening
  return held;
}

bool CreateAppWindow(const std::string& title, int x, int y, int w, int h, int style) {
  if (W().window) FreeAppWindow();
  KeepFreedMemory();
  WindowState& s = W();
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // closing is WindowClose, once
  // The click that gives the window the focus acts like any other. SDL would
  // drop it (one within 10 ms of the focus), while a press it took as no
  // change after a lost release is made again by the server-button watch:
  // the same click would act only sometimes.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::printf("window: no video: %s\n", SDL_GetError());
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;  // shown below (ShowNewWindow)
  if (style & kWindowResizable) flags |= SDL_WINDOW_RESIZABLE;
  if (!(style & kWindowTitleBar)) flags |= SDL_WINDOW_BORDERLESS;
  s.title = title;
  w = WindowColumns(w);
  h = WindowRows(h, kMenuStripHeight) - kMenuStripHeight;
  s.window = SDL_CreateWindow(title.c_str(), x, y, w, h + kMenuStripHeight, flags);
  if (!s.window) {
    std::printf("window: cannot open: %s\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  s.map_requests = ShowNewWindow(s.window);
  if (s.map_requests == 0) {
    std::printf("window: not shown after %u s: no window manager mapped it\n", unsigned(kShowWaitMs / 1000));
  }
  s.context = SDL_GL_CreateContext(s.window);
  if (!s.context) {
    std::printf("window: no OpenGL context: %s\n", SDL_GetError());
    FreeAppWindow();
    return false;
  }
  SDL_GL_MakeCurrent(s.window, s.context);
  SDL_GL_SetSwapInterval(0);  // flips never wait for the display
  if (!LoadGLEntryPoints()) {
    FreeAppWindow();
    return false;
  }
  SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
  SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // the server's press times, its motions' buttons

  s.gfx = std::make_unique<GlDraw2D>();
  s.gfx->SetFlipHook([](int) { PresentWindow(); });
  SetGfx(s.gfx.get());
  CreateMainCanvas(w, h);

  s.translate = TranslateState{};
  s.translate.strip_height = kMenuStripHeight;
  s.translate.window = s.window;
  s.translate.canvas = MainCanvas();
  s.wake_type = SDL_RegisterEvents(1);
  s.main_thread = std::this_thread::get_id();
  s.shown_once = false;
  s.pointer_seen = s.give_back = false;
  s.menu_buttons = 0;
  s.windowed = ScreenRect{};
  s.windowed_maximized = false;
  s.manager_saw_windowed = false;
  s.translate.server_says_buttons = StartServerButtons(s.window);
  SetSystemEventPump(SystemEventPump{&Pump, &Wake});
  // x, y is the client area's place; a window manager's frame may have
  // taken it for its own corner.
  if (PlaceClientArea(s.window, x, y, s.normal_frame)) {
    PostEvent(Event{kEventWindowMove, s.window, 0, 0, WindowX(), WindowY()});
  }
  SDL_GetWindowPosition(s.window, &s.normal.x, &s.normal.y);  // as asked: the manager may not have answered yet
  SDL_GetWindowSize(s.window, &s.normal.w, &s.normal.h);
  return true;
}

void FreeAppWindow() {
  WindowState& s = W();
  SetSystemEventPump(SystemEventPump{});
  StopServerButtons();
  if (s.context) {
    SDL_GL_MakeCurrent(s.window, s.context);
    FreeAllCanvases();
    SetGfx(nullptr);
    s.gfx.reset();
    SDL_GL_DeleteContext(s.context);
  }
  FreeStandardPointers();
  if (s.window) SDL_DestroyWindow(s.window);
  bool was_open = s.window != nullptr;
  s.context = nullptr;
  s.window = nullptr;
  s.normal = ScreenRect{};
  s.normal_frame = NormalFrame{};
  ClearMenus();
  ReleaseAllKeys();
  if (was_open) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool AppWindowOpen() { return W().window != nullptr; }

int MapRequestsMade() { return W().window ? W().map_requests : 0; }

std::string VideoDriverName() {
  const char* name = W().window ? SDL_GetCurrentVideoDriver() : nullptr;
  return name ? name : "";
}

bool WindowCanBeSeen() {
  const std::string driver = VideoDriverName();
  if (driver.empty()) return false;
  if (driver != "offscreen" && driver != "dummy") return true;
  // Asked for by name (SDL takes a comma-separated list): the user wants no window.
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // Built by appending: GCC 12 warns falsely (-Wrestrict) on "," + string.
  std::string list = ",", wanted = ",";
  if (asked) list.append(asked);
  list.append(",");
  wanted.append(driver).append(",");
  return asked && list.find(wanted) != std::string::npos;
}

// [SECTION] Title, place and size

void SetAppTitle(const std::string& title) {
  W().title = title;
  if (W().window) SDL_SetWindowTitle(W().window, title.c_str());
}

std::string AppTitleText() { return W().title; }

namespace {

// Full screen as the program asked for it (SDL's flag): the strip is hidden
// then. One the manager holds for another program keeps the strip.
bool ProgramFullScreen() {
  return W().window && (SDL_GetWindowFlags(W().window) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace

int StripHeight() {
  return ProgramFullScreen() ? 0 : kMenuStripHeight;
}

void SetMinWindowSize(int w, int h) {
  if (W().window) SDL_SetWindowMinimumSize(W().window, WindowColumns(w), WindowRows(h, kMenuStripHeight));
}

namespace {

// Moves the open window's client area to x, y.
void MoveWindowTo(int x, int y) {
  int oldX = 0, oldY = 0, newX = 0, newY = 0;
  SDL_GetWindowPosition(W().window, &oldX, &oldY);
  // (A dead manager's frame, which SDL would place by: SDL hears of the
  // program's own move as of any other.)
  if (PlaceUnframed(W().window, x, y)) return;
  SDL_SetWindowPosition(W().window, x, y);
  // SDL takes the asked place as the window's at once, so the server's
  // answer reports no move: the program hears of this one as of any other.
  SDL_GetWindowPosition(W().window, &newX, &newY);
  if (newX != oldX || newY != oldY) PostEvent(Event{kEventWindowMove, W().window, 0, 0, newX, newY});
}

// Moves and sizes the open window (canvas size) as asked.
void Reshape(int x, int y, int w, int h) {
  MoveWindowTo(x, y);
  SDL_SetWindowSize(W().window, WindowColumns(w), WindowRows(h, StripHeight()));
  // For the same reason the pump hears of no move: the shape asked is the
  // normal one now (a manager's other answer comes as an event).
  NoteNormalShape(W());
}

}  // namespace

// A maximized window keeps its size whatever is asked, while SDL takes the
// asked size as the window's: the picture would be drawn that size in a
// corner of the larger window. So the maximized state ends first, and the
// manager gives the frame back (after full screen too) before the place is
// asked.
void SetWindowShape(int x, int y, int w, int h) {
  if (!W().window) return;
  SettleWindowFrame();
  Reshape(x, y, w, h);
}

void FitWindowShape(int x, int y, int w, int h) {
  if (!W().window) return;
  SettleWindowFrame();
  const int strip = StripHeight();
  const ClientShape fit = FitToDesktop(W().window, {x, y, WindowColumns(w), WindowRows(h, strip)});
  Reshape(fit.x, fit.y, fit.w, fit.h - strip);
}

int WindowX() {
  int x = 0;
  if (W().window) SDL_GetWindowPosition(W().window, &x, nullptr);
  return x;
}

int WindowY() {
  int y = 0;
  if (W().window) SDL_GetWindowPosition(W().window, nullptr, &y);
  return y;
}

int WindowWidth() {
  int w = 0;
  if (W().window) SDL_GetWindowSize(W().window, &w, nullptr);
  return w;
}

int WindowHeight() {
  int h = 0;
  if (W().window) SDL_GetWindowSize(W().window, nullptr, &h);
  return W().window ? h - StripHeight() : 0;
}

void MinimizeWindow() {
  if (W().window) SDL_MinimizeWindow(W().window);
}

void MaximizeWindow() {
  WindowState& w = W();
  // Where no manager acts nobody maximizes the window: SDL would only mark
  // it maximized for itself.
  if (!w.window || !ManagerActs(w.window)) return;
  NoteNormalFrame(w.window, w.normal_frame);  // what leaving the state waits for
  NoteNormalShape(w);
  SDL_MaximizeWindow(w.window);
}

void RestoreWindow() {
  if (W().window) SDL_RestoreWindow(W().window);
}

int SettleWindowFrame() {
  WindowState& w = W();
  return w.window ? SettleFrame(w.window, w.normal_frame) : 0;
}

bool IsFullScreen() {
  if (!W().window) return false;
  if (ProgramFullScreen()) return true;
  ServerWindow said;  // a dead manager's state is none
  return ReadServerWindow(W().window, &said) && said.full_screen;
}

WindowMode CurrentWindowMode() {
  WindowState& w = W();
  if (!w.window) return WindowMode::kNormal;
  if (IsFullScreen()) return WindowMode::kFullScreen;
  ServerWindow said;
  // The server's word where it speaks (no live manager: no maximized
  // state, whatever SDL or a dead manager marked); SDL's flag elsewhere.
  const bool maximized = ReadServerWindow(w.window, &said)
                             ? said.maximized
                             : (SDL_GetWindowFlags(w.window) & SDL_WINDOW_MAXIMIZED) != 0;
  return maximized ? WindowMode::kMaximized : WindowMode::kNormal;
}

ScreenRect NormalWindowShape() {
  const WindowState& w = W();
  if (!w.window) return {};
  return {w.normal.x, w.normal.y, w.normal.w, w.normal.h - kMenuStripHeight};
}

namespace {

void EnterFullScreen(WindowState& w) {
  NoteNormalFrame(w.window, w.normal_frame);  // what leaving the state waits for
  NoteNormalShape(w);
  ServerWindow said;
  if (ReadServerWindow(w.window, &said)) {
    w.windowed = {said.x, said.y, said.w, said.h};
    w.windowed_maximized = said.maximized;
  } else {
    SDL_GetWindowPosition(w.window, &w.windowed.x, &w.windowed.y);
    SDL_GetWindowSize(w.window, &w.windowed.w, &w.windowed.h);
    w.windowed_maximized = false;
  }
  w.manager_held_full = false;  // the manager's mark is still to come
  SDL_SetWindowFullscreen(w.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  w.manager_saw_windowed = !FullScreenUnmanaged(w.window);
  if (w.manager_saw_windowed) return;
  SDL_Rect bounds{};
  const int display = SDL_GetWindowDisplayIndex(w.window);
  if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) != 0) return;
  PutServerWindow(w.window, {bounds.x, bounds.y, bounds.w, bounds.h});
  MarkHeldStates(w.window, true);  // a manager that starts keeps it so
}

// Leaving through a manager that met the window in full screen: once it
// has ended the state and given the frame SDL places by, the window goes to
// the place it had before. One maximized before is put at its normal place
// first, which the manager's own restore gives later, and maximized again.
// (A manager that gives back a maximized state itself knew it: so it is.)
void GivePlaceBack(WindowState& w, const ServerWindow& was) {
  const ScreenRect place = w.windowed_maximized ? w.normal : w.windowed;
  w.normal_frame = NormalFrame{};  // one learned before may be another manager's
  if (place.w > 0 && place.h > 0) SDL_SetWindowSize(w.window, place.w, place.h);
  SettleLeaving(w.window, w.normal_frame, was, LeaveTo::kEither);
  ServerWindow left;
  if (!ReadServerWindow(w.window, &left) || left.maximized) return;
  // The place was the window's under no frame or another manager's: moved
  // so that with this one's it lies on the desktop too (as FitNewFrame).
  const ClientShape fit = FitToDesktop(w.window, {place.x, place.y, left.w, left.h});
  MoveWindowTo(fit.x, fit.y);
  if (!w.windowed_maximized) return;
  SDL_MaximizeWindow(w.window);
  SettleLeaving(w.window, w.normal_frame, left, LeaveTo::kMaximized);
}

// The state is left here, and the manager's answer waited for: nothing of
// it is left for a later shape to wait on (a frame change between, such as
// openbox's Un/Decorate, would have that one wait for the old frame).
void LeaveFullScreen(WindowState& w) {
  ServerWindow was;
  const bool server = ReadServerWindow(w.window, &was);
  if (!ProgramFullScreen()) {
    AskServerToEnd(w.window, ServerState::kFullScreen);  // another program's: the manager's to end
    if (server) SettleLeaving(w.window, w.normal_frame, was, LeaveTo::kEither);
    return;
  }
  // SDL also asks the manager to end a maximized state it has no flag of:
  // the one the window had before is asked for again.
  SDL_SetWindowFullscreen(w.window, 0);
  const bool unmanaged = FullScreenUnmanaged(w.window);
  if (server && !unmanaged && !w.manager_saw_windowed) {
    GivePlaceBack(w, was);
    return;
  }
  if (!unmanaged && w.windowed_maximized) {
    SDL_MaximizeWindow(w.window);
  } else if (w.windowed.w > 0 && w.windowed.h > 0) {
    // SDL keeps the display's size as the window's: it is told the one the
    // window gets back (a manager's answer of the same size changes nothing
    // it would hear of).
    if (unmanaged) PutServerWindow(w.window, w.windowed);
    SDL_SetWindowSize(w.window, w.windowed.w, w.windowed.h);
  }
  if (unmanaged) MarkHeldStates(w.window, false);
  if (server && !unmanaged) {
    SettleLeaving(w.window, w.normal_frame, was, w.windowed_maximized ? LeaveTo::kMaximized : LeaveTo::kNormal);
  }
}

}  // namespace

// [SECTION] What the manager does on its own

namespace {

// The manager ended the program's full screen: the program's ends too, and
// the window gets what leaving would have given it. A manager that saw the
// window enter the state gave back the state, place and size before it
// itself; one that started since knows none, and left the window at the
// screen's size, framed below the screen's top: the program gives them.
void FollowManagersFullScreen(WindowState& w) {
  if (!ProgramFullScreen()) return;
  ServerWindow said;
  if (!ReadServerWindow(w.window, &said) || !said.managed) return;  // a dead manager ends nothing
  if (said.full_screen) {
    w.manager_held_full = true;
    return;
  }
  if (!w.manager_held_full) return;
  w.manager_held_full = false;
  SDL_SetWindowFullscreen(w.window, 0);
  if (!w.manager_saw_windowed) {
    GivePlaceBack(w, said);
    return;
  }
  // SDL asks the manager to end a maximized state it has no flag of (as
  // LeaveFullScreen): the one the manager gave back is asked for again.
  if (said.maximized) SDL_MaximizeWindow(w.window);
}

// A manager that started has framed the window (openbox puts the frame's
// corner where the window was, the window a title bar lower): fitted to
// the desktop with its frame, and the program hears where it went.
void FramedAnew(WindowState& w) {
  int x = 0, y = 0;
  SDL_GetWindowPosition(w.window, &x, &y);
  if (!FitNewFrame(w.window, w.normal_frame)) return;
  NoteNormalShape(w);
  if (WindowX() != x || WindowY() != y) PostEvent(Event{kEventWindowMove, w.window, 0, 0, WindowX(), WindowY()});
}

}  // namespace

void ToggleFullScreen() {
  WindowState& w = W();
  if (!w.window) return;
  if (IsFullScreen()) {
    LeaveFullScreen(w);
  } else {
    EnterFullScreen(w);
  }
}

static SDL_DisplayMode Desktop() {
  SDL_DisplayMode mode{};
  int display = W().window ? SDL_GetWindowDisplayIndex(W().window) : 0;
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) mode = SDL_DisplayMode{};
  return mode;
}

int DesktopWidth() { return Desktop().w; }
int DesktopHeight() { return Desktop().h; }

ScreenRect DesktopArea(const ScreenRect& rect) {
  // The query needs the video subsystem, which the window has not opened yet
  // when a stored place is checked before it opens.
  const bool opened = SDL_WasInit(SDL_INIT_VIDEO) == 0;
  if (opened && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {};
  std::vector<ScreenRect> areas;
  const int displays = SDL_GetNumVideoDisplays();
  for (int d = 0; d < displays; ++d) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(d, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
  }
  if (opened) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return AreaHolding(areas, rect);
}

void ActivateWindow() {
  if (W().window) SDL_RaiseWindow(W().window);
}

void IgnoreSystemPointer(bool on) { W().ignore_pointer = on; }

// [SECTION] Compositing

void CompositeWindow() {
  WindowState& s = W();
  if (!s.window || !s.context) return;
  Gfx().Flush();
  int ww = 0, wh = 0;
  SDL_GL_GetDrawableSize(s.window, &ww, &wh);
  const int strip = StripHeight();

  GLint draw_fbo = 0, read_fbo = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw_fbo);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read_fbo);
  GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
  glDisable(GL_SCISSOR_TEST);  // a blit is clipped by the scissor box

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDrawBuffer(GL_BACK);
  if (const Canvas* main = MainCanvas()) BlitCanvas(*main, wh, strip);
  for (const Canvas* c : ChildCanvases()) {
    if (!c->Hidden()) BlitCanvas(*c, wh, strip);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);

  const int menus = MenuRows(s);
  if (menus > 0 || MenuStripOpen()) {
    // The strip is drawn with the program's 2D layer; everything it changes,
    // in the layer and in GL (matrices of a 3D frame included), is put back.
    Draw2DState saved = Gfx().State();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Gfx().SetTargetSize(ww, wh);
    DrawMenuStrip(StripShownWidth(s, ww), menus);
    RestoreGfx(saved);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
    Gfx().ForgetGLState();  // the pop put back GL state the layer had not set
  }
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(draw_fbo));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read_fbo));
  if (scissor) glEnable(GL_SCISSOR_TEST); else glDisable(GL_SCISSOR_TEST);
  s.shown_once = true;
}

void PresentWindow() {
  if (!W().window) return;
  CompositeWindow();
  SDL_GL_SwapWindow(W().window);
  CountPresent();
}

}  // namespace platform
