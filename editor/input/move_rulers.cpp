// Drags on a 2D view's rulers and on the strips beside the object lists
// (929) and the material browser (968). The press (press_views.cpp) set
// the base: RulerXStart / RulerYStart the view's pan (the strips keep the
// last base), RulerX / RulerY the pressed point. The move hook sends a
// ruler its moves only while it is the pressed control (mouse_move.cpp,
// step 0).
//
// [SECTION] Left ruler and strips (kind 100103)
//   RulerYPos = RulerYStart + (y - RulerY); nThumbY = RulerYPos truncated
//   968 material strip   RulerYPos > old + 20: materialBrowserStart - 4
//                        (not below 0); < old - 20: + 4 while below 52;
//                        either way old = RulerYPos truncated (also at 52);
//                        within 20 pixels nothing (old: oldmaterialBrowserStart)
//   929 list strip       RulerYPos > old: ObjectListOffset - 1 (not below 0);
//                        < old: + 1 while ObjectListEnd > height div 17 + 1;
//                        old = RulerYPos truncated in every case
//                        (old: oldObjectListOffset)
//   101, 102, 103        nFront.y, nTop.z, nLeft.y = RulerYPos
//   then RedrawUI
// One step per call at most, whatever the distance; neither "old" value is
// reset by a press, so a new drag compares with where the last one ended.
// A ruler that pans its view ends the gesture's pan base of that view
// (pan_base.h), as its press ended any: a notch in the drag began it again.
//
// [SECTION] Top ruler (kind 100101)
//   RulerXPos = RulerXStart + (x - RulerX); nThumbX = RulerXPos truncated;
//   101, 102, 103: nFront.x, nTop.x, nLeft.z = RulerXPos; RedrawUI
#include <algorithm>

#include "core/core3d.h"
#include "editor/input/move_drags.h"
#include "editor/input/pan_base.h"
#include "editor/input/view_drag_start.h"
#include "editor/views/object_list.h"
#include "framework/control_ids.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

constexpr int kMaterialStep = 4;        // slots per material-browser row
constexpr int kLastMaterialStart = 52;  // the browser's last first slot
constexpr float kMaterialPixels = 20;   // strip travel of one row

void MaterialStrip(T3dCore& core) {
  const float pos = core.RulerYPos;
  if (pos > float(core.oldmaterialBrowserStart) + kMaterialPixels) {
    StepMaterialBrowser(core, -1);
    core.oldmaterialBrowserStart = platform::TruncInt(pos);
  } else if (pos < float(core.oldmaterialBrowserStart) - kMaterialPixels) {
    StepMaterialBrowser(core, +1);
    core.oldmaterialBrowserStart = platform::TruncInt(pos);
  }
}

void ListStrip(T3dCore& core, const TMControl& strip) {
  const float pos = core.RulerYPos;
  if (pos > float(core.oldObjectListOffset)) StepObjectList(core, strip, -1);
  else if (pos < float(core.oldObjectListOffset)) StepObjectList(core, strip, +1);
  core.oldObjectListOffset = platform::TruncInt(pos);
}

}  // namespace

void StepMaterialBrowser(T3dCore& core, int step) {
  if (step > 0 && core.materialBrowserStart < kLastMaterialStart) core.materialBrowserStart += kMaterialStep;
  if (step < 0) core.materialBrowserStart = std::max(core.materialBrowserStart - kMaterialStep, 0);
}

void StepObjectList(T3dCore& core, const TMControl& list, int step) {
  // The list's end is what its last walk found; a step made since, with
  // the page's redraw held, moved it: the lists are walked again, drawing
  // nothing, as that redraw would.
  if (step > 0 && core.PageRedrawHeld()) views::WalkShownObjectLists(core);
  if (step > 0 && core.ObjectListEnd > list.nHeight / T3dCore::ObjectListLine + 1) core.ObjectListOffset += 1;
  if (step < 0) core.ObjectListOffset = std::max(core.ObjectListOffset - 1, 0);
}

void LeftRulerMove(T3dCore& core, const Move& m) {
  TMControl& c = m.control;
  core.RulerYPos = core.RulerYStart + (float(m.y) - core.RulerY);
  PanToRulerY(core, c);  // the strips are no views: their thumb only
  EndPanBase(core, PansOf(core, c.nID));
  switch (c.nID) {
    case ID_TEXTURE_SCROLL: MaterialStrip(core); break;
    case ID_LIST_SCROLL: ListStrip(core, c); break;
    default: break;
  }
  core.RedrawUI();
}

void TopRulerMove(T3dCore& core, const Move& m) {
  TMControl& c = m.control;
  core.RulerXPos = core.RulerXStart + (float(m.x) - core.RulerX);
  PanToRulerX(core, c);
  EndPanBase(core, PansOf(core, c.nID));
  core.RedrawUI();
}

}  // namespace cmds
