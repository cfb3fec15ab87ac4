// The 3D view's kept buffers on Mesa under Xvfb: after each kind of change
// the next frame's pixels are the pixels of a frame drawn from scratch and of
// the frame as it was streamed before the buffers, byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "frame_gl_fixture.h"
#include "gltoolkit/camera.h"
#include "gltoolkit/clock_random.h"
#include "gltoolkit/gl_api.h"
#include "model/store_marks.h"
#include "platform/canvas.h"
#include "platform/pixmap.h"
#include "render/frame3d.h"
#include "render/model_buffers.h"
#include "render/overlay_program.h"
#include "scene_changes.h"
#include "support/image_fixtures.h"

namespace {

constexpr int kW = 320;
constexpr int kH = 240;

class KeptBuffersGL : public rendertest::RenderFrameGL {
 protected:
  void SetUp() override {
    RenderFrameGL::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    saved_rot_ = nFullrot;
    saved_xy_ = nFullxy;
    nFullrot.x = -60;  // from above the front, so that voxels show three faces
    nFullrot.y = 20;
    nFullxy.y = 0;
    // The sky the shiny voxels mirror shimmers with the clock: hold it.
    gltk::SetClockSource([] { return 4321u; });
    canvas_ = platform::CreateGLCanvas(0, 0, kW, kH);
  }
  void TearDown() override {
    if (context_) {
      render::SetBufferDraws(true);
      render::SetOverlayProgram(true);
      render::ForgetKeptBuffers();
      platform::FreeGLCanvas(canvas_);
      platform::SetGraphics(nullptr);
    }
    gltk::SetClockSource(nullptr);
    nFullrot = saved_rot_;
    nFullxy = saved_xy_;
    CurrentPick = 0;
    GLWindPower = 0;
    gRunTime = 0;
    gSnapX = gSnapX1 = gSnapY = gSnapY1 = gSnapZ = gSnapZ1 = 0;
    RenderFrameGL::TearDown();
  }
  std::vector<uint8_t> Frame(int32_t current) {
    // Each frame turns the stored eye again, and its rounding drifts the last bits.
    Camera = TGLCamera();
    testing::internal::CaptureStdout();
    platform::SetGraphics(canvas_);
    DrawGL3dEdit(current, canvas_, 2, 4, TVertex(1, 1, 1), 0, TVertex(0, 0, 0));
    testing::internal::GetCapturedStdout();
    std::vector<uint8_t> out(size_t(kW) * kH * 3);
    gltk::Gl().ReadPixels(0, 0, kW, kH, gltk::kRGB, gltk::kUnsignedByte, out.data());
    return out;
  }
  static size_t Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i + 2 < a.size(); i += 3) n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
  }

  TTransform saved_rot_, saved_xy_;
  platform::Canvas* canvas_ = nullptr;
};

// The canvas as a picture for a person to look at, next to the working folder.
void WriteCanvas(const std::string& name, const std::vector<uint8_t>& rgb) {
  platform::Pixmap p = platform::CreatePixmap(kW, kH);
  for (int y = 0; y < kH; ++y) {
    uint8_t* row = p.Row(y);
    for (int x = 0; x < kW; ++x) {
      const uint8_t* from = &rgb[(size_t(kH - 1 - y) * kW + size_t(x)) * 3];
      row[4 * x] = from[0], row[4 * x + 1] = from[1], row[4 * x + 2] = from[2], row[4 * x + 3] = 255;
    }
  }
  qvtest::WritePng(name + ".png", p);
}

TEST_F(KeptBuffersGL, EachChangeShowsAsAFrameFromScratch) {
  {
    // The scene is on the canvas: its objects cover part of it.
    const rendertest::Scene s = rendertest::FreshScene();
    const std::vector<uint8_t> scene = Frame(s.box);
    WriteCanvas("kept_buffers_scene", scene);
    for (int32_t i = 6; i < ObjectCount; ++i) Models[i]->Visible = 0;
    EXPECT_GT(Differing(scene, Frame(-1)), 400u);
  }
  for (const rendertest::SceneChange& c : rendertest::SceneChanges()) {
    SCOPED_TRACE(c.name);
    const rendertest::Scene s = rendertest::FreshScene();
    Frame(s.box);
    c.change(s);
    const std::vector<uint8_t> kept = Frame(s.box);
    render::ForgetKeptBuffers();
    const std::vector<uint8_t> scratch = Frame(s.box);
    render::SetBufferDraws(false);
    const std::vector<uint8_t> streamed = Frame(s.box);
    render::SetBufferDraws(true);
    EXPECT_EQ(Differing(kept, scratch), 0u) << "as from scratch";
    EXPECT_EQ(Differing(kept, streamed), 0u) << "as streamed";
  }
  EXPECT_EQ(GLError(), 0u);
}

// A vertex shared by several faces gets its star once: the same lines again
// fail the frame's depth test. A wavy grid whose faces share their corners,
// all selected with weights of two colours, shows what the same grid shows
// with every face owning its corners (a star for each corner, as when each
// corner drew one).
TEST_F(KeptBuffersGL, AStarPerVertexShowsWhatAStarPerCornerShows) {
  ResetModelStore();
  render::ForgetKeptBuffers();
  CurrentPick = 0;
  const int32_t colour = AddColor(200, 180, 120, 255);
  constexpr int kSide = 8;
  auto at = [](int i, int j) -> std::array<float, 3> {
    const float x = float(i) / kSide - 0.5f, y = float(j) / kSide - 0.5f;
    return {x, y, 0.08f * std::sin(x * 9) * std::cos(y * 7)};
  };
  auto weight = [](const std::array<float, 3>& p) { return p[0] < 0 ? 0.3f : 1.0f; };
  auto grid = [&](bool shared) {
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::array<int32_t, 4>> faces;
    auto corner = [&](int i, int j) {
      if (shared) return int32_t(j * (kSide + 1) + i);
      vertices.push_back(at(i, j));
      return int32_t(vertices.size() - 1);
    };
    if (shared) {
      for (int j = 0; j <= kSide; ++j)
        for (int i = 0; i <= kSide; ++i) vertices.push_back(at(i, j));
    }
    for (int j = 0; j < kSide; ++j) {
      for (int i = 0; i < kSide; ++i) {
        const int32_t a = corner(i, j), b = corner(i + 1, j), c = corner(i, j + 1);
        faces.push_back({a, b, c, colour});
        const int32_t b2 = corner(i + 1, j), d = corner(i + 1, j + 1), c2 = corner(i, j + 1);
        faces.push_back({b2, d, c2, colour});
      }
    }
    return qvtest::BuildObject(shared ? "shared" : "own", ModelType::Polygon, vertices, faces);
  };
  const int32_t shared = grid(true), own = grid(false);
  for (bool selected : {false, true}) {
    SCOPED_TRACE(selected ? "all selected" : "nothing selected");
    for (int32_t m : {shared, own}) {
      for (int32_t v = Models[m]->VertexStart; v <= Models[m]->VertexEnd; ++v) {
        TVertexSel& p = Vertexes[v];
        p.sel = selected;
        p.weight = selected ? weight({p.x, p.y, p.z}) : 0.0f;
      }
    }
    MarkSelectionChanged();
    Models[own]->Visible = 0;
    const std::vector<uint8_t> once = Frame(shared);
    Models[own]->Visible = 1, Models[shared]->Visible = 0;
    const std::vector<uint8_t> each = Frame(own);
    Models[shared]->Visible = 1;
    if (selected) WriteCanvas("selection_stars", once);
    EXPECT_EQ(Differing(once, each), 0u);
  }
  EXPECT_EQ(GLError(), 0u);
}

// The overlay's own program draws the pixels the model program drew for it:
// stars in two weight colours and yellow, the edges and face outlines of
// each pick mode, over a wavy grid that hides part of each star, with the
// light off and on.
TEST_F(KeptBuffersGL, OverlayProgramDrawsWhatTheModelProgramDrew) {
  ResetModelStore();
  render::ForgetKeptBuffers();
  const int32_t colour = AddColor(90, 140, 200, 255);
  constexpr int kSide = 12;
  std::vector<std::array<float, 3>> vertices;
  std::vector<std::array<int32_t, 4>> faces;
  for (int j = 0; j <= kSide; ++j) {
    for (int i = 0; i <= kSide; ++i) {
      const float x = float(i) / kSide - 0.5f, y = float(j) / kSide - 0.5f;
      vertices.push_back({x, y, 0.06f * std::sin(x * 11) * std::cos(y * 9)});
    }
  }
  for (int j = 0; j < kSide; ++j) {
    for (int i = 0; i < kSide; ++i) {
      const int32_t a = j * (kSide + 1) + i, b = a + 1, c = a + kSide + 1, d = c + 1;
      faces.push_back({a, b, c, colour});
      faces.push_back({b, d, c, colour});
    }
  }
  const int32_t grid = qvtest::BuildObject("grid", ModelType::Polygon, vertices, faces);
  const TModel& m = *Models[grid];
  auto select = [&](bool on) {
    for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
      TVertexSel& p = Vertexes[v];
      const int k = v - m.VertexStart;
      p.sel = on && k % 3 != 0;
      p.weight = !on || k % 4 == 0 ? 0.0f : p.x < 0 ? 0.3f : 1.0f;
    }
    for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
      const bool flagged = on && (f - m.FaceStart) % 5 < 2;
      FaceSelect[f].v1 = FaceSelect[f].v2 = FaceSelect[f].v3 = flagged;
    }
    MarkSelectionChanged();
  };
  for (int light : {0, 1}) {
    GLLightOn = light;
    for (int32_t pick : {0, 1, 2, 3}) {
      SCOPED_TRACE("light " + std::to_string(light) + ", pick " + std::to_string(pick));
      CurrentPick = pick;
      select(false);
      const std::vector<uint8_t> none = Frame(grid);
      select(true);
      const std::vector<uint8_t> own = Frame(grid);
      render::SetOverlayProgram(false);
      const std::vector<uint8_t> model = Frame(grid);
      render::SetOverlayProgram(true);
      if (light == 0 && pick == 1) WriteCanvas("selection_overlay_program", own);
      EXPECT_GT(Differing(none, own), 150u) << "the overlay shows";
      EXPECT_EQ(Differing(own, model), 0u);
    }
  }
  EXPECT_EQ(GLError(), 0u);
}

}  // namespace
