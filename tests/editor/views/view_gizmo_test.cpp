// The transform gizmo and pivot marker as a view draws them: circle, arc and
// angle line, handles, modifier points, and face pick.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/views/draw_view.h"
#include "editor/views/view_gizmo.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "view_fixture.h"

namespace {

// 360 x 280 at (320, 260): origin (500, 530) in front and left, (500, 400) in top.
class GizmoTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    const int32_t col = AddColor(10, 10, 10, 255);
    model = Build("tri", 0, {{1, 2, 0}, {1.5f, 2, 0}, {1, 2.5f, 1}}, {{0, 1, 2, col}});
    core->CurrentModel = model;
  }
  void Draw(int id, float scale = 1) {
    core->nFront.scale = core->nLeft.scale = core->nTop.scale = scale;
    DrawView(*core, View(id, 320, 260, 360, 280));
  }
  // The pivot tool: the gizmo stands at the pivot (the object's Axis, origin).
  void PivotTool(int modifier) {
    core->MoveObjectAxis = core->UseObjectAxis = 1;
    core->CurrentModifier = modifier;
  }
  // Lines whose both ends lie r pixels from (x, y).
  int OnCircle(float x, float y, float r, float width = 1) const {
    int n = 0;
    for (const auto& l : Lines())
      if (std::fabs(std::hypot(l.args[0] - x, l.args[1] - y) - r) < 0.6f &&
          std::fabs(std::hypot(l.args[2] - x, l.args[3] - y) - r) < 0.6f && l.line_width == width)
        ++n;
    return n;
  }
  // The farthest x reached by lines in that colour.
  float MaxX(int r, int g, int b) const {
    float m = -1e9f;
    for (const auto& l : Lines())
      if (l.red == r && l.green == g && l.blue == b) m = std::max({m, l.args[0], l.args[2]});
    return m;
  }
  int32_t model = -1;
};

TEST_F(GizmoTest, OnlyRotationTypeModifiersDrawTheCircle) {
  for (int mod = 0; mod <= 10; ++mod) {
    rec.Clear();
    PivotTool(mod);
    Draw(101);
    const bool circle = mod == 2 || mod == 7 || mod == 8;
    EXPECT_EQ(OnCircle(500, 530, 75) > 60, circle) << mod;
  }
}

TEST_F(GizmoTest, ArcAndAngleLineOnlyWithBothInPlaneAxesHot) {
  PivotTool(2);
  const struct {
    int id;
    float ax, ay, az;
    bool arc;
  } cases[] = {{101, 2, 2, 1, true}, {101, 2, 1, 2, false}, {103, 1, 2, 2, true},
               {103, 2, 2, 1, false}, {102, 2, 1, 2, true}, {102, 2, 2, 1, false}};
  for (const auto& k : cases) {
    rec.Clear();
    core->ModifierAxis = TVertex(k.ax, k.ay, k.az);
    Draw(k.id);
    const float cy = k.id == 102 ? 400 : 530;
    EXPECT_GT(OnCircle(500, cy, 75), 60) << k.id;
    EXPECT_EQ(OnCircle(500, cy, 80, 3) > 60, k.arc) << k.id;
    bool angleLine = false;
    for (const auto& l : Lines())
      if (l.line_width == 3 && l.args[0] == 500 && l.args[1] == cy && std::hypot(l.args[2] - 500, l.args[3] - cy) > 99)
        angleLine = true;
    EXPECT_EQ(angleLine, k.arc) << k.id;
    EXPECT_FLOAT_EQ(rec.State().line_width, 1);
  }
}

TEST_F(GizmoTest, RotateStartIsTurnedAroundInTheLeftView) {
  PivotTool(2);
  core->ModifierAxis = TVertex(1, 2, 2);
  core->RotateStart = 30;
  Draw(103);
  const float ex = 500 + 100 * std::cos(-30 * M_PI / 180), ey = 530 + 100 * std::sin(-30 * M_PI / 180);
  EXPECT_TRUE(HasLine(500, 530, ex, ey, 0.6f));
  const float ax = 500 + 80 * std::cos(-30 * M_PI / 180), ay = 530 + 80 * std::sin(-30 * M_PI / 180);
  bool arcStart = false;
  for (const auto& l : Lines())
    if (l.line_width == 3 && std::fabs(l.args[0] - ax) < 0.6f && std::fabs(l.args[1] - ay) < 0.6f) arcStart = true;
  EXPECT_TRUE(arcStart);
}

// The view's modifier point (what the input lights and grabs the handles
// by) is the selection's centre in pixels, where the view draws the gizmo,
// whether or not the view has been drawn since the selection changed.
TEST_F(GizmoTest, ModifierPointsAreTheSelectionCentreInPixels) {
  const struct {
    int id;
    int vertex;  // the one selected
    float x, y;  // the point
    int r, g, b;  // the right handle's colour: x red, z blue
  } rows[] = {{101, 0, 200, -400, 225, 0, 0}, {102, 2, 200, 200, 225, 0, 0}, {103, 2, 200, -500, 0, 0, 225}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.id);
    for (int k = 0; k < 3; ++k) Vertexes[Models[model]->VertexStart + k].sel = k == r.vertex;
    MarkSelectionChanged();
    const TMControl& v = View(r.id, 320, 260, 360, 280);
    const views::ViewGizmo g = views::GizmoInView(*core, v);
    ASSERT_TRUE(g.shown);
    EXPECT_FLOAT_EQ(g.point.x, r.x);
    EXPECT_FLOAT_EQ(g.point.y, r.y);
    rec.Clear();
    Draw(r.id);
    EXPECT_NEAR(MaxX(r.r, r.g, r.b), 500 + r.x + 100, 1) << "the right handle drawn from the point";
  }
  // A view showing its other side, and a view too small for a grid, show no gizmo.
  core->ShowBack = 1;
  EXPECT_FALSE(views::GizmoInView(*core, View(101, 320, 260, 360, 280)).shown);
  core->ShowBack = 0;
  EXPECT_FALSE(views::GizmoInView(*core, View(101, 320, 260, 60, 60)).shown);
}

TEST_F(GizmoTest, FacePickWithoutThePivotToolDrawsNoGizmo) {
  CurrentPick = 2;
  const int32_t f = Models[model]->FaceStart;
  FaceSelect[f].v1 = FaceSelect[f].v2 = FaceSelect[f].v3 = 1;
  MarkSelectionChanged();
  Draw(101);
  EXPECT_LT(MaxX(225, 0, 0), 400) << "no x handle (the red x arrow is 255)";
  PivotTool(10);
  core->UseObjectAxis = 0;  // the pivot tool with the pivot not in use: the box of the face
  rec.Clear();
  Draw(101);
  EXPECT_NEAR(MaxX(225, 0, 0), 500 + 250 + 100, 1);  // the face spans x 1 to 1.5
  EXPECT_FLOAT_EQ(views::GizmoInView(*core, View(101, 320, 260, 360, 280)).point.x, 250);
}

TEST_F(GizmoTest, HandlesAndPivotMarkerKeepTheirSizeAtAnyZoom) {
  PivotTool(0);
  for (float scale : {0.5f, 1.0f, 3.0f}) {
    rec.Clear();
    Draw(101, scale);
    EXPECT_NEAR(MaxX(225, 0, 0) - 500, 100, 1) << scale;  // x handle, red at 225
    const float marker = std::max(MaxX(int(0.8f * 225), int(0.8f * 225), int(0.5f * 225)),
                                  MaxX(int(0.8f * 225), int(0.4f * 225), int(0.4f * 225)));
    EXPECT_NEAR(marker - 500, 150 * 0.2f, 1) << scale;  // the marker's x tick ends at 0.2
  }
}

}  // namespace
