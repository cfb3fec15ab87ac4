// [SECTION] Keyboard focus: the live control of the current page, moved
// directly, by screen direction or through the control list.
//
// A control can take the focus when it is shown on a layer of its page,
// enabled and live. Directions are screen degrees with y down: 0 right,
// 90 down, 180 left, 270 up.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "framework/input_common.h"

namespace {

// Every control of the current page once, starting after (or before) the
// live one and wrapping; the first that can take the focus gets it. A page
// with none leaves the focus where it was.
template <typename Step>
int MoveFocusThroughList(TOstrel2& app, Step step, const char* eachLine, const char* foundLine) {
  int* slot = input::LiveSlot(app);
  if (!slot) return -1;
  const int first = app.PageStart[size_t(app.CurrentPage)];
  const int last = app.PageEnd[size_t(app.CurrentPage)];
  int i = *slot;
  for (int n = last - first + 1; n > 0; --n) {
    if (eachLine) std::puts(eachLine);
    i = step(i, first, last);
    TMControl* c = app.Control(i);
    if (c && input::Usable(app, *c)) {
      *slot = i;
      std::printf("%s%d %s\n", foundLine, c->nType, c->strText.c_str());
      app.RedrawUI();
      return i;
    }
  }
  return -1;
}

bool InDirection(int controlAngle, int angle, int spread) {
  if (angle == 0) return (controlAngle >= 0 && controlAngle < spread) || (controlAngle > 359 - spread && controlAngle < 361);
  return controlAngle > angle - spread && controlAngle < angle + spread;
}

// Nearest within 8 degrees either side, else within 45.
int MoveFocusToward(TOstrel2& app, int angle) {
  if (app.ControlFromAngle(angle, 8) == -1) app.ControlFromAngle(angle, 45);
  return 0;
}

}  // namespace

int TOstrel2::ControlLive(int index) {
  input::SetLive(*this, index);
  return 0;
}

float TOstrel2::GetAngle2D(float x1, float y1, float x2, float y2) {
  const float a = std::atan2(y2 - y1, x2 - x1) * (180.0f / std::numbers::pi_v<float>);
  return std::fmod(a + 360.0f, 360.0f);
}

float TOstrel2::GetDistance2D(float x1, float y1, float x2, float y2) {
  return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

int TOstrel2::ControlFromAngle(int angle, int spread) {
  TMControl* live = input::LiveControl(*this);
  if (!live) return -1;
  const float lx = float(live->nXMid), ly = float(live->nYMid);
  int best = -1;
  int bestDistance = 999999;
  for (int i = PageStart[size_t(CurrentPage)]; i <= PageEnd[size_t(CurrentPage)]; ++i) {
    TMControl* c = Control(i);
    if (!c || c == live || !input::Usable(*this, *c)) continue;
    c->nAngle = static_cast<int>(GetAngle2D(lx, ly, float(c->nXMid), float(c->nYMid)));
    c->nDist = static_cast<int>(GetDistance2D(lx, ly, float(c->nXMid), float(c->nYMid)));
    if (InDirection(c->nAngle, angle, spread) && c->nDist < bestDistance) {
      best = i;
      bestDistance = c->nDist;
    }
  }
  if (best >= 0) {
    ControlLive(best);
    RedrawUI();
  }
  return best;
}

int TOstrel2::ControlNextLeft() { return MoveFocusToward(*this, 180); }
int TOstrel2::ControlNextRight() { return MoveFocusToward(*this, 0); }
int TOstrel2::ControlNextUp() { return MoveFocusToward(*this, 270); }
int TOstrel2::ControlNextDown() { return MoveFocusToward(*this, 90); }

int TOstrel2::ControlPrev() {
  auto back = [](int i, int first, int last) { return i <= first || i > last ? last : i - 1; };
  MoveFocusThroughList(*this, back, "Prev Control", "Prev Control = ");
  return 0;
}

int TOstrel2::ControlNext() {
  auto on = [](int i, int first, int last) { return i >= last || i < first ? first : i + 1; };
  MoveFocusThroughList(*this, on, nullptr, "Next control = ");
  return 0;
}

int TOstrel2::ControlDown(int x, int y, int ctrl, int cmd, int shift) {
  TMControl* live = input::LiveControl(*this);
  if (!live || !input::Usable(*this, *live)) return 0;
  if (live->bCheck != 0) {
    live->bSelected = live->bSelected != 0 ? 0 : 1;
    RedrawUI();
  }
  MMouseDown(x - live->nX, y - live->nY, ctrl, cmd, shift, live);
  return 0;
}
