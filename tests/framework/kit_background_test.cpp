// Panel backgrounds drawn without pictures, on the recording layer.
#include <algorithm>

#include "framework/kit_background.h"
#include "support/kit_fixture.h"
#include "platform/draw2d.h"

namespace {

using platform::DrawOp;
using qvtest::KitTest;

TEST_F(KitTest, BevelledPanelFillsFadesAndLightsItsEdges) {
  struct Case {
    float kit_alpha;
    int fade_bottom;  // 40 scaled by the kit's multiplier
  };
  // The second pass shows what follows the kit's alpha: the fade's bottom drops from 40 to 40 *
  // 0.3 = 12, while the edge lines below keep the same alphas in both passes.
  for (const Case& k : {Case{1.0f, 40}, Case{0.3f, 12}}) {
    MAlpha(k.kit_alpha);
    // Drops what the previous pass recorded; the exact counts below would fail otherwise.
    Forget();
    MBackground(10, 20, 200, 100, 210, 120, 6, 18, 0, "");
    const auto fills = Of(DrawOp::DrawRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].ToString(), "DrawRect 10 20 200 100");
    EXPECT_EQ(fills[0].red, 100);
    ASSERT_EQ(shapes_.size(), 1u);
    const auto& fade = shapes_[0].vertices;
    EXPECT_EQ(fade.front().a, 0) << k.kit_alpha;  // transparent at the top
    EXPECT_EQ(fade.back().a, k.fade_bottom) << k.kit_alpha;
    EXPECT_EQ(fade.back().r, 0);
    const auto lines = Of(DrawOp::DrawLine);
    ASSERT_EQ(lines.size(), 4u);
    struct Edge {
      float x1, y1, x2, y2;
      int grey;
      float alpha;
    };
    // Left and top are light, right and bottom dark. The dark lines sit one pixel inside the
    // panel: 210 - 1 = 209 and 120 - 1 = 119.
    const Edge want[] = {{10, 20, 10, 120, 255, 0.1f},
                         {10, 20, 210, 20, 255, 0.2f},
                         {209, 20, 209, 120, 0, 0.2f},
                         {10, 119, 210, 119, 0, 0.2f}};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(lines[i].args[0], want[i].x1) << i;
      EXPECT_EQ(lines[i].args[1], want[i].y1) << i;
      EXPECT_EQ(lines[i].args[2], want[i].x2) << i;
      EXPECT_EQ(lines[i].args[3], want[i].y2) << i;
      EXPECT_EQ(lines[i].red, want[i].grey) << i;
      EXPECT_FLOAT_EQ(lines[i].alpha, want[i].alpha) << i;
    }
    // The call leaves the last line's alpha set instead of restoring the kit's, so a later drawing
    // must set its own.
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.2f);
  }
}

TEST_F(KitTest, PanelColourComesFromThePaletteBitsOfTheKind) {
  struct Case {
    int kind;
    int grey;
  };
  // Adding 2048 to kind 8 changes only the grey, from 100 to 140; the filled rectangle stays the
  // same.
  for (const Case& k : {Case{8, 100}, Case{2048 + 8, 140}}) {
    Forget();
    MBackground(0, 0, 50, 40, 50, 40, k.kind, 0, 0, "");
    const auto fills = Of(DrawOp::DrawRect);
    ASSERT_EQ(fills.size(), 1u) << k.kind;
    EXPECT_EQ(fills[0].red, k.grey) << k.kind;
    EXPECT_EQ(fills[0].green, k.grey) << k.kind;
    EXPECT_EQ(fills[0].ToString(), "DrawRect 0 0 50 40") << k.kind;
  }
}

TEST_F(KitTest, VeilClipsToThePanelAndShadowsSitAtTheirEdges) {
  MBackground(30, 40, 50, 60, 80, 100, 0, 0, 0, "");
  // The clip to the panel is still in force after the call returns.
  EXPECT_EQ(platform::Gfx().GetViewport(), (platform::ViewportRect{30, 40, 50, 60}));
  ASSERT_EQ(shapes_.size(), 2u);
  EXPECT_EQ(shapes_[1].vertices[0].y, 40 + 60 - 29);  // lower band starts 29 above the bottom

  Forget();
  MBackground(30, 40, 50, 60, 80, 100, 10, 0, 0, "");
  ASSERT_EQ(shapes_.size(), 1u);
  // Taking the smallest x over the vertices keeps the check free of their order. The expected
  // value is 80 - 60 = 20, left of the panel's own edge at 30.
  float left = 1e9f;
  for (const KitVertex& v : shapes_[0].vertices) left = std::min(left, v.x);
  EXPECT_EQ(left, 30 + 50 - 60);  // the right shadow starts 10 left of a 50-wide panel
}

}  // namespace
