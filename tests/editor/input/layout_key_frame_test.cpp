// A layout key drops the 3D view's model program; the frame it draws must
// still show the model shaded as every later frame does, not in its raw
// attribute colours. Pixels read back from the 3D canvas.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "core/view_state.h"
#include "model/palette.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/draw2d.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"
#include "support/image_fixtures.h"

namespace {

class LayoutKeyFrameTest : public qvtest::EditorTest {
 protected:
  platform::Pixmap View() {
    platform::Canvas* gl = app().AppGlCanvas;
    EXPECT_NE(gl, nullptr);
    if (!gl) return {};
    platform::Pixmap view = platform::GrabCanvasPixmap(gl, gl->Width(), gl->Height());
    platform::SetGraphics(platform::MainCanvas());
    return view;
  }
  // Pixels whose colour differs by more than `tolerance` in a channel.
  static size_t Differing(const platform::Pixmap& a, const platform::Pixmap& b, int tolerance) {
    size_t n = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) {
        const uint32_t p = a.ReadPixel(x, y), q = b.ReadPixel(x, y);
        for (int shift = 8; shift < 32; shift += 8) {
          if (std::abs(int((p >> shift) & 255) - int((q >> shift) & 255)) > tolerance) {
            ++n;
            break;
          }
        }
      }
    }
    return n;
  }
  void Save(const std::string& name, const platform::Pixmap& shot) {
    qvtest::WritePng((saved_cwd_ / (name + ".png")).string(), shot);
  }
};

TEST_F(LayoutKeyFrameTest, TheFrameAfterALayoutKeyIsShadedLikeTheNext) {
  StartAt(1120, 760);
  // A box in the middle of the 3D view, one palette colour.
  const int32_t colour = AddColor(230, 128, 25, 255);
  std::vector<std::array<float, 3>> v;
  for (int k = 0; k < 8; ++k) v.push_back({(k & 1) ? 0.2f : -0.2f, (k & 2) ? 0.2f : -0.2f, (k & 4) ? 0.2f : -0.2f});
  const int32_t q[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  std::vector<std::array<int32_t, 4>> f;
  for (const auto& s : q) {
    f.push_back({s[0], s[1], s[3], colour});
    f.push_back({s[1], s[2], s[3], colour});
  }
  const int box = Build("box", 0, v, f);
  Models[size_t(box)]->Visible = 1;
  Models[size_t(box)]->is2Sided = 1;
  app().CurrentModel = box;
  app().CurrentView = 104;  // the layouts enlarge the 3D view
  BeginLoop();
  MoveTo(ID_VIEWS_FRONT);
  for (int layout : {2, 1, 0}) {
    SCOPED_TRACE(layout);
    Output([&] { Key('W'); });
    ASSERT_EQ(app().CurrentDisplayView, layout);
    const platform::Pixmap first = View();
    Output([&] { app().RedrawUI(); });
    const platform::Pixmap next = View();
    ASSERT_EQ(first.width, next.width);
    Save("layout_key_" + std::to_string(layout) + "_first", first);
    Save("layout_key_" + std::to_string(layout) + "_next", next);
    EXPECT_LT(Differing(first, next, 8), size_t(first.width) * first.height / 1000)
        << "the frame drawn at the layout switch differs from the next";
  }
}

}  // namespace
