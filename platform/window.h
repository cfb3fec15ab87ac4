// The application window: one SDL window with one OpenGL compatibility
// context (GLEW loaded), the menu strip along its top and the canvases below.
// Every size and position the program sees is the canvas's: the window is
// the strip's height taller than the program asked for. Sizes beyond what
// SDL accepts (16384 a side, strip included) are cut to it.
//
//   StartVideo()                          SDL's video open for the rest of the run; before any
//                                         thread starts (see below); false when it cannot open
//   CreateAppWindow(title,x,y,w,h,style)  open the window with a w x h canvas; false on failure
//   FreeAppWindow()                       close it and the GL context
//   AppWindowOpen()
//   MapRequestsMade()                     how the open window's opening showed it: the requests to
//                                         map it made until it was shown (1: the first was
//                                         answered; more: a window manager dropped some, and they
//                                         were made again); 0 when it was not shown within the
//                                         opening's wait, or no window is open
//   VideoDriverName()                     SDL's video driver while the window is open ("x11",
//                                         "wayland", "offscreen", ...), else ""
//   WindowCanBeSeen()                     false while the window is on a driver that shows
//                                         nothing ("offscreen", "dummy": SDL falls back to them
//                                         when it cannot reach the display), unless
//                                         SDL_VIDEODRIVER asked for that driver by name
//   SetAppTitle(title), AppTitleText()    the window title
//   SetMinWindowSize(w,h)                 smallest canvas the user can size to
//   SetWindowShape(x,y,w,h)               move and size (canvas size), once a maximized or
//                                         full-screen state the window manager held has ended
//                                         (SettleWindowFrame)
//   SettleWindowFrame()                   ends such a state and waits for the frame and size the
//                                         manager gives back (window_frame.h: SettleFrame); the
//                                         number of waits, -1 when the wait ran out
//   FitWindowShape(x,y,w,h)               the same, fitted so that the window with its frame lies
//                                         on the desktop: sides cut to what it leaves, the place
//                                         moved just far enough (window_frame.h: FitInArea)
//   WindowX(), WindowY()                  window position on the desktop
//   WindowWidth(), WindowHeight()         canvas size
//   MinimizeWindow(), MaximizeWindow(), RestoreWindow()
//                                         (Maximize does nothing where no window manager acts:
//                                         nobody would maximize the window)
//   ToggleFullScreen()                    leaves full screen where IsFullScreen, else enters it.
//                                         The program's full screen hides the strip, as a Mac hides
//                                         its menu bar, and shows it over the canvas while the
//                                         pointer is at the top. Where no window manager acts on
//                                         the request (none runs, or it ended), the window is given
//                                         its display's bounds, and on leaving the place and size it
//                                         had, by the program itself: SDL takes the display's size as
//                                         the window's either way. Under a manager, leaving gives
//                                         back the state before (maximized again) and returns once
//                                         the manager has given the frame and size back. A manager
//                                         that started since (it met the window in full screen)
//                                         knows no place before it: once it has let the window go,
//                                         the program puts it there (one maximized before at its
//                                         normal place, then maximizes it). A full screen the
//                                         manager ends on its own (its key or menu) ends for the
//                                         program too, as the pump hears the manager's state marks
//                                         change: the strip shows, and the window gets what
//                                         leaving would have given it
//   IsFullScreen()                        the program's full screen, or one a live window manager
//                                         holds (as the X server says: another program may ask
//                                         the manager for it, and a screen smaller than the
//                                         window's minimum size leaves it larger than the screen).
//                                         What a killed manager left on the window is no state
//   CurrentWindowMode()                   kFullScreen as IsFullScreen, kMaximized where a live
//                                         manager holds the window maximized (off X11, SDL's
//                                         mark of it), else kNormal; also while minimized. Where
//                                         no manager acts the window's state marks say this: a
//                                         manager that starts meets the window as it is
//   NormalWindowShape()                   the place and canvas size the window has outside the
//                                         maximized and full-screen states: the present ones while
//                                         it holds none, else the last it had in none (zero when no
//                                         window is open)
//   DesktopWidth(), DesktopHeight()       size of the desktop the window is on
//   DesktopArea(rect)                     the area windows may cover on the display that holds
//                                         rect, or most of it (the nearest when none holds any;
//                                         zero when there is none); answers before the window
//                                         opens too
//   ActivateWindow()                      raise and focus it
//   StripHeight()                         rows above the canvas (0 in full screen)
//   CompositeWindow()                     strip + UI canvas + child canvases into the back buffer
//   PresentWindow()                       CompositeWindow, then show it (no wait for the display)
//   (polled key state: KeyHeld in key_state.h, fed by the window's pump)
//
// The pump hands the menus the input they take (menu_strip.h). While a menu
// is open the program sees no pointer move; once the menus close (and the
// press that closed them is released) it gets a move to where the pointer
// is, so that what it shows for the pointer is where the pointer is.
//
// The pump also tells the translator which buttons the X server says each
// motion was made with (server_buttons.h): a drag whose release went to
// another window ends at the next motion. SDL, which never saw that
// release, drops the next press of the button; the pump makes it itself.
//
// SDL's video start can fork (D-Bus launching a session bus when none runs),
// and a child forked while another thread holds the allocator's lock hangs
// for good, holding the program's output. A program opens the video first,
// while it is still one thread; the window, the desktop queries and SDL's
// later starts then find it open.
//
// Window style bits as the program passes them: 1 title bar, 2 resizable,
// 32 client coordinates (always the case here), 128 accepts dropped files
// (no event carries drops yet, so it has no effect); other bits are ignored.
#pragma once

#include <string>

namespace platform {

constexpr int kWindowTitleBar = 1;
constexpr int kWindowResizable = 2;
constexpr int kWindowClientCoords = 32;
constexpr int kWindowAcceptFiles = 128;

bool StartVideo();
bool CreateAppWindow(const std::string& title, int x, int y, int w, int h, int style);
void FreeAppWindow();
bool AppWindowOpen();
int MapRequestsMade();
std::string VideoDriverName();
bool WindowCanBeSeen();

void SetAppTitle(const std::string& title);
std::string AppTitleText();

void SetMinWindowSize(int w, int h);
void SetWindowShape(int x, int y, int w, int h);
void FitWindowShape(int x, int y, int w, int h);
int WindowX();
int WindowY();
int WindowWidth();
int WindowHeight();

void MinimizeWindow();
void MaximizeWindow();
void RestoreWindow();
int SettleWindowFrame();
void ToggleFullScreen();
bool IsFullScreen();
enum class WindowMode { kNormal, kMaximized, kFullScreen };
WindowMode CurrentWindowMode();
int DesktopWidth();
int DesktopHeight();

struct ScreenRect {
  int x = 0, y = 0, w = 0, h = 0;
};
ScreenRect DesktopArea(const ScreenRect& rect);
ScreenRect NormalWindowShape();
void ActivateWindow();

int StripHeight();
void CompositeWindow();
void PresentWindow();

// Tests that post their own pointer events: the real pointer's events (moves,
// buttons, wheel, gestures) are dropped, so that another window on a shared
// display cannot move the pointer between a test's move and its press.
void IgnoreSystemPointer(bool on);

}  // namespace platform
