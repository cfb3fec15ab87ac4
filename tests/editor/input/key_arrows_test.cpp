// The arrow keys: what lies under the pointer decides (voxel box, playhead,
// atlas cell, slider, colour bar), anything else nudges the selection in
// the active view. Keys go through the loop (Linux: Ctrl is the command
// key, Alt the control key).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "command_fixture.h"
#include "model/anim_timeline.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/keys.h"
#include "render/render_state.h"

namespace {

constexpr int kCtrl = platform::kModCommand, kAlt = platform::kModControl, kShift = platform::kModShift;
constexpr int kLeft = platform::kKeyLeft, kUp = platform::kKeyUp, kRight = platform::kKeyRight;
constexpr int kDown = platform::kKeyDown;
constexpr float kNear = 1e-6f;  // a step added to a coordinate of 1 keeps about 7 digits

class KeyArrowsTest : public qvtest::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    model_ = AddObject("tri", ModelType::Polygon);
    app().CurrentModel = model_;
    for (int k = 0; k < 3; ++k) V(k).weight = 1;
    MoveTo(ID_VIEWS_FRONT);
  }
  void TearDown() override {
    gSnapOn = gVoxelOn = 0;
    EditorTest::TearDown();
  }
  TVertexSel& V(int k) { return Vertexes[Models[size_t(model_)]->VertexStart + k]; }
  TVertex Moved(int k) { return {V(k).x - base_[k].x, V(k).y - base_[k].y, V(k).z - base_[k].z}; }
  void Keep() {
    for (int k = 0; k < 3; ++k) base_[k] = {V(k).x, V(k).y, V(k).z};
  }
  // The pointer over c, which the hit test must find there.
  void Over(const TMControl& c) {
    MoveOnto(c);
    const qvtest::EditorTest::Point p = PointIn(c);
    ASSERT_EQ(app().GetControl(app().CurrentPage, p.x, p.y), c.nArrayPos) << "control " << c.nID << " not hit";
  }

  int model_ = -1;
  TVertex base_[3];
};

// Each 2D view moves the selection along its axes; the mirrored views
// reverse their mirrored axis and move the other as their base view does.
TEST_F(KeyArrowsTest, MoveNudgeFollowsTheActiveView) {
  const float s = 0.002f;
  struct Row {
    int view, key;
    TVertex d;
  };
  const Row rows[] = {
      {101, kRight, {s, 0, 0}},  {101, kLeft, {-s, 0, 0}}, {101, kUp, {0, s, 0}},  {101, kDown, {0, -s, 0}},
      {102, kRight, {s, 0, 0}},  {102, kUp, {0, 0, s}},    {102, kDown, {0, 0, -s}}, {103, kRight, {0, 0, s}},
      {103, kUp, {0, s, 0}},     {103, kLeft, {0, 0, -s}}, {105, kRight, {-s, 0, 0}}, {105, kLeft, {s, 0, 0}},
      {105, kUp, {0, s, 0}},     {106, kUp, {0, 0, -s}},   {106, kDown, {0, 0, s}},  {106, kRight, {s, 0, 0}},
      {107, kRight, {0, 0, -s}}, {107, kLeft, {0, 0, s}},  {107, kDown, {0, -s, 0}}, {104, kRight, {0, 0, 0}},
      {104, kUp, {0, 0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.view << " key " << r.key);
    app().CurrentView = r.view;
    Keep();
    Key(r.key);
    EXPECT_NEAR(Moved(1).x, r.d.x, kNear);
    EXPECT_NEAR(Moved(1).y, r.d.y, kNear);
    EXPECT_NEAR(Moved(1).z, r.d.z, kNear);
  }
}

// Shift moves by 0.1, a vertex of weight 0.5 half as far, one of weight 0
// not at all; snapping cuts steps below the snap step to nothing.
TEST_F(KeyArrowsTest, MoveNudgeStepWeightAndSnap) {
  V(1).weight = 0.5f;
  V(2).weight = 0;
  Keep();
  Key(kRight, kShift);
  EXPECT_FLOAT_EQ(Moved(0).x, 0.1f);
  EXPECT_NEAR(Moved(1).x, 0.05f, kNear);
  EXPECT_EQ(Moved(2).x, 0.0f);
  Key(kRight, kCtrl);  // neither modifier changes the step
  EXPECT_FLOAT_EQ(Moved(0).x, 0.1f + 0.002f);
  gSnapOn = 2;
  Keep();
  Key(kRight);
  Key(kUp, kShift);
  EXPECT_EQ(Moved(0).x, 0.0f);
  EXPECT_EQ(Moved(0).y, 0.0f);
  app().CurrentModifier = 1;  // scale: no nudge
  gSnapOn = 0;
  Key(kRight);
  EXPECT_EQ(Moved(0).x, 0.0f);
}

// The turn about the selection centre: 5 degrees, 15 with shift, 45 with
// the command key, 90 with control and shift; clockwise in the front view.
TEST_F(KeyArrowsTest, RotateNudgeAnglesByModifiers) {
  app().CurrentModifier = 2;
  app().CurrentView = 101;
  // The gizmo's centre: the box of the two corners of weight 1 (a vertex of
  // weight 0.5 is marked but stays out of the box), the origin however far
  // they turn about it.
  V(0).x = -1, V(0).y = -1, V(0).z = 0;
  V(2).x = 1, V(2).y = 1, V(2).z = 0;
  V(1).weight = 0.5f;  // (1, 0, 0) turns half as far
  MarkObjectChanged(model_);
  MarkSelectionChanged();
  const struct {
    int key, mods;
    float degrees;
  } rows[] = {{kRight, 0, 5},     {kRight, kShift, 15},      {kRight, kCtrl, 45},       {kRight, kCtrl | kShift, 45},
              {kRight, kAlt, 5},  {kRight, kAlt | kShift, 90}, {kLeft, kShift, -15}, {kUp, 0, 0}, {kDown, kShift, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.key << " mods " << r.mods);
    V(1).x = 1, V(1).y = 0, V(1).z = 0;
    MarkObjectChanged(model_);
    Key(r.key, r.mods);
    const double turned = std::atan2(-double(V(1).y), double(V(1).x)) * 180 / 3.141592653589793;
    EXPECT_NEAR(turned, r.degrees * 0.5, 1e-4);
  }
  // The right view turns about x, the opposite way to the left view.
  app().CurrentView = 107;
  V(1).x = 0, V(1).y = 1, V(1).z = 0;
  MarkObjectChanged(model_);
  Key(kRight);
  EXPECT_NEAR(std::atan2(double(V(1).z), double(V(1).y)) * 180 / 3.141592653589793, -2.5, 1e-4);
}

// The 3D view has no plane to turn in: with the rotate modifier its arrows,
// whatever keys set the angle, change no coordinate, on a triangle whose
// coordinates do not come back from c + (v - c) about the gizmo's centre.
// The turn by no angle was still run, and moved them by a rounding.
TEST_F(KeyArrowsTest, TheThreeDViewTurnsNothing) {
  app().CurrentModifier = 2;
  app().CurrentView = 104;
  const TVertex start[] = {{0.01f, 0.03f, 0}, {0.2f, 0.01f, 0}, {0.03f, 0.2f, 0}};
  for (int k = 0; k < 3; ++k) V(k).x = start[k].x, V(k).y = start[k].y, V(k).z = start[k].z;
  MarkObjectChanged(model_);
  const struct {
    int key, mods;
  } rows[] = {{kRight, 0}, {kLeft, 0}, {kRight, kShift}, {kRight, kCtrl}, {kLeft, kAlt | kShift}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.key << " mods " << r.mods);
    Key(r.key, r.mods);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(V(k).x, start[k].x) << "vertex " << k;
      EXPECT_EQ(V(k).y, start[k].y) << "vertex " << k;
      EXPECT_EQ(V(k).z, start[k].z) << "vertex " << k;
    }
  }
}

// With an atlas loaded and no decal cell, the atlas's arrows and presses
// edit the main tile, as the tile previews show it (the decal's choice put
// back), whether or not anything was drawn since the decal was chosen.
TEST_F(KeyArrowsTest, WithNoDecalCellTheAtlasEditsTheMainTileDrawnOrNot) {
  app().materialBroswer = 0;
  ShowMainPage(ID_TOOLBAR_TEXTURE);
  TMControl& atlas = Ctl(ID_TEXTURE_TEXTUREMAP);
  Over(atlas);
  app().TextureDir = std::string(QV_RESOURCES_DIR) + "/";
  app().TextureMap = "materials.png";
  TextureMapXRes = 42, TextureMapYRes = 27;
  app().TextureMapX2 = app().TextureMapY2 = 99;
  TextureMapX = 3, TextureMapY = 4;
  app().TextureAB = 1;  // the decal chosen: nothing drawn since
  Key(kRight);
  EXPECT_EQ(TextureMapX, 4);
  EXPECT_EQ(app().TextureMapX2, 99);
  EXPECT_EQ(app().TextureAB, 0);
  app().TextureAB = 1;
  PressAt(atlas, atlas.nWidth / 2, atlas.nHeight / 2);
  EXPECT_EQ(TextureMapX, 21);
  EXPECT_EQ(app().TextureMapX2, 99);
}

// Voxel mode over a 2D view: the box moves one cell along the view's axes,
// and nothing else happens.
TEST_F(KeyArrowsTest, VoxelModeMovesTheBoxOverAView) {
  gVoxelOn = 1;
  gSnapX = gSnapX1 = 2, gSnapY = gSnapY1 = 3, gSnapZ = gSnapZ1 = 4;
  MoveTo(ID_VIEWS_TOP);
  Keep();
  const int redraws = RedrawUIs();
  Key(kUp);
  EXPECT_EQ(RedrawUIs() - redraws, 1);
  EXPECT_EQ((std::array<int, 6>{gSnapX, gSnapX1, gSnapY, gSnapY1, gSnapZ, gSnapZ1}),
            (std::array<int, 6>{2, 2, 3, 3, 5, 5}));
  EXPECT_EQ(Moved(0).z, 0.0f) << "no nudge";
  MoveTo(ID_VIEWS_LEFT);
  Key(kLeft);
  EXPECT_EQ(gSnapZ, 4);
  MoveTo(ID_VIEWS_FRONT);
  Key(kDown);
  EXPECT_EQ(gSnapY, 2);
}

// The playhead steps within 0..Time and the nudge follows.
TEST_F(KeyArrowsTest, TimelineStepsThePlayheadThenNudges) {
  app().AnimationPage = 3;
  ShowMainPage(ID_TOOLBAR_BONE);
  TModel& m = *Models[size_t(model_)];
  m.TimeLine = std::make_shared<TAnimTimeline>();
  m.TimeLine->Time = 2000;
  Over(OfKind(ControlCodes::Timeline));
  const struct {
    int start, key, playhead;
  } rows[] = {{1000, kRight, 1001}, {1000, kLeft, 999}, {0, kLeft, 0}, {2000, kRight, 2000}, {2000, kUp, 2000}};
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.start << " key " << r.key);
    app().TimeLinePlayhead = r.start;
    Keep();
    Key(r.key);
    EXPECT_EQ(app().TimeLinePlayhead, r.playhead);
    EXPECT_NE(Moved(0).x + Moved(0).y, 0.0f) << "the nudge follows";
  }
  m.TimeLine.reset();  // no timeline: nothing steps
  app().TimeLinePlayhead = 5;
  Key(kRight);
  EXPECT_EQ(app().TimeLinePlayhead, 5);
}

// The atlas cell of slot A or B steps up to the cell count itself; a
// changed cell is written to the object.
TEST_F(KeyArrowsTest, AtlasCellSteps) {
  app().materialBroswer = 0;
  ShowMainPage(ID_TOOLBAR_TEXTURE);
  Over(Ctl(ID_TEXTURE_TEXTUREMAP));
  TModel& m = *Models[size_t(model_)];
  TextureMapXRes = 42;
  app().TextureAB = 1;
  app().TextureMapX2 = 99;
  m.image2x = 7;
  Key(kRight);
  EXPECT_EQ(app().TextureMapX2, 99);
  EXPECT_EQ(m.image2x, 7) << "unchanged: nothing written";
  Key(kLeft);
  EXPECT_EQ(app().TextureMapX2, 98);
  EXPECT_EQ(m.image2x, 98);
  app().TextureAB = 0;
  TextureMapX = 42, TextureMapY = 0;
  Key(kRight);
  EXPECT_EQ(TextureMapX, 42);
  Key(kUp);
  EXPECT_EQ(TextureMapY, 0);
  Key(kDown);
  EXPECT_EQ(TextureMapY, 1);
  EXPECT_EQ(m.image1y, 1);
  app().TextureTileWidth = 0;  // no tile: the cell moves, the object keeps its own
  Key(kDown);
  EXPECT_EQ(TextureMapY, 2);
  EXPECT_EQ(m.image1y, 1);
}

// A colour bar steps its value and position by one inside its bounds and
// redraws also at a bound; the hook ends there (no nudge).
TEST_F(KeyArrowsTest, ColourBarsStepWithinTheirBounds) {
  TMControl& red = Ctl(ID_R);
  Over(red);
  app().ColRGB.r = 100, app().ColRGB.l = 300;
  red.nPos = 100;
  Keep();
  int redraws = RedrawUIs();
  Key(kRight);
  EXPECT_EQ(app().ColRGB.r, 101);
  EXPECT_EQ(red.nPos, 101);
  EXPECT_EQ(app().ColRGB.l, 255);
  EXPECT_EQ(app().ColLRGB.r, 101) << "GetLCol";
  EXPECT_EQ(RedrawUIs() - redraws, 1);
  EXPECT_EQ(Moved(0).x, 0.0f) << "no nudge";
  app().ColRGB.r = 255, app().ColRGB.l = 300;
  redraws = RedrawUIs();
  Key(kRight);
  EXPECT_EQ(app().ColRGB.r, 255);
  EXPECT_EQ(app().ColRGB.l, 300);
  EXPECT_EQ(RedrawUIs() - redraws, 1);

  Over(Ctl(ID_EDITOR_COLOR_LIGHTNESS));
  app().ColRGB.l = 510;
  Key(kRight);
  Key(kRight);
  EXPECT_EQ(app().ColRGB.l, 511);
  Key(kUp);  // not a bar's key: the nudge instead
  EXPECT_FLOAT_EQ(Moved(0).y, 0.002f);
}

// A slider steps by one and runs its row also at a bound; the arrow ends
// there; up and down leave it alone.
TEST_F(KeyArrowsTest, SliderStepsThroughItsRow) {
  TMControl& wind = Ctl(ID_EDITOR_WIND);
  Over(wind);
  wind.nPos = wind.nMin + 1;
  Keep();
  Key(kLeft);
  EXPECT_EQ(wind.nPos, wind.nMin);
  GLWindPower = 42;
  Key(kLeft);
  EXPECT_EQ(wind.nPos, wind.nMin);
  EXPECT_FLOAT_EQ(GLWindPower, float(wind.nMin) / 100) << "the row ran again at the bound";
  Key(kRight, kShift);
  EXPECT_EQ(wind.nPos, wind.nMin + 1) << "modifiers change nothing";
  EXPECT_EQ(Moved(0).x, 0.0f) << "no nudge";
  Key(kUp);
  EXPECT_EQ(wind.nPos, wind.nMin + 1);
  EXPECT_FLOAT_EQ(Moved(0).y, 0.002f);
}

}  // namespace
