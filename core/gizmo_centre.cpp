/*
 * Works out the box around the marked geometry of an object and, from it, where the gizmo stands.
 * SelectionBoxOf gives back the kept box while its inputs still match; otherwise BoxOf feeds
 * either flagged faces or marked vertices into a BoxBuilder and the result replaces the kept one.
 * GizmoOf chooses between that box's middle and the object's pivot, and GizmoIn3d narrows when the
 * result is shown. The kept box, the walk counter and the corner block are unlocked statics, so
 * calls belong on one thread. Code that writes geometry or selection must move the store's marks,
 * or an old box is given again.
 */
#include "core/gizmo_centre.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/core3d.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

constexpr int32_t kFacePick = 2;

// Tracks both extremes per axis in down-y space, each with the stored value it came from. Stored y
// of 3 and 1 become -3 and -1: min_.y is -3 carrying 3, max_.y is -1 carrying 1, so mid.y is -2
// and stored.y is 2.
class BoxBuilder {
 public:
  void Add(const TVertexSel& v) {
    const TVertex down(v.x, -v.y, v.z), stored(v.x, v.y, v.z);
    // The first vertex seeds both extremes, so no artificial starting limits are needed.
    if (!box_.boxed) {
      min_ = max_ = down;
      rmin_ = rmax_ = stored;
      box_.boxed = true;
      return;
    }
    // The axes are judged apart, so min_ may combine x of one vertex with y of another.
    for (float TVertex::*f : {&TVertex::x, &TVertex::y, &TVertex::z}) {
      if (down.*f < min_.*f) min_.*f = down.*f, rmin_.*f = stored.*f;
      if (down.*f > max_.*f) max_.*f = down.*f, rmax_.*f = stored.*f;
    }
  }
  SelectionBox Box() const {
    SelectionBox b = box_;
    if (!b.boxed) return b;
    b.storedAtMin = rmin_;
    b.storedAtMax = rmax_;
    for (float TVertex::*f : {&TVertex::x, &TVertex::y, &TVertex::z}) {
      b.mid.*f = min_.*f + (max_.*f - min_.*f) / 2;
      b.stored.*f = rmin_.*f + (rmax_.*f - rmin_.*f) / 2;
    }
    return b;
  }

 private:
  SelectionBox box_;
  TVertex min_, max_, rmin_, rmax_;
};

void AddFlaggedFaces(const TModel& m, BoxBuilder& box) {
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    const TFaceVertex& flags = FaceSelect[f];
    if (flags.v1 == 0 || flags.v2 == 0 || flags.v3 == 0) continue;
    for (int32_t v : {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}) box.Add(Vertexes[v]);
  }
}

}  // namespace

// Marks corners one by one, unlike AddFlaggedFaces, which wants all three flags. With vertices 100
// to 103 the block has 4 entries: a flagged corner 102 sets entry 2, while corner 99 gives -1 and
// is passed over.
const std::vector<uint8_t>& FlaggedCorners(const TModel& m) {
  static std::vector<uint8_t> flagged;
  const int64_t first = m.VertexStart, count = m.VertexEnd >= m.VertexStart ? int64_t(m.VertexEnd) - first + 1 : 0;
  flagged.assign(size_t(count), 0);
  auto mark = [&](int32_t v, int32_t flag) {
    const int64_t k = int64_t(v) - first;
    if (flag != 0 && k >= 0 && k < count) flagged[size_t(k)] = 1;
  };
  // The face arrays walked in step, not indexed: see StoreArray::Walk.
  auto c = FaceVerts.Walk(m.FaceStart, m.FaceEnd);
  auto s = FaceSelect.Walk(m.FaceStart, m.FaceEnd);
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f, ++c, ++s) {
    mark(c->v1, s->v1), mark(c->v2, s->v2), mark(c->v3, s->v3);
  }
  return flagged;
}

namespace {

void AddMarkedVertices(const TModel& m, BoxBuilder& box) {
  const std::vector<uint8_t>& flagged = FlaggedCorners(m);
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
    const TVertexSel& p = Vertexes[v];
    // A positive weight decides alone: 0.5 keeps a vertex out even when it is selected, 0.95 takes
    // it in unselected. At 0 or below, sel or the corner flag decides.
    const bool marked = p.weight > 0 ? p.weight > 0.9f : p.sel != 0 || flagged[size_t(v - m.VertexStart)] != 0;
    if (marked) box.Add(p);
  }
}

}  // namespace

namespace {

SelectionBox BoxOf(const TModel& m, int32_t pick) {
  BoxBuilder box;
  if (m.VertexEnd >= m.VertexStart) {
    if (pick == kFacePick) AddFlaggedFaces(m, box);
    else AddMarkedVertices(m, box);
  }
  return box.Box();
}

// The last box asked for, with what it was worked out from: the object and
// its ranges, face pick or not, and the store's marks of the object's
// geometry and of the selection. The hover and the pointer's shape ask on
// every move; a walk of every vertex and face of a big model per move would
// cost far more than the move.
struct KeptBox {
  bool held = false;
  int32_t model = -1;
  bool faces = false;
  int32_t vertexStart = 0, vertexEnd = -1, faceStart = 0, faceEnd = -1;
  uint64_t objectMark = 0, selectionMark = 0;
  SelectionBox box;

  // Only face pick or not is compared, since the other picks all mark the same vertices and can
  // share a box. The selection mark is not per object, so a change to it anywhere ends the match.
  bool Answers(int32_t i, const TModel& m, bool f) const {
    return held && model == i && faces == f && vertexStart == m.VertexStart && vertexEnd == m.VertexEnd &&
           faceStart == m.FaceStart && faceEnd == m.FaceEnd && objectMark == ObjectChangeMark(i) &&
           selectionMark == SelectionChangeMark();
  }
};

// There is a single slot, so asking about two objects in turn walks each time.
KeptBox g_kept;
uint64_t g_walks = 0;

#ifndef NDEBUG
// Bytes are compared because a NaN coordinate would not equal itself; the same walk over unchanged
// data gives the same bits.
bool SameBox(const SelectionBox& a, const SelectionBox& b) {
  return a.boxed == b.boxed && std::memcmp(&a.mid, &b.mid, sizeof a.mid) == 0 &&
         std::memcmp(&a.stored, &b.stored, sizeof a.stored) == 0 &&
         std::memcmp(&a.storedAtMin, &b.storedAtMin, sizeof a.storedAtMin) == 0 &&
         std::memcmp(&a.storedAtMax, &b.storedAtMax, sizeof a.storedAtMax) == 0;
}
#endif

}  // namespace

SelectionBox SelectionBoxOf(int32_t model, int32_t pick) {
  const TModel* m = GeometryModel(model);
  if (!m) return SelectionBox();
  const bool faces = pick == kFacePick;
  if (g_kept.Answers(model, *m, faces)) {
#ifndef NDEBUG
    // Calls BoxOf directly, so g_walks stays put. Outside face pick this also overwrites the block
    // FlaggedCorners returned earlier.
    if (!SameBox(BoxOf(*m, pick), g_kept.box)) {
      std::fprintf(stderr,
                   "kept selection box of object %d is stale: a write to its vertices, faces, selection flags or "
                   "weights did not call MarkObjectChanged or MarkSelectionChanged (model/store_marks.h)\n",
                   model);
      std::abort();
    }
#endif
    return g_kept.box;
  }
  ++g_walks;
  // The values follow KeptBox's field order; a field added there needs its place here and a test
  // in Answers.
  g_kept = {true, model, faces, m->VertexStart, m->VertexEnd, m->FaceStart, m->FaceEnd, ObjectChangeMark(model),
            SelectionChangeMark(), BoxOf(*m, pick)};
  return g_kept.box;
}

uint64_t SelectionBoxWalks() { return g_walks; }

GizmoPlace GizmoOf(const T3dCore& core) {
  GizmoPlace g;
  const TModel* m = LiveModel(core.CurrentModel);
  if (!m) return g;
  const SelectionBox box = SelectionBoxOf(core.CurrentModel, CurrentPick);
  g.boxed = box.boxed;
  g.shown = core.MoveObjectAxis != 0 || (CurrentPick != kFacePick && box.boxed);
  // Without a box its mid would be zero, so the pivot stands in. Axis is passed on as it is: its y
  // is not negated, as vertex positions are in BoxBuilder.
  const bool atPivot = (core.UseObjectAxis != 0 && core.CurrentModifier != 0) || !box.boxed;
  g.centre = atPivot ? TVertex(m->Axis.x, m->Axis.y, m->Axis.z) : box.mid;
  return g;
}

GizmoPlace GizmoIn3d(const T3dCore& core) {
  GizmoPlace g = GizmoOf(core);
  g.shown = g.boxed && CurrentPick != kFacePick;
  return g;
}
