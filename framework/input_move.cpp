// [SECTION] Pointer move: which control a move belongs to, the built-in drag
// of the slider with arrow ends and the knob, hover with its help text, and
// the cursor and move hooks.
//
// With the button up a move over a control calls MMouseCursor and
// MMouseMove once each; with it down they run twice, cursor, move, cursor,
// move, with the same arguments (the second pair only while the control can
// still be hit). A move over no control calls MMouseCursor (twice with the
// button down and help texts on), then MPointerGone. The framework never
// changes the pointer shape itself.
#include "framework/input_common.h"
#include "framework/input_value_steps.h"

namespace {

// Marks m hovered and shows its help text; one redraw when anything changed.
void UpdateHover(TOstrel2& app, int m, TMControl* mc) {
  bool changed = false;
  if (!mc) {
    if (app.CurrentTipControl >= 0) {
      if (TMControl* t = app.Control(app.CurrentTipControl)) t->bOver = 0;
      changed = true;
    }
    app.CurrentTipControl = -1;
    if (app.GotTips != 0 && !app.AppTipTxt.empty()) {
      app.AppTipTxt.clear();
      changed = true;
    }
  } else if (m != app.CurrentTipControl) {
    if (TMControl* t = app.Control(app.CurrentTipControl)) t->bOver = 0;
    mc->bOver = 1;
    app.CurrentTipControl = m;
    if (app.GotTips != 0) app.AppTipTxt = mc->strTipText;
    changed = true;
  }
  if (changed) app.RedrawUI();
}

}  // namespace

int TOstrel2::MoveControl(int x, int y, int down) {
  // A pressed control keeps every move of its drag, wherever the pointer goes.
  const bool held = AppPersistantCtrls != 0 && down != 0 && CurrentDownCtrl != -1;
  return held ? CurrentDownCtrl : GetControl(CurrentPage, x, y);
}

int TOstrel2::EventMouseMove(int x, int y, int ctrl, int cmd, int shift, int down) {
  const int m = MoveControl(x, y, down);
  CurrentMoveCtrl = m;
  if (TMControl* p = Control(CurrentDownCtrl)) {
    if (p->nType == InputKinds::ArrowSlider) {
      if (ArrowSliderDrag(*p, x)) RedrawUI();
    } else if (p->nType == InputKinds::Knob) {
      KnobDrag(*p, x, y);
      MMouseMove(x - p->nX, y - p->nY, ctrl, cmd, shift, down, p);
      return 0;
    }
  }
  TMControl* mc = Control(m);
  UpdateHover(*this, m, mc);
  auto hookPair = [&] {
    if (mc) {
      MMouseCursor(x - mc->nX, y - mc->nY, ctrl, cmd, shift, down, mc);
      MMouseMove(x - mc->nX, y - mc->nY, ctrl, cmd, shift, down, mc);
    } else {
      MMouseCursor(x, y, ctrl, cmd, shift, down, nullptr);
    }
  };
  hookPair();
  // A hook of the first pair may have hidden or disabled the control.
  if (down != 0 && (mc ? input::Usable(*this, *mc) : GotTips != 0)) hookPair();
  if (!mc) MPointerGone();
  return 0;
}
