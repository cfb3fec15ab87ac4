// The 3D view's display toggles, the light switches, the view bar's
// display buttons and its layout and view choice buttons, clicked through
// the event loop (the framework flips a toggle or lights a radio first).
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "editor/input/press_display.h"
#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "platform/canvas.h"
#include "platform/draw2d.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"

namespace {

class DisplayButtonsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
  }
  void TearDown() override {
    GLLightOn = GLLightShadowOn = 1;
    EditorTest::TearDown();
  }
  int Lit(int id) { return Ctl(id).bSelected; }

  // A click in the middle of the button, the redraws of the press counted.
  void PressButton(int id) {
    MoveTo(id);
    const int redraws = RedrawUIs();
    Click(id);
    hookRedraws_ = RedrawUIs() - redraws;
  }
  int hookRedraws_ = 0;
};

// "bg" steps the background through its eight presets and never stays lit.
TEST_F(DisplayButtonsTest, BackgroundStepsThroughEightPresets) {
  ASSERT_EQ(BackgroundCol, 0);
  const int expected[] = {1, 2, 3, 4, 5, 6, 7, 0};
  for (int e : expected) {
    Click(ID_VIEWS_BG);
    EXPECT_EQ(BackgroundCol, e);
    EXPECT_EQ(Lit(ID_VIEWS_BG), 0);
  }
}

// Each switch's flag follows its new lit state, press after press. The
// Return commands redraw once; the two that go on to the kind stage redraw
// before its reset of the preview flags; the Handled ones keep the flags.
TEST_F(DisplayButtonsTest, SwitchesCopyTheirStateIntoTheirFlag) {
  struct Row {
    int id;
    int32_t* flag;
    bool clearsPreviews;
  };
  const Row rows[] = {
      {ID_VIEWS_OUTLINE, &Show3dEdges, false},     {ID_VIEWS_FADE, &Show3dFade, false},
      {ID_VIEWS_GRID, &BackgroundGrid, false},     {ID_VIEWS_LIGHT, &GLLightOn, true},
      {ID_VIEWS_DEFERREDLIGHTSHADOW, &GLLightShadowOn, true}, {ID_VIEWBAR_NUMBERS, &ShowVertexNumbers, false},
      {ID_EDITOR_AXIS, &app().UseObjectAxis, false},
  };
  for (const Row& r : rows) {
    for (int press = 0; press < 2; ++press) {
      SCOPED_TRACE(testing::Message() << r.id << " press " << press);
      app().CustomPrimitive = 1;
      MoveTo(r.id);  // a control newly hovered is redrawn for its tip
      const int before = Lit(r.id), redraws = RedrawUIs();
      Click(r.id);
      EXPECT_EQ(Lit(r.id), before != 0 ? 0 : 1);
      EXPECT_EQ(*r.flag, Lit(r.id));
      EXPECT_EQ(RedrawUIs() - redraws, 1);
      EXPECT_EQ(app().CustomPrimitive, r.clearsPreviews ? 0 : 1);
    }
  }
}

// "select" and "rotate" act as a radio pair, and both light the toolbar's
// "select".
TEST_F(DisplayButtonsTest, SelectAndRotateToggles) {
  struct Row {
    int press, selector, select, rotate;
  };
  const Row rows[] = {{ID_VIEWS_SELECT, 0, 1, 0}, {ID_VIEWS_ROTATE, 3, 0, 1}, {ID_VIEWS_ROTATE, 3, 0, 1},
                      {ID_VIEWS_SELECT, 0, 1, 0}, {ID_VIEWS_SELECT, 0, 1, 0}};
  for (const Row& r : rows) {
    Click(ID_VIEWBAR_HAND);
    Click(r.press);
    EXPECT_EQ(app().CurrentSelector, r.selector) << r.press;
    EXPECT_EQ(Lit(ID_VIEWS_SELECT), r.select) << r.press;
    EXPECT_EQ(Lit(ID_VIEWS_ROTATE), r.rotate) << r.press;
    EXPECT_EQ(Lit(ID_VIEWBAR_SELECT), 1);
    EXPECT_EQ(Lit(ID_VIEWBAR_HAND), 0);
    EXPECT_EQ(Lit(ID_VIEWBAR_ZOOM), 0);
  }
}

// The 2D views' drawing mode; the creation modes of the two numbers no
// control carries (called directly).
TEST_F(DisplayButtonsTest, DrawingModeAndCreationModes) {
  const int modes[][2] = {{ID_VIEWBAR_UV, 3}, {ID_VIEWBAR_FACE_VIEW, 2}, {ID_VIEWBAR_LINE_VIEW, 1}};
  for (const auto& m : modes) {
    Click(m[0]);
    EXPECT_EQ(Current3dView, m[1]);
    EXPECT_EQ(Lit(m[0]), 1);
  }
  TMControl none;
  const cmds::Press p{0, 0, 0, 0, 0, none};
  EXPECT_EQ(cmds::AddVertexTool(app(), p), cmds::Ending::Through);
  EXPECT_EQ(app().createVertexFace, 0);
  EXPECT_EQ(cmds::AddFaceTool(app(), p), cmds::Ending::Through);
  EXPECT_EQ(app().createVertexFace, 1);
}

// The drawing mode is the 2D views' alone: "face view" fills the current
// object's faces in the front view, and the 3D view draws the same pixels
// in either mode.
TEST_F(DisplayButtonsTest, DrawingModeChangesOnlyThe2DViews) {
  app().CurrentModel = Build("tri", ModelType::Polygon, {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}});
  SetClock(5000);
  BeginLoop();
  auto grab = [&](platform::Canvas* canvas, int x, int y, int w, int h) {
    platform::SetGraphics(canvas);
    return platform::GrabPixmap(x, y, w, h).pixels;
  };
  auto shoot = [&](int button) {
    Output([&] { Click(button); });
    Output([&] { app().RedrawUI(); });
    const TMControl& front = Ctl(ID_VIEWS_FRONT);
    const platform::Canvas* gl = app().AppGlCanvas;
    EXPECT_NE(gl, nullptr);
    auto view3d = gl ? grab(app().AppGlCanvas, 0, 0, gl->Width(), gl->Height()) : std::vector<uint8_t>{};
    return std::make_pair(grab(platform::MainCanvas(), front.nX, front.nY, front.nWidth, front.nHeight), view3d);
  };
  const auto lines = shoot(ID_VIEWBAR_LINE_VIEW), faces = shoot(ID_VIEWBAR_FACE_VIEW);
  EXPECT_NE(lines.first, faces.first) << "the front view fills the faces";
  EXPECT_FALSE(lines.second.empty());
  EXPECT_EQ(lines.second, faces.second) << "the 3D view does not read the mode";
}

// Layout buttons set the layout; the view choice buttons, in every layout,
// choose the working view and its mirror, leave exactly the pressed button
// lit and place the working view, with one redraw each.
TEST_F(DisplayButtonsTest, ViewChoiceInEachLayout) {
  struct Button {
    int id, view;
    int32_t T3dCore::*flag;  // the mirror flag written, null for "3d"
    int value;
  };
  const Button buttons[] = {
      {ID_VIEWBAR_FRONT, 101, &T3dCore::ShowBack, 0},  {ID_VIEWBAR_BACK, 105, &T3dCore::ShowBack, 1},
      {ID_VIEWBAR_LEFT, 103, &T3dCore::ShowRight, 0},  {ID_VIEWBAR_RIGHT, 107, &T3dCore::ShowRight, 1},
      {ID_VIEWBAR_TOP, 102, &T3dCore::ShowBottom, 0},  {ID_VIEWBAR_3D, 104, nullptr, 0},
      {ID_VIEWBAR_BOTTOM, 106, &T3dCore::ShowBottom, 1},
  };
  const int layouts[] = {ID_VIEWBAR_3VIEW, ID_VIEWBAR_1VIEW, ID_VIEWBAR_13VIEW};
  // The working view's control and where each layout puts it (layout 0:
  // its table place, taken at start).
  auto control = [&](int view) -> TMControl& { return Ctl(view == 104 ? 104 : view > 104 ? view - 4 : view); };
  struct Place {
    float x, y, w, h;
  };
  auto placeOf = [](const TMControl& c) { return Place{c.bXPos, c.bYPos, c.bXCount, c.bYCount}; };
  Place table[8];
  for (int v : {101, 102, 103, 104}) table[v - 100] = placeOf(control(v));
  auto expected = [&](int layout, int view) {
    if (layout == 0) return table[(view > 104 ? view - 4 : view) - 100];
    if (view == 104) return layout == 1 ? Place{13, 3, 43, 37} : Place{13, 3, 31, 37};
    return layout == 1 ? Place{13, 4, 43, 36} : Place{13, 4, 31, 36};
  };
  for (int layout = 0; layout < 3; ++layout) {
    Click(layouts[layout]);
    EXPECT_EQ(app().CurrentDisplayView, layout);
    for (int l : layouts) EXPECT_EQ(Lit(l), l == layouts[layout] ? 1 : 0);
    for (const Button& b : buttons) {
      SCOPED_TRACE(testing::Message() << "layout " << layout << " button " << b.id);
      app().ShowBack = app().ShowRight = app().ShowBottom = 7;
      PressButton(b.id);
      EXPECT_EQ(hookRedraws_, 1);
      EXPECT_EQ(app().CurrentView, b.view);
      for (int32_t T3dCore::*f : {&T3dCore::ShowBack, &T3dCore::ShowRight, &T3dCore::ShowBottom}) {
        EXPECT_EQ(app().*f, f == b.flag ? b.value : 7);
      }
      for (const Button& o : buttons) EXPECT_EQ(Lit(o.id), o.id == b.id ? 1 : 0) << o.id;
      const Place p = placeOf(control(b.view)), e = expected(layout, b.view);
      EXPECT_EQ(p.x, e.x);
      EXPECT_EQ(p.y, e.y);
      EXPECT_EQ(p.w, e.w);
      EXPECT_EQ(p.h, e.h);
    }
  }
}

// No control drawn after a view choice button (so over it, and first under
// the pointer) covers any of its pixels, in any layout: in the four-view
// layout the views' top rulers share the buttons' row.
TEST_F(DisplayButtonsTest, ViewChoiceButtonsAreUncoveredInEveryLayout) {
  const int buttons[] = {ID_VIEWBAR_FRONT, ID_VIEWBAR_BACK, ID_VIEWBAR_LEFT,  ID_VIEWBAR_RIGHT,
                         ID_VIEWBAR_TOP,   ID_VIEWBAR_3D,   ID_VIEWBAR_BOTTOM};
  const int page = app().CurrentPage;
  for (int layout : {ID_VIEWBAR_1VIEW, ID_VIEWBAR_13VIEW, ID_VIEWBAR_3VIEW}) {
    Click(layout);
    for (int id : buttons) {
      const TMControl& b = Ctl(id);
      for (int i = b.nArrayPos + 1; i <= app().ControlCount; ++i) {
        const TMControl& c = *app().Control(i);
        if (c.nWidth <= 0 || c.nHeight <= 0 || (c.bShown & app().PageLayer[size_t(page)]) == 0) continue;
        const bool overlaps = c.nX < b.nX1 && b.nX < c.nX1 && c.nY < b.nY1 && b.nY < c.nY1;
        EXPECT_FALSE(overlaps) << "layout " << layout << ": button " << id << " under control " << i << " ("
                               << c.nID << ", kind " << c.nDrawType << ")";
      }
    }
  }
}

// "Light" switches the 3D view's light, which the next frame shows.
TEST_F(DisplayButtonsTest, LightSwitchFlipsTheLight) {
  ASSERT_EQ(GLLightOn, 1);
  Click(ID_VIEWS_LIGHT);
  EXPECT_EQ(GLLightOn, 0);
  Click(ID_VIEWS_LIGHT);
  EXPECT_EQ(GLLightOn, 1);
}

// Layout presses drop and remake the model program and the 3D canvas: after
// twenty of them, redrawn each time, as many GL programs and textures live
// as before.
TEST_F(DisplayButtonsTest, LayoutPressesLeaveNoGLObjectsBehind) {
  auto live = [](bool programs) {
    int n = 0;
    for (uint32_t name = 1; name < 512; ++name) {
      n += (programs ? gltk::Gl().IsProgram(name) : gltk::Gl().IsTexture(name)) ? 1 : 0;
    }
    return n;
  };
  BeginLoop();
  Output([&] { Click(ID_VIEWBAR_3VIEW); });
  const int programs = live(true), textures = live(false);
  ASSERT_GT(programs, 0);
  const int layouts[] = {ID_VIEWBAR_1VIEW, ID_VIEWBAR_13VIEW, ID_VIEWBAR_3D, ID_VIEWBAR_3VIEW, ID_VIEWBAR_FRONT};
  for (int i = 0; i < 20; ++i) Output([&] { Click(layouts[i % 5]); });
  Output([&] { Click(ID_VIEWBAR_3VIEW); });
  EXPECT_EQ(live(true), programs);
  EXPECT_EQ(live(false), textures);
}

}  // namespace
