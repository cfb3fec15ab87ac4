// Drags on a 2D view's rulers and on the strips beside the object lists
// (929) and the material browser (968). The press (press_views.cpp) set
// the base: RulerXStart / RulerYStart the view's pan (the strips keep the
// last base), RulerX / RulerY the pressed point. Nothing happens unless a
// control of the same kind is pressed.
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
//
// [SECTION] Top ruler (kind 100101)
//   RulerXPos = RulerXStart + (x - RulerX); nThumbX = RulerXPos truncated;
//   101, 102, 103: nFront.x, nTop.x, nLeft.z = RulerXPos; RedrawUI
#include <algorithm>

#include "core/core3d.h"
#include "editor/input/move_drags.h"
#include "editor/input/view_drag_start.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "platform/trunc_int.h"

namespace cmds {

namespace {

constexpr int kMaterialStep = 4;        // slots per material-browser row
constexpr int kLastMaterialStart = 52;  // the browser's last first slot
constexpr float kMaterialPixels = 20;   // strip travel of one row

bool PressedIsOfKind(const T3dCore& core, int kind) {
  const TMControl* pressed = core.Control(core.CurrentDownCtrl);
  return pressed && pressed->nType == kind;
}

void MaterialStrip(T3dCore& core) {
  const float pos = core.RulerYPos;
  if (pos > float(core.oldmaterialBrowserStart) + kMaterialPixels) {
    core.materialBrowserStart = std::max(core.materialBrowserStart - kMaterialStep, 0);
    core.oldmaterialBrowserStart = platform::TruncInt(pos);
  } else if (pos < float(core.oldmaterialBrowserStart) - kMaterialPixels) {
    if (core.materialBrowserStart < kLastMaterialStart) core.materialBrowserStart += kMaterialStep;
    core.oldmaterialBrowserStart = platform::TruncInt(pos);
  }
}

void ListStrip(T3dCore& core, const TMControl& strip) {
  const float pos = core.RulerYPos;
  if (pos > float(core.oldObjectListOffset)) {
    core.ObjectListOffset = std::max(core.ObjectListOffset - 1, 0);
  } else if (pos < float(core.oldObjectListOffset) &&
             core.ObjectListEnd > strip.nHeight / T3dCore::ObjectListLine + 1) {
    core.ObjectListOffset += 1;
  }
  core.oldObjectListOffset = platform::TruncInt(pos);
}

void ViewVerticalPan(T3dCore& core, int id) {
  const ViewPans pans = PansOf(core, id);
  if (pans.view) pans.view->*pans.v = core.RulerYPos;
}

}  // namespace

void LeftRulerMove(T3dCore& core, const Move& m) {
  if (!PressedIsOfKind(core, ControlCodes::ViewRulerLeft)) return;
  TMControl& c = m.control;
  core.RulerYPos = core.RulerYStart + (float(m.y) - core.RulerY);
  c.nThumbY = platform::TruncInt(core.RulerYPos);
  switch (c.nID) {
    case ID_TEXTURE_SCROLL: MaterialStrip(core); break;
    case ID_LIST_SCROLL: ListStrip(core, c); break;
    default: ViewVerticalPan(core, c.nID); break;
  }
  core.RedrawUI();
}

void TopRulerMove(T3dCore& core, const Move& m) {
  if (!PressedIsOfKind(core, ControlCodes::ViewRulerTop)) return;
  TMControl& c = m.control;
  core.RulerXPos = core.RulerXStart + (float(m.x) - core.RulerX);
  c.nThumbX = platform::TruncInt(core.RulerXPos);
  const ViewPans pans = PansOf(core, c.nID);
  if (pans.view) pans.view->*pans.h = core.RulerXPos;
  core.RedrawUI();
}

}  // namespace cmds
