/*
 * Paints one 2D view control from back to front, so later steps lie over earlier ones. DrawView
 * first turns the control's id into the side it shows, then has SettleView copy that side's
 * transform into core.nTrans and reads the scale back from there. DrawGrid turns the scale into G,
 * the pixels per model unit, and everything placed in model units depends on it. DrawPlane draws
 * the objects and their markers for a side that has a ViewPlane, and RubberBand and ViewFrame
 * finish on top.
 */
#include "editor/views/draw_view.h"

#include <cmath>
#include <string>

#include "core/core3d.h"
#include "editor/views/custom_previews.h"
#include "editor/views/font_guides.h"
#include "editor/views/painters.h"
#include "editor/views/selection_overlay.h"
#include "editor/views/view_gizmo.h"
#include "editor/views/view_grid.h"
#include "editor/views/view_plane.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"

// Each flag swaps one id and leaves the rest alone: with ShowBack set, 101 becomes 105 while 103
// still gives 103. Code that needs the control's own identity compares nID, not this result.
int ShownView(const T3dCore& core, int id) {
  if (id == 101 && core.ShowBack) return 105;
  if (id == 103 && core.ShowRight) return 107;
  if (id == 102 && core.ShowBottom) return 106;
  return id;
}

namespace {

// The object whose vertices a drawer reads: a pose is drawn through its rig.
int32_t Projected(int32_t i) {
  const TModel* m = LiveModel(i);
  // A negative rig means no rig is linked, and the pose then falls back to its own index, as does
  // an index with no live model.
  if (m && m->Pose && m->Pose->rig >= 0) return m->Pose->rig;
  return i;
}

// TransformModel runs right before each drawer call because the drawer reads the vertices it has
// just projected. For a pose the projection goes to the rig while the drawer still gets the pose's
// own index.
void DrawPlane(T3dCore& core, const TMControl& c, const views::ViewPlane& p, float cx, float cy, float G) {
  // The drawers take a whole-pixel origin cut toward zero, so 170.8 becomes 170; the gizmo and
  // pivot marker get the uncut cx and cy.
  const int ox = int(std::trunc(cx)), oy = int(std::trunc(cy));
  platform::SetColor(200, 200, 200);
  platform::DrawText(p.label, float(c.nX + 5), float(c.nY + 5));
  if (gSnapOn > 0) platform::DrawText("snap " + std::to_string(gSnapOn) + " <CTRL+S>", float(c.nX + 5), float(c.nY + 15));

  // Indexes 0 to 4 are passed over here. The current object is skipped too, since it is drawn
  // afterwards at full alpha and so lies over the others.
  for (int32_t i = 5; i < ObjectCount; ++i) {
    if (i == core.CurrentModel || !Models[i] || !Models[i]->Visible) continue;
    TransformModel(Projected(i), 0, 0, 0, G, G);
    platform::SetAlpha(0.5f);
    p.drawer(i, ox, oy, 0, 1, G);
  }
  const bool live = LiveModel(core.CurrentModel) != nullptr;
  if (live) {
    platform::SetAlpha(1.0f);
    platform::SetColor(200, 200, 200);
    TransformModel(Projected(core.CurrentModel), 0, 0, 0, G, G);
    p.drawer(core.CurrentModel, ox, oy, 1, Current3dView, G);
    views::ShowSelection(core.CurrentModel);
    views::DrawViewGizmo(core, p, cx, cy, G);
  }
  // The test uses the control's nID, matching the one in SettleView that prepares the clamped
  // points this preview draws.
  if (core.CustomGrid && core.CurrentView == c.nID) views::DrawCustomGrid(core, c);
  if (core.CustomPrimitive && p.primitivePreview) views::DrawCustomPrimitive(core, c, p, G);
  if (live) views::DrawPivotMarker(core, p, cx, cy, G);

  platform::SetAlpha(1.0f);
  platform::SetColor(p.upArrow[0], p.upArrow[1], p.upArrow[2]);
  MUpArrow(c.nX + 10, c.nY1 - 10, p.upLetter);
  platform::SetColor(p.rightArrow[0], p.rightArrow[1], p.rightArrow[2]);
  MRightArrow(c.nX + 10, c.nY1 - 10, p.rightLetter);
}

void RubberBand(const T3dCore& core, const TMControl& c) {
  // The col fields carry drag state here: SelectEnd.col is 1 while there is a band to show, and
  // SelectStart.col holds the nArrayPos of the control where it began.
  if (core.SelectEnd.col != 1 || core.SelectStart.col != c.nArrayPos) return;
  const TVertexCol &S = core.SelectStart, &E = core.SelectEnd;
  platform::SetColor(255, 255, 0);
  platform::DrawLine(S.x, S.y, E.x, S.y);
  platform::DrawLine(E.x, S.y, E.x, E.y);
  platform::DrawLine(E.x, E.y, S.x, E.y);
  platform::DrawLine(S.x, E.y, S.x, S.y);
}

void ViewFrame(const T3dCore& core, const TMControl& c) {
  if (core.CurrentView == c.nID) {
    platform::SetColor(255, 255, 0);
    platform::SetLineWidth(2.0f);
    MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
    // The width goes back to 1 so that lines drawn afterwards are not thick.
    platform::SetLineWidth(1.0f);
  } else if (c.bOver) {
    platform::SetAlpha(0.5f);
    platform::SetColor(255, 255, 0);
    MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  }
}

}  // namespace

void views::PaintView2D(T3dCore& app, const TMControl& c) { DrawView(app, c); }

namespace {

// The shown view's transform with its two pans across and down; null for
// a view of no plane.
const TTransform* ShownTransform(T3dCore& core, int shown, float* hpan, float* vpan) {
  // The pans are written for a known id only, so callers set both to 0 first. Left and right take
  // z as the pan across, and top and bottom take z as the pan down.
  const TTransform* t = nullptr;
  switch (shown) {
    case 101:
    case 105: t = &core.nFront, *hpan = t->x, *vpan = t->y; break;
    case 103:
    case 107: t = &core.nLeft, *hpan = t->z, *vpan = t->y; break;
    case 102:
    case 106: t = &core.nTop, *hpan = t->x, *vpan = t->z; break;
    default: break;
  }
  return t;
}

}  // namespace

void SettleView(T3dCore& core, const TMControl& c) {
  float hpan = 0, vpan = 0;
  const TTransform* t = ShownTransform(core, ShownView(core, c.nID), &hpan, &vpan);
  // For a view of no plane nTrans keeps what it held before.
  if (!t) return;
  core.nTrans = *t;
  // The custom grid's preview in the current view: its clamped points.
  if (core.CustomGrid && core.CurrentView == c.nID) views::SettleCustomGrid(core);
}

int DrawView(T3dCore& core, const TMControl& c) {
  const int shown = ShownView(core, c.nID);
  float hpan = 0, vpan = 0;
  ShownTransform(core, shown, &hpan, &vpan);
  SettleView(core, c);
  // Read after SettleView, which has just filled nTrans for this view.
  const float scale = core.nTrans.scale;

  platform::SetColor(core.backgroundDark ? 25 : 100, core.backgroundDark ? 25 : 100, core.backgroundDark ? 30 : 100);
  platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  platform::SetColor(70, 70, 70);
  MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));

  // A control too small for a grid (or a zero or broken scale) has no model
  // units to draw in: it keeps its background and border only.
  const float G = DrawGrid(core, c, hpan, vpan, scale);
  // A tenth of G is the base step, so G = 40 tests a step of 4 pixels. Leaving here also skips the
  // rubber band and the active or hover frame.
  if (!views::UsableStep(G / 10.0f)) return 0;

  // The origin is the control's midpoint moved by the pans: nXMid 200 with hpan -30 puts it at
  // 170.
  const float cx = float(c.nXMid) + hpan, cy = float(c.nYMid) + vpan;
  platform::SetColor(50, 50, 50);
  platform::DrawLine(cx, float(c.nY), cx, float(c.nY1));
  platform::DrawLine(float(c.nX), cy, float(c.nX1), cy);

  // Both headers start at nX + 40, so one excludes the other: while a custom primitive is
  // previewed, the font guides are not drawn even with ShowFontGrid set.
  if (core.CustomPrimitive) {
    platform::SetAlpha(0.6f);
    platform::SetColor(100, 255, 255);
    platform::DrawText("(Custom Primitive Preview)", float(c.nX + 40), float(c.nY + 5));
  } else if (core.ShowFontGrid && (shown == 101 || shown == 105 || shown == 103 || shown == 107)) {
    platform::SetAlpha(0.6f);
    platform::SetColor(100, 255, 255);
    platform::DrawText(" Font Grid", float(c.nX + 40), float(c.nY + 5));
    DrawFontGrid(core, c, hpan, vpan, scale);
  }

  if (const views::ViewPlane* p = views::PlaneOf(shown)) {
    DrawPlane(core, c, *p, cx, cy, G);
  } else if (shown == 105) {
    platform::SetColor(200, 200, 200);
    platform::DrawText("Back", float(c.nX + 5), float(c.nY + 5));
  }
  RubberBand(core, c);
  ViewFrame(core, c);
  return 0;
}
