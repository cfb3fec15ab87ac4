// UV projection: planar and quarter-turned fits into the UV window, the
// sphere map with its seam and clamp, and what the tools leave alone.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core_fixture.h"

namespace {

using UV = std::array<float, 6>;  // tx1, ty1, tx2, ty2, tx3, ty3

class UVProjectionTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    CurrentPick = 2;
  }
  // The unit square in x and y at depth z, as two triangles, both selected.
  int Square() {
    const int m = Build("sq", 0, {{0, 0, 0.5f}, {1, 0, 0.5f}, {1, 1, 0.5f}, {0, 1, 0.5f}}, {{0, 1, 2}, {0, 2, 3}});
    SelectAll(m);
    return m;
  }
  static void SelectAll(int m) {
    for (int f = Models[m]->FaceStart; f <= Models[m]->FaceEnd; ++f) FaceSelect[f] = TFaceVertex{1, 1, 1};
  }
  static UV Coords(int f) {
    const TFaceVertex& v = FaceVerts[f];
    return {v.tx1, v.ty1, v.tx2, v.ty2, v.tx3, v.ty3};
  }
  static void ExpectUV(int f, const UV& expect) {
    const UV got = Coords(f);
    for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(got[k], expect[k], 1e-6) << "face " << f << " value " << k;
  }
  void Window(int xs, int xe, int ys, int ye) {
    core->UVXStart = xs;
    core->UVXEnd = xe;
    core->UVYStart = ys;
    core->UVYEnd = ye;
  }
};

TEST_F(UVProjectionTest, PlanarFitsTheSelectionIntoTheWindow) {
  struct Case {
    const char* what;
    int xs, xe, ys, ye;
    UV first, second;  // faces (0,1,2) and (0,2,3) of the square
  };
  const Case cases[] = {
      {"start window: u = x, v = 1 - y", 1, 11, 1, 11, {0, 1, 1, 1, 1, 0}, {0, 1, 1, 0, 0, 0}},
      {"window 3 to 5", 3, 5, 3, 5, {0.2f, 0.4f, 0.4f, 0.4f, 0.4f, 0.2f}, {0.2f, 0.4f, 0.4f, 0.2f, 0.2f, 0.2f}},
      {"start above end runs right to left", 5, 3, 1, 11, {0.4f, 1, 0.2f, 1, 0.2f, 0}, {0.4f, 1, 0.2f, 0, 0.4f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int m = Square();
    Window(c.xs, c.xe, c.ys, c.ye);
    EXPECT_EQ(core->ObjectApplyUV(m, 101), 0);
    ExpectUV(Models[m]->FaceStart, c.first);
    ExpectUV(Models[m]->FaceStart + 1, c.second);
  }
}

TEST_F(UVProjectionTest, PlanesOfTheViewsAndTheQuarterTurn) {
  // A tilted triangle: x 0..2, y 0..1, z 0..4.
  const int m = Build("t", 0, {{0, 0, 4}, {2, 1, 0}, {1, 0.5f, 2}}, {{0, 1, 2}});
  SelectAll(m);
  const int f = Models[m]->FaceStart;
  struct Case {
    int view;
    bool quarter;
    int xe, ye;
    UV expect;
  };
  const Case cases[] = {
      {101, false, 11, 11, {0, 1, 1, 0, 0.5f, 0.5f}},            // s x, t y
      {102, false, 11, 11, {0, 0, 1, 1, 0.5f, 0.5f}},            // s x, t z
      {103, false, 11, 11, {1, 1, 0, 0, 0.5f, 0.5f}},            // s z, t y
      {101, true, 11, 6, {0.5f, 0, 1, 1, 0.75f, 0.5f}},          // u 0.5 + 0.5 t (y), v s (x)
      {103, true, 11, 6, {0.5f, 1, 1, 0, 0.75f, 0.5f}},          // u from y, v from z
      {102, true, 11, 6, {0.5f, 0, 0, 1, 0.25f, 0.5f}},          // u 0.5 t (z), v s (x)
      {101, true, 11, 11, {0, 0, 1, 1, 0.5f, 0.5f}},             // start window: u t, v s
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view << (c.quarter ? " quarter" : ""));
    Window(1, c.xe, 1, c.ye);
    if (c.quarter) core->ObjectApplyUVPlus(m, c.view);
    else core->ObjectApplyUV(m, c.view);
    ExpectUV(f, c.expect);
  }
}

TEST_F(UVProjectionTest, OnlyWhollySelectedFacesTakePartAndShareOneFit) {
  // Two selected triangles far apart and one, touching both, with two corners flagged.
  const int m = Build("three", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {9, 9, 0}, {10, 9, 0}, {9, 10, 0}, {-5, -5, 0}},
                      {{0, 1, 2}, {3, 4, 5}, {0, 3, 6}});
  const int f = Models[m]->FaceStart;
  FaceSelect[f] = FaceSelect[f + 1] = TFaceVertex{1, 1, 1};
  FaceSelect[f + 2] = TFaceVertex{1, 1, 0};
  const UV partial = Coords(f + 2);
  core->ObjectApplyUV(m, 101);
  ExpectUV(f, {0, 1, 0.1f, 1, 0, 0.9f});
  ExpectUV(f + 1, {0.9f, 0.1f, 1, 0.1f, 0.9f, 0});
  EXPECT_EQ(Coords(f + 2), partial);
}

TEST_F(UVProjectionTest, ZeroExtentStaysFinite) {
  // All corners at one height: no vertical fraction in the front view.
  const int m = Build("flat", 0, {{0, 0.3f, 0}, {1, 0.3f, 0}, {0.5f, 0.3f, 1}}, {{0, 1, 2}});
  SelectAll(m);
  const int f = Models[m]->FaceStart;
  Window(3, 5, 3, 5);
  core->ObjectApplyUV(m, 101);
  ExpectUV(f, {0.2f, 0.4f, 0.4f, 0.4f, 0.3f, 0.4f});
  core->ObjectApplyUVPlus(m, 101);
  ExpectUV(f, {0.2f, 0.2f, 0.2f, 0.4f, 0.2f, 0.3f});
  testing::internal::CaptureStdout();
  core->ObjectApplyUVSphere(m, 101);
  testing::internal::GetCapturedStdout();
  for (float v : Coords(f)) EXPECT_TRUE(std::isfinite(v));
  // A single point in every axis.
  const int p = Build("point", 0, {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {{0, 1, 2}});
  SelectAll(p);
  core->ObjectApplyUV(p, 103);
  ExpectUV(Models[p]->FaceStart, {0.2f, 0.4f, 0.2f, 0.4f, 0.2f, 0.4f});
}

TEST_F(UVProjectionTest, SphereSeamAndClamp) {
  // A corner at angle u round the vertical axis and height y.
  auto at = [](float u, float y) {
    const double a = (u * 360.0 - 180.0) * std::numbers::pi / 180.0;
    return std::array<float, 3>{float(std::sin(a)), y, float(-std::cos(a))};
  };
  const int m = Build("ball", 0, {at(0.95f, 0), at(0.98f, 1), at(0.05f, 0.5f), at(0.6f, 0), at(0.65f, 1), at(0.2f, 0.5f),
                                  at(0.25f, 0.5f), at(0.75f, 0.5f), at(0.35f, 0.5f)},
                      {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}});
  SelectAll(m);
  const int f = Models[m]->FaceStart;
  testing::internal::CaptureStdout();
  core->ObjectApplyUVSphere(m, 104);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "sphere map\n");
  // v = 1 - y, the lowest corners held at 0.999.
  const UV across = Coords(f), inside = Coords(f + 1), edges = Coords(f + 2);
  const UV expectAcross = {0.95f, 0.999f, 0.98f, 0, 1.05f, 0.5f};
  const UV expectInside = {0.6f, 0.999f, 0.65f, 0, 0.2f, 0.5f};
  const UV expectEdges = {1.25f, 0.5f, 0.75f, 0.5f, 0.35f, 0.5f};  // only u below 0.3 moves
  for (size_t k = 0; k < 6; ++k) {
    EXPECT_NEAR(across[k], expectAcross[k], 1e-5) << k;
    EXPECT_NEAR(inside[k], expectInside[k], 1e-5) << k;
    EXPECT_NEAR(edges[k], expectEdges[k], 1e-5) << k;
  }
  // All at one height: v 0.
  const int flat = Build("ring", 0, {at(0.1f, 2), at(0.2f, 2), at(0.3f, 2)}, {{0, 1, 2}});
  SelectAll(flat);
  testing::internal::CaptureStdout();
  core->ObjectApplyUVSphere(flat, 101);
  testing::internal::GetCapturedStdout();
  const UV ring = Coords(Models[flat]->FaceStart);
  EXPECT_EQ(std::tuple(ring[1], ring[3], ring[5]), std::tuple(0.0f, 0.0f, 0.0f));
}

TEST_F(UVProjectionTest, WhatChangesNothing) {
  const int m = Square();
  const int f = Models[m]->FaceStart;
  Window(3, 5, 3, 5);
  const UV before = Coords(f);
  struct Case {
    const char* what;
    int pick;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"vertex pick mode", 0, [&] { core->ObjectApplyUV(m, 101); }},
      {"object pick mode, quarter turn", 3, [&] { core->ObjectApplyUVPlus(m, 101); }},
      {"vertex pick mode, sphere", 0, [&] { core->ObjectApplyUVSphere(m, 101); }},
      {"3D view", 2, [&] { core->ObjectApplyUV(m, 104); }},
      {"back view", 2, [&] { core->ObjectApplyUVPlus(m, 105); }},
      {"flip y", 2, [&] { core->ObjectApplyUVFlipY(m, 101); }},
      {"minus", 2, [&] { core->ObjectApplyUVMinus(m, 101); }},
      {"rotate", 2, [&] { core->ObjectApplyUVRotate(m, 101); }},
      {"no object", 2, [&] { core->ObjectApplyUV(-1, 101); }},
      {"slot past the array", 2, [&] { core->ObjectApplyUVSphere(99999, 101); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CurrentPick = c.pick;
    testing::internal::CaptureStdout();
    c.run();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(Coords(f), before);
  }
  // A group's ranges are not its own.
  const int g = Build("g", ModelType::Group, {}, {});
  Models[g]->FaceStart = Models[m]->FaceStart;
  Models[g]->FaceEnd = Models[m]->FaceEnd;
  CurrentPick = 2;
  core->ObjectApplyUV(g, 101);
  EXPECT_EQ(Coords(f), before);
}

}  // namespace
