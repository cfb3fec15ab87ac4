// The kit's alpha multiplier and gradient colours.
#include "support/kit_fixture.h"

namespace {

using qvtest::KitTest;

// Takes a snapshot of the kit's eight global gradient values so that one comparison covers them
// all after a setter has run. The globals outlive each call, so within a test every step starts
// from what the previous one left.
struct Gradients {
  int r1, g1, b1, a1, r2, g2, b2, a2;
  bool operator==(const Gradients&) const = default;
};

Gradients Current() {
  // The order must match the fields of Gradients, since the values are filled in by position.
  return {g_bRed, g_bGreen, g_bBlue, g_bAlpha, g_bRed2, g_bGreen2, g_bBlue2, g_bAlpha2};
}

TEST_F(KitTest, StartsOpaqueWhite) { EXPECT_EQ(Current(), (Gradients{255, 255, 255, 255, 255, 255, 255, 255})); }

TEST_F(KitTest, AlphaMultiplierScalesStoredAlphasAtCallTime) {
  MAlpha(0.3f);
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 0.3f);
  MSetCols(54, 54, 54, 255, 84, 84, 84, 255);
  // The multiplier is applied while storing: 255 x 0.3 = 76.5, cut to 76.
  EXPECT_EQ(Current(), (Gradients{54, 54, 54, 76, 84, 84, 84, 76}));
  MAlpha(1.0f);  // a later multiplier leaves stored alphas alone
  EXPECT_EQ(g_bAlpha, 76);
  // None of the setters touches the layer's colour.
  int r, g, b;
  platform::GetColor(&r, &g, &b);
  EXPECT_EQ(r, 255);
}

TEST_F(KitTest, ColourSetterTable) {
  TMColor c;
  c.SetCol(50, 100, 200);
  MSetColsCol(c, 255);
  // The second colour is the first less 80 per channel, stopped at 0: 50, 100, 200 become 0, 20,
  // 120.
  EXPECT_EQ(Current(), (Gradients{50, 100, 200, 255, 0, 20, 120, 255}));
  c.SetCol(250, 250, 250);
  MSetColsCol(c, 255);
  EXPECT_EQ(Current(), (Gradients{250, 250, 250, 255, 170, 170, 170, 255}));
  MSetColsMod2(1, 2, 3, 40, 10, 20, 30, 50, -300);
  // The last argument shifts only the second colour and clamps it to 0 to 255; neither alpha
  // moves.
  EXPECT_EQ(Current(), (Gradients{1, 2, 3, 40, 0, 0, 0, 50}));
  MSetColsMod2(1, 2, 3, 40, 10, 20, 30, 50, 300);
  EXPECT_EQ(Current(), (Gradients{1, 2, 3, 40, 255, 255, 255, 50}));
  MSetCols(250, 10, 100, 33, 5, 250, 100, 44);
  MModCols(10);
  EXPECT_EQ(Current(), (Gradients{255, 20, 110, 33, 15, 255, 110, 44}));
  MAlpha(0.5f);
  MAlpha2(127.9f, 255.0f);
  // MAlpha2 stores its values directly: 127.9 is cut to 127 and the multiplier of 0.5 is not
  // applied.
  EXPECT_EQ(g_bAlpha, 127);
  EXPECT_EQ(g_bAlpha2, 255);
}

TEST(KitClamp, LimitsBothWays) {
  EXPECT_EQ(clamp(5, 0, 3), 3);
  EXPECT_EQ(clamp(-1, 0, 3), 0);
  EXPECT_EQ(clamp(2, 0, 3), 2);
}

}  // namespace
