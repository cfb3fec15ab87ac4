/*
 * Draws a rig in the attitude a pose gives it, with the objects attached to its bones, and prints
 * alignment figures for the current bone. A walk starts at the rig's second root point and carries
 * a screen position and three accumulated angles from bone to bone. StepOf works out each step for
 * both the drawing walk and the printing walk, so the two agree on where a bone ends. Attached
 * objects are projected into the shared RVertexes and AVertexes just before they are drawn. The
 * root points' RVertexes are read here, not computed, so they must be current beforehand.
 */
#include "editor/views/pose_draw.h"

#include <cstdio>
#include <string>

#include "editor/views/part_draw.h"
#include "editor/views/rig_marks.h"
#include "framework/kit_shapes.h"
#include "model/bone.h"
#include "model/deg_math.h"
#include "model/store.h"
#include "platform/draw2d.h"

using platform::DrawLine;
using platform::SetColor;

namespace {

// The rig a pose object poses, or -1 when it has none with two root points.
int32_t PoseRig(int32_t pose) {
  const TModel* p = LiveModel(pose, WithDeleted::Yes);
  if (!p || !p->Pose) return -1;
  const int32_t rig = Models[pose]->Pose->rig;
  // Models[rig] is read only after the geometry test has accepted the index taken from the pose
  // record.
  if (!ModelOwnsGeometry(rig, WithDeleted::Yes) || Models[rig]->nType != ModelType::Rig) return -1;
  // VertexEnd is inclusive: start 40 with end 40 is a single point and is refused, end 41 passes.
  // Callers rely on this when they read VertexStart + 1.
  if (Models[rig]->VertexStart + 1 > Models[rig]->VertexEnd) return -1;
  return rig;
}

// One bone's accumulated rotation and screen end point.
struct PoseStep {
  // Degrees. The pose's x and y rotations are subtracted and its z rotation added, so code that
  // uses these sums must mind the sign.
  float AX = 0, AY = 0, AZ = 0;
  ScreenPoint end;
};

// Example for view 1, scale 100, parent at (200, 200) and an offset of 1 along y: with all angles
// 0 the bone ends at (200, 100), straight up; with az 90 it ends at (300, 200), to the right.
PoseStep StepOf(const TBone& bone, const TPose& pose, int32_t view, float scale, float px, float py,
                float ax, float ay, float az) {
  PoseStep s;
  const int32_t ref = bone.refNumber;
  s.AX = ax - PoseSlot(pose.xrot, ref);
  s.AY = ay - PoseSlot(pose.yrot, ref);
  s.AZ = az + PoseSlot(pose.zrot, ref);
  // The offset turns with the ancestors' rotation, not with the bone's own.
  const double mx = bone.movex, my = bone.movey, mz = bone.movez;
  // Turns the offset about z, then x, then y. From here e is the sideways part, c the upward part
  // and g the depth, and each view picks two of the three.
  const double a = -mx * CosD(az) - my * SinD(az);
  const double b = my * CosD(az) - mx * SinD(az);
  const double c = b * CosD(ax) - mz * SinD(ax);
  const double e0 = b * SinD(ax) + mz * CosD(ax);
  const double e = e0 * CosD(90.0 - ay) - a * SinD(90.0 - ay);
  const double g = e0 * SinD(90.0 - ay) + a * CosD(90.0 - ay);
  switch (view) {
    case 1: s.end = {static_cast<float>(px + scale * e), static_cast<float>(py - scale * c)}; break;
    case 2: s.end = {static_cast<float>(px + scale * e), static_cast<float>(py + scale * g)}; break;
    case 3: s.end = {static_cast<float>(px - scale * g), static_cast<float>(py - scale * c)}; break;
    default: break;
  }
  return s;
}

// Draws the key angle and its limits around the bone's end point, using the one axis that the view
// looks along. A view outside 1 to 3 gets the small yellow circle alone.
void DrawKeyMarks(const TBone& bone, int32_t view, const PoseStep& s, float scale) {
  const float ex = s.end.x, ey = s.end.y;
  const int32_t hx = TruncPixel(ex), hy = TruncPixel(ey);
  SetColor(255, 255, 0);
  MCircle(hx, hy, TruncPixel(0.025 * scale), 0, 360);
  float key = 0, min = 0, max = 0, theta = 0;
  switch (view) {
    case 1: key = bone.keyz; min = bone.keyzmin; max = bone.keyzmax; theta = key - s.AZ; break;
    // Added here and for x, but subtracted for z, because StepOf accumulates x and y negated. A
    // pose rotation of 10 thus lowers theta by 10 in each of the three views.
    case 2: key = bone.keyy; min = bone.keyymin; max = bone.keyymax; theta = key + s.AY; break;
    case 3: key = bone.keyx; min = bone.keyxmin; max = bone.keyxmax; theta = key + s.AX; break;
    default: return;
  }
  const double r1 = 0.3 * scale, r2 = 0.25 * scale, r3 = 0.15 * scale, r4 = 0.14 * scale,
               r5 = 0.02 * scale;
  // The arc's ends relative to the key: key 30 with limits 10 and 70 gives -20 and 40. The limit
  // lines below use the opposite signs, 20 and -40, with screen y growing downward.
  const int32_t a0 = TruncPixel(min - key), a1 = TruncPixel(max - key);
  // Only the key line follows the pose; the limits stay about the bare key.
  const double kx = ex + r1 * CosD(theta), ky = ey - r1 * SinD(theta);
  SetColor(200, 200, 200);
  DrawLine(ex, ey, static_cast<float>(kx), static_cast<float>(ky));
  MFilledCircle(TruncPixel(kx), TruncPixel(ky), TruncPixel(r5));
  MCircle(hx, hy, TruncPixel(r2), a0, a1);
  SetColor(255, 100, 100);
  DrawLine(ex, ey, static_cast<float>(ex + r3 * CosD(key - min)), static_cast<float>(ey - r3 * SinD(key - min)));
  SetColor(100, 255, 100);
  DrawLine(ex, ey, static_cast<float>(ex + r3 * CosD(key - max)), static_cast<float>(ey - r3 * SinD(key - max)));
  MCircle(hx, hy, TruncPixel(r4), a0, a1);
}

// Scales, turns and projects the object's points about (ex, ey), then draws it. The object's
// RVertexes and AVertexes are overwritten, so an object shared by several bones keeps the points
// of the last one drawn. The model must own geometry; DrawPoseModel checks that for outside
// callers.
void PoseModel(const TBone* bone, int32_t model, const TModel& rig, int32_t view, int32_t mode,
               int32_t ex, int32_t ey, int32_t kx, int32_t ky, int32_t kz, float rx, float ry,
               float rz) {
  const TModel& m = *Models[model];
  const double cz = CosD(rz), sz = SinD(rz), cx = CosD(rx), sx = SinD(rx), cy = CosD(ry), sy = SinD(ry);
  for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) {
    const TVertexSel& v = Vertexes[i];
    const double X = static_cast<double>(v.x) * kx, Y = -static_cast<double>(v.y) * ky,
                 Z = static_cast<double>(v.z) * kz;
    const double X1 = X * cz - Y * sz, Y1 = X * sz + Y * cz;
    const double Y2 = Y1 * cx - Z * sx, Z2 = Y1 * sx + Z * cx;
    // With ry 90 this leaves x as X1 and z as Z2, which is why the bone walk passes 90 - roty +
    // AY: a bone without y rotation is not turned.
    const TVertex r(static_cast<float>(Z2 * cy + X1 * sy), static_cast<float>(Y2),
                    static_cast<float>(Z2 * sy - X1 * cy));
    RVertexes[i] = r;
    const ScreenPoint p = RigScreenPoint(view, r, static_cast<float>(ex), static_cast<float>(ey));
    AVertexes[i] = TVertex(p.x, p.y, r.z);
  }
  // The null test matters when the rig has no current bone: a null bone would otherwise match it
  // and be drawn as the current one.
  if (bone && bone == rig.CurrentBone.get()) {
    platform::SetAlpha(1.0f);
    PartDrawModelLine(model, -1, -1, -1);
  } else {
    platform::SetAlpha(0.5f);
    PartDrawModel(model, 0, mode);
  }
}

// Draws one bone, then the bones linked to it. Pose and rig must already have passed PoseRig,
// since both records are dereferenced unchecked. Depth counts links of every kind, siblings too,
// so a long nxtBone chain also uses up kMaxBoneDepth.
void PoseBoneAt(TBone* bone, int32_t pose, int32_t rig, int32_t view, int32_t mode, int32_t ox,
                int32_t oy, float scale, float px, float py, float ax, float ay, float az,
                int32_t depth) {
  if (!bone || depth >= kMaxBoneDepth) return;
  const TModel& r = *Models[rig];
  const PoseStep s = StepOf(*bone, *Models[pose]->Pose, view, scale, px, py, ax, ay, az);

  const int32_t part = PartObjectOf(bone->Part, true);
  if (part >= 0) {
    // The three scale factors are not one per axis: scalex enters all of them, and the z factor
    // multiplies all three. They are passed as whole numbers, as is the end point.
    PoseModel(bone, part, r, view, mode, TruncPixel(s.end.x), TruncPixel(s.end.y),
              TruncPixel(bone->scalex * bone->scaley * scale), TruncPixel(bone->scalex * bone->scalez * scale),
              TruncPixel(bone->scalex * bone->scaley * bone->scalez * scale), s.AX - bone->rotx,
              90 - bone->roty + s.AY, bone->rotz + s.AZ);
  }

  const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
  SetColor(255, 0, 0);
  DrawLine(fx - 10, fy, fx + 10, fy);
  DrawLine(fx, fy - 10, fx, fy + 10);
  SetColor(155, 255, 55);
  DrawLine(px, py, s.end.x, s.end.y);
  SetColor(55, 155, 255);
  MFrame(s.end.x - 3, s.end.y - 3, 7, 7);
  if (r.CurrentBone) SetColor(255, 255, 0);
  else SetColor(55, 155, 255);
  platform::DrawRect(px - 1, py - 1, 3, 3);

  // Rewritten on every visit, so the flags of the bones walked follow the rig's current bone.
  bone->selected = 0;
  if (bone == r.CurrentBone.get()) {
    bone->selected = 1;
    DrawKeyMarks(*bone, view, s, scale);
  }

  PoseBoneAt(bone->child.get(), pose, rig, view, mode, ox, oy, scale, s.end.x, s.end.y, s.AX, s.AY, s.AZ, depth + 1);
  PoseBoneAt(bone->nxtHub.get(), pose, rig, view, mode, ox, oy, scale, s.end.x, s.end.y, s.AX, s.AY, s.AZ, depth + 1);
  // A kind 1 bone hands its end point to nxtBone; any other kind hands on its own start, so both
  // bones spring from the same point. The accumulated angles passed on include this bone's
  // rotation either way.
  const ScreenPoint from = bone->kind == 1 ? s.end : ScreenPoint{px, py};
  PoseBoneAt(bone->nxtBone.get(), pose, rig, view, mode, ox, oy, scale, from.x, from.y, s.AX, s.AY, s.AZ, depth + 1);
}

// Follows the same links with the same start points and angles as PoseBoneAt, but draws nothing; a
// change to one walk's recursion belongs in the other. The numbers a to d are carried along only
// to be printed.
void AlignWalk(TBone* bone, int32_t pose, int32_t rig, int32_t view, int32_t a, int32_t b, int32_t c,
               int32_t d, float scale, float px, float py, float ax, float ay, float az, int32_t depth) {
  if (!bone || depth >= kMaxBoneDepth) return;
  // Views 101 to 103 become 1 to 3. Any other value, plain 1 to 3 included, becomes 0, for which
  // StepOf computes no end point.
  const int32_t code = view >= 101 && view <= 103 ? view - 100 : 0;
  const PoseStep s = StepOf(*bone, *Models[pose]->Pose, code, scale, px, py, ax, ay, az);
  if (bone == Models[rig]->CurrentBone.get()) {
    const std::string line = " xy to 0=" + std::to_string(a) + " " + std::to_string(b) +
                             "   core xy=" + std::to_string(c) + " " + std::to_string(d) +
                             "  parent xy=" + FloatText(px) + " " + FloatText(py) +
                             "  bone xy=" + FloatText(s.end.x) + " " + FloatText(s.end.y);
    std::printf("%s\n", line.c_str());
  }
  AlignWalk(bone->child.get(), pose, rig, view, a, b, c, d, scale, s.end.x, s.end.y, s.AX, s.AY, s.AZ, depth + 1);
  AlignWalk(bone->nxtHub.get(), pose, rig, view, a, b, c, d, scale, s.end.x, s.end.y, s.AX, s.AY, s.AZ, depth + 1);
  const ScreenPoint from = bone->kind == 1 ? s.end : ScreenPoint{px, py};
  AlignWalk(bone->nxtBone.get(), pose, rig, view, a, b, c, d, scale, from.x, from.y, s.AX, s.AY, s.AZ, depth + 1);
}

}  // namespace

int32_t DrawPoseRoot(int32_t pose, int32_t view, int32_t mode, int32_t ox, int32_t oy, float scale) {
  const int32_t rig = PoseRig(pose);
  if (rig < 0) return 0;
  const TModel& r = *Models[rig];
  const int32_t i0 = r.VertexStart, i1 = i0 + 1;
  const float fx = static_cast<float>(ox), fy = static_cast<float>(oy);
  SetColor(255, 150, 0);
  const ScreenPoint a0 = RigScreenPoint(view, RVertexes[i0], fx, fy);
  const ScreenPoint a1 = RigScreenPoint(view, RVertexes[i1], fx, fy);
  AVertexes[i0] = TVertex(a0.x, a0.y, RVertexes[i0].z);
  AVertexes[i1] = TVertex(a1.x, a1.y, RVertexes[i1].z);
  DrawRigRootMark(view, a0.x, a0.y, scale);
  // Set again so that the spindle does not depend on the colour the root mark leaves.
  SetColor(255, 150, 0);
  DrawRigSpindle(a0.x, a0.y, a1.x, a1.y);
  // The bones hang from the second root point, with no rotation inherited.
  PoseBoneAt(r.BoneSystem.get(), pose, rig, view, mode, ox, oy, scale, a1.x, a1.y, 0, 0, 0, 0);
  return 0;
}

// Starts the walk at a given bone, so the caller supplies what its parent would have: the screen
// point and the accumulated angles.
int32_t DrawPoseBone(TBone* bone, int32_t pose, int32_t view, int32_t mode, int32_t ox, int32_t oy,
                     float scale, float px, float py, float ax, float ay, float az) {
  const int32_t rig = PoseRig(pose);
  if (rig >= 0) PoseBoneAt(bone, pose, rig, view, mode, ox, oy, scale, px, py, ax, ay, az, 0);
  return 0;
}

int32_t DrawPoseModel(TBone* bone, int32_t model, int32_t rig, int32_t view, int32_t mode,
                      int32_t ex, int32_t ey, int32_t kx, int32_t ky, int32_t kz, float rx, float ry,
                      float rz) {
  // The rig needs no geometry here, as only its current bone is consulted.
  if (!ModelOwnsGeometry(model, WithDeleted::Yes) || !ValidModel(rig, WithDeleted::Yes)) return 0;
  PoseModel(bone, model, *Models[rig], view, mode, ex, ey, kx, ky, kz, rx, ry, rz);
  return 0;
}

// The scale and the last two arguments are ignored. Outside views 101 to 103 nothing is projected,
// and the line printed shows the second root point as AVertexes last held it.
int32_t AlignBonePose(int32_t pose, int32_t view, float, int32_t xa, int32_t ya, float xp, float yp,
                      int32_t, int32_t) {
  const int32_t rig = PoseRig(pose);
  if (rig < 0) return 0;
  const int32_t i0 = Models[rig]->VertexStart, i1 = i0 + 1;
  if (view >= 101 && view <= 103) {
    for (int32_t i : {i0, i1}) {
      const ScreenPoint p = RigScreenPoint(view - 100, RVertexes[i], xp, yp);
      AVertexes[i] = TVertex(p.x, p.y, RVertexes[i].z);
    }
  }
  const std::string line = " xy to 0=" + std::to_string(xa) + " " + std::to_string(ya) +
                           "   xp/yp=" + FloatText(xp) + " " + FloatText(yp) +
                           "  bone xy=" + FloatText(AVertexes[i1].x) + " " + FloatText(AVertexes[i1].y);
  std::printf("%s\n", line.c_str());
  return 0;
}

// Changes no bone: it only prints, and only if the walk from this bone reaches the rig's current
// one.
int32_t SetAlignPoseBone(TBone* bone, int32_t pose, int32_t view, int32_t a, int32_t b, int32_t c,
                         int32_t d, float scale, float px, float py, float ax, float ay, float az) {
  const int32_t rig = PoseRig(pose);
  if (rig >= 0) AlignWalk(bone, pose, rig, view, a, b, c, d, scale, px, py, ax, ay, az, 0);
  return 0;
}
