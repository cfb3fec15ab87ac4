#include "render/voxel_runs.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <unordered_map>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "render/family_emit.h"
#include "render/frame_scene.h"
#include "render/model_buffers.h"
#include "render/render_state.h"
#include "render/rotation_attribute.h"
#include "render/selection_overlay.h"
#include "render/voxel_cube.h"

namespace render {

namespace {

constexpr int kStride = 9;  // x, y, z, s, t, r, g, b, a
constexpr gltk::VertexLayout kLayout{kStride, 0, 5, 3};
constexpr int kCubeCorners = 8;

// What one voxel puts into its run's buffer, and what the run is compared by.
struct TVoxelKey {
  int32_t model;
  float x, y, z;  // its position P
  float s, t;     // the texture coordinate of its face's first corner
  float r, g, b, a;
};
static_assert(sizeof(TVoxelKey) == 10 * 4, "compared as bytes");

// The args the model pass hands a voxel's renderer (model_dispatch.h): tint 1.
TRenderArgs FrameArgs(int32_t model, const TModel& m) {
  TRenderArgs a;
  a.model = model;
  a.mat = MaterialOf(m);
  return a;
}

TVoxelKey KeyOf(int32_t model, const TModel& m, const TRenderArgs& a) {
  const TFaceVertex& face = FaceVerts[m.FaceStart];
  const TVertexSel& p = Vertexes[face.v1];
  const TRGBAColor& c = Colors[FaceCols[m.FaceStart].col1];
  return {model, p.x, p.y, p.z, face.tx1, face.ty1, c.r * a.red, c.g * a.green, c.b * a.blue, c.a * a.alpha};
}

// A voxel drawn by the renderer of its own (a face, geometry the store can follow).
const TModel* DrawnVoxel(int32_t i) {
  const TModel* m = GeometryModel(i, WithDeleted::Yes);
  return m && m->nType == ModelType::Voxel && m->FaceEnd >= m->FaceStart ? m : nullptr;
}

bool SameState(const TModel& lead, const TRenderArgs& leadArgs, const TModel& m) {
  const TMaterialValues mat = MaterialOf(m);
  return (m.alphaOn != 0) == (lead.alphaOn != 0) && std::memcmp(&mat, &leadArgs.mat, sizeof mat) == 0;
}

struct TRun {
  uint32_t vertices = 0, indices = 0;
  unsigned generation = 0;
  std::vector<TVoxelKey> keys;
  bool drawn = false;
};

std::unordered_map<int32_t, TRun>& Runs() {
  static std::unordered_map<int32_t, TRun> runs;
  return runs;
}

void Delete(TRun& run, unsigned generation) {
  if (run.generation != generation) return;
  gltk::GLApi& gl = gltk::Gl();
  if (run.vertices != 0) gl.DeleteBuffer(run.vertices);
  if (run.indices != 0) gl.DeleteBuffer(run.indices);
}

constexpr size_t kVoxelFloats = kCubeCorners * kStride;
constexpr size_t kVoxelIndices = 2 * (kVoxelFanVertices - 2) * 3;

// The corners of the cubes of keys[first / kVoxelFloats] on, one cube per
// kVoxelFloats values of part.
void WriteCorners(const std::vector<TVoxelKey>& keys, size_t first, std::span<float> part) {
  for (size_t v = first / kVoxelFloats, at = 0; at + kVoxelFloats <= part.size(); ++v) {
    const TVoxelKey& k = keys[v];
    for (const gltk::Vec3& c : VoxelCubeCorners({k.x, k.y, k.z})) {
      const float corner[kStride] = {c.x, c.y, c.z, k.s, k.t, k.r, k.g, k.b, k.a};
      std::copy(corner, corner + kStride, part.begin() + at);
      at += kStride;
    }
  }
}

// Each fan of the cubes from first / kVoxelIndices on as triangles: its first
// vertex with each next pair, as GL splits a fan.
void WriteIndices(size_t first, std::span<uint32_t> part) {
  for (size_t v = first / kVoxelIndices, at = 0; at + kVoxelIndices <= part.size(); ++v) {
    const uint32_t base = uint32_t(v * kCubeCorners);
    for (int fan = 0; fan < 2; ++fan) {
      const int* f = kVoxelFanCorners + fan * kVoxelFanVertices;
      for (int n = 1; n + 1 < kVoxelFanVertices; ++n) {
        for (const int corner : {f[0], f[n], f[n + 1]}) part[at++] = base + uint32_t(corner);
      }
    }
  }
}

// Written straight into GL a part at a time: lists of our own holding a whole
// run (16 MB for 36k voxels) were touched for every upload and kept for good.
void Upload(const TRun& run) {
  gltk::GLApi& gl = gltk::Gl();
  const std::vector<TVoxelKey>& keys = run.keys;
  gl.BufferDataByParts(run.vertices, keys.size() * kVoxelFloats, kVoxelFloats,
                       [&keys](size_t first, std::span<float> part) { WriteCorners(keys, first, part); });
  gl.IndexDataByParts(run.indices, keys.size() * kVoxelIndices, kVoxelIndices, WriteIndices);
}

// The run's buffers holding `keys`: kept, or made and filled. False when GL has none.
bool Ready(TRun& run, std::vector<TVoxelKey>& keys) {
  gltk::GLApi& gl = gltk::Gl();
  const unsigned generation = gl.ObjectGeneration();
  if (generation == 0) return false;
  if (run.generation != generation) run = TRun();
  const bool same = run.vertices != 0 && run.keys.size() == keys.size() &&
                    std::memcmp(run.keys.data(), keys.data(), keys.size() * sizeof(TVoxelKey)) == 0;
  if (same) return true;
  if (run.vertices == 0) {
    run.generation = generation;
    run.vertices = gl.GenBuffer();
    run.indices = run.vertices != 0 ? gl.GenBuffer() : 0;
    if (run.indices == 0) {
      Delete(run, generation);
      return false;
    }
  }
  run.keys.swap(keys);
  Upload(run);
  return true;
}

}  // namespace

int32_t DrawVoxelsAfter(int32_t lead, int32_t count, int32_t current) {
  const TModel* first = DrawnVoxel(lead);
  if (!first || !BufferDraws() || !gltk::Gl().HasBufferObjects()) return lead + 1;
  const TRenderArgs a = FrameArgs(lead, *first);
  static std::vector<TVoxelKey> keys;
  keys.clear();
  int32_t next = lead + 1;
  for (; next < count; ++next) {
    if (!Shown(next, current)) continue;
    const TModel* m = DrawnVoxel(next);
    if (!m || !SameState(*first, a, *m) || !NothingSelected(next)) break;
    keys.push_back(KeyOf(next, *m, a));
  }
  if (keys.empty()) return lead + 1;
  TRun& run = Runs()[lead];
  const int32_t last = keys.back().model;
  const float lastS = keys.back().s, lastT = keys.back().t;
  const size_t voxels = keys.size();
  if (!Ready(run, keys)) {
    Runs().erase(lead);
    return lead + 1;  // the pass draws them one by one
  }
  run.drawn = true;
  GLModelCount = static_cast<int32_t>(static_cast<uint32_t>(GLModelCount) + uint32_t(voxels));
  gltk::GLApi& gl = gltk::Gl();
  SendRotationAttribute(0, 0, 0);
  OpenFamilyDraw(*first, a, AlphaBlend::AlphaOnOnly);
  SendMaterialAttributes(MaterialAttributes(a.mat, TextureMapImage != nullptr, Set7Q::PackedBounceSmooth));
  gl.DrawElements(run.vertices, kLayout, run.indices, gltk::kTriangles, int(voxels * kVoxelIndices));
  gl.TexCoord(lastS, lastT);
  CloseFamilyDraw();
  gl.MultiTexCoord(4, 100, 0, -1, 1);
  DrawGLModelSelect(last, 1.0f, 1);  // nothing selected: sets the overlay's colour
  return next;
}

void EndVoxelRunFrame() {
  const unsigned generation = gltk::Gl().ObjectGeneration();
  auto& runs = Runs();
  for (auto it = runs.begin(); it != runs.end();) {
    if (!it->second.drawn) {
      Delete(it->second, generation);
      it = runs.erase(it);
    } else {
      it->second.drawn = false;
      ++it;
    }
  }
}

void ForgetVoxelRuns() {
  const unsigned generation = gltk::Gl().ObjectGeneration();
  for (auto& [lead, run] : Runs()) Delete(run, generation);
  Runs().clear();
}

size_t VoxelRunCount() { return Runs().size(); }

}  // namespace render
