// Times the 3D view's whole frame against a bare draw of the same triangles,
// side by side in one run and one context: the same camera, the same model
// program and material values, the same corner colours, and the triangles
// drawn from one static buffer object with one call (what the GL driver can
// do with them), nothing else. Voxels go to the bare draw as the cubes'
// eight corners and the fans' triangles by index, as the frame draws them.
// Each frame ends with a one-pixel read, so the time includes the drawing.
//
//   bench_frame [--frames n] [--rounds r] [file.obj | file.vox ...]
//
// Cases: wavy sheets of 10k, 100k and 400k triangles turned to the camera
// and turned away from it (culled: only the vertex work is left), then each
// file. Each case runs r rounds (default 5) of n frames (default 5) of the
// frame and then of the bare draw, alternating, and prints the medians: the
// milliseconds per frame of each, the frame's rate as a fraction of the bare
// draw's, and the pixels each covers. Needs a display (Xvfb will do).
//
// QV_BENCH_SHOTS=<folder> writes each case's frame and bare draw there as
// PPM pictures, with the clock stopped; QV_BENCH_STREAM=1 streams every
// corner as the frame did before the kept buffers: the two runs' frame
// pictures are the same byte for byte.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "bench_common.h"
#include "core/view_state.h"
#include "gltoolkit/clock_random.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/shader.h"
#include "model/builder.h"
#include "model/editor_modes.h"
#include "model/import_common.h"
#include "model/import_obj.h"
#include "model/import_vox.h"
#include "model/palette.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "platform/text_convert.h"
#include "platform/window.h"
#include "render/family_emit.h"
#include "render/frame3d.h"
#include "render/frame_shader.h"
#include "render/frame_scene.h"
#include "render/material_pack.h"
#include "render/model_buffers.h"
#include "render/render_state.h"
#include "render/shader_files.h"
#include "render/voxel_cube.h"

namespace {

struct Options {
  int frames = 5;
  int rounds = 5;
  std::vector<std::string> files;
};

// The triangles of the shown polygon objects and voxels, as one static buffer
// (x, y, z, s, t, r, g, b, a per vertex) with an index list for the voxels' cubes.
struct Bare {
  std::vector<float> vertices;
  std::vector<uint32_t> indices;  // empty: the vertices are the triangles
  render::TMaterialAttributes attributes;
  int triangles = 0;
};

constexpr int kStride = 9;

void AddVertex(Bare& b, float x, float y, float z, float s, float t, const TRGBAColor& c) {
  const float v[kStride] = {x, y, z, s, t, c.r, c.g, c.b, c.a};
  b.vertices.insert(b.vertices.end(), v, v + kStride);
}

Bare BareOf(int32_t current) {
  Bare b;
  bool polygons = false, voxels = false;
  int32_t largest = 0;
  for (int32_t i = 5; i < ObjectCount; ++i) {
    const TModel* m = GeometryModel(i);
    if (!m || !render::Shown(i, current) || m->FaceEnd < m->FaceStart) continue;
    const bool voxel = m->nType == ModelType::Voxel;
    if (!voxel && m->nType != ModelType::Polygon) continue;
    // The material of the largest object, or of the first voxel, for the one draw.
    const int32_t faces = voxel ? 12 : m->FaceEnd - m->FaceStart + 1;
    if (faces > largest || (voxel && !voxels)) {
      b.attributes = render::MaterialAttributes(render::MaterialOf(*m), TextureMapImage != nullptr,
                                                render::Set7Q::PackedBounceSmooth);
      largest = voxel ? INT32_MAX : faces;
      voxels = voxels || voxel;
    }
    if (voxel) {
      const TFaceVertex& face = FaceVerts[m->FaceStart];
      const TVertexSel& p = Vertexes[face.v1];
      const uint32_t base = uint32_t(b.vertices.size() / kStride);
      for (const gltk::Vec3& c : render::VoxelCubeCorners({p.x, p.y, p.z})) {
        AddVertex(b, c.x, c.y, c.z, face.tx1, face.ty1, Colors[FaceCols[m->FaceStart].col1]);
      }
      for (int fan = 0; fan < 2; ++fan) {
        const int* f = render::kVoxelFanCorners + fan * render::kVoxelFanVertices;
        for (int n = 1; n + 1 < render::kVoxelFanVertices; ++n) {
          for (const int k : {f[0], f[n], f[n + 1]}) b.indices.push_back(base + uint32_t(k));
        }
      }
      b.triangles += 12;
      continue;
    }
    for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
      const TFaceVertex& fv = FaceVerts[f];
      const TFaceColor& fc = FaceCols[f];
      const int32_t corner[3] = {fv.v1, fv.v2, fv.v3}, colour[3] = {fc.col1, fc.col2, fc.col3};
      const float uv[3][2] = {{fv.tx1, fv.ty1}, {fv.tx2, fv.ty2}, {fv.tx3, fv.ty3}};
      for (int k = 0; k < 3; ++k) {
        const TVertexSel& p = Vertexes[corner[k]];
        b.indices.push_back(uint32_t(b.vertices.size() / kStride));
        AddVertex(b, p.x, p.y, -p.z, uv[k][0], uv[k][1], Colors[colour[k]]);
      }
      b.triangles += 1;
    }
    polygons = true;
  }
  // Without voxels the vertices are the triangles, in order: no indices needed.
  if (b.indices.size() == b.vertices.size() / kStride && polygons) b.indices.clear();
  return b;
}

constexpr gltk::VertexLayout kBareLayout{kStride, 0, 5, 3};

void Sync() {
  unsigned char pixel[4];
  gltk::Gl().ReadPixels(0, 0, 1, 1, gltk::kRGBA, gltk::kUnsignedByte, pixel);
}

double MillisecondsPerFrame(int frames, const std::function<void()>& draw) {
  draw();
  Sync();
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < frames; ++k) {
    draw();
    Sync();
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

std::vector<uint8_t> Pixels(platform::Canvas* canvas) {
  std::vector<uint8_t> p(size_t(canvas->Width()) * size_t(canvas->Height()) * 4);
  gltk::Gl().ReadPixels(0, 0, canvas->Width(), canvas->Height(), gltk::kRGBA, gltk::kUnsignedByte, p.data());
  return p;
}

// With QV_BENCH_SHOTS set to a folder, each case's frame and bare draw are
// written there as PPM pictures (rows bottom first, as GL reads them).
void Shot(const std::string& name, const std::vector<uint8_t>& rgba, int w, int h) {
  const char* dir = std::getenv("QV_BENCH_SHOTS");
  if (!dir) return;
  const std::string path = std::string(dir) + "/" + name + ".ppm";
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", w, h);
  for (int y = h - 1; y >= 0; --y) {
    for (int x = 0; x < w; ++x) std::fwrite(&rgba[(size_t(y) * size_t(w) + size_t(x)) * 4], 1, 3, f);
  }
  std::fclose(f);
}

long Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  long n = 0;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) n += std::memcmp(&a[i], &b[i], 3) != 0 ? 1 : 0;
  return n;
}

class Bench {
 public:
  Bench(platform::Canvas* canvas, const Options& o) : canvas_(canvas), o_(o) {}

  void Frame(int32_t current) {
    const TVertex axis(1, 1, 1), centre(0, 0, 0);
    DrawGL3dEdit(current, canvas_, 2, 2, axis, 0, centre);
  }

  void BareDraw(uint32_t vertices, uint32_t indices, const Bare& b) {
    gltk::GLApi& gl = gltk::Gl();
    const int w = canvas_->Width(), h = canvas_->Height();
    gl.ClearColor(0, 0, 0, 1);
    gl.ClearDepth(1.0);
    gl.Clear(gltk::kColorBufferBit | gltk::kDepthBufferBit);
    gl.Viewport(0, 0, w, h);
    gl.Enable(gltk::kDepthTest);
    gl.Enable(gltk::kNormalize);
    const float s = render::FrameZoom(2, 2);
    Camera.SetView(float(w), float(h), 2);
    Camera.LookatXYRotate(-nFullrot.x, -nFullrot.y);
    Camera.SetOffsetY(nFullxy.y * s * 0.2f);
    gl.Scale(s, s, s);
    // The frame's program step: its uniforms and texture units, program on.
    SetGLFrameShader(s, 5 / s, GLLightOn != 0 ? render::FindLight(current_) : -1);
    render::SendMaterialAttributes(b.attributes);
    gl.Enable(gltk::kCullFace);
    gl.CullFace(gltk::kBack);
    if (indices != 0) {
      gl.DrawElements(vertices, kBareLayout, indices, gltk::kTriangles, int(b.indices.size()));
    } else {
      gl.DrawArrays(vertices, kBareLayout, gltk::kTriangles, 0, int(b.vertices.size() / kStride));
    }
    GLShader->Disable();
  }

  // Pixels the scene's objects cover in a frame, and in a bare draw.
  std::pair<long, long> Covered(int32_t current, uint32_t vertices, uint32_t indices, const Bare& b) {
    Frame(current);
    const std::vector<uint8_t> with = Pixels(canvas_);
    std::vector<int32_t> shown;
    for (int32_t i = 5; i < ObjectCount; ++i) {
      if (render::Shown(i, current)) shown.push_back(i), Models[i]->Visible = 0;
    }
    Frame(-1);
    const std::vector<uint8_t> without = Pixels(canvas_);
    for (const int32_t i : shown) Models[i]->Visible = 1;
    BareDraw(vertices, indices, b);
    const std::vector<uint8_t> bare = Pixels(canvas_);
    Bare none;
    BareDraw(vertices, indices, none);
    const std::vector<uint8_t> empty = Pixels(canvas_);
    Shot(shot_ + "-frame", with, canvas_->Width(), canvas_->Height());
    Shot(shot_ + "-bare", bare, canvas_->Width(), canvas_->Height());
    return {Differing(with, without), Differing(bare, empty)};
  }

  void Case(const std::string& name, int32_t current) {
    current_ = current;
    shot_ = std::to_string(++cases_) + "-" + name;
    for (char& c : shot_) c = c == ' ' ? '-' : c;
    const Bare b = BareOf(current);
    gltk::GLApi& gl = gltk::Gl();
    const uint32_t vertices = gl.GenBuffer();
    const uint32_t indices = b.indices.empty() ? 0 : gl.GenBuffer();
    gl.BufferData(vertices, b.vertices);
    if (indices != 0) gl.IndexData(indices, b.indices);
    const auto [frameCover, bareCover] = Covered(current, vertices, indices, b);
    std::vector<double> frame, bare;
    for (int r = 0; r < o_.rounds; ++r) {
      frame.push_back(MillisecondsPerFrame(o_.frames, [&] { Frame(current); }));
      bare.push_back(MillisecondsPerFrame(o_.frames, [&] { BareDraw(vertices, indices, b); }));
    }
    gl.DeleteBuffer(vertices);
    if (indices != 0) gl.DeleteBuffer(indices);
    const double f = bench::Median(frame), g = bench::Median(bare);
    std::printf("%-28s %8d %10.1f %10.1f %8.2f %10ld %10ld\n", name.c_str(), b.triangles, f, g, g / f, frameCover,
                bareCover);
    std::fflush(stdout);
  }

 private:
  platform::Canvas* canvas_;
  const Options& o_;
  int cases_ = 0;
  std::string shot_;
  int32_t current_ = -1;
};

void NewScene() {
  render::ForgetKeptBuffers();
  ResetModelStore();
}

int32_t Import(const std::string& path) {
  const std::string ext = platform::ToLower(platform::ExtractExt(path));
  const ImportResult r = ext == "vox" ? ImportVOX(path) : ImportOBJ(path);
  if (!r.error.empty() || r.model < 0) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), r.error.empty() ? "nothing imported" : r.error.c_str());
    return -1;
  }
  for (int32_t i = 5; i < ObjectCount; ++i) {
    if (TModel* m = LiveModel(i); m && (m->nType == ModelType::Polygon || m->nType == ModelType::Voxel)) {
      m->Visible = 1;
    }
  }
  return r.model;
}

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      o.frames = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--rounds" && i + 1 < argc) {
      o.rounds = std::max(1, std::atoi(argv[++i]));
    } else {
      o.files.push_back(a);
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  if (!platform::CreateAppWindow("bench_frame", 0, 0, 960, 640, 0)) {
    std::fprintf(stderr, "no window (is there a display?)\n");
    return 1;
  }
  SetImportLog(nullptr);
  InitModelData();
  InitRenderUnit();
  ShaderDir = std::string(QV_SOURCE_DIR) + "/resources/shaders/";
  SetShaders("shaderVert2.c", "shaderFrag2.c");
  SetParticleShaders("particleVert2.c", "particleFrag2.c");
  platform::Canvas* canvas = platform::CreateGLCanvas(0, 0, 800, 600);
  platform::SetGraphics(canvas);
  if (std::getenv("QV_BENCH_STREAM")) render::SetBufferDraws(false);  // the frame as it was: every corner streamed
  // Pictures to compare between runs: a clock that stands still (the sky shimmers with it).
  if (std::getenv("QV_BENCH_SHOTS")) gltk::SetClockSource([] { return 1000u; });
  Bench bench(canvas, o);
  std::printf("loading the programs ...\n");
  bench.Frame(-1);  // the first frame loads the programs
  if (!GLShader || GLShader->Error != 0) {
    std::fprintf(stderr, "the model program did not build\n");
    return 1;
  }
  std::printf("%d rounds of %d frames each, %dx%d canvas; medians\n", o.rounds, o.frames, canvas->Width(),
              canvas->Height());
  std::printf("%-28s %8s %10s %10s %8s %10s %10s\n", "case", "tris", "frame ms", "bare ms", "ratio", "px frame",
              "px bare");
  for (const int side : {71, 224, 448}) {
    for (const bool up : {true, false}) {
      NewScene();
      const int32_t sheet = bench::Sheet(side, up);
      bench.Case(std::string("sheet ") + (up ? "facing" : "culled"), sheet);
    }
  }
  for (const std::string& path : o.files) {
    NewScene();
    const int32_t current = Import(path);
    if (current >= 0) bench.Case(platform::StripDir(path), current);
  }
  platform::FreeAppWindow();
  return 0;
}
