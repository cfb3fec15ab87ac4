// The mesh operation buttons: each passes the current object (and a fixed
// argument, the current view, the wind slider or the modifier keys) to one
// operation of the editor core, which decides for itself whether the
// selection suits it. Without a current object nothing runs. After an
// in-place operation the current object is marked changed, also when the
// operation found nothing to do; a new object's identity is the builder's.
// Push buttons: the release redraws.
#include "editor/input/click_mesh_ops.h"

#include "core/core3d.h"
#include "framework/control_ids.h"
#include "render/render_state.h"

namespace cmds {

namespace {

// The current object's index, or -1 when there is none to work on.
int Source(T3dCore& core) { return CurrentObject(core) ? core.CurrentModel : -1; }

constexpr int kAcross = 0, kUpDown = 1;  // ObjectMirror's axis

// Bend modes of ObjectVertexBend, by the keys held at the release; the
// command key plays no part.
constexpr int kBendSet = 0, kBendAdd = 1, kBendRemove = 2, kBendClear = 3;

int BendMode(const Click& k) {
  if (k.shift != 0 && k.ctrl != 0) return kBendClear;
  if (k.shift != 0) return kBendAdd;
  if (k.ctrl != 0) return kBendRemove;
  return kBendSet;
}

// An in-place operation on the current object, which is then marked changed.
template <class Operation>
void InPlace(T3dCore& core, Operation operation) {
  const int m = Source(core);
  if (m < 0) return;
  operation(m);
  RenewCurrent(core);
}

// An operation that builds a new object (current afterwards) from the current one.
template <class Operation>
void NewObject(T3dCore& core, Operation operation) {
  if (const int m = Source(core); m >= 0) operation(m);
}

}  // namespace

// [SECTION] In place

void SwapFaceEdge(T3dCore& core, const Click& k) {
  InPlace(core, [&](int m) { core.ObjectSwapFaceEdge(m); });
}

void MirrorAcross(T3dCore& core, const Click& k) {
  InPlace(core, [&](int m) { core.ObjectMirror(m, core.CurrentView, kAcross); });
}

void MirrorUpDown(T3dCore& core, const Click& k) {
  InPlace(core, [&](int m) { core.ObjectMirror(m, core.CurrentView, kUpDown); });
}

void InvertSelection(T3dCore& core, const Click& k) {
  InPlace(core, [&](int m) { core.ObjectVertexInvert(m); });
}

// Flips the selected faces of every polygon model; only the current object
// is marked changed.
void InvertNormals(T3dCore& core, const Click& k) {
  InPlace(core, [&](int m) { core.ObjectNormalInvert(m); });
}

void BendSelection(T3dCore& core, const Click& k) {
  InPlace(core, [&](int m) { core.ObjectVertexBend(m, BendMode(k), GLWindPower); });
}

// [SECTION] New objects

void SubdivideCentre(T3dCore& core, const Click& k) {
  NewObject(core, [&](int m) { core.ObjectSubDivideCenter(m); });
}

void SubdivideEdges(T3dCore& core, const Click& k) {
  NewObject(core, [&](int m) { core.ObjectSubDivideLine(m); });
}

void DuplicateFacesApart(T3dCore& core, const Click& k) {
  NewObject(core, [&](int m) { core.ObjectMerge(m, 1, 0, "vcopy"); });
}

void DuplicateFaces(T3dCore& core, const Click& k) {
  NewObject(core, [&](int m) { core.ObjectCopy(m, "fcopy"); });
}

void CloseFan(T3dCore& core, const Click& k) {
  NewObject(core, [&](int m) { core.ObjectVertexClose(m); });
}

// 534 "extrude1" to 538 "extrude5": one to five layers.
void Extrude(T3dCore& core, const Click& k) {
  NewObject(core, [&](int m) { core.ObjectVertexExtrude(m, k.control.nID - ID_EDITOR_EXTRUDE1 + 1); });
}

void CloseToCentre(T3dCore& core, const Click& k) {
  NewObject(core, [&](int m) { core.ObjectVertexClose2(m); });
}

}  // namespace cmds
