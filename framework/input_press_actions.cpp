// [SECTION] Built-in press actions of the framework's control kinds, run by a
// mouse press or by Enter on the live control. A nonzero result means the
// press was consumed: the caller redraws and skips MMouseDown or MKeyDown.
// Kinds without an action, the editor's own among them, ask MReturnDown.
//
// An action first forgets the pressed control (the mouse press sets it
// again when no action took the press). Enter does so only with the button
// up: pressed during a drag it keeps the drag's control, as every other key
// does (input_keys.cpp), so the moves stay with it and its release ends it.
#include "framework/browser_input.h"
#include "framework/control_codes.h"
#include "framework/input_common.h"
#include "framework/input_value_steps.h"
#include "framework/text_field_edit.h"

namespace {

// Framework kinds that share an action with a named one; no control-table
// record selects them.
enum : int {
  kSelectOnly = 3,
  kClearOnlyRadio = 6,
  kRadio28 = 28,
  kToggle37 = 37,
  kMultiPageTab = 38,
  kRadio39 = 39,
  kToggle44 = 44,
};

int PressTextField(TOstrel2& app, TMControl& c) {
  input::SetLive(app, c.nArrayPos);
  if (app.EditControl == 0) {
    app.EditControl = 1;
    app.EditPos = Utf8Length(c.strText);  // cursor at the end
  } else {
    app.EditControl = 0;
  }
  app.RedrawUI();
  return 0;
}

int Flip(TMControl& c) {
  c.bSelected = c.bSelected != 0 ? 0 : 1;
  return 0;
}

// The group is addressed by position: nMax - nMin + 1 controls from the first
// one numbered nMin, whatever they are.
int PressRadio(TOstrel2& app, TMControl& c) {
  const int g = app.FindControl(app.CurrentPage, c.nMin);
  if (g >= 0) {
    for (int k = g; k <= g + (c.nMax - c.nMin) && k <= app.ControlCount; ++k)
      if (TMControl* m = app.Control(k)) m->bSelected = 0;
  }
  if (c.nType != kClearOnlyRadio) c.bSelected = 1;
  return 0;
}

int PressFileList(TOstrel2& app, TMControl& c, int x, int y, int ctrl, int mouse) {
  if (mouse != 0) {
    app.ControlLive(c.nArrayPos);  // focused first: the entry pressed becomes the current file
    FileListPress(app, c, x, y);
  } else if (ctrl == 0) {
    app.EventMouseDoubleClick(0, 0, &c);  // Enter opens the current entry
  } else {
    FileListUp(app, c);  // control-Enter: the parent folder, home or not
  }
  return 1;
}

int PressArrowSlider(TMControl& c, int x) {
  ArrowSliderPress(c, x - c.nX);
  return 0;
}

}  // namespace

int TOstrel2::EventReturnPressed(int x, int y, TMControl* control, int ctrl, int cmd, int shift, int mouse) {
  if (mouse != 0 || AppMouseDown == 0) CurrentDownCtrl = -1;
  if (!control) return 0;
  TMControl& c = *control;
  switch (c.nType) {
    case ControlCodes::TextField: return PressTextField(*this, c);
    case ControlCodes::MainPageTab: SetMainPage(c.nID); return 0;
    case ControlCodes::SubPageTab: SetSubPage(c.nID); return 0;
    case kMultiPageTab: SetMultiMainSubPage(c.nID); return 0;
    case ControlCodes::MainPageButton: SetMainPage(c.nID); return 0;
    case kSelectOnly: c.bSelected = 1; return 0;
    case ControlCodes::Toggle: case kToggle44: case kToggle37: return Flip(c);
    case InputKinds::ArrowSlider: return PressArrowSlider(c, x);
    case ControlCodes::RadioMember: case kClearOnlyRadio: case kRadio28: case kRadio39: return PressRadio(*this, c);
    case ControlCodes::ParentFolderButton: return BackButtonPress(*this);
    case ControlCodes::FileList: return PressFileList(*this, c, x, y, ctrl, mouse);
    case ControlCodes::AddFavoriteButton: return FavoriteAddPress(*this);
    case ControlCodes::RemoveFavoriteButton: return FavoriteRemovePress(*this);
    case ControlCodes::PlacesList: return PlacesPress(*this, c, y);
    default: return MReturnDown(x, y, ctrl, cmd, shift, control);
  }
}
