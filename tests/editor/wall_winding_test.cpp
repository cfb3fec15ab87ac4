// The walls that the extrusion builds from a bottom ring and the caps that
// "close2" builds over a bottom opening, in the started editor's 3D view
// under Xvfb: each must show from outside and not from inside, as a
// primitive's own sides, the walls from a top ring and the fan close do.
// One face of each is drawn alone (one-sided, with face culling on, as for
// every object after the first of a frame) and the view is written as
// wall_winding_<what>_<side>.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/draw2d.h"
#include "support/editor_fixture.h"
#include "support/image_fixtures.h"

namespace {

constexpr int kQuadOutline = 1, kTubeBody = 4, kCubeBody = 7;

class WallWinding : public qvtest::EditorTest {
 protected:
  void TearDown() override {
    nFullrot = TTransform();
    nFullxy = TTransform();
    EditorTest::TearDown();
  }

  // A primitive of the quad outline, its lowest (or highest) ring selected.
  int32_t WithRingSelected(int body, bool lowest) {
    app().CurrentShape = kQuadOutline;
    app().CurrentHeight = body;
    app().CreatePrimitive();
    const int32_t m = app().CurrentModel;
    const TModel& o = *Models[m];
    float end = lowest ? 1e9f : -1e9f;
    for (int32_t v = o.VertexStart; v <= o.VertexEnd; ++v)
      end = lowest ? std::min(end, Vertexes[v].y) : std::max(end, Vertexes[v].y);
    for (int32_t v = o.VertexStart; v <= o.VertexEnd; ++v) {
      const bool centre = Vertexes[v].x == 0 && Vertexes[v].z == 0;
      Vertexes[v].sel = Vertexes[v].y == end && !centre ? 1 : 0;
    }
    return m;
  }

  // An object of the model's vertices and those of its faces from `first` on
  // whose corners all pass `keep`, in their corner order, drawn one-sided.
  template <class Keep>
  static int32_t FacesOf(int32_t model, int32_t first, Keep keep) {
    const TModel& m = *Models[model];
    std::vector<std::array<float, 3>> v;
    for (int32_t i = m.VertexStart; i <= m.VertexEnd; ++i) v.push_back({Vertexes[i].x, Vertexes[i].y, Vertexes[i].z});
    std::vector<std::array<int32_t, 4>> f;
    for (int32_t i = m.FaceStart + first; i <= m.FaceEnd; ++i) {
      const TFaceVertex& fv = FaceVerts[i];
      if (keep(Vertexes[fv.v1]) && keep(Vertexes[fv.v2]) && keep(Vertexes[fv.v3]))
        f.push_back({fv.v1 - m.VertexStart, fv.v2 - m.VertexStart, fv.v3 - m.VertexStart, FaceCols[i].col1});
    }
    EXPECT_FALSE(f.empty()) << m.name;
    const int32_t slot = qvtest::BuildObject(m.name + " faces", 0, v, f);
    Models[slot]->is2Sided = 0;
    Models[slot]->bend = 0;
    return slot;
  }
  static int32_t FaceCount(int32_t model) { return Models[model]->FaceEnd - Models[model]->FaceStart + 1; }

  // The 3D view with the primer and, when `shown`, that object, from the
  // camera angles; written as a picture when a name is given.
  platform::Pixmap View(int32_t object, bool shown, float rotX, float rotY, const std::string& name = "") {
    for (int32_t o = 5; o < ObjectCount; ++o)
      if (Models[o]) Models[o]->Visible = (o == object && shown) || o == primer_ ? 1 : 0;
    app().CurrentModel = primer_;
    nFullrot.x = rotX;
    nFullrot.y = rotY;
    nFullxy.scale = 2.0f;
    Output([&] { app().RedrawUI(); });
    Output([&] { app().RedrawGL(); });
    platform::Canvas* gl = app().AppGlCanvas;
    platform::Pixmap view = platform::GrabCanvasPixmap(gl, gl->Width(), gl->Height());
    platform::SetGraphics(platform::MainCanvas());
    if (!name.empty()) qvtest::WritePng((saved_cwd_ / ("wall_winding_" + name + ".png")).string(), view);
    return view;
  }
  // Pixels the object adds to the view from there.
  size_t Shows(int32_t object, float rotX, float rotY, const std::string& name) {
    const platform::Pixmap without = View(object, false, rotX, rotY);
    const platform::Pixmap with = View(object, true, rotX, rotY, name);
    size_t n = 0;
    for (int y = 0; y < with.height; ++y)
      for (int x = 0; x < with.width; ++x) n += with.ReadPixel(x, y) != without.ReadPixel(x, y);
    return n;
  }

  // A one-sided triangle far out of sight, drawn first: the first one-sided
  // draw of a frame leaves face culling on for every draw after it.
  int32_t primer_ = -1;
};

TEST_F(WallWinding, WallsAndCapsShowFromOutsideOnly) {
  Start();
  BeginLoop();
  primer_ = qvtest::BuildObject("primer", 0, {{40, 0, 40}, {40.1f, 0, 40}, {40, 0.1f, 40}}, {{0, 1, 2, 0}});
  auto onTheLeft = [](const TVertexSel& v) { return v.x < -0.28f; };  // x = -0.2828: seen from -x outside
  auto anyCorner = [](const TVertexSel&) { return true; };

  const int32_t cube = WithRingSelected(kCubeBody, true);
  app().ObjectVertexExtrude(cube, 1);
  const int32_t bottomWall = FacesOf(app().CurrentModel, FaceCount(cube), onTheLeft);
  const int32_t side = FacesOf(cube, 0, onTheLeft);
  const int32_t topCube = WithRingSelected(kCubeBody, false);
  app().ObjectVertexExtrude(topCube, 1);
  const int32_t topWall = FacesOf(app().CurrentModel, FaceCount(topCube), onTheLeft);

  const int32_t tube = WithRingSelected(kTubeBody, true);
  Output([&] { app().ObjectVertexClose2(tube); });
  const int32_t caps = FacesOf(app().CurrentModel, FaceCount(tube), anyCorner);
  const int32_t fanTube = WithRingSelected(kTubeBody, true);
  Output([&] { app().ObjectVertexClose(fanTube); });
  const int32_t fan = FacesOf(app().CurrentModel, FaceCount(fanTube), anyCorner);

  // Level with the walls, from -x (outside) and from +x (through the ring);
  // below and above the bottom opening.
  constexpr float kLevel = -90, kOutsideLeft = 90, kInsideLeft = 270, kBelow = -160, kAbove = -20;
  const struct {
    const char* what;
    int32_t object;
    float outsideX, outsideY, insideX, insideY;
  } cases[] = {
      {"cube_side", side, kLevel, kOutsideLeft, kLevel, kInsideLeft},
      {"top_ring_wall", topWall, kLevel, kOutsideLeft, kLevel, kInsideLeft},
      {"bottom_ring_wall", bottomWall, kLevel, kOutsideLeft, kLevel, kInsideLeft},
      {"fan_close_cap", fan, kBelow, kOutsideLeft, kAbove, kOutsideLeft},
      {"close2_cap", caps, kBelow, kOutsideLeft, kAbove, kOutsideLeft},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_GT(Shows(c.object, c.outsideX, c.outsideY, std::string(c.what) + "_outside"), 500u);
    EXPECT_EQ(Shows(c.object, c.insideX, c.insideY, std::string(c.what) + "_inside"), 0u);
  }
}

}  // namespace
