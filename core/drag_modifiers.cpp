#include "core/drag_modifiers.h"

#include "core/core3d.h"
#include "core/grid.h"
#include "model/deformers.h"

namespace {

constexpr float kGrabbed = 2.0f;

struct Grab {
  bool x, y, z;
};

Grab GrabOf(const TVertex& axis) { return {axis.x == kGrabbed, axis.y == kGrabbed, axis.z == kGrabbed}; }

struct Delta {
  float x = 0, y = 0, z = 0;
  bool Zero() const { return x == 0 && y == 0 && z == 0; }
};

// The travel since the press, scaled into model units, on the grabbed axes.
// A control too small to have a positive unit gives no travel rather than
// an infinite one.
Delta Travel(const ModifierDrag& d, int32_t x, int32_t y, int32_t view, float unit, float strength) {
  Delta t;
  if (view < 101 || view > 104 || !(unit > 0)) return t;
  const float h = float(x - d.downX) * strength / unit;
  const float v = -float(y - d.downY) * strength / unit;
  const Grab g = GrabOf(d.axis);
  switch (view) {
    case 101:
      if (g.x) t.x = h;
      if (g.y) t.y = v;
      break;
    case 102:
      if (g.x) t.x = h;
      if (g.z) t.z = v;
      break;
    case 103:
      if (g.z) t.z = h;
      if (g.y) t.y = v;
      break;
    default:  // 104
      if (g.y) t.y = v;
      if (g.x) t.x = h;
      if (g.z) t.z = h;
      break;
  }
  return t;
}

// One scale row: compares a pointer coordinate with where it was and moves
// the stored one on. `greater` is the factor when the pointer's coordinate grew.
void ScaleRow(float& factor, int32_t pointer, int32_t& stored, float greater, float smaller) {
  if (pointer > stored) factor = greater;
  else if (pointer < stored) factor = smaller;
  stored = pointer;
}

}  // namespace

int32_t DragMove(const ModifierDrag& d, int32_t x, int32_t y, int32_t view, float unit, int32_t mode) {
  const Delta t = Travel(d, x, y, view, unit, 1.0f);
  // The pivot keeps y with the screen's orientation, against the vertices'.
  if (mode == 0) VertexMove(d.model, t.x, t.y, t.z);
  else if (mode == 10) AxisMove(d.model, t.x, -t.y, t.z);
  return 0;
}

int32_t DragModify(const ModifierDrag& d, int32_t x, int32_t y, int32_t view, float unit, int32_t mode,
                   float strength) {
  const Delta t = Travel(d, x, y, view, unit, strength);
  if (t.Zero()) return 0;
  const TVertex& c = d.centre;
  switch (mode) {
    case 3: VertexSheer(d.model, c.x, c.y, c.z, t.x, t.y, t.z, view); break;
    case 4: VertexLSquash(d.model, c.x, c.y, c.z, t.x, t.y, t.z, view); break;
    case 5: VertexRSquash(d.model, c.x, c.y, c.z, t.x, t.y, t.z, view); break;
    case 6: VertexNoise(d.model, c.x, c.y, c.z, t.x, t.y, t.z, view); break;
    case 9: VertexPinch(d.model, c.x, c.y, c.z, t.x, t.y, t.z, view); break;
    default: break;
  }
  return 0;
}

int32_t DragRotate(const ModifierDrag& d, int32_t x, int32_t view, int32_t mode, float strength,
                   int32_t* arcStart) {
  // Only horizontal travel turns. With both axes of a view grabbed the turn
  // is about the view's depth axis, and the 2D views draw its arc.
  const float t = float(x - d.downX) * strength;
  const Grab g = GrabOf(d.axis);
  Delta a;
  auto arc = [&](float angle) {
    if (arcStart) *arcStart = int32_t(angle);
  };
  switch (view) {
    case 101:
      if (g.x && g.y) {
        a.z = t;
        arc(a.z);
      } else if (g.x) {
        a.x = -t;
      } else if (g.y) {
        a.y = t;
      }
      break;
    case 103:
      if (g.z && g.y) {
        a.x = -t;
        arc(a.x);
      } else if (g.z) {
        a.z = t;
      } else if (g.y) {
        a.y = t;
      }
      break;
    case 102:
      if (g.x && g.z) {
        a.y = t;
        arc(a.y);
      } else if (g.x) {
        a.x = -t;
      } else if (g.z) {
        a.z = t;
      }
      break;
    case 104:
      if (g.x) a.x = -t;
      else if (g.z) a.z = -t;
      else if (g.y) a.y = t;
      break;
    default:
      break;
  }
  if (a.Zero()) return 0;
  const TVertex& c = d.centre;
  switch (mode) {
    case 8: VertexTwist(d.model, c.x, c.y, c.z, a.x, a.y, a.z); break;
    case 7: VertexBend(d.model, c.x, c.y, c.z, a.x, a.y, a.z); break;
    case 2: VertexRotate(d.model, c.x, c.y, c.z, a.x, a.y, a.z); break;
    default: break;
  }
  return 0;
}

int32_t DragScale(ModifierDrag& d, int32_t x, int32_t y, int32_t view, float step, int32_t uniform) {
  // A factor below 1 enlarges (VertexScale's 1 + weight * (1 - s)). In the 2D
  // views travel right or up enlarges; in the 3D view left or down does.
  const float up = 1 + step, down = 1 - step;
  const Grab g = GrabOf(d.axis);
  Delta s{1, 1, 1};
  if (uniform != 0) {
    float all = 1;
    if (g.y) ScaleRow(all, y, d.downY, up, down);
    else if (g.x || g.z) ScaleRow(all, x, d.downX, down, up);
    s = {all, all, all};
  } else {
    // Rows run in this order, so a later row of one event compares with what
    // an earlier one stored.
    switch (view) {
      case 101:
        if (g.y) ScaleRow(s.y, y, d.downY, up, down);
        if (g.x) ScaleRow(s.x, x, d.downX, down, up);
        break;
      case 103:
        if (g.y) ScaleRow(s.y, y, d.downY, up, down);
        if (g.z) ScaleRow(s.z, x, d.downX, down, up);
        break;
      case 102:
        if (g.z) ScaleRow(s.z, y, d.downY, up, down);
        if (g.x) ScaleRow(s.x, x, d.downX, down, up);
        break;
      case 104:
        if (g.y) ScaleRow(s.y, y, d.downY, down, up);
        if (g.x) ScaleRow(s.x, x, d.downX, up, down);
        if (g.z) ScaleRow(s.z, x, d.downX, up, down);
        break;
      default:
        break;
    }
  }
  if (s.x != 1 || s.y != 1 || s.z != 1) {
    VertexScale(d.model, d.centre.x, d.centre.y, d.centre.z, s.x, s.y, s.z);
  }
  return 0;
}

// [SECTION] The T3dCore methods: which transform's zoom each view uses.

ModifierDrag T3dCore::DragNow() const { return {CurrentModel, ModifierAxis, CurrentAxisMid, MouseDownX, MouseDownY}; }

float T3dCore::ViewZoom(int view, const TTransform& threeD) const {
  switch (view) {
    case 101: return nFront.scale;
    case 102: return nTop.scale;
    case 103: return nLeft.scale;
    default: return threeD.scale;
  }
}

int T3dCore::ModMove(int x, int y, int view, const TMControl& control, int mode) {
  return DragMove(DragNow(), x, y, view, 10 * GetGrid(control, ViewZoom(view, nFullxy)), mode);
}

int T3dCore::ModModify(int x, int y, int view, const TMControl& control, int mode, float strength) {
  // The 3D view's amounts are measured with the front view's zoom.
  return DragModify(DragNow(), x, y, view, 10 * GetGrid(control, ViewZoom(view, nFront)), mode, strength);
}

int T3dCore::ModRotate(int x, int y, int view, const TMControl& control, int mode, float strength) {
  return DragRotate(DragNow(), x, view, mode, strength, &RotateStart);
}

int T3dCore::ModScale(int x, int y, int view, const TMControl& control, float step, int uniform) {
  ModifierDrag d = DragNow();
  DragScale(d, x, y, view, step, uniform);
  MouseDownX = d.downX;
  MouseDownY = d.downY;
  return 0;
}
