// Recolouring the corners of one object: which corners are picked, and the
// palette index each picked corner takes.
#include <cstdint>
#include <functional>

#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/random.h"

namespace {

// Returns a reference into FaceCols, so callers read and overwrite the corner's palette index
// through the same call. Corner 0 and 1 are matched by number; any other value means the third
// corner.
int32_t& CornerColor(int32_t f, int corner) {
  TFaceColor& fc = FaceCols[f];
  return corner == 0 ? fc.col1 : corner == 1 ? fc.col2 : fc.col3;
}

int32_t CornerVertex(int32_t f, int corner) {
  const TFaceVertex& fv = FaceVerts[f];
  return corner == 0 ? fv.v1 : corner == 1 ? fv.v2 : fv.v3;
}

// FaceSelect reuses the face-vertex record, but here v1..v3 are flags rather than vertex indices:
// nonzero marks that corner of this one face as picked.
int32_t CornerFlag(int32_t f, int corner) {
  const TFaceVertex& fs = FaceSelect[f];
  return corner == 0 ? fs.v1 : corner == 1 ? fs.v2 : fs.v3;
}

// The range check matters because AddFace stores -1 for a corner it cannot turn into an index.
bool VertexPicked(int32_t v) { return Vertexes.InRange(v) && Vertexes[v].sel != 0; }

// A selected vertex picks its corner in every face that uses it, while a corner flag picks it in
// this face alone.
bool CornerPicked(int32_t f, int corner) {
  return VertexPicked(CornerVertex(f, corner)) || CornerFlag(f, corner) != 0;
}

// All three corners must be picked in the same way, by vertices or by flags. Two selected vertices
// plus a flag on the third corner do not make a picked face.
bool FacePicked(int32_t f) {
  if (VertexPicked(CornerVertex(f, 0)) && VertexPicked(CornerVertex(f, 1)) &&
      VertexPicked(CornerVertex(f, 2))) {
    return true;
  }
  return CornerFlag(f, 0) != 0 && CornerFlag(f, 1) != 0 && CornerFlag(f, 2) != 0;
}

bool AnyVertexSelected(const TModel& m) {
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
    if (Vertexes[v].sel != 0) return true;
  }
  return false;
}

// Hands each face to visit() with the three corners the pick mode chooses.
void ForPickedCorners(const TModel& m, const std::function<void(int32_t, const bool (&)[3])>& visit) {
  // Worked out once before the walk, since it scans the object's vertices. Only vertex selection
  // counts here; corner flags do not pick an object.
  const bool objectPicked = CurrentPick == 3 && AnyVertexSelected(m);
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    bool chosen[3] = {false, false, false};
    switch (CurrentPick) {
      case 0:
      case 1:
      case 4:
        for (int c = 0; c < 3; ++c) chosen[c] = CornerPicked(f, c);
        break;
      case 2:
        chosen[0] = chosen[1] = chosen[2] = FacePicked(f);
        break;
      case 3:
        chosen[0] = chosen[1] = chosen[2] = objectPicked;
        break;
      // An unlisted mode chooses no corner, yet visit still runs for the face.
      default:
        break;
    }
    visit(f, chosen);
  }
}

// newIndex receives the corner's old palette index and returns its replacement. Only the corner's
// index is rewritten here.
void RecolourPicked(const TModel& m, const std::function<int32_t(int32_t)>& newIndex) {
  ForPickedCorners(m, [&](int32_t f, const bool (&chosen)[3]) {
    for (int c = 0; c < 3; ++c) {
      if (chosen[c]) CornerColor(f, c) = newIndex(CornerColor(f, c));
    }
  });
}

}  // namespace

// Blends the picked corners into one colour, whatever the pick mode. An object without geometry or
// faces gives a default TRGBAColor.
TRGBAColor GetVertexColors(int32_t object) {
  TRGBAColor result;
  const TModel* m = GeometryModel(object);
  if (!m || m->FaceEnd < m->FaceStart) return result;
  auto colourOf = [](int32_t index) {
    return (index >= 0 && index < ColorCount) ? Colors[index] : TRGBAColor();
  };
  // The first face's first corner seeds the blend even when it is not picked, so with nothing
  // picked its colour is the result.
  TRGBAColor c = colourOf(FaceCols[m->FaceStart].col1);
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    for (int corner = 0; corner < 3; ++corner) {
      if (!CornerPicked(f, corner)) continue;
      const TRGBAColor k = colourOf(CornerColor(f, corner));
      // Each picked corner is averaged with the blend so far, so later corners weigh more: a seed
      // of 0 followed by two corners of 1 gives 0.5, then 0.75.
      c.r = (c.r + k.r) / 2.0f;
      c.g = (c.g + k.g) / 2.0f;
      c.b = (c.b + k.b) / 2.0f;
      c.a = (c.a + k.a) / 2.0f;
    }
  }
  result.SetCol(c.r * 255.0f, c.g * 255.0f, c.b * 255.0f, c.a * 255.0f);
  return result;
}

int32_t VertexColorModify(int32_t object, int32_t amount) {
  if (const TModel* m = GeometryModel(object)) {
    MarkObjectChanged(object);
    RecolourPicked(*m, [amount](int32_t old) { return ColorModify(old, amount); });
  }
  return 0;
}

int32_t VertexColorDesaturate(int32_t object) {
  if (const TModel* m = GeometryModel(object)) {
    MarkObjectChanged(object);
    RecolourPicked(*m, [](int32_t old) { return ColorDesaturate(old); });
  }
  return 0;
}

int32_t VertexColorRandom(int32_t object, int32_t range) {
  const TModel* m = GeometryModel(object);
  if (!m || range == 0) return 0;
  MarkObjectChanged(object);
  // The sign of range is dropped, so -20 and 20 draw from the same span.
  const int32_t n = range < 0 ? -range : range;
  auto draw = [n] { return platform::Rand(1, n); };
  const bool objectPicked = CurrentPick == 3 && AnyVertexSelected(*m);
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    switch (CurrentPick) {
      case 0:
      case 1:
      case 4:
        // One draw per corner, picked or not, so a seed gives the same
        // colours whatever is selected.
        for (int c = 0; c < 3; ++c) {
          const int32_t d = draw();
          if (CornerPicked(f, c)) CornerColor(f, c) = ColorModify(CornerColor(f, c), d);
        }
        break;
      case 2:
        // Unlike the corner modes, this draws only for picked faces, so the selection affects
        // which draw a face gets. One draw serves all three corners.
        if (FacePicked(f)) {
          const int32_t d = draw();
          for (int c = 0; c < 3; ++c) CornerColor(f, c) = ColorModify(CornerColor(f, c), d);
        }
        break;
      case 3:
        if (objectPicked) {
          // Drawn per face, so the faces of a picked object can shift by different amounts.
          const int32_t d = draw();
          for (int c = 0; c < 3; ++c) CornerColor(f, c) = ColorModify(CornerColor(f, c), d);
        }
        break;
      default:
        break;
    }
  }
  return 0;
}

int32_t VertexColorAssign(int32_t object, int32_t r, int32_t g, int32_t b, int32_t a) {
  const TModel* m = GeometryModel(object);
  if (!m) return 0;
  MarkObjectChanged(object);
  // One palette index is obtained up front and shared by every corner written below.
  const int32_t c = AddColor(r, g, b, a);
  if (m->nType == ModelType::Light || m->nType == ModelType::Voxel) {
    // Lights and voxels are one face; the colour goes on whatever is selected.
    if (m->FaceEnd >= m->FaceStart) {
      for (int corner = 0; corner < 3; ++corner) CornerColor(m->FaceStart, corner) = c;
    }
    return 0;
  }
  RecolourPicked(*m, [c](int32_t) { return c; });
  return 0;
}

// Moves picked corners toward r, g, b (0..255) by amount/255. For example, 100 toward 200 at
// amount 51 gives 100 * 0.8 + 40 = 120. An amount of zero or less changes nothing.
int32_t VertexColorTint(int32_t object, float r, float g, float b, int32_t amount) {
  const TModel* m = GeometryModel(object);
  if (!m || amount <= 0) return 0;
  MarkObjectChanged(object);
  // Held as 32-bit floats before the walk: this decides the last digit.
  // t itself stays exact; (1 - t) and the tint parts are rounded to floats:
  // 255 at amount 128 then gives 127, and 15 toward 185 at amount 3 gives 16.
  const double t = static_cast<double>(amount) / 255.0;
  const float keep = static_cast<float>(1.0 - t);
  const float rt = static_cast<float>(r * t), gt = static_cast<float>(g * t),
              bt = static_cast<float>(b * t);
  auto blend = [keep](float channel, float tint) {
    const double v = static_cast<double>(ColorByte(channel)) * keep + tint;
    return static_cast<int32_t>(v);
  };
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    for (int corner = 0; corner < 3; ++corner) {
      // Tests corners singly and ignores CurrentPick, so in face mode a partly picked face is
      // tinted only at its picked corners.
      if (!CornerPicked(f, corner)) continue;
      const int32_t old = CornerColor(f, corner);
      // An index outside the palette has no colour to blend from, so the corner keeps it.
      if (old < 0 || old >= ColorCount) continue;
      const TRGBAColor c = Colors[old];
      // Alpha is carried over from the old colour; only red, green and blue are blended.
      CornerColor(f, corner) = AddColor(blend(c.r, rt), blend(c.g, gt), blend(c.b, bt), ColorByte(c.a));
    }
  }
  return 0;
}

// Ignores selection and pick mode: every corner of the object takes the same opaque colour.
int32_t AssignBaseColor(int32_t object, int32_t r, int32_t g, int32_t b) {
  const TModel* m = GeometryModel(object);
  if (!m) return 0;
  MarkObjectChanged(object);
  const int32_t c = AddColor(r, g, b, 255);
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    for (int corner = 0; corner < 3; ++corner) CornerColor(f, corner) = c;
  }
  return 0;
}
