// Drag modifiers: which deformer each mode, view and grabbed axis reaches,
// with what amounts. Each case runs the drag on an object and the expected
// deformer call on an identical twin, and compares the two.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core_fixture.h"
#include "model/deformers.h"
#include "model/undo.h"

namespace {

// Feeds pointer positions to the core's move, rotate, modify and scale drags and checks what they
// do to the stored vertices. SetUp builds the two objects and makes only the first current, so the
// second changes through the tests' direct deformer calls alone. Both start from the same press
// positions in TVertexes and use the same centre, CurrentAxisMid. Grab has to come before a drag
// call, because the grabbed axes decide which components are used. Positions carry over from case
// to case within a test, so each deformation of one object must be matched on the other.
class DragTest : public CoreTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the lines below already build objects and write to core.
    CoreTest::SetUp();
    a = Object();
    b = Object();
    view.nWidth = 280;  // G = min(280 - 80, 300 - 80) * scale = 200 at scale 1
    view.nHeight = 300;
    core->CurrentModel = a;
    // Three different values, so a centre passed with its axes exchanged would give other
    // positions.
    core->CurrentAxisMid = TVertex(0.1f, -0.2f, 0.3f);
    // Travel is the pointer position minus 100. With G 200, a pointer at x 120 means 20 / 200 =
    // 0.1 units; y counts upwards, so 90 means 10 / 200 = 0.05.
    core->MouseDownX = core->MouseDownY = 100;
  }
  // Three vertices with weights 1, 0.5 and 0, their press positions stored.
  static int Object() {
    const int m = Build("o", 0, {{0.5f, 0.2f, -0.3f}, {1, 1, 1}, {-0.4f, 0.6f, 0.9f}}, {{0, 1, 2}});
    // Full, partial and no influence in one object, so a drag that ignores the weights differs
    // from the deformer call.
    const float weights[] = {1, 0.5f, 0};
    for (int k = 0; k < 3; ++k) {
      Vertexes[Models[m]->VertexStart + k].weight = weights[k];
      Vertexes[Models[m]->VertexStart + k].xtra = 0.5f;
    }
    // Must follow the build: from here TVertexes holds the same positions as Vertexes at the same
    // indices, which Moved relies on.
    VertexStoreTemp(m);
    return m;
  }
  // A component of 2 marks a grabbed axis and 1 a free one.
  void Grab(bool x, bool y, bool z) { core->ModifierAxis = TVertex(x ? 2.0f : 1.0f, y ? 2.0f : 1.0f, z ? 2.0f : 1.0f); }
  // Positions of the object and its twin agree.
  void ExpectTwins() {
    for (int k = 0; k < 3; ++k) {
      const TVertexSel& p = Vertexes[Models[a]->VertexStart + k];
      const TVertexSel& q = Vertexes[Models[b]->VertexStart + k];
      EXPECT_NEAR(p.x, q.x, 1e-6) << k;
      EXPECT_NEAR(p.y, q.y, 1e-6) << k;
      EXPECT_NEAR(p.z, q.z, 1e-6) << k;
    }
  }
  // Exact comparison with the press positions, so a single changed component counts as moved.
  // After another VertexStoreTemp it measures from the new positions.
  bool Moved(int m) {
    for (int k = 0; k < 3; ++k) {
      const int i = Models[m]->VertexStart + k;
      if (Vertexes[i].x != TVertexes[i].x || Vertexes[i].y != TVertexes[i].y || Vertexes[i].z != TVertexes[i].z) {
        return true;
      }
    }
    return false;
  }
  const TVertex& c() const { return core->CurrentAxisMid; }

  int a = 0, b = 0;
  TMControl view;
};

TEST_F(DragTest, Move) {
  struct Case {
    int view;
    bool gx, gy, gz;
    int x, y;
    float dx, dy, dz;  // the expected VertexMove
  };
  // View 101 maps the pointer to x and y, 102 to x and z, 103 to z and y. View 104 takes both x
  // and z from the horizontal travel. View 105 has no mapping, so grabbed axes there still give
  // zero amounts.
  const Case cases[] = {
      {101, true, true, false, 120, 90, 0.1f, 0.05f, 0},  // 20 px right, 10 up
      {101, true, false, false, 120, 90, 0.1f, 0, 0},
      {101, false, true, true, 120, 90, 0, 0.05f, 0},
      {102, true, false, true, 120, 90, 0.1f, 0, 0.05f},
      {103, false, true, true, 120, 90, 0, 0.05f, 0.1f},
      {104, true, true, true, 120, 90, 0.05f, 0.025f, 0.05f},  // nFullxy scale 2: G 400
      {104, false, false, true, 80, 90, 0, 0, -0.05f},
      {105, true, true, true, 120, 90, 0, 0, 0},
      {101, false, false, false, 120, 90, 0, 0, 0},
  };
  // Affects just the 104 cases here: 20 / 400 = 0.05, where the plane views keep G 200 and give
  // 0.1.
  nFullxy.scale = 2;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.view << " " << k.gx << k.gy << k.gz);
    Grab(k.gx, k.gy, k.gz);
    core->ModMove(k.x, k.y, k.view, view, 0);
    VertexMove(b, k.dx, k.dy, k.dz);
    ExpectTwins();
  }
}

// Mode 10 moves the pivot instead of the vertices. The result is the base plus the travel, with y
// subtracted: 1 + 0.1 = 1.1 and 2 - 0.05 = 1.95. The ungrabbed z keeps its base value.
TEST_F(DragTest, PivotMoveAddsToItsBaseWithYReversed) {
  tempAxisX = 1;
  tempAxisY = 2;
  tempAxisZ = 3;
  Grab(true, true, false);
  core->ModMove(120, 90, 101, view, 10);
  // A reference, so the checks after the later calls read the pivot as it is then.
  const TVertex& p = Models[a]->Axis;
  EXPECT_NEAR(p.x, 1.1f, 1e-6);
  EXPECT_NEAR(p.y, 1.95f, 1e-6);
  EXPECT_EQ(p.z, 3.0f);
  // The new pivot is also left in the second set of globals, while the base set stays as it was
  // for the next event.
  EXPECT_EQ(std::tuple(tempAxisX2, tempAxisY2, tempAxisZ2), std::tuple(p.x, p.y, p.z));
  // No travel on any axis still rewrites the pivot from its base; other modes leave it.
  core->ModMove(120, 90, 106, view, 10);
  EXPECT_EQ(std::tuple(p.x, p.y, p.z), std::tuple(1.0f, 2.0f, 3.0f));
  // Mode 4 is not a pivot move, so the pivot keeps the values of the previous call despite the
  // travel.
  core->ModMove(150, 50, 101, view, 4);
  EXPECT_EQ(std::tuple(p.x, p.y, p.z), std::tuple(1.0f, 2.0f, 3.0f));
  EXPECT_FALSE(Moved(a));
}

TEST_F(DragTest, Rotate) {
  using Deformer = int32_t (*)(int32_t, float, float, float, float, float, float);
  struct Case {
    int view;
    bool gx, gy, gz;
    int x, y;
    float strength;
    int mode;
    Deformer deformer;  // null: no call
    float ax, ay, az;
    int arc;  // RotateStart afterwards (99: untouched)
  };
  // The angle is horizontal travel times strength: 30 * 0.1 = 3. In a plane view, grabbing both of
  // its axes turns about the third and writes the arc, while a single grabbed axis turns about
  // itself and leaves the arc alone. View 104 takes one axis in the order x, z, y and never writes
  // the arc here. The arc is a whole number, so 0.3 becomes 0. Mode 3 still writes the arc
  // although no deformer runs.
  const Case cases[] = {
      {101, true, true, false, 130, 100, 0.1f, 2, VertexRotate, 0, 0, 3, 3},
      {101, true, true, false, 70, 100, 0.1f, 2, VertexRotate, 0, 0, -3, -3},
      {101, true, true, false, 130, 100, 0.01f, 2, VertexRotate, 0, 0, 0.3f, 0},  // control key: a tenth
      {101, true, true, false, 100, 40, 0.1f, 2, nullptr, 0, 0, 0, 0},  // vertical travel alone
      {101, true, false, false, 130, 100, 0.1f, 2, VertexRotate, -3, 0, 0, 99},
      {101, false, true, false, 130, 100, 0.1f, 2, VertexRotate, 0, 3, 0, 99},
      {103, false, true, true, 130, 100, 0.1f, 2, VertexRotate, -3, 0, 0, -3},
      {103, false, false, true, 130, 100, 0.1f, 2, VertexRotate, 0, 0, 3, 99},
      {103, false, true, false, 130, 100, 0.1f, 2, VertexRotate, 0, 3, 0, 99},
      {102, true, false, true, 130, 100, 0.1f, 2, VertexRotate, 0, 3, 0, 3},
      {102, true, false, false, 130, 100, 0.1f, 2, VertexRotate, -3, 0, 0, 99},
      {102, false, false, true, 130, 100, 0.1f, 2, VertexRotate, 0, 0, 3, 99},
      {104, true, true, true, 130, 100, 0.1f, 2, VertexRotate, -3, 0, 0, 99},
      {104, false, true, true, 130, 100, 0.1f, 2, VertexRotate, 0, 0, -3, 99},
      {104, false, true, false, 130, 100, 0.1f, 2, VertexRotate, 0, 3, 0, 99},
      {101, true, true, false, 130, 100, 0.1f, 7, VertexBend, 0, 0, 3, 3},
      {101, true, true, false, 130, 100, 0.1f, 8, VertexTwist, 0, 0, 3, 3},
      {101, true, true, false, 130, 100, 0.1f, 3, nullptr, 0, 0, 0, 3},
      {106, true, true, true, 130, 100, 0.1f, 2, nullptr, 0, 0, 0, 99},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.view << " " << k.gx << k.gy << k.gz << " mode " << k.mode);
    VertexStoreTemp(a);  // each case from the positions the previous one left
    VertexStoreTemp(b);
    Grab(k.gx, k.gy, k.gz);
    // A value none of the cases produces, so an arc that was not written can be told from one
    // written as 0.
    core->RotateStart = 99;
    core->ModRotate(k.x, k.y, k.view, view, k.mode, k.strength);
    // Without a deformer the twin stays where it was stored, so the comparison then demands that
    // the drag moved nothing.
    if (k.deformer) k.deformer(b, c().x, c().y, c().z, k.ax, k.ay, k.az);
    ExpectTwins();
    EXPECT_EQ(core->RotateStart, k.arc);
  }
}

TEST_F(DragTest, Modify) {
  using Deformer = int32_t (*)(int32_t, float, float, float, float, float, float, int32_t);
  struct Case {
    int view;
    bool gx, gy, gz;
    int x, y;
    float strength;
    int mode;
    Deformer deformer;
    float dx, dy, dz;
  };
  // An amount is travel / G * strength: 20 / 200 * 0.1 = 0.01 and 10 / 200 * 0.1 = 0.005. Mode 2
  // is a rotation and reaches no deformer through this call; view 107 reaches none either.
  const Case cases[] = {
      {101, true, true, false, 120, 90, 0.1f, 3, VertexSheer, 0.01f, 0.005f, 0},
      {101, true, true, false, 120, 90, 0.1f, 4, VertexLSquash, 0.01f, 0.005f, 0},
      {101, true, true, false, 120, 90, 0.1f, 5, VertexRSquash, 0.01f, 0.005f, 0},
      {101, true, true, false, 120, 90, 0.1f, 6, VertexNoise, 0.01f, 0.005f, 0},
      {101, true, true, false, 120, 90, 0.1f, 9, VertexPinch, 0.01f, 0.005f, 0},
      {101, true, true, false, 120, 90, 1.0f, 9, VertexPinch, 0.1f, 0.05f, 0},
      {102, true, false, true, 80, 110, 0.1f, 3, VertexSheer, -0.01f, 0, -0.005f},
      {103, false, true, true, 120, 90, 0.1f, 3, VertexSheer, 0, 0.005f, 0.01f},
      // The 3D view measures with the front view's zoom, not its own.
      {104, true, true, true, 120, 90, 0.1f, 6, VertexNoise, 0.01f, 0.005f, 0.01f},
      {101, true, true, false, 120, 90, 0.1f, 2, nullptr, 0, 0, 0},
      {107, true, true, true, 120, 90, 0.1f, 3, nullptr, 0, 0, 0},
  };
  // With this scale the grid would be 1000 and 20 px would give 0.002, so the 104 case shows which
  // zoom is used.
  nFullxy.scale = 5;
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.view << " mode " << k.mode << " strength " << k.strength);
    Grab(k.gx, k.gy, k.gz);
    core->ModModify(k.x, k.y, k.view, view, k.mode, k.strength);
    // The view goes along because the result depends on it: in view 104 the plane deformers put
    // weighted vertices back to the press.
    if (k.deformer) k.deformer(b, c().x, c().y, c().z, k.dx, k.dy, k.dz, k.view);
    ExpectTwins();
  }
}

TEST_F(DragTest, EventsWithoutTravelLeaveThePreviousEventInPlace) {
  Grab(true, true, false);
  core->ModModify(120, 90, 101, view, 6, 0.1f);
  core->ModRotate(130, 100, 101, view, 2, 0.1f);
  ASSERT_TRUE(Moved(a));
  // A copy, since the events below could write to the stored vertex.
  const TVertexSel before = Vertexes[Models[a]->VertexStart];
  core->ModModify(100, 100, 101, view, 6, 0.1f);
  core->ModRotate(100, 100, 101, view, 2, 0.1f);
  // Here the pointer does travel, but with no axis grabbed the amounts are zero all the same.
  Grab(false, false, false);
  core->ModModify(150, 60, 101, view, 6, 0.1f);
  const TVertexSel& after = Vertexes[Models[a]->VertexStart];
  EXPECT_EQ(std::tuple(after.x, after.y, after.z), std::tuple(before.x, before.y, before.z));
}

TEST_F(DragTest, PlaneDeformersInTheThreeDViewPutVerticesBackToThePress) {
  Grab(true, true, true);
  // Mode 6 is left out because noise does work in view 104, as the Modify cases show.
  for (int mode : {3, 4, 5, 9}) {
    SCOPED_TRACE(mode);
    // Moves the vertices off their press positions first; otherwise a call that did nothing would
    // pass as well.
    for (int k = 0; k < 3; ++k) Vertexes[Models[a]->VertexStart + k].x += 0.25f;
    core->ModModify(140, 70, 104, view, mode, 0.1f);
    const int v = Models[a]->VertexStart;
    EXPECT_EQ(Vertexes[v].x, TVertexes[v].x);          // weight 1
    EXPECT_EQ(Vertexes[v + 1].x, TVertexes[v + 1].x);  // weight 0.5
    EXPECT_EQ(Vertexes[v + 2].x, TVertexes[v + 2].x + 0.25f);  // weight 0: not a deformer's
    // Undone by hand, since the call leaves this vertex alone. Without it the next mode would
    // start 0.25 off and the check above would find 0.5.
    Vertexes[v + 2].x = TVertexes[v + 2].x;
  }
}

TEST_F(DragTest, ScaleOneStepPerEvent) {
  struct Case {
    int view;
    bool gx, gy, gz;
    int uniform;
    int x, y;
    float sx, sy, sz;  // all 1: no call
    int downX, downY;  // afterwards
  };
  // The direction of travel picks 1 - 0.1 or 1 + 0.1, whatever the distance. A factor of 0.9
  // enlarges: the weight 0.5 vertex below goes out by 1.05. An axis that causes a step stores its
  // pointer coordinate as the new press, while one without travel stores nothing. A uniform drag
  // uses one grabbed axis for all three factors, hence the unchanged x of 100 in its first case.
  const Case cases[] = {
      {101, false, true, false, 0, 100, 80, 1, 0.9f, 1, 100, 80},  // up enlarges
      {101, true, false, false, 0, 130, 100, 0.9f, 1, 1, 130, 100},  // right enlarges
      {101, true, true, false, 0, 70, 120, 1.1f, 1.1f, 1, 70, 120},
      {103, false, false, true, 0, 130, 100, 1, 1, 0.9f, 130, 100},
      {102, false, false, true, 0, 100, 80, 1, 1, 0.9f, 100, 80},
      {104, false, true, false, 0, 100, 80, 1, 1.1f, 1, 100, 80},  // 3D: up shrinks
      {104, true, false, false, 0, 130, 100, 1.1f, 1, 1, 130, 100},
      {104, false, false, true, 0, 70, 100, 1, 1, 0.9f, 70, 100},
      {104, true, false, true, 0, 130, 100, 1.1f, 1, 1, 130, 100},  // z compares with what x stored
      {101, true, true, true, 1, 130, 80, 0.9f, 0.9f, 0.9f, 100, 80},  // uniform: y first
      {102, true, false, false, 1, 130, 80, 0.9f, 0.9f, 0.9f, 130, 100},
      {102, false, false, false, 1, 130, 80, 1, 1, 1, 100, 100},
      {101, true, false, false, 0, 100, 20, 1, 1, 1, 100, 100},  // no travel on the grabbed axis
      {105, true, true, true, 0, 130, 80, 1, 1, 1, 100, 100},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.view << " " << k.gx << k.gy << k.gz << " uniform " << k.uniform);
    // ModScale overwrites the press, so without this a case would measure from where the previous
    // one ended.
    core->MouseDownX = core->MouseDownY = 100;
    Grab(k.gx, k.gy, k.gz);
    core->ModScale(k.x, k.y, k.view, view, 0.1f, k.uniform);
    if (k.sx != 1 || k.sy != 1 || k.sz != 1) VertexScale(b, c().x, c().y, c().z, k.sx, k.sy, k.sz);
    ExpectTwins();
    EXPECT_EQ(std::tuple(core->MouseDownX, core->MouseDownY), std::tuple(k.downX, k.downY));
  }
  // However far the pointer goes, each event is one step; going back does
  // not restore the size exactly.
  Grab(true, false, false);
  const int v = Models[a]->VertexStart + 1;  // weight 0.5
  // Scaling is about the centre, so sizes are compared as offsets from it.
  const float start = Vertexes[v].x - c().x;
  core->MouseDownX = 100;
  core->ModScale(101, 100, 101, view, 0.1f, 0);
  core->ModScale(400, 100, 101, view, 0.1f, 0);
  // The first event travels 1 px and the second 299 px, yet both multiply the offset by 1.05.
  EXPECT_NEAR(Vertexes[v].x - c().x, start * 1.05f * 1.05f, 1e-5);
  core->ModScale(300, 100, 101, view, 0.1f, 0);
  // A step back is 0.95 and not 1 / 1.05, so even one step out and one back leave 0.9975 of the
  // size.
  EXPECT_NEAR(Vertexes[v].x - c().x, start * 1.05f * 1.05f * 0.95f, 1e-5);
}

TEST_F(DragTest, NoCurrentObjectOrATinyControlChangesNothing) {
  Grab(true, true, true);
  // One index below the slots and one far beyond them; neither may be used to look up an object.
  for (int current : {-1, 9999}) {
    core->CurrentModel = current;
    core->ModMove(150, 50, 101, view, 0);
    core->ModModify(150, 50, 101, view, 3, 0.1f);
    core->ModRotate(150, 50, 101, view, 2, 0.1f);
    core->ModScale(150, 50, 101, view, 0.1f, 0);
  }
  EXPECT_FALSE(Moved(a));
  // A control no larger than its margins has no positive grid: no travel, no
  // infinite positions.
  core->CurrentModel = a;
  TMControl tiny;
  // 60 - 80 = -20, so dividing the travel by this grid would reverse it.
  tiny.nWidth = tiny.nHeight = 60;
  core->ModMove(150, 50, 101, tiny, 0);
  core->ModModify(150, 50, 101, tiny, 3, 0.1f);
  EXPECT_FALSE(Moved(a));
  // GetGrid returns a tenth of G: min(200, 220) * 1.5 / 10 = 30.
  EXPECT_EQ(core->GetGrid(view, 1.5f), 30.0f);
  TMControl wide;
  wide.nWidth = 481;
  wide.nHeight = 280;
  // The height is the smaller side here: (280 - 80) * 2 / 10 = 40.
  EXPECT_EQ(core->GetGrid(wide, 2.0f), 40.0f);
  wide.nHeight = 1000;
  // Now the width decides: (481 - 80) / 10 = 40.1, with the fraction kept.
  EXPECT_FLOAT_EQ(core->GetGrid(wide, 1.0f), 40.1f);
}

}  // namespace
