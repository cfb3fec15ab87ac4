// The painter of the editor's own control kinds: T3dEditor::MCustomDraw
// forwards every control of draw kind 100000 and up to PaintCustom, which
// picks the painter by the control's nDrawType alone and always returns 0.
// The focused flag is accepted and unused: the framework draws focus itself.
//
//   PaintCustom(app, control, focused)  paint by kind; a kind with no painter draws nothing
//   PaintedState(app, control)  what the kind's painter works out and leaves before it
//                       paints, without painting (T3dEditor::MPaintedState): the
//                       object list's walk (its pending clicks applied, its results
//                       left), the swatches' SettleSwatches, a 2D view's SettleView
//                       (nTrans); nothing for the other kinds; always 0
//   FindPainter(kind)                   the painter of a draw kind, null when it has none
//   UnpaintedKind(kind)                 true for the kinds whose painters are still to come
//
// [SECTION] Shared conventions
//   Window pixels, y down; the framework has clipped to the control. Colours
//   are fixed triples; SetAlpha is absolute (not scaled by g_fAlpha), while
//   the kit's MSetCols scales its alphas, so a disabled control (MAlpha 0.3)
//   comes out faint unless a painter sets alpha itself. Painters restore
//   neither colour nor alpha; float-to-int conversions truncate toward zero.
//   The kit's shapes leave 2D texturing off, so no painter switches it.
//
// [SECTION] Draw kinds and painters (painters.h)
//   icon buttons     100104, 100106-100110, 100121, 100122, 100124, 100128, 100134,
//                    100136, 100137, 100139, 100140, 100143-100146, 100152, 100171,
//                    100182-100185, 100188, 100191, 100202, 100204, 100205, 100209-100211,
//                    100225, 100228, 100230 (several have no control; they still paint)
//   text selectors   100173
//   command buttons  100111, 100119, 100120, 100129, 100130, 100142, 100159, 100162-100164, 100232
//   slider           100138
//   colour           palette 100112, swatches 100113, hue 100198
//   colour bars      100114-100118, 100141, 100158, 100160
//   object list      100133; information fields 100147-100149, 100214, 100215; colour list 100150
//   level of detail  100212
//   backgrounds      100126, 100127, 100175, 100213
// Tool-page painters (tool_page_painters.h):
//   key frames       playhead 100229, timeline 100227, slots 100226
//   font grid        100221; glyph names 100222, 100223
//   storm            editor 100216; previews 100217, 100218, 100219, 100220
//   materials        browser 100199, preview 100197, eye 100200; labels 100192-100195, 100201
//   rig and plant    bone map 100208, pose map 100231; plant title 100203, profile 100206
//   texture atlas    atlas 100177, tiles 100178, 100179; UV grid 100186
#pragma once

class T3dCore;
class TMControl;

namespace views {

using Painter = void (*)(T3dCore& app, const TMControl& control);

int PaintCustom(T3dCore& app, const TMControl& control, int focused);
int PaintedState(T3dCore& app, const TMControl& control);
Painter FindPainter(int drawKind);
bool UnpaintedKind(int drawKind);

}  // namespace views
