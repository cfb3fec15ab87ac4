/*
 * Keeps a running box over the vertices fed to it, in two parallel coordinate sets, and derives
 * both centres from the extremes. All state is global, and VertexSelect tells whether the box
 * already holds a vertex since the last reset. ResetMidFacesBox runs the whole sequence over an
 * object's flagged faces, and the T3dCore method feeds it the editor's current modes.
 */
#include "core/selection_box.h"

#include "core/core3d.h"
#include "model/editor_modes.h"
#include "model/store.h"

int32_t ResetMinMax(int32_t model) {
  if (model < 0) return 0;
  VertexSelect = 0;
  const TModel* m = GeometryModel(model);
  if (!m || m->VertexEnd < m->VertexStart) return 0;
  const TVertexSel& p = Vertexes[m->VertexStart];
  // This seed gives SetVertexMid a defined point when no vertex is added. VertexSelect is still 0,
  // so the first added vertex replaces the seed instead of widening it.
  VertexMin = VertexMax = VertexMid = TVertex(p.x, p.y, p.z);
  RVertexMin = RVertexMax = RVertexMid = RVertexes[m->VertexStart];
  return 0;
}

int32_t SetVertexMinMax(float x, float y, float z, float rx, float ry, float rz) {
  if (VertexSelect == 0) {
    VertexMin = VertexMax = TVertex(x, y, z);
    RVertexMin = RVertexMax = TVertex(rx, ry, rz);
  } else {
    struct Axis {
      float value, stored;
      float TVertex::*field;
    };
    // The stored value follows the view extreme and is not compared itself. View x of 1 and 4 with
    // stored x of 9 and 2 leave RVertexMin.x at 9 and RVertexMax.x at 2.
    for (const Axis& a : {Axis{x, rx, &TVertex::x}, Axis{y, ry, &TVertex::y}, Axis{z, rz, &TVertex::z}}) {
      if (a.value < VertexMin.*a.field) {
        VertexMin.*a.field = a.value;
        RVertexMin.*a.field = a.stored;
      }
      if (a.value > VertexMax.*a.field) {
        VertexMax.*a.field = a.value;
        RVertexMax.*a.field = a.stored;
      }
    }
  }
  VertexSelect = 1;
  return 0;
}

int32_t SetVertexMid() {
  for (float TVertex::*field : {&TVertex::x, &TVertex::y, &TVertex::z}) {
    // Halving the difference also works where a stored minimum exceeds its maximum: 9 and 2 give
    // 5.5.
    VertexMid.*field = VertexMin.*field + (VertexMax.*field - VertexMin.*field) / 2;
    RVertexMid.*field = RVertexMin.*field + (RVertexMax.*field - RVertexMin.*field) / 2;
  }
  return 0;
}

int32_t ResetMidFacesBox(int32_t model, int32_t useAxis, int32_t moveAxis, int32_t modifier) {
  const TModel* m = LiveModel(model);
  if (!m) return 0;
  ResetMinMax(model);
  if (ModelOwnsGeometry(*m)) {
    for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
      const TFaceVertex& flags = FaceSelect[f];
      if (flags.v1 == 0 || flags.v2 == 0 || flags.v3 == 0) continue;
      for (int32_t v : {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}) {
        const TVertex& r = RVertexes[v];
        const TVertexSel& p = Vertexes[v];
        SetVertexMinMax(r.x, r.y, r.z, p.x, p.y, p.z);
      }
    }
  }
  SetVertexMid();
  // This has to follow SetVertexMid, which would overwrite the pivot.
  if ((VertexSelect != 0 || moveAxis != 0) && useAxis != 0 && modifier != 0) {
    VertexMid = TVertex(m->Axis.x, m->Axis.y, m->Axis.z);
  }
  return 0;
}

int T3dCore::ResetMidFaces(int model) {
  return ResetMidFacesBox(model, UseObjectAxis, MoveObjectAxis, CurrentModifier);
}
