// SDL events -> numbered events, checked as a table without a window.
#include "platform/event_translate.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "support/sdl_events.h"

namespace {

using namespace platform;
using qvtest::Button;
using qvtest::Motion;

SDL_Event Key(Uint32 type, SDL_Scancode sc, Uint16 mod, int repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  e.key.keysym.mod = mod;
  e.key.repeat = Uint8(repeat);
  return e;
}

SDL_Event Window(Uint8 what, int d1 = 0, int d2 = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  e.window.data1 = d1;
  e.window.data2 = d2;
  return e;
}

SDL_Event Wheel(float x, float y, Uint32 t) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseX = x;
  e.wheel.preciseY = y;
  e.wheel.x = int(x);
  e.wheel.y = int(y);
  e.wheel.timestamp = t;
  return e;
}

SDL_Event Text(const char* utf8) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, utf8, sizeof e.text.text);
  return e;
}

SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

// The last event one SDL event translates to; id 0 when it gives none.
Event Last(const SDL_Event& in, TranslateState& st) {
  std::vector<Event> out;
  TranslateSdlEvent(in, st, out);
  return out.empty() ? Event{} : out.back();
}

struct Row {
  std::string what;
  SDL_Event in;
  uint32_t id;
  int data, mods, x, y;
};

// One fresh state per row, with a 20-pixel strip and the pointer inside the
// canvas at (5, 6), so that the row shows one translation on its own.
TEST(EventTranslate, TableOfSingleEvents) {
  const int strip = 20;
  const std::vector<Row> rows = {
      {"key down", Key(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_NONE), kEventKeyDown, 65, 0, 0, 0},
      {"key up", Key(SDL_KEYUP, SDL_SCANCODE_A, KMOD_NONE), kEventKeyUp, 65, 0, 0, 0},
      {"key repeat", Key(SDL_KEYDOWN, SDL_SCANCODE_A, KMOD_NONE, 1), kEventKeyRepeat, 65, 0, 0, 0},
      {"shift", Key(SDL_KEYDOWN, SDL_SCANCODE_Z, KMOD_LSHIFT), kEventKeyDown, 90, 1, 0, 0},
      {"ctrl is command", Key(SDL_KEYDOWN, SDL_SCANCODE_Z, KMOD_LCTRL), kEventKeyDown, 90, 8, 0, 0},
      {"right ctrl", Key(SDL_KEYDOWN, SDL_SCANCODE_0, KMOD_RCTRL), kEventKeyDown, 48, 8, 0, 0},
      {"alt is control", Key(SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_LALT), kEventKeyDown, 70, 2, 0, 0},
      {"super is control", Key(SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_RGUI), kEventKeyDown, 70, 2, 0, 0},
      {"all three", Key(SDL_KEYDOWN, SDL_SCANCODE_F, KMOD_LALT | KMOD_LCTRL | KMOD_RSHIFT), kEventKeyDown, 70, 11,
       0, 0},
      {"caps lock ignored", Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_CAPS | KMOD_NUM), kEventKeyDown, 13, 0, 0, 0},
      {"char", Text("a"), kEventKeyChar, 'a', 0, 0, 0},
      {"section sign", Text("\xC2\xA7"), kEventKeyChar, 167, 0, 0, 0},
      {"left press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 50), kEventMouseDown, 1, 0, 100, 30},
      {"right press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 100, 50), kEventMouseDown, 2, 0, 100, 30},
      {"middle press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 100, 50), kEventMouseDown, 3, 0, 100, 30},
      {"move", Motion(300, 220), kEventMouseMove, 0, 0, 300, 200},
      {"wheel up", Wheel(0, 1, 1000), kEventMouseWheel, 1, 0, 5, 6},
      {"wheel down", Wheel(0, -2, 1000), kEventMouseWheel, -2, 0, 5, 6},
      {"window move", Window(SDL_WINDOWEVENT_MOVED, 40, 70), kEventWindowMove, 0, 0, 40, 70},
      {"window size", Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 720), kEventWindowSize, 0, 0, 1000, 700},
      {"window close", Window(SDL_WINDOWEVENT_CLOSE), kEventWindowClose, 0, 0, 0, 0},
      {"focus lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), kEventAppSuspend, 0, 0, 0, 0},
      {"focus gained", Window(SDL_WINDOWEVENT_FOCUS_GAINED), kEventAppResume, 0, 0, 0, 0},
      {"quit", Quit(), kEventAppTerminate, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    TranslateState st;
    st.strip_height = strip;
    st.pointer_in_canvas = true;
    st.pointer_x = 5;
    st.pointer_y = 6;
    // A wheel burst starts with a gesture begin; the row is about the last event.
    const Event e = Last(r.in, st);
    EXPECT_EQ(e.id, r.id) << r.what;
    EXPECT_EQ(e.data, r.data) << r.what;
    EXPECT_EQ(e.mods, r.mods) << r.what;
    EXPECT_EQ(e.x, r.x) << r.what;
    EXPECT_EQ(e.y, r.y) << r.what;
    EXPECT_EQ(EventName(e.id).empty(), false) << r.what;
  }
}

TEST(EventTranslate, FixedIdsAndNames) {
  const std::vector<std::pair<uint32_t, std::string>> ids = {
      {257, "AppSuspend"},    {258, "AppResume"},    {259, "AppTerminate"},  {513, "KeyDown"},
      {514, "KeyUp"},         {515, "KeyChar"},      {516, "KeyRepeat"},     {1025, "MouseDown"},
      {1026, "MouseUp"},      {1027, "MouseMove"},   {1028, "MouseWheel"},   {1029, "MouseEnter"},
      {1030, "MouseLeave"},   {2049, "TimerTick"},   {16385, "WindowMove"},  {16386, "WindowSize"},
      {16387, "WindowClose"}, {32769, "MenuAction"},
  };
  for (const auto& [id, name] : ids) EXPECT_EQ(EventName(id), name);
  EXPECT_EQ(kEventGestureBegin, 2147483736u);
  EXPECT_EQ(kEventGestureRotate, 2147483739u);
}

TEST(EventTranslate, ModifiersOfPointerEventsFollowTheKeys) {
  TranslateState st;
  std::vector<Event> out;
  TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), st, out);
  TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, KMOD_LSHIFT | KMOD_LCTRL), st, out);
  out.clear();
  TranslateSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), st, out);
  ASSERT_EQ(out.back().id, kEventMouseDown);
  EXPECT_EQ(out.back().mods, kModShift | kModCommand);
  TranslateSdlEvent(Key(SDL_KEYUP, SDL_SCANCODE_LCTRL, KMOD_LSHIFT), st, out);
  TranslateSdlEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10), st, out);
  EXPECT_EQ(out.back().mods, kModShift);
}

TEST(EventTranslate, StripIsNotCanvas) {
  TranslateState st;
  st.strip_height = 20;
  std::vector<Event> out;
  // Into the canvas: enter, then the move in canvas coordinates.
  TranslateSdlEvent(Motion(50, 25), st, out);
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].id, kEventMouseEnter);
  EXPECT_EQ(out[1].id, kEventMouseMove);
  EXPECT_EQ(out[1].y, 5);
  // Up onto the strip: the pointer leaves the canvas, no move.
  out.clear();
  TranslateSdlEvent(Motion(50, 10), st, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].id, kEventMouseLeave);
  // A press on the strip is not the program's.
  out.clear();
  TranslateSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 10), st, out);
  TranslateSdlEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 10), st, out);
  EXPECT_TRUE(out.empty());
  // A drag that starts in the canvas keeps its moves and release over the strip.
  TranslateSdlEvent(Motion(50, 40), st, out);
  TranslateSdlEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 40), st, out);
  out.clear();
  TranslateSdlEvent(Motion(50, 5), st, out);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].id, kEventMouseMove);
  EXPECT_EQ(out[0].y, -15);
  EXPECT_EQ(out[0].data, 1);  // left held
  TranslateSdlEvent(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 5), st, out);
  EXPECT_EQ(out.back().id, kEventMouseUp);
  EXPECT_EQ(out.back().y, -15);
}

// A 3D child canvas at (100, 50), 200 x 100, over the UI canvas, below a
// 20-pixel strip: pointer events over it come from it in its own pixels, and
// a drag stays with the canvas that took the press. Each carries where its
// canvas lay: with it, its point is the UI canvas's pixel however long the
// program takes to get to it (the canvas may have gone by then).
TEST(EventTranslate, PointerEventsComeFromTheCanvasUnderThem) {
  int ui = 0, view = 0;
  TranslateState st;
  st.strip_height = 20;
  st.canvas = &ui;
  st.children = {{&view, 100, 50, 200, 100}};
  struct Step {
    const char* what;
    SDL_Event in;
    uint32_t id;
    void* source;
    int x, y;
  };
  const Step steps[] = {
      {"move over the UI", Motion(90, 80), kEventMouseMove, &ui, 90, 60},
      {"move onto the view's corner", Motion(100, 70), kEventMouseMove, &view, 0, 0},
      {"move inside the view", Motion(250, 120), kEventMouseMove, &view, 150, 50},
      {"wheel over the view", Wheel(0, 1, 1000), kEventMouseWheel, &view, 150, 50},
      {"just past its right edge", Motion(300, 120), kEventMouseMove, &ui, 300, 100},
      {"press on the view", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 110, 80), kEventMouseDown, &view, 10, 10},
      {"drag out of it", Motion(20, 30), kEventMouseMove, &view, -80, -40},
      {"release outside it", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 30), kEventMouseUp, &view, -80, -40},
      {"free again", Motion(22, 30), kEventMouseMove, &ui, 22, 10},
      {"press on the UI", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 22, 30), kEventMouseDown, &ui, 22, 10},
      {"drag over the view", Motion(150, 100), kEventMouseMove, &ui, 150, 80},
      {"second button, still the UI's drag", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 150, 100), kEventMouseDown,
       &ui, 150, 80},
  };
  for (const Step& s : steps) {
    const Event e = Last(s.in, st);
    EXPECT_EQ(e.id, s.id) << s.what;
    EXPECT_EQ(e.source, s.source) << s.what;
    EXPECT_EQ(e.x, s.x) << s.what;
    EXPECT_EQ(e.y, s.y) << s.what;
    if (s.id != kEventMouseWheel) {
      EXPECT_EQ(e.x + e.origin_x, s.in.type == SDL_MOUSEMOTION ? s.in.motion.x : s.in.button.x) << s.what;
      EXPECT_EQ(e.y + e.origin_y, (s.in.type == SDL_MOUSEMOTION ? s.in.motion.y : s.in.button.y) - 20) << s.what;
    }
  }
}

std::string Text(const std::vector<Event>& out) {
  std::string t;
  for (const Event& e : out) {
    t += (t.empty() ? "" : "; ") + EventName(e.id) + " " + std::to_string(e.data) + " " + std::to_string(e.x) + "," +
         std::to_string(e.y) + (e.made ? " made" : "");
  }
  return t;
}

// A drag whose release another window took (it took the pointer, or the
// focus and with it SDL's grab) still ends: at the first word of the
// server's that its button is up, or at a press of the button held. The
// release is made where the program last had the pointer, and is marked
// made (no click). A focus change ends nothing, nor does the pointer
// leaving. Each step: what the server says of the buttons first (-1:
// nothing), then the SDL event, and the events they give, as "id data x,y"
// with the held button of moves.
TEST(EventTranslate, ADragWhoseReleaseWentElsewhereEnds) {
  TranslateState st;
  st.pointer_in_canvas = true;
  st.server_says_buttons = true;
  const int left = 1 << kMouseLeft;
  const SDL_Event nothing{};
  struct Step {
    const char* what;
    int server;
    SDL_Event in;
    const char* out;
  };
  const Step steps[] = {
      {"press", -1, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), "MouseMove 0 10,10; MouseDown 1 10,10"},
      {"move, held", left, Motion(20, 10), "MouseMove 1 20,10"},
      {"move, not said", -1, Motion(25, 10), "MouseMove 1 25,10"},
      {"move, released elsewhere", 0, Motion(30, 10), "MouseUp 1 25,10 made; MouseMove 0 30,10"},
      {"then a hover", 0, Motion(40, 10), "MouseMove 0 40,10"},
      {"its release, late", -1, Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 10), ""},
      {"press", -1, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 10), "MouseMove 0 50,10; MouseDown 1 50,10"},
      {"released elsewhere again", 0, Motion(55, 10), "MouseUp 1 50,10 made; MouseMove 0 55,10"},
      {"right press", -1, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 60, 10), "MouseMove 0 60,10; MouseDown 2 60,10"},
      {"pressed again: its release was lost", -1, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 70, 10),
       "MouseUp 2 60,10 made; MouseMove 0 70,10; MouseDown 2 70,10"},
      {"left too", -1, Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 70, 10), "MouseDown 1 70,10"},
      {"the right one released elsewhere", left, Motion(80, 10), "MouseUp 2 70,10 made; MouseMove 1 80,10"},
      {"the focus goes mid-drag", -1, Window(SDL_WINDOWEVENT_FOCUS_LOST), "AppSuspend 0 0,0"},
      {"the drag goes on", left, Motion(85, 10), "MouseMove 1 85,10"},
      {"the pointer leaves mid-drag", -1, Window(SDL_WINDOWEVENT_LEAVE), ""},
      {"the pointer comes back in with the button up", 0, nothing, "MouseUp 1 85,10 made"},
      {"free", -1, Motion(90, 10), "MouseMove 0 90,10"},
      {"the focus goes with nothing held", -1, Window(SDL_WINDOWEVENT_FOCUS_LOST), "AppSuspend 0 0,0"},
      {"the server says the same again", 0, nothing, ""},
  };
  for (const Step& s : steps) {
    std::vector<Event> out;
    if (s.server >= 0) TranslateServerButtons(s.server, st, out);
    TranslateSdlEvent(s.in, st, out);
    EXPECT_EQ(Text(out), s.out) << s.what;
  }
  EXPECT_EQ(st.buttons, 0);
}

// Where nothing says which buttons are held (SDL's Wayland driver), a drag
// ends when the pointer leaves the window, with releases made where the
// program last had the pointer: no click. SDL keeps the button held, and its
// release of the next press it dropped is nobody's. A focus loss ends no
// drag: the button may still be held (a notification took the focus), the
// moves still come, and its own release ends it. Each step: the SDL event
// and the events it gives.
TEST(EventTranslate, WhereNothingSaysTheButtonsOnlyTheLeaveEndsADrag) {
  TranslateState st;
  st.pointer_in_canvas = true;
  SDL_Event held_back = Motion(40, 10);
  held_back.motion.state = SDL_BUTTON_LMASK;
  struct Step {
    const char* what;
    SDL_Event in;
    const char* out;
  };
  const Step steps[] = {
      {"press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), "MouseMove 0 10,10; MouseDown 1 10,10"},
      {"drag", Motion(30, 10), "MouseMove 1 30,10"},
      {"the compositor takes the pointer", Window(SDL_WINDOWEVENT_LEAVE), "MouseUp 1 30,10 made; MouseLeave 0 30,10"},
      {"back, SDL still holding the button", held_back, "MouseEnter 0 40,10; MouseMove 0 40,10"},
      {"the release of the press SDL dropped", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 10), ""},
      {"press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 50, 10), "MouseMove 0 50,10; MouseDown 1 50,10"},
      {"drag", Motion(60, 10), "MouseMove 1 60,10"},
      {"the focus goes mid-drag", Window(SDL_WINDOWEVENT_FOCUS_LOST), "AppSuspend 0 0,0"},
      {"the drag goes on", Motion(70, 10), "MouseMove 1 70,10"},
      {"its own release ends it, a click", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 70, 10), "MouseUp 1 70,10"},
      {"press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 80, 10), "MouseMove 0 80,10; MouseDown 1 80,10"},
      {"right too", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 80, 10), "MouseDown 2 80,10"},
      {"the focus goes, both held", Window(SDL_WINDOWEVENT_FOCUS_LOST), "AppSuspend 0 0,0"},
      {"drag", Motion(90, 10), "MouseMove 1 90,10"},
      {"the compositor takes the pointer", Window(SDL_WINDOWEVENT_LEAVE),
       "MouseUp 1 90,10 made; MouseUp 2 90,10 made; MouseLeave 0 90,10"},
      {"its release, late", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 90, 10), ""},
      {"back in", Motion(95, 10), "MouseEnter 0 95,10; MouseMove 0 95,10"},
      {"the focus goes with nothing held", Window(SDL_WINDOWEVENT_FOCUS_LOST), "AppSuspend 0 0,0"},
      {"the pointer leaves with nothing held", Window(SDL_WINDOWEVENT_LEAVE), "MouseLeave 0 95,10"},
  };
  for (const Step& s : steps) {
    std::vector<Event> out;
    TranslateSdlEvent(s.in, st, out);
    EXPECT_EQ(Text(out), s.out) << s.what;
  }
  EXPECT_EQ(st.buttons, 0);
}

// The loop locates a press at the last move it was handed. A press at any
// other point (the move to it never came: the focus went, or the pointer
// left over another window) is preceded by a move to it, from the canvas
// under it; a press where the last move was needs none.
TEST(EventTranslate, APressIsHandedOverAtItsOwnPoint) {
  int ui = 0, view = 0;
  TranslateState st;
  st.canvas = &ui;
  st.children = {{&view, 100, 50, 200, 100}};
  struct Step {
    const char* what;
    SDL_Event in;
    const char* out;
  };
  const Step steps[] = {
      {"move", Motion(10, 10), "MouseEnter 0 10,10; MouseMove 0 10,10"},
      {"press there", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10), "MouseDown 1 10,10"},
      {"drag", Motion(40, 10), "MouseMove 1 40,10"},
      {"release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 40, 10), "MouseUp 1 40,10"},
      {"the focus goes", Window(SDL_WINDOWEVENT_FOCUS_LOST), "AppSuspend 0 0,0"},
      {"the focus comes back", Window(SDL_WINDOWEVENT_FOCUS_GAINED), "AppResume 0 0,0"},
      {"a press elsewhere, no move between", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 70, 30),
       "MouseMove 0 70,30; MouseDown 1 70,30"},
      {"release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 70, 30), "MouseUp 1 70,30"},
      {"a press on the 3D view", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 150, 80),
       "MouseMove 0 50,30; MouseDown 1 50,30"},
  };
  for (const Step& s : steps) {
    std::vector<Event> out;
    TranslateSdlEvent(s.in, st, out);
    EXPECT_EQ(Text(out), s.out) << s.what;
  }
}

TEST(EventTranslate, TextGivesOneCharPerCodePoint) {
  TranslateState st;
  std::vector<Event> out;
  TranslateSdlEvent(Text("a\xC3\xA9\xE2\x82\xAC"), st, out);  // a, e acute, euro
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].data, 'a');
  EXPECT_EQ(out[1].data, 0xE9);
  EXPECT_EQ(out[2].data, 0x20AC);
  out.clear();
  TranslateSdlEvent(Text("\xFF"), st, out);  // not UTF-8
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].data, 0xFFFD);
}

TEST(EventTranslate, UnknownKeysAndEventsGiveNothing) {
  TranslateState st;
  std::vector<Event> out;
  TranslateSdlEvent(Key(SDL_KEYDOWN, SDL_SCANCODE_AUDIOPLAY, KMOD_NONE), st, out);
  SDL_Event other{};
  other.type = SDL_JOYAXISMOTION;
  TranslateSdlEvent(other, st, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
