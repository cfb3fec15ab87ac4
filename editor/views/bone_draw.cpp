/*
 * Draws a rig's bone tree in one of three 2D views. DrawRoot places the two root points on screen
 * and hands the second to DrawBoneAt, which recurses through the tree carrying each start point
 * twice: in pixels for the link line and in rig units for working out the next joint.
 * CurrentJointOnScreen shares the JointOnScreen projection with that drawing. The global Models,
 * Vertexes, RVertexes and AVertexes arrays are read and written by index, so the entry points
 * check the rig index before the recursion begins.
 */
#include "editor/views/bone_draw.h"

#include <string>

#include "editor/views/part_draw.h"
#include "editor/views/rig_marks.h"
#include "framework/kit_shapes.h"
#include "model/bone.h"
#include "model/bone_edit.h"
#include "model/deg_math.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"

using platform::DrawLine;
using platform::SetColor;

namespace {

// The screen point of rig-space point (jx, jy, jz) in view 1 front, 2 top or
// 3 left about the origin (cx, cy) at G pixels per unit.
void JointOnScreen(int32_t view, int32_t cx, int32_t cy, float G, float jx, float jy, float jz, float& jh,
                   float& jv) {
  // Screen v grows downwards, so rig y is subtracted. With cx 400, cy 300 and G 50, the point (2,
  // 1, 3) lands at (500, 250) in view 1, (500, 450) in view 2 and (250, 250) in view 3.
  switch (view) {
    case 1: jh = cx + G * jx; jv = cy - G * jy; break;
    case 2: jh = cx + G * jx; jv = cy + G * jz; break;
    case 3: jh = cx - G * jz; jv = cy - G * jy; break;
    default: jh = jv = 0; break;
  }
}

// VertexEnd is inclusive, so this asks for at least two vertices: 10 to 11 passes, 10 to 10 fails.
// The ownership test comes first because Models[index] is dereferenced next.
bool RigHasRootPoints(int32_t index) {
  if (!ModelOwnsGeometry(index, WithDeleted::Yes)) return false;
  const TModel& m = *Models[index];
  return m.VertexStart + 1 <= m.VertexEnd;
}

// Poses the attached object at the joint (jh, jv) and draws it.
void DrawPart(const TBone& bone, const TModel& rig, int32_t view, int32_t mode, float jh, float jv,
              float G) {
  const int32_t e = PartObjectOf(bone.Part, false);
  if (e < 0) return;
  const TModel& m = *Models[e];
  // scalex acts on all three axes. With scalex 2, scaley 3, scalez 0.5 and G 10 the factors are
  // 60, 10 and 30, so the posed vertices are already in pixels relative to the joint.
  const double sxG = static_cast<double>(bone.scalex) * bone.scaley * G;
  const double syG = static_cast<double>(bone.scalex) * bone.scalez * G;
  const double szG = static_cast<double>(bone.scalex) * bone.scaley * bone.scalez * G;
  const double cz = CosD(bone.rotz), sz = SinD(bone.rotz);
  const double cx = CosD(bone.rotx), sx = SinD(bone.rotx);
  // The turns run about z, then x, then y. At roty 0, cy is 0 and sy is 1, so the last turn leaves
  // X1 and Z2 unchanged.
  const double cy = CosD(90 - bone.roty), sy = SinD(90 - bone.roty);
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
    const TVertexSel& v = Vertexes[i];
    const double X = v.x * sxG, Y = -v.y * syG, Z = v.z * szG;
    const double X1 = X * cz - Y * sz, Y1 = X * sz + Y * cz;
    const double Y2 = Y1 * cx + Z * sx, Z2 = Z * cx - Y1 * sx;
    const TVertex r(static_cast<float>(X1 * sy + Z2 * cy), static_cast<float>(Y2),
                    static_cast<float>(Z2 * sy - X1 * cy));
    RVertexes[i] = r;
    const ScreenPoint p = RigScreenPoint(view, r, jh, jv);
    AVertexes[i] = TVertex(p.x, p.y, r.z);
  }
  if (&bone == rig.CurrentBone.get()) PartDrawModelLine(e, -1, -1, -1);
  else PartDrawModel(e, 0, mode);
}

// The view picks the one key angle that turns in its plane: z in front, y on top, x from the left.
// Another view returns before anything is drawn.
void DrawGizmo(TBone& bone, int32_t view, float jh, float jv, float G) {
  float key = 0, min = 0, max = 0, L = 0.15f * G;
  int ring[3] = {0, 0, 0};
  switch (view) {
    case 1:
      key = bone.keyz; min = bone.keyzmin; max = bone.keyzmax;
      ring[2] = 255;
      break;
    case 2:
      key = bone.keyy; min = bone.keyymin; max = bone.keyymax;
      ring[1] = 255;
      break;
    case 3:
      key = bone.keyx; min = bone.keyxmin; max = bone.keyxmax;
      ring[0] = 255;
      L = 0.2f * G;
      break;
    default:
      return;
  }
  const int32_t hx = TruncPixel(jh), hy = TruncPixel(jv);
  SetColor(ring[0], ring[1], ring[2]);
  MCircle(hx, hy, TruncPixel(0.15 * G), 0, 360);

  SetColor(200, 200, 200);
  // Angles run anticlockwise from screen right because the sine is subtracted: key 90 points
  // straight up.
  const double kx = jh + 0.2 * G * CosD(key), ky = jv - 0.2 * G * SinD(key);
  DrawLine(jh, jv, static_cast<float>(kx), static_cast<float>(ky));
  MCircle(TruncPixel(kx), TruncPixel(ky), TruncPixel(0.01 * G), 0, 360);

  // With key 30, min -45 and max 60 the limit lines point to 75 and -30 degrees; the arcs below
  // then run from -75 to 30, the same span counted clockwise.
  SetColor(255, 100, 100);
  DrawLine(jh, jv, static_cast<float>(jh + L * CosD(key - min)), static_cast<float>(jv - L * SinD(key - min)));
  SetColor(100, 255, 100);
  DrawLine(jh, jv, static_cast<float>(jh + L * CosD(key - max)), static_cast<float>(jv - L * SinD(key - max)));
  // MCircle runs clockwise on screen, so these arcs lie between the two limit lines.
  const int32_t a0 = TruncPixel(min - key), a1 = TruncPixel(max - key);
  MCircle(hx, hy, TruncPixel(0.14 * G), a0, a1);
  SetColor(200, 200, 200);
  MCircle(hx, hy, TruncPixel(0.18 * G), a0, a1);
}

// (fromH, fromV) and (sx, sy, sz) must describe the same start point. The index is not checked
// here, so callers do that. Depth grows with every link followed, siblings included, which also
// ends the walk on a cyclic tree.
void DrawBoneAt(TBone* bone, int32_t index, int32_t view, int32_t mode, float fromH, float fromV,
                int32_t cx, int32_t cy, float G, float sx, float sy, float sz, int32_t depth) {
  if (!bone || depth >= kMaxBoneDepth) return;
  const TModel& rig = *Models[index];
  const float jx = sx + bone->movex, jy = sy + bone->movey, jz = sz + bone->movez;
  float jh = 0, jv = 0;
  JointOnScreen(view, cx, cy, G, jx, jy, jz, jh, jv);

  DrawPart(*bone, rig, view, mode, jh, jv, G);

  // A bone directly under BoneSystem, or whose parent has expired, gets the root's orange link
  // instead of a parent colour.
  const auto parent = bone->parent.lock();
  if (!parent || parent == rig.BoneSystem) SetColor(255, 150, 0);
  else SetColor(parent->red, parent->green, parent->blue);
  DrawLine(fromH, fromV, jh, jv);

  SetColor(bone->red, bone->green, bone->blue);
  MCircle(TruncPixel(jh), TruncPixel(jv), TruncPixel(0.02 * G), 0, 360);

  // Cleared on every draw, so a bone that is no longer current loses its mark.
  bone->selected = 0;
  if (bone == rig.CurrentBone.get()) {
    bone->selected = 1;
    SetColor(255, 255, 0);
    MCircle(TruncPixel(jh), TruncPixel(jv), TruncPixel(0.025 * G), 0, 360);
    DrawGizmo(*bone, view, jh, jv, G);
  }

  SetColor(200, 200, 200);
  platform::DrawText(std::to_string(bone->refNumber), static_cast<float>(jh + 0.025 * G), jv);

  DrawBoneAt(bone->child.get(), index, view, mode, jh, jv, cx, cy, G, jx, jy, jz, depth + 1);
  DrawBoneAt(bone->nxtHub.get(), index, view, mode, jh, jv, cx, cy, G, jx, jy, jz, depth + 1);
  // A kind 1 bone passes its own joint on as the next bone's start; for other kinds the next bone
  // begins where this one did, as a sibling.
  if (bone->kind == 1)
    DrawBoneAt(bone->nxtBone.get(), index, view, mode, jh, jv, cx, cy, G, jx, jy, jz, depth + 1);
  else
    DrawBoneAt(bone->nxtBone.get(), index, view, mode, fromH, fromV, cx, cy, G, sx, sy, sz, depth + 1);
}

}  // namespace

int32_t DrawRoot(int32_t index, int32_t view, int32_t mode, int32_t cx, int32_t cy, float G) {
  if (!RigHasRootPoints(index)) return 0;
  const TModel& rig = *Models[index];
  const int32_t i0 = rig.VertexStart, i1 = i0 + 1;
  SetColor(255, 150, 0);
  const ScreenPoint p0 = RigScreenPoint(view, RVertexes[i0], static_cast<float>(cx), static_cast<float>(cy));
  const ScreenPoint p1 = RigScreenPoint(view, RVertexes[i1], static_cast<float>(cx), static_cast<float>(cy));
  AVertexes[i0] = TVertex(p0.x, p0.y, RVertexes[i0].z);
  AVertexes[i1] = TVertex(p1.x, p1.y, RVertexes[i1].z);
  DrawRigRootMark(view, p0.x, p0.y, G);
  DrawRigSpindle(p0.x, p0.y, p1.x, p1.y);
  // The joints are summed in model units from the unrotated vertex with z negated, while the first
  // link line starts at the projected p1.
  const TVertexSel& base = Vertexes[i1];
  DrawBoneAt(rig.BoneSystem.get(), index, view, mode, p1.x, p1.y, cx, cy, G, base.x, base.y, -base.z, 0);
  return 0;
}

int32_t DrawRigBone(TBone* bone, int32_t index, int32_t view, int32_t mode, float fromH,
                    float fromV, int32_t cx, int32_t cy, float G, float sx, float sy, float sz) {
  if (!ValidModel(index, WithDeleted::Yes)) return 0;
  DrawBoneAt(bone, index, view, mode, fromH, fromV, cx, cy, G, sx, sy, sz, 0);
  return 0;
}

// Without two root points or a current joint, jh and jv keep their old values; for a view outside
// 1 to 3 they become 0 and the result is still false.
bool CurrentJointOnScreen(int32_t index, int32_t view, int32_t cx, int32_t cy, float G, float& jh, float& jv) {
  float jx = 0, jy = 0, jz = 0;
  if (!RigHasRootPoints(index) || !CurrentBoneJoint(index, jx, jy, jz)) return false;
  JointOnScreen(view, cx, cy, G, jx, jy, jz, jh, jv);
  return view >= 1 && view <= 3;
}
