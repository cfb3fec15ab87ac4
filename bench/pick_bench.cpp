// Times the 3D view's face pick (DrawGL3dPick: the pick picture of the
// object and the code under the pointer read back) against two baselines
// in one run and one context, side by side: the same pick picture drawn
// face by face, one draw each, as the pick drew it before it sent the
// object as one stream, and the 3D view's whole frame of the same scene
// (what a press's redraw draws anyway). Each is followed by a one-pixel
// read, so the time includes the drawing.
//
//   bench_pick [--picks n] [--rounds r]
//
// Cases: wavy sheets of 10k, 100k and 400k triangles facing the camera.
// Each case runs r rounds (default 5) of n picks (default 5) of each, in
// turn, and prints the medians in milliseconds and the pick's time as a
// fraction of each baseline's; and whether the one-stream picture is the
// face-by-face one to the byte (both drawn with the same camera). Needs a display (Xvfb will do).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench_common.h"
#include "core/view_state.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/shader.h"
#include "model/import_common.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "render/frame3d.h"
#include "render/frame_scene.h"
#include "render/model_buffers.h"
#include "render/pick_renders.h"
#include "render/render_state.h"
#include "render/shader_files.h"

namespace {

struct Options {
  int picks = 5;
  int rounds = 5;
};

double Milliseconds(int n, const std::function<void()>& run) {
  run();
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < n; ++k) run();
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / n;
}

void Sync() {
  unsigned char pixel[4];
  gltk::Gl().ReadPixels(0, 0, 1, 1, gltk::kRGBA, gltk::kUnsignedByte, pixel);
}

std::vector<uint8_t> Pixels(platform::Canvas* canvas) {
  std::vector<uint8_t> p(size_t(canvas->Width()) * size_t(canvas->Height()) * 4);
  gltk::Gl().ReadPixels(0, 0, canvas->Width(), canvas->Height(), gltk::kRGBA, gltk::kUnsignedByte, p.data());
  return p;
}

class Bench {
 public:
  Bench(platform::Canvas* canvas, const Options& o) : canvas_(canvas), o_(o) {}

  int32_t Pick(int32_t model) {
    return DrawGL3dPick(canvas_->Width() / 2, canvas_->Height() / 2, model, canvas_, 2, 0, 0, 0, 0, 2,
                        TVertex(1, 1, 1), 0, TVertex(0, 0, 0));
  }

  // The pick's picture drawn afresh over what a pick of a model without
  // faces leaves (its clear, camera and colour state): the faces as one
  // stream (DrawGLColModel), or each face to GL by itself, as the pick
  // drew them before.
  void Picture(int32_t model, int32_t empty, bool stream) {
    Pick(empty);
    if (stream) {
      DrawGLColModel(model, 32);
    } else {
      FaceByFace(model);
    }
    Sync();
  }
  void FaceByFace(int32_t model) {
    const TModel* m = GeometryModel(model);
    gltk::GLApi& gl = gltk::Gl();
    int32_t r = 32, g = 0, b = 0;
    for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
      gl.Begin(gltk::kTriangles);
      gl.Color(float(r) / 255, float(g) / 255, float(b) / 255, 1);
      if (++r > 255) {
        r = 0;
        if (++g > 255) g = 0, ++b;
      }
      const TFaceVertex& fv = FaceVerts[f];
      for (const int32_t v : {fv.v1, fv.v2, fv.v3}) gl.Vertex(Vertexes[v].x, Vertexes[v].y, -Vertexes[v].z);
      gl.End();
    }
  }

  void Frame(int32_t current) {
    DrawGL3dEdit(current, canvas_, 2, 2, TVertex(1, 1, 1), 0, TVertex(0, 0, 0));
    Sync();
  }

  void Case(const std::string& name, int32_t sheet, int32_t empty) {
    Picture(sheet, empty, true);
    const std::vector<uint8_t> stream = Pixels(canvas_);
    Picture(sheet, empty, false);
    const bool same = Pixels(canvas_) == stream;
    std::vector<double> pick, faces, frame;
    for (int r = 0; r < o_.rounds; ++r) {
      pick.push_back(Milliseconds(o_.picks, [&] { Pick(sheet); }));
      faces.push_back(Milliseconds(o_.picks, [&] { Picture(sheet, empty, false); }));
      frame.push_back(Milliseconds(o_.picks, [&] { Frame(sheet); }));
    }
    const double p = bench::Median(pick), f = bench::Median(faces), w = bench::Median(frame);
    const int tris = Models[sheet]->FaceEnd - Models[sheet]->FaceStart + 1;
    std::printf("%-14s %8d %9.1f %12.1f %9.1f %10.3f %10.3f %6s\n", name.c_str(), tris, p, f, w, p / f, p / w,
                same ? "yes" : "NO");
    std::fflush(stdout);
  }

 private:
  platform::Canvas* canvas_;
  const Options& o_;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i];
    if (a == "--picks") o.picks = std::max(1, std::atoi(argv[i + 1]));
    if (a == "--rounds") o.rounds = std::max(1, std::atoi(argv[i + 1]));
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const Options o = Parse(argc, argv);
  if (!platform::CreateAppWindow("bench_pick", 0, 0, 960, 640, 0)) {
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
  Bench bench(canvas, o);
  DrawGL3dEdit(-1, canvas, 2, 2, TVertex(1, 1, 1), 0, TVertex(0, 0, 0));  // the first frame loads the programs
  if (!GLShader || GLShader->Error != 0) {
    std::fprintf(stderr, "the model program did not build\n");
    return 1;
  }
  std::printf("%d rounds of %d each, %dx%d canvas; medians in ms\n", o.rounds, o.picks, canvas->Width(),
              canvas->Height());
  std::printf("%-14s %8s %9s %12s %9s %10s %10s %6s\n", "case", "tris", "pick", "face by face", "frame",
              "pick/faces", "pick/frame", "same");
  for (const int side : {71, 224, 448}) {
    render::ForgetKeptBuffers();
    ResetModelStore();
    const int32_t empty = bench::Sheet(0);
    const int32_t sheet = bench::Sheet(side);
    bench.Case("sheet", sheet, empty);
  }
  platform::FreeAppWindow();
  return 0;
}
