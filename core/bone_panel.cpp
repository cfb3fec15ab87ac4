/*
 * Draws a bone tree as scaled, numbered boxes joined by lines, and finds a bone by its number or
 * by a point. Drawing and hit testing share one depth-first walk whose callback answers true to
 * stop it; the search by number takes the same order but passes on the owning handle. Box
 * positions are kept unscaled around the control's midpoint, and only the drawing side applies the
 * scale and midpoint. The T3dCore methods at the end forward to these free functions.
 */
#include "core/bone_panel.h"

#include <string>

#include "core/core3d.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace {

// Visits bone, then its child, nxtBone and nxtHub sides, until visit answers true.
template <class F>
bool Walk(const TBone* bone, int32_t depth, F& visit) {
  // Depth counts every link followed, sideways as well as down: the third bone along a nxtBone
  // chain is at depth 2. The limit also ends a walk over links that form a loop.
  if (!bone || depth >= kMaxBoneDepth) return false;
  if (visit(*bone)) return true;
  return Walk(bone->child.get(), depth + 1, visit) || Walk(bone->nxtBone.get(), depth + 1, visit) ||
         Walk(bone->nxtHub.get(), depth + 1, visit);
}

TBoneRef FindRef(const TBoneRef& bone, int32_t ref, int32_t depth) {
  if (!bone || depth >= kMaxBoneDepth) return nullptr;
  if (bone->refNumber == ref) return bone;
  for (const TBoneRef* next : {&bone->child, &bone->nxtBone, &bone->nxtHub}) {
    if (TBoneRef found = FindRef(*next, ref, depth + 1)) return found;
  }
  return nullptr;
}

// Whole pixels, so that two centres compare equal exactly when a line between them would have no
// length.
struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
};

// With nXMid 200, sx 2, screenx 10 and screenwidth 30, x is 200 + 20 + 30 = 250.
Point CentreOf(const TBone& b, const TMControl& ctl, float sx, float sy) {
  return {int(float(ctl.nXMid) + sx * float(b.screenx) + sx * float(b.screenwidth) * 0.5f),
          int(float(ctl.nYMid) + sy * float(b.screeny) + sy * float(b.screenheight) * 0.5f)};
}

}  // namespace

// Null in gives null out. The step limit ends the loop even if the nxtHub chain closes on itself.
TBoneRef LastHub(const TBoneRef& bone) {
  TBoneRef last = bone;
  for (int32_t depth = 0; last && last->nxtHub && depth < kMaxBoneDepth; ++depth) last = last->nxtHub;
  return last;
}

TBoneRef BoneFromRef(const TBoneRef& bone, int32_t ref) { return FindRef(bone, ref, 0); }

// Takes x and y in the bones' own unscaled units, relative to the midpoint. Right and bottom edges
// are outside: screenx 10 with width 30 holds 10 up to but not including 40. Where boxes overlap,
// the first in walk order wins; -1 means no hit.
int32_t BonePanelHit(const TBone* bone, float x, float y) {
  int32_t hit = -1;
  auto holds = [&](const TBone& b) {
    const bool inside = float(b.screenx) <= x && x < float(b.screenx + b.screenwidth) && float(b.screeny) <= y &&
                        y < float(b.screeny + b.screenheight);
    if (inside) hit = b.refNumber;
    return inside;
  };
  Walk(bone, 0, holds);
  return hit;
}

void DrawBonePanel(const TBone* bone, int32_t ref, const TMControl& ctl, float sx, float sy, const TBone* root) {
  auto draw = [&](const TBone& b) {
    const float left = float(ctl.nXMid) + sx * float(b.screenx);
    const float top = float(ctl.nYMid) + sy * float(b.screeny);
    const float w = sx * float(b.screenwidth), h = sy * float(b.screenheight);
    const int x = int(left), y = int(top);
    if (b.isMoving != 0) {
      platform::SetAlpha(0.5f);
      platform::SetColor(255, 255, 0);
    } else {
      platform::SetAlpha(0.75f);
      // The root is known by address, so a null root leaves every bone its own colour.
      if (&b == root) platform::SetColor(190, 140, 50);
      else platform::SetColor(b.red, b.green, b.blue);
    }
    platform::DrawRect(float(x), float(y), w, h);
    // Back to opaque before the frame and number, which would otherwise take the box's
    // transparency.
    platform::SetAlpha(1.0f);
    if (b.refNumber == ref) {
      platform::SetColor(255, 255, 0);
      MFrame(float(x - 2), float(y - 2), w + 4, h + 4);
    }
    platform::SetColor(255, 255, 255);
    platform::DrawText(std::to_string(b.refNumber), left, top);
    // False keeps the walk going, so every bone reached is drawn.
    return false;
  };
  Walk(bone, 0, draw);
}

void DrawBoneLinks(const TBone* bone, const TMControl& ctl, float sx, float sy) {
  auto link = [&](const TBone& b) {
    // The parent link is weak; a bone without a living parent gets no line.
    const TBoneRef parent = b.parent.lock();
    if (!parent) return false;
    const Point c = CentreOf(b, ctl, sx, sy), p = CentreOf(*parent, ctl, sx, sy);
    if (p == c) return false;
    platform::SetColor(250, 190, 0);
    platform::DrawLine(float(p.x), float(p.y), float(c.x), float(c.y));
    return false;
  };
  Walk(bone, 0, link);
}

// [SECTION] The T3dCore methods.

int T3dCore::GetNextBoneRef(const TBoneRef& bone) {
  // One past the highest number in use (else the lowest free one, 0 when the
  // rig is full): a count would repeat a number still held once a bone has
  // been taken out, and two bones would share one pose rotation.
  gBoneRef = NextBoneRef(bone.get());
  // The number is handed over in gBoneRef; the return value is always 0.
  return 0;
}

TBoneRef T3dCore::GetLastHub(const TBoneRef& bone) { return LastHub(bone); }
TBoneRef T3dCore::GetBoneFromRef(const TBoneRef& bone, int ref) { return BoneFromRef(bone, ref); }
int T3dCore::GetBoneHit(const TBoneRef& bone, float x, float y) { return BonePanelHit(bone.get(), x, y); }

int T3dCore::DrawBone(const TBoneRef& bone, int ref, const TMControl& ctl, float sx, float sy) {
  // The root comes from the current model, not from the bone passed in, which may be a branch.
  const TModel* current = LiveModel(CurrentModel);
  DrawBonePanel(bone.get(), ref, ctl, sx, sy, current ? current->BoneSystem.get() : nullptr);
  return 0;
}

int T3dCore::DrawBoneLink(const TBoneRef& bone, const TMControl& ctl, float sx, float sy) {
  DrawBoneLinks(bone.get(), ctl, sx, sy);
  return 0;
}
