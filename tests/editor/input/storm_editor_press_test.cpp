// The storm editor's press (849) in its three kinds of mode: the colour
// stops, the four life curves and the particle pictures. Each press is the
// whole press hook called on the control, as a press or a drag step is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "command_fixture.h"

namespace {

class StormEditorPressTest : public qvtest::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    ClickOn(ID_LIST_STORM_NEW);
    storm_ = app().CurrentModel;
    W = Editor().nWidth;
    H = Editor().nHeight;
    ASSERT_GT(W, 40);
    ASSERT_GT(H, 30);
  }
  TMControl& Editor() { return Ctl(ID_LIST_STORM_EDITOR); }
  TModel& Model() { return *Models[size_t(storm_)]; }
  TStormDefine& Storm() { return *Model().StormDefs; }

  // One press; whether it renewed the identity, and it redraws exactly once.
  bool PressRenews(int x, int y) {
    const std::string guid = Model().GUID;
    const int redraws = RedrawUIs();
    PressAt(Editor(), x, y);
    EXPECT_EQ(RedrawUIs(), redraws + 1) << "press at " << x << ", " << y;
    return Model().GUID != guid;
  }
  bool RecordIs(const TStormDefine& s) { return std::memcmp(&s, &Storm(), sizeof s) == 0; }

  int storm_ = -1;
  int W = 0, H = 0;
};

// Colour mode: only the swatch row acts; the corners choose A or C, the
// middle chooses B and moves it, within 0.15 to 0.85.
TEST_F(StormEditorPressTest, ColourModeChoosesAStopInTheSwatchRow) {
  app().StormMode = 2;
  const float L = float(H) * 0.25f;
  const int row = int(H * 0.75) - 1;  // inside the swatch row
  // Outside the row: nothing but the redraw.
  for (int y : {H / 2, int(H * 0.75), 0, H}) {
    const TStormDefine before = Storm();
    app().StormColSelect = 0;
    EXPECT_FALSE(PressRenews(int(std::ceil(L)), y)) << y;
    EXPECT_EQ(app().StormColSelect, 0) << y;
    EXPECT_TRUE(RecordIs(before)) << y;
  }
  struct Row {
    int x, stop;
    float middle;  // < 0: stop B not moved
  };
  const Row rows[] = {
      {int(std::ceil(L)), 1, 0.15f},     // x1 = 0
      {int(W - L), 1, 0.85f},            // close to 1, clamped
      {int(std::ceil(L)) - 1, 0, -1.0f}, // stop A
      {W, 2, -1.0f},                     // stop C
  };
  for (const Row& r : rows) {
    Storm().colMiddle = 0.5f;
    Storm().colMiddle2 = 0.5f;
    app().StormColSelect = -1;
    EXPECT_TRUE(PressRenews(r.x, row)) << r.x;
    EXPECT_EQ(app().StormColSelect, r.stop) << r.x;
    const float middle = r.middle < 0 ? 0.5f : r.middle;
    EXPECT_FLOAT_EQ(Storm().colMiddle, middle) << r.x;
    EXPECT_FLOAT_EQ(Storm().colMiddle2, 1.0f - middle) << r.x;
  }
  // A point in the middle of the run between the corners.
  const int x = int(std::ceil(L)) + (W - 2 * int(std::ceil(L))) / 2;
  PressRenews(x, row);
  EXPECT_NEAR(Storm().colMiddle, float(int(x - L)) / (W - 2 * L), 1e-6);
}

// The curve of each curve mode: the start and end handles and the time
// strip, with the borders of each area.
TEST_F(StormEditorPressTest, CurveModesSetHandlesAndTime) {
  struct Mode {
    int mode;
    float TStormDefine::*start, TStormDefine::*argument, TStormDefine::*end, TStormDefine::*width,
        TStormDefine::*time;
    float argumentScale;
  };
  using S = TStormDefine;
  const Mode modes[] = {
      {3, &S::ABStart, &S::ABRotStart, &S::ABEnd, &S::ABWidth, &S::ABTime, 1.0f},
      {4, &S::scaleStart, &S::scaleRotStart, &S::scaleEnd, &S::scaleWidth, &S::scaleTime, 1.0f},
      {5, &S::rotateStart, &S::rotateRotStart, &S::rotateEnd, &S::rotateWidth, &S::rotateTime, 360.0f},
      {-21, &S::alphaStart, &S::alphaRotStart, &S::alphaEnd, &S::alphaWidth, &S::alphaTime, 1.0f},
  };
  for (const Mode& m : modes) {
    SCOPED_TRACE(m.mode);
    app().StormMode = m.mode;
    TStormDefine& s = Storm();
    // Nothing: y = 0, and the plot between the handle columns.
    for (auto [x, y] : {std::pair{5, 0}, std::pair{20, 10}, std::pair{W - 20, 10}, std::pair{20, H - 20},
                        std::pair{W - 20, H - 20}}) {
      const TStormDefine before = s;
      EXPECT_FALSE(PressRenews(x, y)) << x << ", " << y;
      EXPECT_TRUE(RecordIs(before)) << x << ", " << y;
    }
    // Start handle at the curve's 0 line: 0.04.
    EXPECT_TRUE(PressRenews(5, H - 30));
    EXPECT_FLOAT_EQ(s.*m.start, 0.04f);
    EXPECT_FLOAT_EQ(app().StormMin, 4.0f);
    EXPECT_FLOAT_EQ(s.*m.argument, 0.04f * m.argumentScale);
    EXPECT_FLOAT_EQ(s.*m.width, s.*m.end - 0.04f);
    // Near the top: 0.99, StormMin unclamped.
    EXPECT_TRUE(PressRenews(19, 1));
    EXPECT_FLOAT_EQ(s.*m.start, 0.99f);
    EXPECT_NEAR(app().StormMin, 104.0 - 100.0 / (H - 30), 1e-4);
    // Below the 0 line (above the time strip): the value falls under 4,
    // held at 0, while StormMin keeps it unclamped.
    EXPECT_TRUE(PressRenews(0, H - 21));
    const double v = -900.0 / (H - 30) + 4.0;
    EXPECT_NEAR(app().StormMin, v, 1e-4);
    EXPECT_FLOAT_EQ(s.*m.start, float(std::max(v, 0.0) / 100.0));
    // End handle: the start argument stays, the width follows the stored start.
    s.*m.start = 0.25f;
    s.*m.argument = 0.5f;
    EXPECT_TRUE(PressRenews(W - 1, H - 30));
    EXPECT_FLOAT_EQ(s.*m.end, 0.04f);
    EXPECT_FLOAT_EQ(app().StormMax, 4.0f);
    EXPECT_FLOAT_EQ(s.*m.argument, 0.5f);
    EXPECT_FLOAT_EQ(s.*m.width, 0.04f - 0.25f);
    // The time strip never gives 0; x = W - 21 just under 1.
    EXPECT_TRUE(PressRenews(21, H - 20));
    EXPECT_NEAR(app().StormTime, 100.0 / (W - 40), 1e-5);
    EXPECT_NEAR(s.*m.time, 1.0 / (W - 40), 1e-7);
    EXPECT_TRUE(PressRenews(W - 21, H));
    EXPECT_LT(s.*m.time, 1.0f);
    EXPECT_NEAR(s.*m.time, 1.0 - 1.0 / (W - 40), 1e-6);
  }
}

// Pictures: the cell under the point, the column held to 0..15 and the row
// to 0..3, so edges and drags beyond the control stay within the 64 cells.
TEST_F(StormEditorPressTest, PictureModesPickACellWithinTheAtlas) {
  struct Row {
    int x, y, cell;
  };
  const Row rows[] = {
      {0, 0, 0},          {W - 1, H - 1, 63},     {W, H, 63},           {-50, 3 * H, 48},
      {W + 100, -10, 15}, {int(std::ceil(W / 16.0)), int(std::ceil(H / 4.0)), 17}, {-1000, -1000, 0}, {100000, 100000, 63},
  };
  for (int mode : {0, 1}) {
    app().StormMode = mode;
    for (const Row& r : rows) {
      EXPECT_TRUE(PressRenews(r.x, r.y)) << r.x << ", " << r.y;
      EXPECT_EQ(mode == 0 ? Storm().ParticleA : Storm().ParticleB, r.cell) << r.x << ", " << r.y;
      EXPECT_EQ(mode == 0 ? app().StormParticleA : app().StormParticleB, r.cell) << r.x << ", " << r.y;
    }
  }
  // The same cell again still renews the identity.
  EXPECT_TRUE(PressRenews(W - 1, H - 1));
}

// The same through the platform's events: a press on the picture grid and a
// drag far beyond its bottom right corner, which the pointer-move hook turns
// into presses.
TEST_F(StormEditorPressTest, ADragBeyondTheControlStaysWithinTheAtlas) {
  ShowMainPage(ID_TOOLBAR_LIST);
  ShowListSection(ID_LIST_PARTICLES);
  Redraw();
  ASSERT_TRUE(Editor().bEnabled);
  app().StormMode = 1;
  Press(ID_LIST_STORM_EDITOR, 1, 1);
  EXPECT_EQ(Storm().ParticleB, 0);
  MoveTo(ID_LIST_STORM_EDITOR, Editor().nWidth + 300, 3 * Editor().nHeight);
  EXPECT_EQ(Storm().ParticleB, 63);
  MoveTo(ID_LIST_STORM_EDITOR, 2 * Editor().nWidth, 1);
  EXPECT_EQ(Storm().ParticleB, 15);
  Release();
}

// Modes without a view, or no storm record: only the redraw.
TEST_F(StormEditorPressTest, OtherModesAndObjectsOnlyRedraw) {
  for (int mode : {6, 7, 8}) {
    app().StormMode = mode;
    const TStormDefine before = Storm();
    for (auto [x, y] : {std::pair{5, 5}, std::pair{W / 2, H - 5}, std::pair{W - 5, H / 2}}) {
      EXPECT_FALSE(PressRenews(x, y)) << mode;
    }
    EXPECT_TRUE(RecordIs(before)) << mode;
  }
  const int polygon = AddObject("box", ModelType::Polygon);
  for (int current : {-1, polygon}) {
    app().CurrentModel = current;
    for (int mode : {0, 2, 3}) {
      app().StormMode = mode;
      app().StormColSelect = 0;
      const int redraws = RedrawUIs();
      PressAt(Editor(), W - 5, int(H * 0.75) - 1);
      PressAt(Editor(), 5, H - 30);
      EXPECT_EQ(RedrawUIs(), redraws + 2);
      EXPECT_EQ(app().StormColSelect, 0);
      EXPECT_EQ(app().StormParticleA, 0);
    }
  }
}

}  // namespace
