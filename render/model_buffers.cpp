/*
 * Keeps a table of GL buffers indexed by object number and decides at each draw whether an entry
 * can be used again. DrawKeptFaces asks Holds; on a mismatch Remake collects the corners with
 * FillCorners, uploads them and records everything Holds will compare next time. The table and the
 * on/off switch are process-wide. EndKeptFrame relies on the drawn flags set by the draws, so it
 * belongs after the last draw of a frame.
 */
#include "render/model_buffers.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store_marks.h"
#include "render/render_state.h"
#include "render/voxel_runs.h"
#include "render/wind_bend.h"

namespace render {

namespace {

constexpr int kStride = 9;
// The offsets are counted in floats and must match the order FillCorners writes: position at 0,
// colour at 5, texture coordinate at 3.
constexpr gltk::VertexLayout kLayout{kStride, 0, 5, 3};

// Comparing bits lets a NaN equal itself, where == would force a remake at every draw. The price
// is that 0 and -0 count as different.
bool SameBits(const void* a, const void* b, size_t bytes) { return std::memcmp(a, b, bytes) == 0; }

// A palette entry as a kept buffer used it.
struct TUsedColour {
  int32_t index = 0;
  float rgba[4] = {};
};

// The corners of one object as the emitter would send them.
struct TCorners {
  std::vector<float> data;          // kStride floats per corner
  std::vector<TUsedColour> palette;  // each palette entry used, once, by index
  float s = 0, t = 0;               // the last corner's texture coordinate
  TTint colour;                     // and colour
};

void UsedColour(int32_t index, std::vector<TUsedColour>& out) {
  const TRGBAColor& p = Colors[index];
  out.push_back({index, {p.r, p.g, p.b, p.a}});
}

void FillCorners(const TModel& m, const TFamilyStyle& style, const TTint& tint, TCorners& out) {
  out.data.clear();
  out.palette.clear();
  // The face range must not be empty: a negative count turned into size_t would ask for a huge
  // reserve. DrawKeptFaces refuses such objects first.
  out.data.reserve(size_t(m.FaceEnd - m.FaceStart + 1) * style.corners.size() * kStride);
  std::vector<int32_t> used;
  int32_t last = -1;
  ForEachFaceCorner(m, StoredCopyOf(m), tint, style, {},
                    [&](float s, float t, const TTint& c, float x, float y, float z, int32_t index) {
                      const float v[kStride] = {x, y, z, s, t, c.r, c.g, c.b, c.a};
                      out.data.insert(out.data.end(), v, v + kStride);
                      // Drops only direct repeats to keep the list short; the sort and unique
                      // below remove the rest. Indexes 4, 4, 7, 4 are stored as 4, 7, 4 and end as
                      // 4, 7.
                      if (index != last) used.push_back(index), last = index;
                      out.s = s, out.t = t, out.colour = c;
                    });
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  for (const int32_t index : used) UsedColour(index, out.palette);
}

bool PaletteAsUsed(const std::vector<TUsedColour>& used) {
  for (const TUsedColour& u : used) {
    const TRGBAColor& p = Colors[u.index];
    const float now[4] = {p.r, p.g, p.b, p.a};
    if (!SameBits(now, u.rgba, sizeof now)) return false;
  }
  return true;
}

// One table entry: the GL name, the state the buffer was built from, and what is needed to draw
// it. A name of 0 means no buffer.
struct TKept {
  uint32_t name = 0;
  unsigned generation = 0;
  uint64_t mark = 0;
  int32_t vertexStart = 0, vertexEnd = -1, faceStart = 0, faceEnd = -1;
  // Compared by address and length, not by content, so changing a corner list in place would go
  // unnoticed.
  const uint8_t* corners = nullptr;
  size_t cornerCount = 0;
  bool negateZ = true;
  TTint tint;
  std::vector<TUsedColour> palette;
  int count = 0;
  float s = 0, t = 0;
  TTint colour;
  bool drawn = false;  // since the last EndKeptFrame
#ifndef NDEBUG
  std::vector<float> data;  // what was uploaded, to catch a missed mark
#endif

  // The palette test comes last because it loops over the colours used; the cheaper tests before
  // it can already settle the answer.
  bool Holds(const TModel& m, int32_t model, const TFamilyStyle& style, const TTint& tn) const {
    return mark == ObjectChangeMark(model) && vertexStart == m.VertexStart && vertexEnd == m.VertexEnd &&
           faceStart == m.FaceStart && faceEnd == m.FaceEnd && corners == style.corners.data() &&
           cornerCount == style.corners.size() && negateZ == style.negateZ && SameBits(&tint, &tn, sizeof tn) &&
           PaletteAsUsed(palette);
  }
};

bool g_on = true;

std::vector<TKept>& Kept() {
  static std::vector<TKept> kept;
  return kept;
}

// A name is given back to GL only in the context generation that made it, since in a newer one the
// same number may belong to another buffer. The entry is reset either way.
void Delete(TKept& k, unsigned generation) {
  if (k.name != 0 && k.generation == generation) gltk::Gl().DeleteBuffer(k.name);
  k = TKept();
}

// An object with a positive bend still qualifies while the present wind moves none of its
// vertices.
bool Unbent(const TModel& m) {
  return m.bend <= 0 || BendMovesNothing(m, {GLWindX, GLWindY, GLWindZ, GLWindPower});
}


// The kept buffer of the object made to hold its corners now.
bool Remake(TKept& k, const TModel& m, int32_t model, const TFamilyStyle& style, const TTint& tint,
            unsigned generation) {
  gltk::GLApi& gl = gltk::Gl();
  if (k.name != 0 && k.generation != generation) k = TKept();  // a name of a context gone
  if (k.name == 0) {
    k.name = gl.GenBuffer();
    k.generation = generation;
    // The name stays 0, so the caller streams this time and the next draw tries again.
    if (k.name == 0) return false;
  }
  static TCorners corners;
  FillCorners(m, style, tint, corners);
  // An entry that already has a name is refilled under that name; no second buffer is made.
  gl.BufferData(k.name, corners.data);
  k.mark = ObjectChangeMark(model);
  k.vertexStart = m.VertexStart, k.vertexEnd = m.VertexEnd;
  k.faceStart = m.FaceStart, k.faceEnd = m.FaceEnd;
  k.corners = style.corners.data(), k.cornerCount = style.corners.size(), k.negateZ = style.negateZ;
  k.tint = tint;
  k.palette = corners.palette;
  // One triangle gives 3 corners of 9 floats, so 27 / 9 = 3 vertices to draw.
  k.count = int(corners.data.size() / kStride);
  k.s = corners.s, k.t = corners.t, k.colour = corners.colour;
#ifndef NDEBUG
  k.data = corners.data;
#endif
  // GL holds the corners now: a second copy of the biggest object, kept
  // here between remakes, would only cost memory.
  std::vector<float>().swap(corners.data);
  return true;
}

#ifndef NDEBUG
[[noreturn]] void StaleFault(int32_t model) {
  std::fprintf(stderr,
               "kept 3D buffer of object %d is stale: a write to its vertices or faces did not call "
               "MarkObjectChanged (model/store_marks.h)\n",
               model);
  std::abort();
}

void CheckStillHeld(const TKept& k, const TModel& m, int32_t model, const TFamilyStyle& style, const TTint& tint) {
  static TCorners now;
  FillCorners(m, style, tint, now);
  // The sizes are compared first so that the byte comparison never runs past the shorter list.
  if (now.data.size() != k.data.size() || !SameBits(now.data.data(), k.data.data(), k.data.size() * sizeof(float))) {
    StaleFault(model);
  }
}
#endif

}  // namespace

bool DrawKeptFaces(const TModel& m, const TRenderArgs& a, const TFamilyStyle& style, const TTint& tint) {
  // The buffer holds tinted triangle corners without bending, so line styles, other colour modes
  // and wind-moved objects are turned away.
  if (!g_on || style.lines || style.colour != CornerColour::Tinted || m.FaceEnd < m.FaceStart || !Unbent(m)) {
    return false;
  }
  gltk::GLApi& gl = gltk::Gl();
  const unsigned generation = gl.ObjectGeneration();
  // Each refusal comes before OpenFamilyDraw, so the caller can stream the object without undoing
  // anything. The index must also be non-negative before it is used on the table.
  if (generation == 0 || a.model < 0 || !gl.HasBufferObjects()) return false;
  std::vector<TKept>& kept = Kept();
  // Object 7 with a table of 3 grows it to 8, the new entries having no name. Growing can move the
  // entries, so the reference below is taken afterwards.
  if (size_t(a.model) >= kept.size()) kept.resize(size_t(a.model) + 1);
  TKept& k = kept[size_t(a.model)];
  if (k.name != 0 && k.generation == generation && k.Holds(m, a.model, style, tint)) {
#ifndef NDEBUG
    CheckStillHeld(k, m, a.model, style, tint);
#endif
  } else if (!Remake(k, m, a.model, style, tint, generation)) {
    return false;
  }
  k.drawn = true;
  // The stream's steps around its corners (family_emit.h), with one draw for the corners.
  OpenFamilyDraw(m, a, style.blend);
  SendMaterialAttributes(MaterialAttributes(a.mat, TextureMapImage != nullptr, style.set7q));
  gl.DrawArrays(k.name, kLayout, gltk::kTriangles, 0, k.count);
  // The stream leaves its last corner's coordinate and colour current.
  gl.TexCoord(k.s, k.t);
  gl.Color(k.colour.r, k.colour.g, k.colour.b, k.colour.a);
  CloseFamilyDraw();
  return true;
}

// An object drawn in frame 1 but not in frame 2 keeps its buffer at the end of frame 1, where its
// flag is cleared, and loses it at the end of frame 2.
void EndKeptFrame() {
  const unsigned generation = gltk::Gl().ObjectGeneration();
  for (TKept& k : Kept()) {
    if (k.name != 0 && !k.drawn) Delete(k, generation);
    k.drawn = false;
  }
  EndVoxelRunFrame();
}

void ForgetKeptBuffers() {
  const unsigned generation = gltk::Gl().ObjectGeneration();
  for (TKept& k : Kept()) Delete(k, generation);
  Kept().clear();
  ForgetVoxelRuns();
}

void SetBufferDraws(bool on) {
  // Turning draws off also frees the buffers, so turning them on again starts with an empty table.
  if (!on) ForgetKeptBuffers();
  g_on = on;
}

bool BufferDraws() { return g_on; }

size_t KeptBufferCount() {
  const auto& kept = Kept();
  // The table has gaps for objects never drawn from a buffer, so named entries are counted rather
  // than its size.
  return size_t(std::count_if(kept.begin(), kept.end(), [](const TKept& k) { return k.name != 0; })) +
         VoxelRunCount();
}

}  // namespace render
