// [SECTION] Control painter: visibility, drawing state, hooks and dispatch.
#include "framework/control_codes.h"
#include "framework/control_draw_parts.h"
#include "framework/file_list_state.h"
#include "framework/kit_button.h"
#include "framework/kit_gl.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "framework/places_state.h"
#include "framework/text_field_caret.h"
#include "platform/draw2d.h"

namespace {

bool ValidPage(int page) { return page >= 0 && page < TOstrelControl::kPageSlots; }

}  // namespace

int FocusFlag(const TVUIDraw2& ui, const TMControl& c) {
  return ValidPage(c.bPage) && c.nArrayPos == ui.PageActive[size_t(c.bPage)] ? 1 : 0;
}

int TVUIDraw2::MPreDraw(TMControl*) { return 0; }
int TVUIDraw2::MCustomDraw(TMControl*, int) { return 0; }
int TVUIDraw2::MPaintedState(TMControl*) { return 0; }
int TVUIDraw2::MGLResize(TMControl*) { return 0; }
bool TVUIDraw2::MGLFrameSettles(TMControl*) { return false; }

bool TVUIDraw2::OnShownLayer(const TMControl& c) const {
  return ValidPage(c.bPage) && (c.bShown & PageLayer[size_t(c.bPage)]) != 0;
}

int TVUIDraw2::DrawControl(TMControl* control, int kind) {
  if (!control || !OnShownLayer(*control)) return 0;
  TMControl& c = *control;
  // The alpha is chosen before MPreDraw: an enabling there shows next time.
  MAlpha(EnabledPainted(c) ? 1.0f : 0.3f);
  if (kind == -999) kind = c.nType;
  platform::SetViewport(c.nX, c.nY, c.nWidth, c.nHeight);
  MPreDraw(control);
  const int focused = FocusFlag(*this, c);
  if (kind >= ControlCodes::CustomInit) {
    MCustomDraw(control, focused);
    if (c.bLive != 0) MCheckOver(c.nX, c.nY, c.nWidth, c.nHeight, focused);
    return 0;
  }
  switch (kind) {
    case ControlCodes::Label: DrawLabel(c); break;
    case ControlCodes::FileList: MFileBrowse(control); break;
    case ControlCodes::PlacesList: MFileFavorites(control); break;
    case ControlCodes::PathBar: DrawPathBar(*this, c); break;
    case ControlCodes::FileNameLine: DrawFileNameLine(*this, c); break;
    case 14: DrawFileSizeLine(*this, c, false); break;
    case ControlCodes::FileSizeLine: DrawFileSizeLine(*this, c, true); break;
    case ControlCodes::FilePreview: DrawFilePreview(*this, c, false); break;
    case ControlCodes::PreviewReflection: DrawFilePreview(*this, c, true); break;
    case ControlCodes::GLView: DrawGLView(*this, c); break;
    case ControlCodes::TextField: DrawTextField(*this, c); break;
    case ControlCodes::FolderSlot: SelectFolderSlot(*this, c); break;
    default: DrawOtherKind(*this, c, kind, focused); break;
  }
  return 0;
}

// What DrawControl's painters below work out before they paint, by the
// same kind.
void TVUIDraw2::PaintedState(TMControl& c) {
  if (!OnShownLayer(c)) return;
  const int kind = DrawKindOf(c);
  if (kind >= ControlCodes::CustomInit) {
    MPaintedState(&c);
    return;
  }
  switch (kind) {
    case ControlCodes::FileList: SettleFileList(*this, c); break;
    case ControlCodes::PlacesList: SettlePlaces(*this); break;
    case ControlCodes::PathBar: SetupFolders(); break;
    case ControlCodes::FolderSlot: SelectFolderSlot(*this, c); break;
    case ControlCodes::GLView: DrawGLView(*this, c); break;  // the canvas made, the view named
    default: break;
  }
}

// [SECTION] Label, text field and GL view

void DrawLabel(TMControl& c) { MText(c.nX, c.nY, c.nWidth, c.nHeight, c.bTextStyle, c.bAlign, c.strText); }

void DrawTextField(TVUIDraw2& ui, TMControl& c) {
  // Editing is one flag for the whole program, and every shown field draws
  // it: a command-click may move the focus off the edited field while
  // editing stays on, and the user must still see that keys do not reach
  // the editor's key commands. (A field the user cannot see never takes
  // keys, so no edit goes on out of sight.)
  const bool edited = ui.EditControl != 0;
  int x = c.nX, y = c.nY, w = c.nWidth, h = c.nHeight;
  platform::SetAlpha(0.25f);
  if (edited) {
    x -= 2, y -= 2, w += 4, h += 4;
    platform::SetViewport(x, y, w, h);
    platform::SetAlpha(1);
  }
  platform::SetColor(0, 0, 0);
  platform::DrawRect(float(x), float(y), float(w), float(h));
  platform::SetAlpha(1);
  MFrame3d(x, y, w, h, 1);
  if (edited) {
    const TextCaret caret = TextFieldCaret(c.strText, ui.EditPos);
    const int cx = x + 3 + platform::TextWidth(caret.before);
    if (caret.under.empty()) {
      platform::SetColor(155, 255, 55);
      platform::DrawRect(float(cx), float(y + 2), float(platform::TextWidth("W")), float(h - 5));
    } else {
      platform::SetColor(15, 155, 15);
      platform::DrawRect(float(cx), float(y + 2), float(platform::TextWidth(caret.under)), float(h - 5));
    }
  }
  MText(x + 3, y + 1, w, h, c.bTextStyle, c.bAlign, c.strText);
}

bool TVUIDraw2::MakeGLCanvas(TMControl& view) {
  if (!AppGlCanvas && !(view.bXPos > float(GridX))) {
    platform::Draw2D& gfx = platform::Gfx();
    const platform::Draw2DState state = gfx.State();
    AppGlCanvas =
        platform::CreateGLCanvas(view.nX, view.nY, view.nWidth, view.nHeight, platform::kGraphicsAlphaBuffer);
    // Making the canvas moves GL's viewport to it; give the 2D layer its
    // target and clip back.
    if (KitDrawsWithGL()) {
      gfx.SetTargetSize(state.target_w, state.target_h);
      gfx.SetViewport(state.viewport.x, state.viewport.y, state.viewport.w, state.viewport.h);
    }
    ResetGlGesture();  // the trackpad bridge serves the new canvas
    MGLResize(&view);
  }
  return AppGlCanvas != nullptr;
}

void DrawGLView(TVUIDraw2& ui, TMControl& c) {
  if (ui.MakeGLCanvas(c)) ui.AppGLDraw = c.nArrayPos;
}
