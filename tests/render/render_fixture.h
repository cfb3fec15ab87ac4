// Renderer tests: a fresh store with its built-in objects, the GL call layer's
// recorder in place of GL, the clock seam set, and the renderer's globals at
// their start values. Helpers build small objects and group slots and read
// the recorded stream back.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gltoolkit/clock_random.h"
#include "gltoolkit/gl_recorder.h"
#include "gltoolkit/particle_pools.h"
#include "model/editor_modes.h"
#include "model/kind_records.h"
#include "model/palette.h"
#include "render/model_dispatch.h"
#include "render/render_state.h"
#include "support/seam_fixture.h"
#include "support/store_fixture.h"

namespace rendertest {

// One face: corners (offsets into the object's vertices), palette indices, texture coordinates.
struct Face {
  int32_t v1, v2, v3;
  int32_t c1, c2, c3;
  std::array<float, 6> uv = {0, 0, 1, 0, 0, 1};
};

// A recorded call as the recorder prints it, for comparing streams.
inline std::string Line(gltk::GLOp op, std::initializer_list<float> args) {
  gltk::GLCall c;
  c.op = op;
  c.args.assign(args.begin(), args.end());
  return c.ToString();
}

class RenderTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    now_ = 1000;
    gltk::SetClockSource(&Clock);
    GlobalTime = 0;
    GLWindX = GLWindY = GLWindZ = GLWindPower = 0;
    gAnimRun = 0;
    gRunTime = 0;
    gFontMix = 0;
    GLModelCount = 0;
  }
  void TearDown() override {
    gltk::SetClockSource(nullptr);
    StoreTest::TearDown();
  }

  static uint32_t Clock() { return now_; }

  static int32_t Object(int32_t kind, const std::vector<std::array<float, 3>>& vertices,
                        const std::vector<Face>& faces) {
    std::vector<std::array<int32_t, 4>> corners;
    for (const Face& f : faces) corners.push_back({f.v1, f.v2, f.v3, f.c1});
    const int32_t slot = qvtest::BuildObject("object", kind, vertices, corners);
    for (size_t k = 0; k < faces.size(); ++k) {
      const Face& f = faces[k];
      const int32_t face = Models[slot]->FaceStart + int32_t(k);
      FaceCols[face].col2 = f.c2;
      FaceCols[face].col3 = f.c3;
      TFaceVertex& fv = FaceVerts[face];
      fv.tx1 = f.uv[0], fv.ty1 = f.uv[1], fv.tx2 = f.uv[2], fv.ty2 = f.uv[3], fv.tx3 = f.uv[4], fv.ty3 = f.uv[5];
    }
    Models[slot]->bend = 0;
    return slot;
  }

  // One triangle in the z = 0 plane, in one colour.
  static int32_t Triangle(int32_t colour, int32_t kind = 0) {
    return Object(kind, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, colour, colour, colour}});
  }

  static int32_t Colour(int32_t r, int32_t g, int32_t b, int32_t a = 255) { return AddColor(r, g, b, a); }

  // A group object; Slot fills its member slots.
  static int32_t Group() { return Object(1, {}, {}); }
  static TGroup& Slot(int32_t group, int32_t s, int32_t member) {
    auto g = std::make_shared<TGroup>();
    g->Model = member;
    g->Scale = TVertex(1, 1, 1);
    g->Rotate = TVertex(0, 0, 0);
    g->BRotate = TVertex(0, 0, 0);
    g->Move = TVertex(0, 0, 0);
    Models[group]->GroupObjects[size_t(s)] = g;
    return *g;
  }

  // Draws one object through the per-model draw with no offset, rotation 0, scale 1, tint 1.
  static void Draw(int32_t model) { DrawGL3dModelGame2Edit(model, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1); }

  std::vector<gltk::GLOp> Ops() const {
    std::vector<gltk::GLOp> ops;
    for (const auto& c : gl_.Calls()) ops.push_back(c.op);
    return ops;
  }
  std::vector<std::vector<float>> ArgsOf(gltk::GLOp op) const {
    std::vector<std::vector<float>> out;
    for (const auto& c : gl_.Of(op)) out.push_back(c.args);
    return out;
  }
  // The values of every send of one texture-coordinate set, in order.
  std::vector<std::vector<float>> SetSends(int set) const {
    std::vector<std::vector<float>> out;
    for (const auto& c : gl_.Of(gltk::GLOp::MultiTexCoord)) {
      if (int(c.args[0]) == set) out.push_back({c.args.begin() + 1, c.args.end()});
    }
    return out;
  }

  inline static uint32_t now_ = 1000;
  gltk::RecordingGL gl_;
  gltk::ScopedGl scoped_{gl_};
};

// Any renderer fixture with storms drawn: the particle pools start and end
// empty, and the clock and random seams are held from 0, so that storms emit
// on the test's own clock and no pool carries over between tests.
template <class Base>
class WithStorms : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    Storm[0].reset();
    Storm[1].reset();
    seams_ = std::make_unique<qvtest::ScopedSeams>(0);
  }
  void TearDown() override {
    seams_.reset();
    Storm[0].reset();
    Storm[1].reset();
    Base::TearDown();
  }
  std::unique_ptr<qvtest::ScopedSeams> seams_;
};

}  // namespace rendertest
