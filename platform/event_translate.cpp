#include "platform/event_translate.h"

#include <SDL2/SDL.h>

#include "platform/keys.h"

namespace platform {

namespace {

Event Make(uint32_t id, void* source, int data, int mods, int x, int y) {
  Event e;
  e.id = id;
  e.source = source;
  e.data = data;
  e.mods = mods;
  e.x = x;
  e.y = y;
  return e;
}

// Decodes one UTF-8 sequence at s[i]; advances i. Bad bytes give U+FFFD.
int NextCodePoint(const char* s, size_t& i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned c = b(i);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0) {
    ++i;
    return 0xFFFD;
  }
  unsigned cp = len == 1 ? c : c & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    unsigned n = b(i + k);
    if ((n >> 6) != 2) {
      i += k;
      return 0xFFFD;
    }
    cp = (cp << 6) | (n & 0x3F);
  }
  i += len;
  return static_cast<int>(cp);
}

// The canvas a pointer event at UI canvas pixel (x, y) belongs to, the
// point in that canvas's pixels, and where that canvas lies.
struct PointerTarget {
  void* source;
  int x, y;
  int origin_x = 0, origin_y = 0;
};

PointerTarget TargetAt(const TranslateState& st, int x, int y) {
  if (st.buttons != 0 && st.capture) {
    for (const CanvasArea& a : st.children) {
      if (a.source == st.capture) return {a.source, x - a.x, y - a.y, a.x, a.y};
    }
    return {st.canvas, x, y};  // the UI canvas took the press, or its child is gone
  }
  for (auto a = st.children.rbegin(); a != st.children.rend(); ++a) {
    if (x >= a->x && x - a->x < a->w && y >= a->y && y - a->y < a->h) {
      return {a->source, x - a->x, y - a->y, a->x, a->y};
    }
  }
  return {st.canvas, x, y};
}

// A pointer event at the target.
Event MakeAt(uint32_t id, const PointerTarget& t, int data, int mods) {
  Event e = Make(id, t.source, data, mods, t.x, t.y);
  e.origin_x = t.origin_x;
  e.origin_y = t.origin_y;
  return e;
}

// Releases of the held buttons in `bits`, where the program was last
// handed the pointer: their own releases went to another window (it took
// the pointer, or the focus and with it SDL's grab), and the drag they began
// must still end. Made here, they are no click.
void ReleaseLost(int bits, TranslateState& st, std::vector<Event>& out) {
  for (int b = 1; b <= 5; ++b) {
    if (!(st.buttons & bits & (1 << b))) continue;
    const PointerTarget t =
        st.moved ? TargetAt(st, st.moved_x, st.moved_y) : TargetAt(st, st.pointer_x, st.pointer_y);
    st.buttons &= ~(1 << b);
    if (st.buttons == 0) st.capture = nullptr;
    Event up = MakeAt(kEventMouseUp, t, b, st.mods);
    up.made = true;
    out.push_back(up);
  }
}

int HeldButton(const TranslateState& st) {
  for (int b = 1; b <= 5; ++b) {
    if (st.buttons & (1 << b)) return b;
  }
  return 0;
}

// A move to UI canvas pixel (x, y) handed to the program, entering the
// canvas first when the pointer was outside it.
void MoveTo(int x, int y, TranslateState& st, std::vector<Event>& out) {
  if (!st.pointer_in_canvas && y >= 0) {
    out.push_back(Make(kEventMouseEnter, st.canvas, 0, st.mods, x, y));
    st.pointer_in_canvas = true;
  }
  const PointerTarget t = TargetAt(st, x, y);
  out.push_back(MakeAt(kEventMouseMove, t, HeldButton(st), st.mods));
  st.moved = true;
  st.moved_x = x;
  st.moved_y = y;
}

void Motion(const SDL_MouseMotionEvent& m, TranslateState& st, std::vector<Event>& out) {
  int x = m.x, y = m.y - st.strip_height;
  st.pointer_x = x;
  st.pointer_y = y;
  // Over the strip with no drag under way the pointer has left the canvas;
  // a drag keeps its moves wherever the pointer goes.
  if (y < 0 && st.buttons == 0) {
    if (st.pointer_in_canvas) out.push_back(Make(kEventMouseLeave, st.canvas, 0, st.mods, x, y));
    st.pointer_in_canvas = false;
    return;
  }
  MoveTo(x, y, st, out);
}

void Button(const SDL_MouseButtonEvent& m, TranslateState& st, std::vector<Event>& out) {
  int button = MouseButtonFromSdl(m.button);
  if (button == 0) return;
  int x = m.x, y = m.y - st.strip_height;
  st.pointer_x = x;
  st.pointer_y = y;
  if (m.type == SDL_MOUSEBUTTONDOWN) {
    if (y < 0) return;  // presses on the strip belong to the menus
    // A press of a button held already: its release went elsewhere.
    ReleaseLost(1 << button, st, out);
    // The press is located at the program's last move: bring it here first.
    if (!st.moved || st.moved_x != x || st.moved_y != y) MoveTo(x, y, st, out);
    const PointerTarget t = TargetAt(st, x, y);
    if (st.buttons == 0) st.capture = t.source;
    st.buttons |= 1 << button;
    out.push_back(MakeAt(kEventMouseDown, t, button, st.mods));
  } else {
    // Only releases of presses the program saw, wherever the pointer is now.
    if (!(st.buttons & (1 << button))) return;
    const PointerTarget t = TargetAt(st, x, y);
    st.buttons &= ~(1 << button);
    if (st.buttons == 0) st.capture = nullptr;
    out.push_back(MakeAt(kEventMouseUp, t, button, st.mods));
  }
}

void Key(const SDL_KeyboardEvent& k, TranslateState& st, std::vector<Event>& out) {
  st.mods = ModsFromKeymod(k.keysym.mod);
  int code = KeyCodeFromScancode(k.keysym.scancode);
  if (code == 0) return;
  uint32_t id = k.type == SDL_KEYUP ? kEventKeyUp : k.repeat ? kEventKeyRepeat : kEventKeyDown;
  out.push_back(Make(id, st.canvas, code, st.mods, 0, 0));
}

void Window(const SDL_WindowEvent& w, TranslateState& st, std::vector<Event>& out) {
  switch (w.event) {
    case SDL_WINDOWEVENT_MOVED:
      out.push_back(Make(kEventWindowMove, st.window, 0, 0, w.data1, w.data2));
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      out.push_back(Make(kEventWindowSize, st.window, 0, 0, w.data1, w.data2 - st.strip_height));
      break;
    case SDL_WINDOWEVENT_CLOSE:
      out.push_back(Make(kEventWindowClose, st.window, 0, 0, 0, 0));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      out.push_back(Make(kEventAppResume, nullptr, 0, 0, 0, 0));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A drag under way goes on: the button may still be held (a
      // notification took the focus mid-drag), and the moves still come.
      out.push_back(Make(kEventAppSuspend, nullptr, 0, 0, 0, 0));
      break;
    case SDL_WINDOWEVENT_LEAVE:
      // Where nothing says which buttons are held (Wayland), a held pointer
      // leaves the window only when the compositor took it away, and its
      // release with it: the drag ends here, or never.
      if (!st.server_says_buttons) ReleaseLost(st.buttons, st, out);
      if (st.pointer_in_canvas && st.buttons == 0) {
        out.push_back(Make(kEventMouseLeave, st.canvas, 0, st.mods, st.pointer_x, st.pointer_y));
        st.pointer_in_canvas = false;
      }
      break;
    default:
      break;
  }
}

}  // namespace

int MouseButtonFromSdl(int sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return kMouseLeft;
    case SDL_BUTTON_RIGHT: return kMouseRight;
    case SDL_BUTTON_MIDDLE: return kMouseMiddle;
    case SDL_BUTTON_X1: return 4;
    case SDL_BUTTON_X2: return 5;
    default: return 0;
  }
}

void TranslateServerButtons(int held, TranslateState& st, std::vector<Event>& out) {
  constexpr int kServerKept = (1 << kMouseLeft) | (1 << kMouseRight) | (1 << kMouseMiddle);
  ReleaseLost(st.buttons & kServerKept & ~held, st, out);
}

void TranslateSdlEvent(const SDL_Event& e, TranslateState& st, std::vector<Event>& out) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      out.push_back(Make(kEventAppTerminate, nullptr, 0, 0, 0, 0));
      break;
    case SDL_WINDOWEVENT:
      Window(e.window, st, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      Key(e.key, st, out);
      break;
    case SDL_TEXTINPUT: {
      const char* text = e.text.text;
      for (size_t i = 0; text[i] != '\0';) {
        out.push_back(Make(kEventKeyChar, st.canvas, NextCodePoint(text, i), st.mods, 0, 0));
      }
      break;
    }
    case SDL_MOUSEMOTION:
      Motion(e.motion, st, out);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      Button(e.button, st, out);
      break;
    case SDL_MOUSEWHEEL: {
      float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
      // Events made by hand may carry only the whole steps.
      if (dx == 0.0f && dy == 0.0f) {
        dx = static_cast<float>(e.wheel.x);
        dy = static_cast<float>(e.wheel.y);
      }
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        dx = -dx;
        dy = -dy;
      }
      const PointerTarget t = TargetAt(st, st.pointer_x, st.pointer_y);
      MapWheel(st.gestures, e.wheel.timestamp, dx, dy, t.x, t.y, st.mods, t.source, out);
      break;
    }
    case SDL_MULTIGESTURE:
      MapMultiGesture(st.gestures, e.mgesture.timestamp, e.mgesture.dDist, e.mgesture.dTheta, out);
      break;
    default:
      break;
  }
}

}  // namespace platform
