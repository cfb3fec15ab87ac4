// The 2D views under real drawing in the three layouts: a selected polygon
// model with its gizmo, the voxel snap box, the font guides and a rubber
// band; colours checked at known points, the pictures kept as PNG files in
// the working folder for a person to look at.
#include <cstdint>
#include <ios>
#include <string>

#include "editor/views/view_layouts.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "support/editor_fixture.h"

namespace {

class ViewScreensTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Start();
    T3dCore& a = app();
    const int m = Build("quad", 0, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2, 0}, {0, 2, 3, 0}});
    Models[m]->Visible = 1;
    for (int32_t v = Models[m]->VertexStart; v <= Models[m]->VertexEnd; ++v) Vertexes[v].sel = 1;
    a.CurrentModel = m;
    a.CurrentView = 101;
    a.ShowFontGrid = 1;
    gVoxelOn = 1;
    gSnapX = -4, gSnapX1 = -2, gSnapY = 2, gSnapY1 = 0, gSnapZ = -3, gSnapZ1 = -2;
  }
  // A rubber band over the front view's upper left, in window pixels.
  void RubberBand() {
    T3dCore& a = app();
    const TMControl& front = Ctl(101);
    a.SelectStart.x = float(front.nX + 20), a.SelectStart.y = float(front.nY + 40);
    a.SelectStart.col = front.nArrayPos;
    a.SelectEnd.x = float(front.nX + 120), a.SelectEnd.y = float(front.nY + 100);
    a.SelectEnd.col = 1;
  }
  static uint32_t Rgb(const platform::Pixmap& shot, int x, int y) { return shot.ReadPixel(x, y) >> 8; }
};

TEST_F(ViewScreensTest, ThreeLayouts) {
  for (int layout : {0, 2, 1}) {
    SwitchView(app(), layout);
    RubberBand();
    const platform::Pixmap shot = Screenshot("views_layout_" + std::to_string(layout));
    ASSERT_FALSE(shot.Empty());
    const TMControl& front = Ctl(101);
    // The rubber band's top edge, yellow, away from its corners.
    EXPECT_EQ(Rgb(shot, front.nX + 70, front.nY + 40), 0xFFFF00u) << layout;
    // The background below the label, left of every grid line near the edge.
    // The view is on its grey background (grid lines and background are all grey).
    const uint32_t bg = Rgb(shot, front.nX + 3, front.nY + 30);
    EXPECT_TRUE((bg >> 16) == (bg & 255) && (bg & 255) >= 90 && (bg & 255) <= 150) << std::hex << bg;
    // The active view's frame, 2 pixels wide, along its top edge.
    EXPECT_EQ(Rgb(shot, front.nXMid + 7, front.nY), 0xFFFF00u) << layout;
    if (layout == 1) {
      EXPECT_EQ(app().AppGlCanvas, nullptr) << "no 3D canvas while a 2D view is enlarged";
    }
  }
}

}  // namespace
