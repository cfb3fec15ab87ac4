/*
 * Keeps the selection of one object in step across three places: the vertex field sel, the corner
 * flags in FaceSelect, and the scratch mark sel2 that carries a pick into them. A marquee marks
 * the vertices it covers and hands over to UpdateVertexes, which chooses between whole object,
 * connected surface, faces and vertices; the vertex path ends in CheckSelect, which expands and
 * cleans the result. Loop bounds come from RangesOf, so an unusable object gives loops that never
 * run. Several functions overwrite sel2, so marks must be set just before they are applied.
 */
#include "model/selection.h"

#include <array>

#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"

namespace {

constexpr int32_t kPickFace = 2, kPickObject = 3, kPickConnected = 4;
constexpr int32_t kSpreadPasses = 6;  // reach of the connected pick

// Both ends are inclusive, so the default 0..-1 is an empty range and a loop from first to last
// runs zero times.
struct Ranges {
  int32_t v0 = 0, v1 = -1, f0 = 0, f1 = -1;
};

// The object's ranges, or nothing to walk when it must not be touched.
Ranges RangesOf(int32_t model) {
  Ranges r;
  if (!ModelOwnsGeometry(model)) return r;
  const TModel& m = *Models[model];
  r.v0 = m.VertexStart;
  r.v1 = m.VertexEnd;
  r.f0 = m.FaceStart;
  r.f1 = m.FaceEnd;
  return r;
}

std::array<int32_t, 3> Corners(int32_t f) {
  const TFaceVertex& fv = FaceVerts[f];
  return {fv.v1, fv.v2, fv.v3};
}

// Returns pointers so that callers write straight into FaceSelect. Flag k belongs to corner k of
// Corners, an order ApplyVertexMarks relies on.
std::array<int32_t*, 3> Flags(int32_t f) {
  TFaceVertex& fs = FaceSelect[f];
  return {&fs.v1, &fs.v2, &fs.v3};
}

bool AllCornersSel(int32_t f) {
  for (int32_t c : Corners(f))
    if (Vertexes[c].sel == 0) return false;
  return true;
}

bool AllFlags(int32_t f) {
  const TFaceVertex& fs = FaceSelect[f];
  return fs.v1 != 0 && fs.v2 != 0 && fs.v3 != 0;
}

// A face counts as picked when its corners are all selected or its three
// corner flags are all set.
bool FacePicked(int32_t f) { return AllCornersSel(f) || AllFlags(f); }

void SetFlags(int32_t f, int32_t value) {
  for (int32_t* flag : Flags(f)) *flag = value;
}

// Floods sel2 outward: a face with one marked corner marks its other two, so the mark travels
// through shared vertex indices. Faces that touch in space without sharing an index are not
// joined.
void SpreadConnected(const Ranges& r) {
  auto touch = [](int32_t f) {
    const auto cs = Corners(f);
    bool reached = false;
    for (int32_t c : cs) reached = reached || Vertexes[c].sel2 > 0;
    if (reached)
      for (int32_t c : cs) Vertexes[c].sel2 = 1;
  };
  // Walking both ways makes up for storage order. In a strip stored as faces 0..9 with the pick on
  // face 9, the forward walk gains little, but the backward walk carries the mark down to face 0
  // in one go. Whatever the passes do not reach stays unselected.
  for (int32_t pass = 0; pass < kSpreadPasses; ++pass) {
    for (int32_t f = r.f0; f <= r.f1; ++f) touch(f);
    for (int32_t f = r.f1; f >= r.f0; --f) touch(f);
  }
  for (int32_t f = r.f0; f <= r.f1; ++f) {
    const auto cs = Corners(f);
    if (Vertexes[cs[0]].sel2 > 0 && Vertexes[cs[1]].sel2 > 0 && Vertexes[cs[2]].sel2 > 0)
      for (int32_t c : cs) Vertexes[c].sel = 1;
  }
}

// Changes corner flags only and leaves sel as it is. Subtract is tested first, so it wins when
// both modifiers are set.
void ApplyFaceMarks(const Ranges& r, int32_t add, int32_t subtract) {
  for (int32_t f = r.f0; f <= r.f1; ++f) {
    if (FaceVisible[f] != 1) continue;
    const auto cs = Corners(f);
    if (!(Vertexes[cs[0]].sel2 > 0 && Vertexes[cs[1]].sel2 > 0 && Vertexes[cs[2]].sel2 > 0)) continue;
    for (int32_t* flag : Flags(f)) {
      if (subtract) *flag = 0;
      else if (add) *flag = 1;
      else *flag = *flag == 0 ? 1 : 0;
    }
  }
}

void ApplyVertexMarks(const Ranges& r, int32_t add, int32_t subtract) {
  for (int32_t f = r.f0; f <= r.f1; ++f) {
    const auto cs = Corners(f);
    const auto flags = Flags(f);
    for (int k = 0; k < 3; ++k) {
      TVertexSel& v = Vertexes[cs[k]];
      // Mark 2 means not handled yet. Lowering it to 1 makes a shared vertex change just once;
      // otherwise a toggle on a vertex used by two faces would go 0 to 1 and back to 0. Later
      // faces meet the 1 and, if the vertex ended unselected, clear their own corner flag.
      if (v.sel2 == 2) {
        if (subtract) v.sel = 0;
        else if (add) v.sel = 1;
        else v.sel = v.sel == 0 ? 1 : 0;
        v.sel2 = 1;
        if (v.sel == 0) *flags[k] = 0;
      } else if (v.sel2 == 1 && v.sel == 0) {
        *flags[k] = 0;
      }
    }
  }
}

// Marks the vertices inside the rectangle with sel2 = 2 and applies them;
// an empty rectangle clears the whole selection.
int32_t Marquee(int32_t model, float ha, float va, float hb, float vb, int32_t add, int32_t subtract,
                float TVertexSel::*horizontal, float TVertexSel::*vertical) {
  const Ranges r = RangesOf(model);
  MarkSelectionChanged();
  // Grid steps become model units here, so a corner at 15 is compared as 1.5.
  ha /= 10;
  va /= 10;
  hb /= 10;
  vb /= 10;
  const float hmin = ha < hb ? ha : hb, hmax = ha < hb ? hb : ha;
  const float vmin = va < vb ? va : vb, vmax = va < vb ? vb : va;
  bool hit = false;
  for (int32_t i = r.v0; i <= r.v1; ++i) {
    TVertexSel& v = Vertexes[i];
    v.sel2 = 0;
    const float h = v.*horizontal, w = v.*vertical;
    if (h >= hmin && h <= hmax && w >= vmin && w <= vmax) {
      v.sel2 = 2;
      hit = true;
    }
  }
  // A miss clears the selection even when add or subtract is set.
  if (hit) UpdateVertexes(model, add, subtract);
  else VertexSelectOff(model, 0);
  return 0;
}

}  // namespace

int32_t CheckSelect(int32_t model) {
  const Ranges r = RangesOf(model);
  MarkSelectionChanged();
  // Expansion tests this snapshot while writing sel, so it cannot cascade. With faces (0,1,2) and
  // (2,3,4) and only vertex 0 selected, the first face gains 1 and 2, but the second still sees 2
  // as unmarked and stays out.
  for (int32_t i = r.v0; i <= r.v1; ++i) Vertexes[i].sel2 = Vertexes[i].sel;

  if (CurrentPick == kPickFace) {
    for (int32_t f = r.f0; f <= r.f1; ++f) {
      const auto cs = Corners(f);
      if (Vertexes[cs[0]].sel2 || Vertexes[cs[1]].sel2 || Vertexes[cs[2]].sel2)
        for (int32_t c : cs) Vertexes[c].sel = 1;
      if (AllCornersSel(f)) SetFlags(f, 1);
    }
    // A face that had exactly two corners before the switch keeps only those.
    for (int32_t f = r.f0; f <= r.f1; ++f) {
      const auto cs = Corners(f);
      int32_t marked = 0;
      for (int32_t c : cs) marked += Vertexes[c].sel2 != 0 ? 1 : 0;
      if (marked == 2)
        for (int32_t c : cs) Vertexes[c].sel = Vertexes[c].sel2;
    }
  } else if (CurrentPick == kPickObject) {
    if (VertexSelected(model) == 1) {
      for (int32_t f = r.f0; f <= r.f1; ++f) {
        for (int32_t c : Corners(f)) Vertexes[c].sel = 1;
        SetFlags(f, 1);
      }
    }
  }

  // A vertex stays selected only as a corner of a visible face.
  for (int32_t i = r.v0; i <= r.v1; ++i) Vertexes[i].sel2 = 0;
  // From here sel2 means "corner of a visible face", and it still holds that on return; the marks
  // of the pick are gone.
  for (int32_t f = r.f0; f <= r.f1; ++f)
    if (FaceVisible[f] == 1)
      for (int32_t c : Corners(f)) Vertexes[c].sel2 = 1;
  for (int32_t i = r.v0; i <= r.v1; ++i)
    if (Vertexes[i].sel2 == 0) Vertexes[i].sel = 0;
  return 0;
}

int32_t UpdateVertexes(int32_t model, int32_t add, int32_t subtract) {
  const Ranges r = RangesOf(model);
  // Must come before the Models[model] access below: a missing object has empty ranges, and an
  // index outside the array would stop the program there.
  if (r.v1 < r.v0 && r.f1 < r.f0) return 0;
  MarkSelectionChanged();
  // A figure is selected whole, whatever the pick mode and modifiers say.
  if (Models[model]->nType == ModelType::Figure) {
    for (int32_t f = r.f0; f <= r.f1; ++f)
      for (int32_t c : Corners(f)) Vertexes[c].sel = 1;
    return 0;
  }
  if (CurrentPick == kPickConnected) {
    SpreadConnected(r);
    return 0;
  }
  if (CurrentPick == kPickFace) {
    ApplyFaceMarks(r, add, subtract);
    return 0;
  }
  ApplyVertexMarks(r, add, subtract);
  CheckSelect(model);
  return 0;
}

int32_t SelectFrontVertex(int32_t model, float ha, float va, float hb, float vb, int32_t add,
                          int32_t subtract) {
  return Marquee(model, ha, va, hb, vb, add, subtract, &TVertexSel::x, &TVertexSel::y);
}

int32_t SelectSideVertex(int32_t model, float ha, float va, float hb, float vb, int32_t add,
                         int32_t subtract) {
  return Marquee(model, ha, va, hb, vb, add, subtract, &TVertexSel::z, &TVertexSel::y);
}

int32_t SelectTopVertex(int32_t model, float ha, float va, float hb, float vb, int32_t add,
                        int32_t subtract) {
  return Marquee(model, ha, va, hb, vb, add, subtract, &TVertexSel::x, &TVertexSel::z);
}

int32_t HideFaces(int32_t model) {
  const Ranges r = RangesOf(model);
  MarkSelectionChanged();
  for (int32_t i = r.v0; i <= r.v1; ++i) Vertexes[i].sel2 = 0;
  for (int32_t f = r.f0; f <= r.f1; ++f) {
    if (!FacePicked(f)) continue;
    for (int32_t c : Corners(f)) Vertexes[c].sel2 = 1;
    FaceVisible[f] = 0;
  }
  // Deselecting waits until every face has been judged. Neighbours share corners, so clearing sel
  // inside the loop above could make the next picked face look unpicked and leave it visible.
  for (int32_t i = r.v0; i <= r.v1; ++i)
    if (Vertexes[i].sel2 != 0) Vertexes[i].sel = 0;
  return 0;
}

// HideFaces clears sel but not the corner flags, so a hidden face whose three flags are set can
// still be found here.
int32_t ShowFaces(int32_t model) {
  const Ranges r = RangesOf(model);
  for (int32_t f = r.f0; f <= r.f1; ++f)
    if (FacePicked(f)) FaceVisible[f] = 1;
  return 0;
}

int32_t ShowAllFaces(int32_t model) {
  const Ranges r = RangesOf(model);
  for (int32_t f = r.f0; f <= r.f1; ++f) FaceVisible[f] = 1;
  return 0;
}

// A nonzero value selects every vertex, yet the corner flags are cleared either way.
int32_t VertexSelectOff(int32_t model, int32_t value) {
  const Ranges r = RangesOf(model);
  MarkSelectionChanged();
  for (int32_t i = r.v0; i <= r.v1; ++i) Vertexes[i].sel = value;
  for (int32_t f = r.f0; f <= r.f1; ++f) SetFlags(f, 0);
  return 0;
}

int32_t VertexSelectOff2(int32_t model) {
  const Ranges r = RangesOf(model);
  MarkSelectionChanged();
  for (int32_t i = r.v0; i <= r.v1; ++i) {
    Vertexes[i].sel = 0;
    Vertexes[i].sel2 = 0;
    Vertexes[i].weight = 0.0f;
  }
  for (int32_t f = r.f0; f <= r.f1; ++f) SetFlags(f, 0);
  return 0;
}

int32_t VertexSelected(int32_t model) {
  const Ranges r = RangesOf(model);
  int32_t any = 0;
  for (int32_t i = r.v0; i <= r.v1 && !any; ++i) any = Vertexes[i].sel != 0 ? 1 : 0;
  return any;
}

// FaceVisible is not consulted, so a hidden face with all its flags set also counts.
int32_t FaceSelected(int32_t model) {
  const Ranges r = RangesOf(model);
  for (int32_t f = r.f0; f <= r.f1; ++f)
    if (FacePicked(f)) return 1;
  return 0;
}
