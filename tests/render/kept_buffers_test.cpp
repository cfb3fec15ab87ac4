// The 3D view's kept buffers on the recorder: polygon objects drawn from
// their buffers and voxels in runs send, vertex by vertex, what the streamed
// draw sends; an unchanged scene uploads nothing; each kind of change is
// drawn as a frame from scratch draws it; the selection overlay returns at
// once with nothing selected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_replay.h"
#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store_marks.h"
#include "gltoolkit/camera.h"
#include "render/frame3d.h"
#include "render/model_buffers.h"
#include "render/render_family.h"
#include "render/selection_overlay.h"
#include "render/voxel_cube.h"
#include "render/voxel_runs.h"
#include "render_fixture.h"
#include "scene_changes.h"

namespace {

using gltk::GLOp;
using rendertest::FirstDifference;
using rendertest::Replay;
using rendertest::RenderTest;

class KeptBuffers : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    saved_pick_ = CurrentPick;
    GLLightOn = 0;
    gl_.SetBufferObjects(true);
    render::ForgetKeptBuffers();
  }
  void TearDown() override {
    render::SetBufferDraws(true);
    render::ForgetKeptBuffers();
    CurrentPick = saved_pick_;
    GLLightOn = 1;
    gSnapX = gSnapX1 = gSnapY = gSnapY1 = gSnapZ = gSnapZ1 = 0;
    RenderTest::TearDown();
  }
  void Frame(int32_t current = -1) {
    // Each frame turns the stored eye again, and its rounding drifts the last bits.
    Camera = TGLCamera();
    gl_.Clear();
    DrawGL3dEdit(current, nullptr, 2, 1, TVertex(1, 1, 1), 0, TVertex(0, 0, 0));
  }
  size_t Uploads() const { return gl_.Count(GLOp::BufferData) + gl_.Count(GLOp::IndexData); }
  // The frame as it streamed before the kept buffers.
  std::vector<rendertest::DrawnVertex> Streamed(int32_t current = -1) {
    render::SetBufferDraws(false);
    Frame(current);
    render::SetBufferDraws(true);
    return Replay(gl_);
  }

  int32_t saved_pick_ = 0;
};

TEST_F(KeptBuffers, EveryDrawSendsWhatTheStreamSends) {
  // The scene's objects, and the members of the family each style touches: one- and two-sided,
  // alpha, glass and faux light (which change the blending and culling around the draw).
  const rendertest::Scene s = rendertest::BuildScene();
  const int32_t glass = Triangle(s.red), faux = Triangle(s.red), alpha = Triangle(s.red);
  Models[glass]->isGlass = 1;
  Models[faux]->isFauxLight = 1, Models[faux]->is2Sided = 1;
  Models[alpha]->alphaOn = 1;
  // Voxels that break a run: a glass one, a selected one, then two that run again.
  const int32_t glassVoxel = BuildVoxelObject(0.5f, 0, 0, s.red);
  Models[glassVoxel]->isGlass = 1;
  const int32_t selectedVoxel = BuildVoxelObject(0.6f, 0, 0, s.red);
  BuildVoxelObject(0.7f, 0, 0, s.red);
  BuildVoxelObject(0.8f, 0.1f, 0, s.red);
  CurrentPick = 0;
  VertexSelectOff(selectedVoxel, 1);

  const auto streamed = Streamed(s.box);
  const int32_t streamedCount = GLModelCount;
  GLModelCount = 0;
  Frame(s.box);
  EXPECT_EQ(FirstDifference(Replay(gl_), streamed), "");
  EXPECT_EQ(GLModelCount, streamedCount) << "each voxel of a run counts as a draw";
  EXPECT_EQ(gl_.Count(GLOp::DrawArrays), 5u) << "box, two-sided, glass, faux light and alpha";
  EXPECT_EQ(gl_.Count(GLOp::DrawElements), 2u) << "the scene's run and the run after the selected voxel";
  // Drawn again from the kept buffers: the same once more.
  Frame(s.box);
  EXPECT_EQ(FirstDifference(Replay(gl_), streamed), "");
  EXPECT_EQ(Uploads(), 0u);
}

TEST(KeptVoxelCubes, EachFanVertexIsOneOfTheCubesCorners) {
  for (const gltk::Vec3& p : {gltk::Vec3{0, 0, 0}, gltk::Vec3{-0.7f, 1.3f, 0.2f}, gltk::Vec3{1e6f, -3, 12.5f}}) {
    const auto fans = render::VoxelCubeFans(p);
    const auto corners = render::VoxelCubeCorners(p);
    for (size_t k = 0; k < fans.size(); ++k) {
      EXPECT_EQ(fans[k], corners[size_t(render::kVoxelFanCorners[k])]) << "fan vertex " << k;
    }
  }
}

TEST_F(KeptBuffers, StreamedWhereABufferCannotServe) {
  const rendertest::Scene s = rendertest::BuildScene();
  // GL without buffer objects: everything streams, nothing is made.
  gl_.SetBufferObjects(false);
  Frame();
  EXPECT_EQ(gl_.Count(GLOp::GenBuffer), 0u);
  EXPECT_EQ(gl_.Count(GLOp::DrawArrays) + gl_.Count(GLOp::DrawElements), 0u);
  EXPECT_EQ(render::KeptBufferCount(), 0u);
  gl_.SetBufferObjects(true);
  // A wind bend that moves a vertex: the bent copy streams, exactly as before.
  Models[s.box]->bend = 1;
  rendertest::WeighBox(s);
  BendWeighted(s.box, 0, 40);
  GLWindPower = 2;
  const auto streamed = Streamed();
  Frame();
  EXPECT_EQ(FirstDifference(Replay(gl_), streamed), "");
  for (const auto& d : gl_.Of(GLOp::DrawArrays)) {
    EXPECT_NE(gl_.DrawnVertices(d).size(), 9u) << "the box's three faces";
  }
  // No wind: the bend moves nothing and the box comes from its buffer again.
  GLWindPower = 0;
  const auto still = Streamed();
  Frame();
  EXPECT_EQ(FirstDifference(Replay(gl_), still), "");
  size_t boxDraws = 0;
  for (const auto& d : gl_.Of(GLOp::DrawArrays)) boxDraws += gl_.DrawnVertices(d).size() == 9u;
  EXPECT_EQ(boxDraws, 1u);
}

TEST_F(KeptBuffers, AnUnchangedSceneUploadsNothingAndUnusedBuffersGo) {
  const rendertest::Scene s = rendertest::BuildScene();
  Frame();
  EXPECT_GT(Uploads(), 0u);
  const size_t kept = render::KeptBufferCount();
  EXPECT_EQ(kept, 3u) << "box, two-sided and one voxel run";
  Frame();
  EXPECT_EQ(Uploads(), 0u);
  EXPECT_EQ(gl_.Count(GLOp::GenBuffer), 0u);
  EXPECT_EQ(gl_.Count(GLOp::DeleteBuffer), 0u);
  EXPECT_EQ(render::KeptBufferCount(), kept);
  // A hidden object's buffer is deleted after the frame that no longer drew it.
  Models[s.twoSided]->Visible = 0;
  Frame();
  EXPECT_EQ(gl_.Count(GLOp::DeleteBuffer), 1u);
  EXPECT_EQ(render::KeptBufferCount(), kept - 1);
  render::ForgetKeptBuffers();
  EXPECT_EQ(render::KeptBufferCount(), 0u);
  EXPECT_EQ(gl_.LiveBuffers(), 0u) << "every name deleted";
}

TEST_F(KeptBuffers, EachChangeDrawsAsAFrameFromScratch) {
  for (const rendertest::SceneChange& c : rendertest::SceneChanges()) {
    SCOPED_TRACE(c.name);
    const rendertest::Scene s = rendertest::FreshScene();
    Frame(s.box);
    c.change(s);
    Frame(s.box);
    const auto kept = Replay(gl_);
    EXPECT_EQ(Uploads() > 0, c.uploads);
    render::ForgetKeptBuffers();
    Frame(s.box);
    EXPECT_EQ(FirstDifference(kept, Replay(gl_)), "") << "as from scratch";
    EXPECT_EQ(FirstDifference(kept, Streamed(s.box)), "") << "as streamed";
    EXPECT_EQ(CheckStoreInvariants(), "");
  }
}

#ifndef NDEBUG
using KeptBuffersDeathTest = KeptBuffers;

TEST_F(KeptBuffersDeathTest, DebugBuildsStopAtAWriteThatMarkedNothing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const rendertest::Scene s = rendertest::BuildScene();
  Frame();
  Vertexes[Models[s.box]->VertexStart].x += 0.5f;  // no MarkObjectChanged
  EXPECT_DEATH(Frame(), "kept 3D buffer of object .* is stale");
  MarkObjectChanged(s.box);
  Frame();  // marked: remade, no stop
  Vertexes[Models[s.box]->VertexStart].sel = 1;  // no MarkSelectionChanged
  EXPECT_DEATH(Frame(), "kept selection answer of object .* is stale");
  MarkSelectionChanged();
}
#endif

TEST_F(KeptBuffers, OverlayReturnsAtOnceWithNothingSelected) {
  const rendertest::Scene s = rendertest::BuildScene();
  const int32_t v = Models[s.box]->VertexStart;
  struct Row {
    const char* name;
    std::function<void()> select;
    bool drawn;
  };
  const Row rows[] = {
      {"nothing", [] {}, false},
      {"a vertex", [&] { VertexSelectOff(s.box, 1); }, true},
      {"cleared", [&] { VertexSelectOff(s.box, 0); }, false},
      {"a weight",
       [&] {
         Vertexes[v + 1].weight = 0.3f;
         MarkSelectionChanged();
       },
       true},
      {"weights cleared", [&] { VertexSelectOff2(s.box); }, false},
      {"a corner flag",
       [&] {
         FaceSelect[Models[s.box]->FaceStart].v2 = 1;
         MarkSelectionChanged();
       },
       true},
      {"moved, still flagged", [&] { VertexMove(s.box, 0.1f, 0, 0); }, true},
  };
  CurrentPick = 0;
  for (const Row& r : rows) {
    r.select();
    gl_.Clear();
    DrawGLModelSelect(s.box, 1.0f, 1);
    EXPECT_EQ(render::NothingSelected(s.box), !r.drawn) << r.name;
    EXPECT_EQ(gl_.Count(GLOp::Begin), r.drawn ? 1u : 0u) << r.name;
    EXPECT_EQ(gl_.Lines().front(), "Color 1 1 0 0.75") << r.name << ": the overlay's colour is set either way";
  }
  // A face naming another object's vertex is asked afresh each time, never kept.
  FaceVerts[Models[s.twoSided]->FaceStart].v1 = v;
  MarkObjectChanged(s.twoSided);
  EXPECT_FALSE(render::NothingSelected(s.twoSided));
}

}  // namespace
