// The press in the 3D view (draw kind 48: the 3D view 104 and the save
// page's preview 803 alike). It prepares the drag that may follow and, with
// the select tool, picks under the pointer in the current object: a face
// (changing the selection by the pick mode and the keys), a gizmo handle, or
// a handle of a group's selected member. The picks render into the 3D
// canvas inside the press (render/pick_renders.h; the point is passed as the
// control gives it, y down, and the pick turns it into GL's rows).
//
// [SECTION] Steps of one press, in order
//   0. the view's drag starts (StartViewDrag: it holds the press, and the
//      drag that may follow keeps CurrentSelector as its tool); no current
//      object: nothing more
//   1. TVertexes = the current object's positions (VertexStoreTemp)
//   2. CurrentAxisMid (ModifierCentre); with the pivot move (modifier 10)
//      tempAxisX..Z = the pivot, the base of the pivot drag
//   3. CurrentView 104, CurrentStartModifier -2
//   4. nModRotTrans x, y = nFullrot; nModTrans x, y, scale = nFullxy; the
//      view's canvas made when it has none (MakeGLCanvas)
//   5. by the object's kind:
//        rig      select tool (CurrentSelector exactly 0): TriangleHit,
//                 ModifierAxis from it; no selection change; redraw tail
//        group    CurrentGroupModifier nonzero (any tool): GroupModifierActive
//                 = DrawGLGroupPick, ModifierAxis (1, 1, 1) with 2 on the
//                 picked axis (1 x, 2 y, 4 z); redraw tail
//        polygon  select tool: the pick (6 to 9)
//        other kinds, or a condition not met: no pick; one RedrawUI when step
//        3 made the 3D view the active view (CurrentView was another), else
//        no redraw
//   6. r = TriangleHit (which clears the object's face flags unless shift or
//      ctrl is held); ModifierAxis from r; vertex or edge mode with r -1:
//      VertexSelectOff, a press on empty space deselects everything
//   7. r a face: the selection by CurrentPick (below); a handle changes none
//   8. GotVertexColor = VertexSelected or FaceSelected (both asked),
//      ColVertexRGBA = GetVertexColors when it is 1
//   9. redraw tail: RedrawGL and RedrawUI asked for, drawn as one whole-window
//      redraw
// With a quit behind the press and only events between that can show and
// save nothing (QuitHidesWork: presses and moves on the views), step 5
// renders no pick: the selection, ModifierAxis and the colour stay.
//
// [SECTION] ModifierAxis from TriangleHit's r
//   -2 x := 2, -3 y := 2, -4 z := 2 (the others kept); -1 or a face: (1, 1, 1)
//
// [SECTION] Selection by CurrentPick for a hit face (its three corners)
//   0 vertex     sel, sel2 of the corners 1; with ctrl 0 (shift alike)
//   1 edge       nothing
//   2 face       the face's three flags: neither key inverts them, shift (with
//                or without ctrl) sets them, ctrl alone clears them
//   3 object     the same rule on the corners' sel, then CheckSelect
//   4 connected  every face's corners sel, sel2 0 and flags 0; sel2 of the
//                hit face's corners 1; UpdateVertexes spreads and selects
#include "core/core3d.h"
#include "core/gizmo_centre.h"
#include "editor/input/press_colour.h"
#include "editor/input/press_views.h"
#include "editor/input/view_drag_start.h"
#include "editor/input/view_tools.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "render/pick_renders.h"

namespace cmds {

namespace {

GroupPickFn g_groupPick = &DrawGLGroupPick;

enum Pick { kVertexPick = 0, kEdgePick = 1, kFacePick = 2, kObjectPick = 3, kConnectedPick = 4 };
constexpr int kNothingHit = -1;
constexpr int kXHandle = -2, kYHandle = -3, kZHandle = -4;
constexpr float kGrabbed = 2.0f;

void AxisFromHit(T3dCore& core, int r) {
  switch (r) {
    case kXHandle: core.ModifierAxis.x = kGrabbed; break;
    case kYHandle: core.ModifierAxis.y = kGrabbed; break;
    case kZHandle: core.ModifierAxis.z = kGrabbed; break;
    default: core.ModifierAxis = TVertex(1, 1, 1); break;
  }
}

// The handles picked are the gizmo's as the state places it, the one the 3D
// view draws (GizmoIn3d), not whatever the last picture left.
int Hit(T3dCore& core, const Press& p) {
  const GizmoPlace gizmo = GizmoIn3d(core);
  return core.TriangleHit(p.x, p.y, p.shift, p.ctrl, nFullxy.x, nFullxy.y, nFullrot.x, nFullrot.y, nFullxy.scale,
                          core.ModifierAxis, gizmo.shown ? 1 : 0, gizmo.centre);
}

// Face and object modes: "toggle, +ctrl off, +shift on".
int32_t Toggled(int32_t flag, const Press& p) {
  if (p.shift != 0) return 1;
  if (p.ctrl != 0) return 0;
  return flag != 0 ? 0 : 1;
}

void SelectConnected(const TModel& m, const TFaceVertex& hit) {
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    for (const int32_t v : {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}) Vertexes[v].sel = Vertexes[v].sel2 = 0;
    FaceSelect[f].v1 = FaceSelect[f].v2 = FaceSelect[f].v3 = 0;
  }
  for (const int32_t v : {hit.v1, hit.v2, hit.v3}) Vertexes[v].sel2 = 1;
}

void SelectHitFace(const T3dCore& core, const Press& p, const TModel& m, int32_t face) {
  MarkSelectionChanged();  // the 3D view keeps "nothing selected" until told
  const TFaceVertex corners = FaceVerts[face];
  switch (CurrentPick) {
    case kVertexPick:
      for (const int32_t v : {corners.v1, corners.v2, corners.v3}) Vertexes[v].sel = Vertexes[v].sel2 = p.ctrl ? 0 : 1;
      break;
    case kFacePick: {
      TFaceVertex& flags = FaceSelect[face];
      for (int32_t* f : {&flags.v1, &flags.v2, &flags.v3}) *f = Toggled(*f, p);
      break;
    }
    case kObjectPick:
      for (const int32_t v : {corners.v1, corners.v2, corners.v3}) Vertexes[v].sel = Toggled(Vertexes[v].sel, p);
      CheckSelect(core.CurrentModel);
      break;
    case kConnectedPick:
      SelectConnected(m, corners);
      UpdateVertexes(core.CurrentModel, 0, 0);
      break;
    default: break;  // edge mode: only the flags TriangleHit cleared
  }
}

// Steps 6 to 8.
void PickFace(T3dCore& core, const Press& p, const TModel& m) {
  const int r = Hit(core, p);
  AxisFromHit(core, r);
  if ((CurrentPick == kVertexPick || CurrentPick == kEdgePick) && r == kNothingHit) {
    VertexSelectOff(core.CurrentModel, 0);
  }
  if (r >= m.FaceStart && r <= m.FaceEnd) SelectHitFace(core, p, m, r);
  const int32_t anyVertex = VertexSelected(core.CurrentModel);
  const int32_t anyFace = FaceSelected(core.CurrentModel);
  KeepSelectionColour(core, anyVertex != 0 || anyFace != 0);
}

void PickGroupAxis(T3dCore& core, const Press& p) {
  GroupModifierActive = g_groupPick(p.x, p.y, core.CurrentModel, core.AppGlCanvas, CurrentViewType, nFullxy.x,
                                    nFullxy.y, nFullrot.x, nFullrot.y, nFullxy.scale);
  core.ModifierAxis = TVertex(1, 1, 1);
  if (GroupModifierActive == 1) core.ModifierAxis.x = kGrabbed;
  if (GroupModifierActive == 2) core.ModifierAxis.y = kGrabbed;
  if (GroupModifierActive == 4) core.ModifierAxis.z = kGrabbed;
}

// The 3D view and the whole window are asked for, and drawn once: the
// window's redraw draws the 3D view too. (Drawing the object, the view and
// then the window, each over the last, cost three frames per press.)
void RedrawTail(T3dCore& core) {
  const bool held = core.RedrawsHeld();
  core.HoldRedraws();
  core.RedrawGL();
  core.RedrawUI();
  if (!held) core.DrawHeld();
}

// Step 5: false when the object's kind and the tool pick nothing.
bool Pick(T3dCore& core, const Press& p, const TModel& m) {
  const bool selectTool = core.CurrentSelector == 0;
  // A pick renders the whole object: with a quit behind the press and
  // nothing between that could show or save what it picks, it is left out.
  auto seen = [&core] { return !core.QuitHidesWork(); };
  switch (m.nType) {
    case ModelType::Rig:
      if (!selectTool) return false;
      if (seen()) AxisFromHit(core, Hit(core, p));
      return true;
    case ModelType::Group:
      if (CurrentGroupModifier == 0) return false;
      if (seen()) PickGroupAxis(core, p);
      return true;
    case ModelType::Polygon:
      if (!selectTool) return false;
      if (seen()) PickFace(core, p, m);
      return true;
    default: return false;
  }
}

}  // namespace

void SetGroupPick(GroupPickFn pick) { g_groupPick = pick ? pick : &DrawGLGroupPick; }

void View3dPress(T3dCore& core, const Press& p) {
  StartViewDrag(core, p.control);
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m) return;
  VertexStoreTemp(core.CurrentModel);
  ModifierCentre(core, m);
  if (core.CurrentModifier == kPivotModifier) RecordPivotBase(*m);
  const bool madeActive = core.CurrentView != ID_VIEWS_GL_VIEW;
  core.CurrentView = ID_VIEWS_GL_VIEW;
  core.CurrentStartModifier = -2;
  core.nModRotTrans.x = nFullrot.x;
  core.nModRotTrans.y = nFullrot.y;
  core.nModTrans.x = nFullxy.x;
  core.nModTrans.y = nFullxy.y;
  core.nModTrans.scale = nFullxy.scale;
  // The picks render into the view's canvas, which a tab or a layout
  // dropped until the page is drawn again: a press queued behind those
  // finds the canvas its redraw would have made.
  core.MakeGLCanvas(p.control);
  if (Pick(core, p, *m)) {
    RedrawTail(core);
  } else if (madeActive) {
    // The 2D view that was active loses its frame, and the keys that act
    // on the active view act on the 3D view now: the picture says so at
    // once, whatever the object and the tool.
    core.RedrawUI();
  }
}

}  // namespace cmds
