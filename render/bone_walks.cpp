/*
 * Draws a rig's bone tree, either at rest or turned by a pose, with a small marker at each bone
 * and the bone's part where it has one. DrawRigBranch and DrawPoseBranch check the records, send
 * the rotation attribute, move to the rig's root point and start a recursive walk. Two guards end
 * runaway recursion: TBonePath stops loops and excess depth within one tree, and ScopedRigWalk
 * stops a rig from being entered again while its own parts are being drawn. Both branches leave
 * the current matrix moved, so a caller that needs it back must save it.
 */
#include "render/bone_walks.h"

#include <algorithm>
#include <array>

#include "gltoolkit/gl_api.h"
#include "model/bone.h"
#include "model/store.h"
#include "render/nested_draw.h"
#include "render/rotation_attribute.h"

namespace render {

namespace {

// Shared by all walks, because a part's nested draw may reach the same rig again through a fresh
// call. Used as a stack.
std::vector<int32_t>& RigsUnderWay() {
  static std::vector<int32_t> rigs;
  return rigs;
}

// The bones from the walk's start to the current one: a bone met again is a
// loop in a damaged tree, and the walk stops there.
class TBonePath {
 public:
  bool Enter(const TBone* bone) {
    // Sibling and hub links recurse too, so a long chain of them uses up this depth just as
    // nesting does. On false nothing was pushed, and the caller must not call Leave.
    if (!bone || bones_.size() >= size_t(kMaxBoneDepth)) return false;
    if (std::find(bones_.begin(), bones_.end(), bone) != bones_.end()) return false;
    bones_.push_back(bone);
    return true;
  }
  void Leave() { bones_.pop_back(); }

 private:
  std::vector<const TBone*> bones_;
};

void DrawMarker(const TBone& bone) {
  gltk::GLApi& gl = gltk::Gl();
  const bool selected = bone.selected != 0;
  const float h = selected ? 0.02f : 0.01f;
  gl.Color(1, 1, selected ? 0.0f : 1.0f, 1);
  gl.Begin(gltk::kLines);
  // GL takes the corners in pairs, so these eight make the four diagonals of a cube, crossing at
  // the bone's position.
  static constexpr std::array<std::array<float, 3>, 8> kCorners = {{
      {-1, -1, -1}, {1, 1, 1}, {-1, -1, 1}, {1, 1, -1}, {1, -1, -1}, {-1, 1, 1}, {1, -1, 1}, {-1, 1, -1}}};
  for (const auto& c : kCorners) gl.Vertex(c[0] * h, c[1] * h, c[2] * h);
  gl.End();
}

void ScaleForPart(const TBone& b) {
  // The factors are products of the bone's scales, not one per axis: scales of 2, 3 and 0.5 give
  // 6, 1 and 3.
  gltk::Gl().Scale(b.scalex * b.scaley, b.scalex * b.scalez, b.scalex * b.scaley * b.scalez);
}

void TurnBackBy(float yrot, float xrot, float zrot) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Rotate(-yrot, 0, 1, 0);
  gl.Rotate(-xrot, 1, 0, 0);
  gl.Rotate(-zrot, 0, 0, 1);
}

// A part index is followed only when it names an object record.
bool HasPart(const TBone& b) { return b.Part >= 0 && LiveModel(b.Part, WithDeleted::Yes) != nullptr; }

// The part as the rig walk hangs it: scaled along its own axes, then turned.
void DrawTurnedPart(const TBone& b, platform::Canvas* canvas) {
  if (!HasPart(b)) return;
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  TurnBackBy(b.roty, b.rotx, b.rotz);
  ScaleForPart(b);
  DrawGL3dModelGame2(b.Part, canvas, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1);
  gl.PopMatrix();
}

void TranslateBy(const TBone& b, float ox, float oy, float oz) {
  gltk::Gl().Translate(b.movex - ox, b.movey - oy, b.movez - oz);
}

// Expects the matrix to be at this bone already. The offset is the part of that position which
// next and hub links must take back, as they are measured from the chain's first bone. With a
// child at x 2 and next bones of 3 and 5, the first lands at 2 + 3 = 5 and the second at 5 + (5 -
// 3) = 7, which is 2 + 5.
void RootWalk(const TBone* bone, platform::Canvas* canvas, float ox, float oy, float oz, TBonePath& path) {
  if (!path.Enter(bone)) return;
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  DrawMarker(*bone);
  DrawTurnedPart(*bone, canvas);
  gl.PopMatrix();
  if (const TBone* child = bone->child.get()) {
    gl.PushMatrix();
    TranslateBy(*child, 0, 0, 0);
    RootWalk(child, canvas, 0, 0, 0, path);
    gl.PopMatrix();
  }
  if (const TBone* next = bone->nxtBone.get()) {
    gl.PushMatrix();
    TranslateBy(*next, ox, oy, oz);
    RootWalk(next, canvas, next->movex, next->movey, next->movez, path);
    gl.PopMatrix();
  }
  if (const TBone* hub = bone->nxtHub.get()) {
    gl.PushMatrix();
    TranslateBy(*hub, ox, oy, oz);
    RootWalk(hub, canvas, 0, 0, 0, path);
    gl.PopMatrix();
  }
  // Only the path is remembered, so a bone reached through two separate links is drawn both times.
  path.Leave();
}

// The pose walk and its unposed twin: each bone moved by its own offset
// inside its own saved matrix, every link walked from there. `pose` null:
// nothing turns but the parts, as in the rig walk.
void PoseWalk(const TPose* pose, const TBone* bone, platform::Canvas* canvas, TBonePath& path) {
  if (!path.Enter(bone)) return;
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  gl.Translate(bone->movex, bone->movey, bone->movez);
  DrawMarker(*bone);
  if (pose) {
    // This turn is not undone before the links are walked, so every bone further on inherits it.
    // The part's scale below has its own push and pop and does not spread.
    TurnBackBy(PoseSlot(pose->yrot, bone->refNumber), PoseSlot(pose->xrot, bone->refNumber),
               PoseSlot(pose->zrot, bone->refNumber));
    if (HasPart(*bone)) {
      gl.PushMatrix();
      ScaleForPart(*bone);
      DrawGL3dModelGame2(bone->Part, canvas, 0, 0, 0, -bone->rotx, -bone->roty, -bone->rotz, 1, 1, 1, 1, 1, 1);
      gl.PopMatrix();
    }
  } else {
    DrawTurnedPart(*bone, canvas);
  }
  // Unlike RootWalk, next and hub bones are placed from this bone's moved and turned matrix, with
  // no offset taken back.
  for (const TBone* link : {bone->child.get(), bone->nxtBone.get(), bone->nxtHub.get()}) {
    if (link) PoseWalk(pose, link, canvas, path);
  }
  gl.PopMatrix();
  path.Leave();
}

void TranslateToRoot(const gltk::Vec3& second) { gltk::Gl().Translate(second.x, second.y, second.z); }

}  // namespace

ScopedRigWalk::ScopedRigWalk(int32_t rig) : rig_(rig) {
  std::vector<int32_t>& rigs = RigsUnderWay();
  // A rig already under way is not added twice; its Entered() is false and its destructor then
  // leaves the list alone.
  entered_ = std::find(rigs.begin(), rigs.end(), rig) == rigs.end();
  if (entered_) rigs.push_back(rig);
}

ScopedRigWalk::~ScopedRigWalk() {
  // Popping the last entry is right because the scopes nest: the innermost walk ends first.
  if (entered_) RigsUnderWay().pop_back();
}

// The root point in drawing coordinates, formed as first + (second - first)
// with z negated.
bool RigRootPoint(const TModel& rig, gltk::Vec3& second, gltk::Vec3& diff) {
  const int32_t first = rig.VertexStart;
  // Both of the rig's first two vertices must exist; on false the outputs are left unwritten.
  if (first < 0 || first + 1 > rig.VertexEnd || first + 1 >= VertexCount) return false;
  const TVertexSel& p = Vertexes[first];
  const TVertexSel& q = Vertexes[first + 1];
  diff = {q.x - p.x, q.y - p.y, q.z - p.z};
  // This comes to the second vertex with z negated: z values of 2 and 5 give -2 - 3 = -5. The diff
  // keeps the model's sign.
  second = {p.x + diff.x, p.y + diff.y, -p.z - diff.z};
  return true;
}

void DrawRigBranch(int32_t rig, platform::Canvas* canvas, float xrot, float yrot, float zrot) {
  const TModel* m = LiveModel(rig, WithDeleted::Yes);
  if (!m) return;
  // Sent before the root point is checked, so the attribute is set even when no bone gets drawn.
  SendRotationAttribute(xrot, yrot, zrot);
  gltk::Vec3 second, diff;
  if (!RigRootPoint(*m, second, diff)) return;
  TranslateToRoot(second);
  const TBone* root = m->BoneSystem.get();
  ScopedRigWalk walk(rig);
  if (!root || !walk.Entered()) return;
  // RootWalk does not move to its first bone, so that is done here.
  gltk::Gl().Translate(root->movex, root->movey, root->movez);
  DrawGL3dRoot(root, canvas, 0, 0, 0);
}

void DrawPoseBranch(int32_t pose, platform::Canvas* canvas, float xrot, float yrot, float zrot) {
  const TModel* m = LiveModel(pose, WithDeleted::Yes);
  // Rig number 0 counts as no rig.
  if (!m || !m->Pose || m->Pose->rig <= 0) return;
  const int32_t rig = m->Pose->rig;
  const TModel* r = LiveModel(rig, WithDeleted::Yes);
  if (!r || r->nType != ModelType::Rig) return;
  SendRotationAttribute(xrot, yrot, zrot);
  gltk::Vec3 second, diff;
  if (!RigRootPoint(*r, second, diff)) return;
  TranslateToRoot(second);
  ScopedRigWalk walk(rig);
  // No move to the root bone is needed first, as PoseWalk applies each bone's own offset.
  if (r->BoneSystem && walk.Entered()) DrawGL3dPose(pose, r->BoneSystem.get(), canvas);
}

}  // namespace render

int DrawGL3dRoot(const TBone* bone, platform::Canvas* canvas, float offsetX, float offsetY, float offsetZ) {
  // Each call starts an empty path, so the loop check covers this one walk.
  render::TBonePath path;
  render::RootWalk(bone, canvas, offsetX, offsetY, offsetZ, path);
  return 0;
}

int DrawGL3dPose(int32_t model, const TBone* bone, platform::Canvas* canvas) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  if (!m || !m->Pose) return 0;
  render::TBonePath path;
  render::PoseWalk(m->Pose.get(), bone, canvas, path);
  return 0;
}

int DrawGL3dBone(const TBone* bone, platform::Canvas* canvas) {
  render::TBonePath path;
  // With no pose, each part turns by its bone's own angles, and that turn does not carry over to
  // linked bones.
  render::PoseWalk(nullptr, bone, canvas, path);
  return 0;
}
