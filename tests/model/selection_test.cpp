/*
 * Runs the selection functions on a small two-triangle object and reads the result back from the
 * flags they share: sel and sel2 on each vertex, v1 to v3 in FaceSelect for a face's corners, and
 * FaceVisible. The global CurrentPick decides how a marquee or CheckSelect treats those flags, so
 * a test sets it before the call. Most tests write flags straight into the store, call one
 * function and check both what changed and what had to stay.
 */
#include <gtest/gtest.h>

#include "model/editor_modes.h"
#include "model/selection.h"
#include "support/store_fixture.h"

namespace {

class SelectionTest : public StoreTest {
 protected:
  // The base SetUp comes first because Build needs the store ready. Build's indices count from the
  // object's own start while the store's arrays are shared, so v0 and f0 are kept to turn a local
  // number k into v0 + k or f0 + k.
  void SetUp() override {
    StoreTest::SetUp();
    CurrentPick = 0;
    // Two triangles sharing the edge 1-2, and vertex 4 on no face.
    quad = Build("quad", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 2, 0}},
                 {{0, 1, 2, 0}, {1, 3, 2, 0}});
    v0 = Models[quad]->VertexStart;
    f0 = Models[quad]->FaceStart;
  }
  // CurrentPick is a global, so a test that ended in face or object mode must not hand that mode
  // on.
  void TearDown() override {
    CurrentPick = 0;
    StoreTest::TearDown();
  }
  int32_t Sel(int32_t k) const { return Vertexes[v0 + k].sel; }
  // Writes the flags directly, without CheckSelect, so face flags do not follow. A list shorter
  // than five leaves the remaining vertices as they were; a longer one would write past the quad.
  void SetSel(std::initializer_list<int32_t> sels) {
    int32_t k = 0;
    for (int32_t s : sels) Vertexes[v0 + k++].sel = s;
  }
  // True only with all three corners flagged, so a false answer may still mean one or two are set.
  bool FaceFlags(int32_t k) const {
    const TFaceVertex& f = FaceSelect[f0 + k];
    return f.v1 && f.v2 && f.v3;
  }
  int32_t quad = 0, v0 = 0, f0 = 0;
};

// Marquee around vertex 1 only, which lies exactly on its lower-left corner.
void MarqueeAroundVertex1(int32_t model, int32_t add, int32_t subtract) {
  // Marquee coordinates are tenths of a model unit: 10 is x = 1.0, where vertex 1 lies. Its hit
  // depends on the bounds being inclusive.
  SelectFrontVertex(model, 10, 0, 15, -5, add, subtract);
}

TEST_F(SelectionTest, MarqueeModifierTableInVertexMode) {
  struct Case {
    int32_t add, subtract, before, after;
  };
  const Case cases[] = {
      {0, 0, 0, 1}, {0, 0, 1, 0},  // none toggles
      {1, 0, 0, 1}, {1, 0, 1, 1},  // shift adds
      {0, 1, 0, 0}, {0, 1, 1, 0},  // control removes
      {1, 1, 0, 0}, {1, 1, 1, 0},  // both remove
  };
  for (const Case& c : cases) {
    // Vertex 0 starts selected so that any change outside the marquee shows. In the row {0, 0, 1,
    // 0}, vertex 1 starts at 1, is hit without modifiers and toggles to 0.
    SetSel({1, c.before, 0, 0, 0});
    MarqueeAroundVertex1(quad, c.add, c.subtract);
    EXPECT_EQ(Sel(1), c.after) << "add " << c.add << " sub " << c.subtract << " before " << c.before;
    EXPECT_EQ(Sel(0), 1) << "vertex outside the marquee keeps its state";
  }
}

TEST_F(SelectionTest, MarqueeCornersInAnyOrderAndOtherViews) {
  // Top view tests x and z, left view z and y.
  Vertexes[v0 + 3].z = 0.5f;
  // The first corner is the larger one on both axes. Vertex 3 at x 1, z 0.5 is inside, and vertex
  // 1 at z 0 sits on the edge.
  SelectTopVertex(quad, 15, 10, 5, 0, 1, 0);  // x 0.5..1.5, z 0..1
  EXPECT_EQ(Sel(1), 1);
  EXPECT_EQ(Sel(3), 1);
  EXPECT_EQ(Sel(0), 0);
  // The next marquee adds, so vertex 1 would otherwise still be selected from the top view and
  // fail the last check.
  VertexSelectOff(quad, 0);
  SelectSideVertex(quad, 5, 15, 0, 5, 1, 0);  // z 0..0.5, y 0.5..1.5
  EXPECT_EQ(Sel(2), 1);
  EXPECT_EQ(Sel(3), 1);
  EXPECT_EQ(Sel(1), 0);
}

TEST_F(SelectionTest, EmptyMarqueeClearsEverythingWhateverTheModifiers) {
  for (int32_t add : {0, 1}) {
    SetSel({1, 1, 1, 1, 0});
    // Set by hand on each pass, as the first pass has already cleared them.
    FaceSelect[f0].v1 = FaceSelect[f0].v2 = FaceSelect[f0].v3 = 1;
    SelectFrontVertex(quad, -50, -50, -40, -40, add, 0);
    for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(Sel(k), 0);
    EXPECT_FALSE(FaceFlags(0));
  }
}

TEST_F(SelectionTest, VertexOnNoFaceIsNeverSelected) {
  // The marquee spans 1.9 to 2.1 and does enclose vertex 4 at (2, 2); lacking a face is what keeps
  // it out. CheckSelect also drops a flag written directly.
  SelectFrontVertex(quad, 19, 19, 21, 21, 1, 0);
  EXPECT_EQ(Sel(4), 0);
  Vertexes[v0 + 4].sel = 1;
  CheckSelect(quad);
  EXPECT_EQ(Sel(4), 0);
}

// Vertex 1 is a corner of both faces, so one selected vertex brings in all four corners.
TEST_F(SelectionTest, FaceModeSwitchSelectsAroundAVertex) {
  SetSel({0, 1, 0, 0, 0});
  CurrentPick = 2;
  CheckSelect(quad);
  for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(Sel(k), 1) << k;
  EXPECT_TRUE(FaceFlags(0));
  EXPECT_TRUE(FaceFlags(1));
}

TEST_F(SelectionTest, FaceModeSwitchDropsThirdCornerOfTwoCornerFaces) {
  // Both faces had exactly the shared edge selected: each third corner goes
  // back, although the face flags stay set.
  SetSel({0, 1, 1, 0, 0});
  CurrentPick = 2;
  CheckSelect(quad);
  EXPECT_EQ(Sel(0), 0);
  EXPECT_EQ(Sel(3), 0);
  EXPECT_EQ(Sel(1), 1);
  EXPECT_EQ(Sel(2), 1);
  EXPECT_TRUE(FaceFlags(0));
  EXPECT_TRUE(FaceFlags(1));
}

// CheckSelect must not turn an untouched object into a selected one; a single vertex is enough to
// extend to every face.
TEST_F(SelectionTest, ObjectModeSelectsAllOnlyWhenSomethingIsSelected) {
  CurrentPick = 3;
  CheckSelect(quad);
  EXPECT_EQ(Sel(0), 0);
  EXPECT_FALSE(FaceFlags(0));
  SetSel({0, 0, 0, 1, 0});
  CheckSelect(quad);
  for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(Sel(k), 1);
  EXPECT_TRUE(FaceFlags(0) && FaceFlags(1));
}

TEST_F(SelectionTest, FaceModeMarqueeTogglesFlagsOfVisibleFacesOnly) {
  CurrentPick = 2;
  SelectFrontVertex(quad, 0, 0, 10, 10, 0, 0);  // encloses face 0 and face 1 wholly
  EXPECT_TRUE(FaceFlags(0));
  EXPECT_TRUE(FaceFlags(1));
  for (int32_t k = 0; k < 5; ++k) EXPECT_EQ(Sel(k), 0) << "vertex flags stay";
  FaceVisible[f0 + 1] = 0;
  SelectFrontVertex(quad, 0, 0, 10, 10, 0, 0);
  EXPECT_FALSE(FaceFlags(0));
  EXPECT_TRUE(FaceFlags(1)) << "hidden face untouched";
  // Face 0 is already clear here, so a toggle would set it again; subtracting must leave it clear.
  SelectFrontVertex(quad, 0, 0, 10, 10, 0, 1);
  EXPECT_FALSE(FaceFlags(0));
}

TEST_F(SelectionTest, ConnectedPickCrossesHiddenFaces) {
  const int32_t strip = BuildStrip(6);
  const int32_t s0 = Models[strip]->VertexStart, sf = Models[strip]->FaceStart;
  FaceVisible[sf + 1] = 0;
  FaceVisible[sf + 2] = 0;
  CurrentPick = 4;
  for (int32_t k = 0; k < 6; ++k) Vertexes[s0 + k].sel2 = 0;
  // Only the strip's first vertex carries the pick mark. With faces 1 and 2 hidden, the selection
  // must pass through them to reach the far end.
  Vertexes[s0].sel2 = 2;
  UpdateVertexes(strip, 0, 1);  // modifiers are ignored
  for (int32_t k = 0; k < 6; ++k) EXPECT_EQ(Vertexes[s0 + k].sel, 1) << k;
  EXPECT_EQ(FaceVisible[sf + 1], 0);
}

TEST_F(SelectionTest, ReferenceFigureSelectsEveryCornerOnAnyHit) {
  Models[quad]->nType = ModelType::Figure;
  // The marquee covers 0 to 0.1 and so only vertex 0, and it asks to subtract; all four corners
  // still end up selected.
  SelectFrontVertex(quad, 0, 0, 1, 1, 0, 1);
  for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(Sel(k), 1);
}

TEST_F(SelectionTest, HideAndShowFaces) {
  HideFaces(quad);
  EXPECT_EQ(FaceVisible[f0], 1) << "nothing selected hides nothing";
  // These are all the corners of face 0 but only two of face 1, so just face 0 is hidden. Hiding
  // also drops the selection, so no hidden face stays selected.
  SetSel({1, 1, 1, 0, 0});
  HideFaces(quad);
  EXPECT_EQ(FaceVisible[f0], 0);
  EXPECT_EQ(FaceVisible[f0 + 1], 1);
  EXPECT_EQ(Sel(0), 0);
  EXPECT_EQ(FaceSelected(quad), 0);
  ShowAllFaces(quad);
  EXPECT_EQ(FaceVisible[f0], 1);
}

TEST_F(SelectionTest, QueriesAndClearing) {
  EXPECT_EQ(VertexSelected(quad), 0);
  SetSel({0, 0, 1, 0, 0});
  EXPECT_EQ(VertexSelected(quad), 1);
  CurrentPick = 2;
  EXPECT_EQ(VertexSelected(quad), 1) << "in face mode too";
  FaceSelect[f0 + 1].v1 = FaceSelect[f0 + 1].v2 = FaceSelect[f0 + 1].v3 = 1;
  EXPECT_EQ(FaceSelected(quad), 1);
  Vertexes[v0].sel2 = 5;
  Vertexes[v0].weight = 0.7f;
  // Clears more than sel: sel2, the weight and the face flags go too.
  VertexSelectOff2(quad);
  EXPECT_EQ(Vertexes[v0].sel2, 0);
  EXPECT_EQ(Vertexes[v0].weight, 0.0f);
  EXPECT_EQ(FaceSelected(quad), 0);
  EXPECT_EQ(VertexSelected(quad), 0);
}

TEST_F(SelectionTest, ObjectsWithoutGeometryAreLeftAlone) {
  // A group's ranges read back as 0..0 and would name the built-in "axis".
  const int32_t group = Build("group", ModelType::Group, {}, {});
  Models[group]->VertexStart = Models[group]->VertexEnd = 0;
  Models[group]->FaceStart = Models[group]->FaceEnd = 0;
  const int32_t axisSel = Vertexes[0].sel;
  const int32_t visible = FaceVisible[0];
  // Selecting before hiding makes a mistake visible: had the 0..0 ranges been used, vertex 0 and
  // face 0 of "axis" would have been selected and then hidden.
  VertexSelectOff(group, 1);
  HideFaces(group);
  SelectFrontVertex(group, -1000, -1000, 1000, 1000, 1, 0);
  EXPECT_EQ(Vertexes[0].sel, axisSel);
  EXPECT_EQ(FaceVisible[0], visible);
  EXPECT_EQ(VertexSelected(group), 0);
  EXPECT_EQ(FaceSelected(-1), 0);
  VertexSelectOff(9999, 1);  // no such object: nothing happens
}

}  // namespace
