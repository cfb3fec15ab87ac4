// CheckStoreInvariants: the store's promises (see the banner in store.h),
// checked in one place so tests can call it after every operation.
#include <sstream>

#include "model/builder.h"
#include "model/store.h"

namespace {

// Collects messages as one text, each followed by "; ". No message leaves the text empty, which is
// how CheckStoreInvariants reports success.
class Problems {
 public:
  template <class... Parts>
  void Add(const Parts&... parts) {
    // The counter rises on every call, so the eleventh message and later ones are dropped.
    if (count_++ >= 10) return;  // the first few say enough
    (text_ << ... << parts);
    text_ << "; ";
  }
  std::string Text() const { return text_.str(); }

 private:
  std::ostringstream text_;
  int count_ = 0;
};

// Each array family is compared with its capacity variable as a group, so the message gives the
// expected length, not which array differs. A capacity below its start value is also reported,
// since arrays never shrink.
void CheckCapacities(Problems& p) {
  if (MAX_MODELS < kStartModels || Models.Length() != MAX_MODELS)
    p.Add("Models length ", Models.Length(), " vs MAX_MODELS ", MAX_MODELS);
  const int32_t nv = MAX_VERTEXES;
  if (nv < kStartVertexes || Vertexes.Length() != nv || TVertexes.Length() != nv ||
      RVertexes.Length() != nv || AVertexes.Length() != nv || BendVertexes.Length() != nv)
    p.Add("vertex arrays differ from MAX_VERTEXES ", nv);
  const int32_t nf = MAX_FACES;
  if (nf < kStartFaces || FaceVerts.Length() != nf || FaceSelect.Length() != nf ||
      FaceCols.Length() != nf || FaceVisible.Length() != nf || FaceListOpen.Length() != nf ||
      Faces.Length() != nf)
    p.Add("face arrays differ from MAX_FACES ", nf);
  if (MAX_COLORS < kStartColors || Colors.Length() != MAX_COLORS)
    p.Add("Colors length ", Colors.Length(), " vs MAX_COLORS ", MAX_COLORS);
  if (FaceVisible2.Length() != kStartFaces || SaveCol.Length() != kFilePaletteSize ||
      SaveColRef.Length() != kFilePaletteSize)
    p.Add("a fixed array changed length");
}

void CheckCounters(Problems& p) {
  if (VertexCount != ModelData.VertexPos) p.Add("VertexCount ", VertexCount, " != VertexPos ", ModelData.VertexPos);
  if (FaceCount != ModelData.FacePos) p.Add("FaceCount ", FaceCount, " != FacePos ", ModelData.FacePos);
  // The position is the next free index, so being equal to the capacity is allowed: the arrays are
  // then exactly full.
  if (ModelData.VertexPos > MAX_VERTEXES) p.Add("VertexPos beyond the vertex arrays");
  if (ModelData.FacePos > MAX_FACES) p.Add("FacePos beyond the face arrays");
  if (ColorCount < 0 || ColorCount > MAX_COLORS) p.Add("ColorCount ", ColorCount, " outside Colors");
  if (ObjectCount < 0 || ObjectCount > MAX_MODELS) p.Add("ObjectCount ", ObjectCount, " outside Models");
  if (CurrentUndoModel != -1 && CurrentUndoColModel != -1) p.Add("both undo snapshots held");
}

void CheckObjects(Problems& p) {
  Models.ForEach([&p](int64_t i, const TModelRef& slot) {
    const TModel* m = slot.get();
    if (!m) return;
    if (i > ObjectCount && i != ModelData.ModelPtr) p.Add("slot ", i, " filled above ObjectCount");
    if (m->Deleted != 0 && m->Visible != 0) p.Add("slot ", i, " deleted but visible");
    // Other kinds may hold meaningless ranges, so they are skipped here. Deleted objects are still
    // checked, because their ranges stay in use.
    if (!KindOwnsGeometry(m->nType)) return;
    // Compared with what has been built, not with the array length: with VertexPos 120 and 2000
    // entries, a range ending at 119 passes and one ending at 120 is reported.
    if (m->VertexEnd >= m->VertexStart &&
        (m->VertexStart < 0 || m->VertexEnd >= ModelData.VertexPos))
      p.Add("slot ", i, " vertex range ", m->VertexStart, "..", m->VertexEnd, " outside the built vertices");
    if (m->FaceEnd >= m->FaceStart && (m->FaceStart < 0 || m->FaceEnd >= ModelData.FacePos))
      p.Add("slot ", i, " face range ", m->FaceStart, "..", m->FaceEnd, " outside the built faces");
  });
}

// Only the first FacePos entries are walked, as those beyond are spare capacity. ForEach also ends
// at the array's end, so a FacePos that is too large is no index fault here.
void CheckFaces(Problems& p) {
  FaceVerts.ForEach(
      [&p](int64_t f, const TFaceVertex& fv) {
        for (int32_t v : {fv.v1, fv.v2, fv.v3}) {
          if (v < 0 || v >= ModelData.VertexPos) p.Add("face ", f, " corner vertex ", v, " not built");
        }
      },
      ModelData.FacePos);
  FaceCols.ForEach(
      [&p](int64_t f, const TFaceColor& fc) {
        for (int32_t c : {fc.col1, fc.col2, fc.col3}) {
          if (c < 0 || c >= ColorCount) p.Add("face ", f, " corner colour ", c, " outside the palette");
        }
      },
      ModelData.FacePos);
}

void CheckPalette(Problems& p) {
  for (int32_t i = 0; i < ColorCount; ++i) {
    const TRGBAColor& c = Colors[i];
    for (float v : {c.r, c.g, c.b, c.a}) {
      // Written as a negated range test so that NaN, which fails both comparisons, is reported
      // too.
      if (!(v >= 0.0f && v <= 1.0f)) p.Add("colour ", i, " channel ", v, " outside 0..1");
    }
  }
}

}  // namespace

std::string CheckStoreInvariants() {
  Problems p;
  CheckCapacities(p);
  CheckCounters(p);
  CheckObjects(p);
  CheckFaces(p);
  CheckPalette(p);
  return p.Text();
}
