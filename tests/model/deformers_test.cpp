/*
 * Runs the vertex deformers on one four-vertex object and compares the resulting positions with
 * values worked out by hand. Two sets of positions are in play: VertexStoreTemp saves the base
 * into TVertexes, and a deformer writes to Vertexes, with the vertex weight setting how far a
 * point goes. Most of the calls tested start from that base, so repeating one gives the same
 * result; VertexScale is the exception and builds on the current positions. Snapping and the
 * drag-start axis are globals, which the tests set before the call that reads them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/deformers.h"
#include "model/editor_modes.h"
#include "model/undo.h"
#include "support/store_fixture.h"

namespace {

// Vertices 0 to 3 are two unit points on the axes, a middle point and (2,2,2). VertexStoreTemp has
// to follow Build, because it saves the positions that the deformers later start from.
class DeformerTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    gSnapOn = 0;
    obj = Build("obj", 0, {{0, 1, 0}, {1, 0, 0}, {0.5f, 0.5f, 0.5f}, {2, 2, 2}},
                {{0, 1, 2, 0}, {1, 3, 2, 0}});
    v0 = Models[obj]->VertexStart;
    VertexStoreTemp(obj);
  }
  void TearDown() override {
    gSnapOn = 0;
    StoreTest::TearDown();
  }
  // Sets weights from vertex 0 upwards. A shorter list leaves the remaining weights as they were,
  // and more than four values would run past the object.
  void Weights(std::initializer_list<float> ws) {
    int32_t k = 0;
    for (float w : ws) Vertexes[v0 + k++].weight = w;
  }
  TVertexSel& V(int32_t k) { return Vertexes[v0 + k]; }
  void ExpectAt(int32_t k, float x, float y, float z, const char* what = "") {
    EXPECT_NEAR(V(k).x, x, 1e-5) << what;
    EXPECT_NEAR(V(k).y, y, 1e-5) << what;
    EXPECT_NEAR(V(k).z, z, 1e-5) << what;
  }
  int32_t obj = 0, v0 = 0;
};

TEST_F(DeformerTest, WeightZeroOrBelowNeverMoves) {
  using Call = std::function<void(int32_t)>;
  // The amounts are non-zero so that a deformer ignoring the weight would move something. Noise
  // also multiplies by xtra, which is why the loop below sets it to 1.
  const std::pair<const char*, Call> calls[] = {
      {"noise", [](int32_t m) { VertexNoise(m, 0, 0, 0, 5, 5, 5, 101); }},
      {"bend", [](int32_t m) { VertexBend(m, 0, 0, 0, 0, 0, 30); }},
      {"twist", [](int32_t m) { VertexTwist(m, 0, 0, 0, 0, 30, 0); }},
      {"rotate", [](int32_t m) { VertexRotate(m, 0, 0, 0, 10, 20, 30); }},
      {"pinch", [](int32_t m) { VertexPinch(m, 0, 0, 0, 1, 1, 1, 101); }},
      {"lsquash", [](int32_t m) { VertexLSquash(m, 0, 0, 0, 1, 1, 1, 102); }},
      {"rsquash", [](int32_t m) { VertexRSquash(m, 0, 0, 0, 1, 1, 1, 103); }},
      {"sheer", [](int32_t m) { VertexSheer(m, 0, 0, 0, 1, 1, 1, 101); }},
      {"scale", [](int32_t m) { VertexScale(m, 0, 0, 0, 0.5f, 0.5f, 0.5f); }},
      {"move", [](int32_t m) { VertexMove(m, 1, 1, 1); }},
  };
  for (const auto& [name, call] : calls) {
    Weights({0.0f, -0.5f, 0.0f, -1.0f});
    for (int32_t k = 0; k < 4; ++k) V(k).xtra = 1;
    // The current positions differ from the base ones, so any write shows.
    for (int32_t k = 0; k < 4; ++k) V(k).x = 7.0f + k;
    call(obj);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(V(k).x, 7.0f + k) << name << " vertex " << k;
  }
}

// Positive angles turn clockwise in x,y: (1,0,0) under rz 90 at weight 0.5 goes 45 degrees to
// (0.707, -0.707, 0). Bend is not linear in the weight: half the weight still gives 2 of the 3
// degrees, and weights above 1 add nothing. For twist the angle grows with the distance along its
// axis, so vertex 2 at dx 0.5 turns 45 of the 90 degrees, and (0.5, 0.5) in y,z lands on (0.707,
// 0).
TEST_F(DeformerTest, RotateBendAndTwistWeightedAngles) {
  struct Case {
    const char* what;
    float w;
    std::function<void()> call;
    int32_t k;  // vertex checked, base (0,1,0) or (1,0,0)
    float x, y, z;
  };
  const double s45 = std::sin(M_PI / 4), s2 = std::sin(2 * M_PI / 180), c2 = std::cos(2 * M_PI / 180);
  const double s3 = std::sin(3 * M_PI / 180), c3 = std::cos(3 * M_PI / 180);
  const int32_t m = obj;
  const Case cases[] = {
      {"rotate rz 90 at w 0.5 turns 45", 0.5f, [m] { VertexRotate(m, 0, 0, 0, 0, 0, 90); }, 1,
       float(s45), float(-s45), 0},
      {"rz wins over ry", 1.0f, [m] { VertexRotate(m, 0, 0, 0, 0, 90, 90); }, 1, 0, -1, 0},
      {"ry alone", 1.0f, [m] { VertexRotate(m, 0, 0, 0, 0, 90, 0); }, 1, 0, 0, -1},
      {"rx alone", 1.0f, [m] { VertexRotate(m, 0, 0, 0, 90, 0, 0); }, 0, 0, 0, -1},
      {"all zero returns to base", 1.0f, [m] { VertexRotate(m, 0, 0, 0, 0, 0, 0); }, 0, 0, 1, 0},
      {"bend az 3 at w 0.5: 2 deg per unit dy", 0.5f, [m] { VertexBend(m, 0, 0, 0, 0, 0, 3); }, 0,
       float(s2), float(c2), 0},
      {"bend az 3 at w 1: 3 deg", 1.0f, [m] { VertexBend(m, 0, 0, 0, 0, 0, 3); }, 0, float(s3),
       float(c3), 0},
      {"bend az 3 at w 2: still 3 deg", 2.0f, [m] { VertexBend(m, 0, 0, 0, 0, 0, 3); }, 0, float(s3),
       float(c3), 0},
      {"twist ax 90 turns y,z by 90 dx", 1.0f, [m] { VertexTwist(m, 0, 0, 0, 90, 0, 0); }, 2, 0.5f,
       float(2 * 0.5 * s45), 0},
      {"twist ay 90 turns x,z by 90 dy", 1.0f, [m] { VertexTwist(m, 0, 0, 0, 0, 90, 0); }, 2,
       float(2 * 0.5 * s45), 0.5f, 0},
  };
  for (const Case& c : cases) {
    // Saves the current positions as the new base, which works only because the zero rotation at
    // the end of each pass has put the object back.
    VertexStoreTemp(obj);
    Weights({c.w, c.w, c.w, c.w});
    c.call();
    ExpectAt(c.k, c.x, c.y, c.z, c.what);
    // Absolute: the base positions are untouched, so calls do not add up.
    c.call();
    ExpectAt(c.k, c.x, c.y, c.z, c.what);
    VertexRotate(obj, 0, 0, 0, 0, 0, 0);  // back to base
  }
}

TEST_F(DeformerTest, NoiseScaleAndCentre) {
  Weights({0.5f, 1, 1, 1});
  V(0).xtra = 0.5f;
  // The offset is amount * weight * xtra: x gets 1 * 0.5 * 0.5 = 0.25 and z gets 2 * 0.25 = 0.5.
  VertexNoise(obj, 9, 9, 9, 1, 0, 2, 104);
  ExpectAt(0, 0.25f, 1, 0.5f, "ay 0 keeps y; the centre cancels");

  VertexScale(obj, 0, 0, 0, 1, 1, 1);
  ExpectAt(1, 1, 0, 0, "scale 1 changes nothing");
  // The factor applied is 2 minus the argument, so 0.9 gives 1.1 and two calls give 1.21. With the
  // centre at 1, the argument 1.1 then shrinks the remaining 0.21 by 0.9.
  VertexScale(obj, 0, 0, 0, 0.9f, 1, 1);
  VertexScale(obj, 0, 0, 0, 0.9f, 1, 1);
  EXPECT_NEAR(V(1).x, 1.21f, 1e-5) << "0.9 enlarges by 1.1 and compounds";
  VertexScale(obj, 1, 0, 0, 1.1f, 1, 1);
  EXPECT_NEAR(V(1).x, 1 + 0.21f * 0.9f, 1e-5);
}

TEST_F(DeformerTest, PlaneDeformersPerView) {
  // Vertex 2 at (0.5, 0.5, 0.5); centre 0.
  Weights({0, 0, 1, 0});
  // The view picks the two axes that change; the 9 sits on the axis left out, so using it by
  // mistake would show at once. Here x = 0.5 + 0.5 * 0.5 and y = 0.5 + 0.25 * 0.5.
  VertexSheer(obj, 0, 0, 0, 0.5f, 0.25f, 9, 101);
  ExpectAt(2, 0.75f, 0.625f, 0.5f, "sheer front: x += ax*y, y += ay*x");
  VertexPinch(obj, 0, 0, 0, 0.5f, 9, 0.25f, 102);
  ExpectAt(2, 0.25f, 0.5f, 0.375f, "pinch top pulls x and z");
  Weights({0, 0, 0.5f, 0});
  VertexSheer(obj, 0, 0, 0, 9, 1, 1, 103);
  ExpectAt(2, 0.5f, 0.75f, 0.75f, "capped at w * a below weight 1");
  for (auto call : {VertexPinch, VertexSheer, VertexLSquash, VertexRSquash}) {
    // Moved off the base first, so that the return to it is a visible write.
    V(2).x = 5;
    call(obj, 0, 0, 0, 1, 1, 1, 104);
    ExpectAt(2, 0.5f, 0.5f, 0.5f, "the 3D view selects no plane: back to base");
  }
  // A vertex exactly at the centre on H keeps that coordinate.
  TVertexes[v0 + 2] = TVertex(0, 0.5f, 0);
  VertexPinch(obj, 0, 0, 0, 1, 1, 1, 101);
  EXPECT_EQ(V(2).x, 0.0f);
}

// Vertex 2 lies at tH = 0.25 and tV = 0.5 of the box. Its base is changed through TVertexes alone,
// and the two selected corners have weight 0, so the box stays the same for both calls.
TEST_F(DeformerTest, SquashAgainstTheSelectionBox) {
  // Box from the selected vertices: (0,1,0) and (1,0,0) span 0..1 on x and y.
  V(0).sel = 1;
  V(1).sel = 1;
  Weights({0, 0, 1, 0});
  TVertexes[v0 + 2] = TVertex(0.25f, 0.5f, 0);
  VertexLSquash(obj, 0, 0, 0, 1, 1, 0, 101);
  ExpectAt(2, 0.25f + 0.5f, 0.5f + 0.75f, 0, "L: x += tV, y += 1 - tH");
  VertexRSquash(obj, 0, 0, 0, 1, 1, 0, 101);
  ExpectAt(2, 0.25f + 0.5f, 0.5f + 0.25f, 0, "R: x += 1 - tV, y += tH");
}

// A box without extent would make the position within it a division by zero, so the results are
// checked for infinity and NaN.
TEST_F(DeformerTest, SquashWithZeroExtentStaysFinite) {
  Weights({1, 1, 1, 1});
  for (int32_t selected : {0, 1, 2}) {  // none, one vertex, two level ones
    for (int32_t k = 0; k < 4; ++k) V(k).sel = 0;
    if (selected >= 1) V(0).sel = 1;
    if (selected == 2) {  // two selected vertices at one point: level on every axis
      V(2).sel = 1;
      V(2).x = V(0).x;
      V(2).y = V(0).y;
      V(2).z = V(0).z;
    }
    for (int32_t view : {101, 102, 103}) {
      VertexLSquash(obj, 0.5f, 0.5f, 0.5f, 1, 1, 1, view);
      VertexRSquash(obj, 0.5f, 0.5f, 0.5f, 1, 1, 1, view);
      for (int32_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(std::isfinite(V(k).x) && std::isfinite(V(k).y) && std::isfinite(V(k).z))
            << "selected " << selected << " view " << view << " vertex " << k;
      }
    }
  }
  // One selected vertex: t = 0 on every axis, so L moves only V by aV.
  for (int32_t k = 0; k < 4; ++k) V(k).sel = 0;
  V(0).sel = 1;
  // With t = 0, L adds 0 to x and 1 - 0 to y, taking (2,2,2) to (2,3,2).
  VertexLSquash(obj, 0, 0, 0, 1, 1, 0, 101);
  ExpectAt(3, 2, 3, 2);
}

TEST_F(DeformerTest, MoveWithSnapAndZero) {
  Weights({1, 0.5f, 0, 0});
  V(0).x = 9;
  VertexMove(obj, 0, 0, 0);
  EXPECT_EQ(V(0).x, 9.0f) << "a zero move writes nothing";
  gSnapOn = 2;
  // The move is cut to whole steps of 0.2 before the weight applies: 0.35 becomes 0.2, and weight
  // 0.5 moves vertex 1 by 0.1. Snapping after weighting would have cut 0.175 to nothing.
  VertexMove(obj, 0.35f, 0, 0);
  EXPECT_FLOAT_EQ(V(0).x, 0.2f);
  EXPECT_FLOAT_EQ(V(1).x, 1.1f);
  // A move that snaps to zero still writes the base, unlike the plain zero move above, which
  // leaves the 9 in place.
  VertexMove(obj, 0.15f, 0, 0);
  EXPECT_EQ(V(0).x, 0.0f) << "shorter than one step: back to base";
  gSnapOn = 0;
  VertexMove(obj, 0.35f, -1, 0);
  EXPECT_FLOAT_EQ(V(1).x, 1.175f);
  EXPECT_FLOAT_EQ(V(1).y, -0.5f);
}

TEST_F(DeformerTest, MoveOnARigMovesItsRootPoints) {
  const int32_t rig = Build("Rig", ModelType::Rig, {{0, 0, 0}, {0, 0.34f, -0.03f}}, {{0, 1, 0, 0}});
  const int32_t r0 = Models[rig]->VertexStart;
  // SetUp saved the base of obj alone, so the rig needs its own before it can be moved.
  VertexStoreTemp(rig);
  VertexMove(rig, 1, 2, 3);
  EXPECT_EQ(Vertexes[r0].x, 0.0f) << "first root point follows only while selected";
  EXPECT_FLOAT_EQ(Vertexes[r0 + 1].y, 2.34f) << "weights play no part";
  Vertexes[r0].sel = 1;
  VertexMove(rig, 1, 2, 3);
  EXPECT_FLOAT_EQ(Vertexes[r0].z, 3.0f);
}

TEST_F(DeformerTest, AxisMoveStartsFromTheDragStart) {
  tempAxisX = 1;
  tempAxisY = 2;
  tempAxisZ = 3;
  AxisMove(obj, 0.5f, 0, -1);
  AxisMove(obj, 0.5f, 0, -1);
  EXPECT_FLOAT_EQ(Models[obj]->Axis.x, 1.5f);
  EXPECT_FLOAT_EQ(Models[obj]->Axis.z, 2.0f);
  EXPECT_FLOAT_EQ(tempAxisX2, 1.5f);
  EXPECT_FLOAT_EQ(tempAxisZ2, 2.0f);
}

TEST_F(DeformerTest, GroupsAndMissingObjectsAreLeftAlone) {
  const int32_t group = Build("group", ModelType::Group, {}, {});
  Models[group]->VertexStart = Models[group]->VertexEnd = 0;  // would name "axis"
  const float x = Vertexes[0].x;
  // Gives vertex 0 a full weight, so a deformer that looped over the group's range 0..0 would move
  // it. The weight is cleared again at the end.
  Vertexes[0].weight = 1;
  VertexMove(group, 1, 1, 1);
  VertexScale(group, 0, 0, 0, 0, 0, 0);
  VertexRotate(-1, 0, 0, 0, 0, 0, 90);
  VertexLSquash(12345, 0, 0, 0, 1, 1, 1, 101);
  EXPECT_EQ(Vertexes[0].x, x);
  Vertexes[0].weight = 0;
}

}  // namespace
