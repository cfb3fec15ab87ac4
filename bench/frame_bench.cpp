// Times the 3D view's whole frame with one object of about 100k triangles,
// side by side in one run and one context with a bare draw of the same
// triangles: the same camera, the same model program and the same corner
// colours, the triangles streamed through the GL layer into one vertex array
// and drawn with one call (the thinnest path the layer has), and nothing
// else. Each frame ends with a one-pixel read, so the time includes the
// drawing.
//
//   bench_frame [frames]      default 10 frames of each, after 2 to warm up
//
// Prints the milliseconds per frame of each, and the frame's rate as a
// fraction of the bare draw's rate. Needs a display (Xvfb will do).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/primitive_rings.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/shader.h"
#include "model/builder.h"
#include "model/palette.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "render/frame3d.h"
#include "render/render_state.h"
#include "render/shader_files.h"

namespace {

constexpr int kSide = 224;  // 224 x 224 quads: 100352 triangles

// A wavy sheet of kSide x kSide quads about the origin, in one colour.
int32_t Sheet() {
  const int32_t colour = AddColor(180, 160, 120, 255);
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "sheet", 0);
  ModelData.VertexBegin();
  for (int j = 0; j <= kSide; ++j) {
    for (int i = 0; i <= kSide; ++i) {
      const float x = float(i) / kSide * 2 - 1, z = float(j) / kSide * 2 - 1;
      AppendVertex(x, 0.1f * std::sin(x * 9) * std::cos(z * 7), z);
    }
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  for (int j = 0; j < kSide; ++j) {
    for (int i = 0; i < kSide; ++i) {
      const int32_t a = j * (kSide + 1) + i, b = a + 1, c = a + kSide + 1, d = c + 1;
      AppendFace(a, c, b, colour, colour, colour);
      AppendFace(b, c, d, colour, colour, colour);
    }
  }
  ModelData.FaceEnd();
  const int32_t slot = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  Models[slot]->Visible = 1;
  Models[slot]->bend = 0;
  return slot;
}

void Sync() {
  unsigned char pixel[4];
  gltk::Gl().ReadPixels(0, 0, 1, 1, gltk::kRGBA, gltk::kUnsignedByte, pixel);
}

template <class F>
double MillisecondsPerFrame(int frames, F&& draw) {
  for (int k = 0; k < 2; ++k) draw();
  Sync();
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < frames; ++k) {
    draw();
    Sync();
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  if (!platform::CreateAppWindow("bench_frame", 0, 0, 960, 640, 0)) {
    std::fprintf(stderr, "no window (is there a display?)\n");
    return 1;
  }
  InitModelData();
  InitRenderUnit();
  ShaderDir = std::string(QV_SOURCE_DIR) + "/resources/shaders/";
  SetShaders("shaderVert2.c", "shaderFrag2.c");
  SetParticleShaders("particleVert2.c", "particleFrag2.c");
  const int32_t sheet = Sheet();
  const int32_t triangles = Models[sheet]->FaceEnd - Models[sheet]->FaceStart + 1;

  platform::Canvas* canvas = platform::CreateGLCanvas(0, 0, 800, 600);
  platform::SetGraphics(canvas);
  const TVertex axis(1, 1, 1), centre(0, 0, 0);
  auto frame = [&] { DrawGL3dEdit(sheet, canvas, 2, 2, axis, 0, centre); };
  std::printf("loading the programs ...\n");
  frame();  // the first frame loads the programs
  if (!GLShader || GLShader->Error != 0) {
    std::fprintf(stderr, "the model program did not build\n");
    return 1;
  }
  const TModel& m = *Models[sheet];
  const TRGBAColor colour = Colors[FaceCols[m.FaceStart].col1];
  auto bare = [&] {
    gltk::GLApi& gl = gltk::Gl();
    gl.Viewport(0, 0, canvas->Width(), canvas->Height());
    gl.Clear(gltk::kColorBufferBit | gltk::kDepthBufferBit);
    gl.Enable(gltk::kDepthTest);
    Camera.SetView(float(canvas->Width()), float(canvas->Height()), 2);
    gl.Scale(2, 2, 2);  // the frame's zoom
    GLShader->Enable();
    gl.MultiTexCoord(1, 0, 0, -1, 0);
    gl.MultiTexCoord(4, 10000, 10000, -1, 0);
    gl.MultiTexCoord(7, 10000, 10000, -1, 10000);
    gl.Begin(gltk::kTriangles);
    for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
      for (const int32_t v : {FaceVerts[f].v1, FaceVerts[f].v2, FaceVerts[f].v3}) {
        gl.Color(colour.r, colour.g, colour.b, colour.a);
        gl.Vertex(Vertexes[v].x, Vertexes[v].y, -Vertexes[v].z);
      }
    }
    gl.End();
    GLShader->Disable();
  };
  const double frameMs = MillisecondsPerFrame(frames, frame);
  const double bareMs = MillisecondsPerFrame(frames, bare);
  std::printf("triangles %d, %d frames each, %dx%d canvas\n", int(triangles), frames, canvas->Width(),
              canvas->Height());
  std::printf("whole frame  %8.1f ms\n", frameMs);
  std::printf("bare draw    %8.1f ms\n", bareMs);
  std::printf("frame rate / bare draw rate  %.2f\n", bareMs / frameMs);
  platform::FreeAppWindow();
  return 0;
}
