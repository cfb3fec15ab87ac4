// [SECTION] Key press translation.
//
// A key press belongs to the live control (the current page's keyboard
// focus): its kind's built-in key handling runs first, Enter then runs its
// press action, and MKeyDown hears the rest. With shift held outside text
// editing a key goes straight to MKeyDown with no control, so shifted
// shortcuts never move a list or type into anything. A live control the user
// cannot see (its panel switched away, or moved off the grid) takes no keys
// of its own: the focus stays with it, as the page's, but Enter starts no
// edit there and an edit under way ends, so typing never changes a field
// that is not on the screen while the keys reach MKeyDown as commands.
//
// A key press forgets the pressed control when no move came since the last
// press or release, but never while the button is held: a held key repeats
// between a press and its first move, and the release must still find the
// control it belongs to. Enter's press action keeps it too while the
// button is held (input_press_actions.cpp). A key release always reaches
// MKeyUp (with no control), whatever holds the focus: it ends what a held
// key started, such as the editor's temporary hand.
#include <cstdio>

#include "framework/browser_input.h"
#include "framework/control_codes.h"
#include "framework/input_common.h"
#include "framework/input_value_steps.h"
#include "framework/text_field_edit.h"
#include "platform/keys.h"

namespace {

using platform::kKeyEnter;
constexpr int kKeyDigit0 = 48;
constexpr int kKeyDigit1 = 49;
constexpr int kKeyDigit9 = 57;
using platform::kKeyF1;
constexpr int kKeyF10 = 121;

// The cursor is clamped to this field's text before each edit: one cursor
// serves every text field, and a position from a longer text must not cut
// into this one.
int EditTextField(TOstrel2& app, TMControl& c, int key, int shift) {
  const TextFieldEdit e = TextFieldKey(c.strText, app.EditPos, key, shift);
  app.EditPos = e.pos;
  if (e.changed) {
    c.strText = e.text;
    app.MEditChanged(&c);
  }
  return e.key;
}

void RedrawIf(TOstrel2& app, bool redraw) {
  if (redraw) app.RedrawUI();
}

// Returns the key handed on to MKeyDown.
int BuiltInKey(TOstrel2& app, TMControl& c, int key, int shift) {
  switch (c.nType) {
    case ControlCodes::TextField: return app.EditControl != 0 ? EditTextField(app, c, key, shift) : key;
    case ControlCodes::FileList: RedrawIf(app, FileListKey(app, c, key) != 0); return key;
    case ControlCodes::PlacesList: RedrawIf(app, PlacesKey(app, key) != 0); return key;
    default: RedrawIf(app, SliderKeyStep(c, key)); return key;
  }
}

void PageKeys(TOstrel2& app, int key) {
  if (app.PageOverlay != 0 || app.ActivatePageButton == 0) return;
  if (key >= kKeyF1 && key <= kKeyF10) {
    app.SetMainPage(key - kKeyF1);
  } else if (app.KEY_MULTIPAGE >= 0 && key == app.KEY_MULTIPAGE) {
    std::puts("Ostrel eventkeydown multipage");
  } else if (key >= kKeyDigit0 && key <= kKeyDigit9) {
    app.SetSubPage(key - kKeyDigit1);  // 1 is sub-page 0; 0 gives -1, which is ignored
  }
}

// The live control when the user can see it, else nullptr; an edit in one
// the user cannot see ends (and every shown field drops the editing look).
TMControl* SeenLive(TOstrel2& app) {
  TMControl* live = input::LiveControl(app);
  if (!live || input::Seen(app, *live)) return live;
  if (app.EditControl != 0) {
    app.EditControl = 0;
    app.RedrawUI();
  }
  return nullptr;
}

// A key press forgets the pressed control when no move belongs to it,
// unless the button is still held (see above).
void ForgetStalePress(TOstrel2& app) {
  if (app.CurrentMoveCtrl == -1 && app.AppMouseDown == 0) app.CurrentDownCtrl = -1;
}

}  // namespace

int TOstrel2::EventKeyDown(int x, int y, int key, int ctrl, int cmd, int shift, int repeat) {
  ForgetStalePress(*this);
  SeenLive(*this);  // an unseen edit ends before the shift rule reads the flag
  if (shift != 0 && EditControl == 0) {
    MKeyDown(x, y, key, ctrl, cmd, shift, repeat, nullptr);
    return 0;
  }
  if (!input::LiveControl(*this)) return 0;
  PageKeys(*this, key);
  TMControl* live = input::LiveControl(*this);  // a page key may have changed the page
  if (!live) return 0;
  if (SeenLive(*this)) {
    key = BuiltInKey(*this, *live, key, shift);
    if (key == kKeyEnter && EventReturnPressed(x, y, live, ctrl, cmd, shift, 0) != 0) {
      RedrawUI();
      return 0;
    }
  }
  MKeyDown(x, y, key, ctrl, cmd, shift, repeat, live);
  return 0;
}

int TOstrel2::EventKeyUp(int x, int y, int key, int ctrl, int cmd, int shift) {
  MKeyUp(x, y, key, ctrl, cmd, shift, nullptr);
  return 0;
}

int TOstrel2::EventKeyPlusMinus(int x, int y, int ctrl, int cmd, int shift, int extra) {
  ForgetStalePress(*this);
  if (shift != 0 && EditControl == 0) {
    MKeyPlusMinus(x, y, ctrl, cmd, shift, extra, nullptr);
  } else if (TMControl* live = input::LiveControl(*this)) {
    MKeyPlusMinus(x, y, ctrl, cmd, shift, extra, live);
  }
  return 0;
}
