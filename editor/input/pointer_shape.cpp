#include "editor/input/pointer_shape.h"

#include <array>

#include "core/core3d.h"
#include "editor/input/input_hooks.h"
#include "editor/input/move_drags.h"
#include "editor/input/pointer_seam.h"
#include "editor/input/view_tools.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "platform/cursor.h"
#include "platform/keys.h"

namespace cmds {

namespace {

// Pointer codes (PointerCode): toolkit shapes from -600 up, the nine image
// cursors -609..-601, the platform cursors below -700.
constexpr int kArrow = platform::kShapeDefault;
constexpr int kZoom = -601, kAdd = -602, kMinus = -603, kCross = -604, kCrossAdd = -605, kCrossMinus = -606;
constexpr int kRotate = -607, kRotate2 = -608, kRotate3 = -609;
constexpr int kFirstImage = -601, kImageEnd = -700, kToolkitStart = -600;
constexpr int kPlatformArrow = 1;  // outside SetExPointer's table: the arrow

constexpr int kAxisX = 1, kAxisY = 2, kAxisZ = 4;

int Hand(int down) { return down != 0 ? platform::kPointerClosedHand : platform::kPointerOpenHand; }

// The tool the views show: the held drag's, else the current one.
int ViewTool(const T3dCore& core) { return ViewDragHeld(core) ? core.Drag.tool : core.CurrentSelector; }

int GlViewCode(const T3dCore& core, int ctrl, int shift, int down) {
  switch (ViewTool(core)) {
    case kRotateTool: return shift != 0 ? kRotate2 : ctrl != 0 ? kRotate3 : kRotate;
    case kHandTool: return Hand(down);
    case kZoomTool: return kZoom;
    default: return kArrow;
  }
}

int ModifierShape(int ctrl, int shift, int down) {
  if (down != 0) return shift != 0 ? kCrossAdd : ctrl != 0 ? kCrossMinus : kCross;
  return shift != 0 ? kAdd : ctrl != 0 ? kMinus : kArrow;
}

// The handle bits the shape follows in 2D view `view` (the table's "handle
// bits" column). A held drag asks nothing of the gizmo: its press judged the
// handles against the gizmo shown then, and its deformer marks the object
// at every step, so asking where the gizmo stands now would work the
// selection's box out afresh on every move.
int HandleBits(const T3dCore& core, const TMControl& view, PointerPoint at) {
  if (ViewDragHeld(core)) return HoldsPress(core, view) ? GizmoHandlesLit(core, view.nID) : 0;
  return GizmoHandlesAt(core, view, at.x, at.y);
}

// The shape of the handles `bits` of view `id`, or `c`.
int GizmoShape(int id, int bits, int c) {
  struct Handles {
    int horizontal, vertical;
  };
  Handles h{};
  switch (id) {
    case ID_VIEWS_FRONT: h = {kAxisX, kAxisY}; break;
    case ID_VIEWS_LEFT: h = {kAxisZ, kAxisY}; break;
    case ID_VIEWS_TOP: h = {kAxisX, kAxisZ}; break;
    default: return c;
  }
  if (bits == h.horizontal) return platform::kShapeSizeLeftRight;
  if (bits == h.vertical) return platform::kShapeSizeUpDown;
  if (bits == (h.horizontal | h.vertical)) return platform::kShapeSizeAll;
  return c;
}

int View2dCode(const T3dCore& core, const TMControl& view, int ctrl, int shift, int down, PointerPoint at) {
  const int tool = ViewTool(core);
  if (tool == kSelectTool || tool == kRotateTool) {
    return GizmoShape(view.nID, HandleBits(core, view, at), ModifierShape(ctrl, shift, down));
  }
  if (tool == kHandTool || (tool & kTemporaryHandBit) != 0) return Hand(down);
  return tool == kZoomTool ? kZoom : kArrow;
}

bool SpaceHandOverView(const T3dCore& core) {
  if (ViewDragHeld(core)) return false;  // Space pressed during a drag changes the next press
  const TMControl* moved = core.CurrentMoveCtrl >= 0 ? core.Control(core.CurrentMoveCtrl) : nullptr;
  return moved && moved->nType == ControlCodes::View2D && core.KeyState[platform::kKeySpace] != 0;
}

const TLoadCursor& ImageCursor(const T3dCore& core, int code) {
  const std::array<const TLoadCursor*, 9> cursors = {
      &core.ZoomCursor,   &core.AddCursor,      &core.MinusCursor,      &core.CrossCursor,   &core.CrossAddCursor,
      &core.CrossMinusCursor, &core.RotateCursor, &core.RotateCursor2, &core.RotateCursor3};
  return *cursors[size_t(kFirstImage - code)];
}

}  // namespace

int PointerCodeFor(const T3dCore& core, int ctrl, int shift, int down, const TMControl* control, PointerPoint at) {
  if (SpaceHandOverView(core)) return Hand(core.AppMouseDown);
  if (!control) return kArrow;
  switch (control->nType) {
    case ControlCodes::TextField: return platform::kPointerIBeam;
    case ControlCodes::GLView: return GlViewCode(core, ctrl, shift, down);
    case ControlCodes::View2D: return View2dCode(core, *control, ctrl, shift, down, at);
    default: return kArrow;
  }
}

void ApplyPointerCode(T3dCore& core, int code) {
  if (code == core.CurrentCursor) return;
  if (code < kImageEnd) {
    ApplyPlatformPointer(code);
  } else if (code < kToolkitStart) {
    if (code <= kFirstImage && code >= kRotate3) ApplyImagePointer(ImageCursor(core, code), code);
  } else {
    // Both setters show one pointer: the arrow that leaves an image or
    // platform pointer goes first, or it would hide a handle's shape.
    if (core.CurrentCursor < kToolkitStart) ApplyPlatformPointer(kPlatformArrow);
    ApplyToolkitPointer(code);
  }
  core.CurrentCursor = code;
}

void KeyPointerRefresh(T3dCore& core, int x, int y, int ctrl, int shift) {
  // The pointer has not moved: the shape a move to its point would give, by
  // the move's own hook, with the key's modifiers, and the handles a move
  // there would light, by the hover, so that the two agree after a key as
  // they do after a move (a key that brings the gizmo under the pointer).
  TMControl* held = HeldView(core);
  const int down = held ? 1 : core.AppMouseDown;
  TMControl* c = held ? held : core.Control(core.MoveControl(x, y, down));
  const int cx = c ? x - c->nX : x, cy = c ? y - c->nY : y;
  MouseCursor(core, cx, cy, ctrl, 0, shift, down, c);
  // Out of the window the last point is no longer the pointer's.
  GizmoHover(core, core.AppMouseIn != 0 ? c : nullptr, cx, cy, down);
}

}  // namespace cmds
