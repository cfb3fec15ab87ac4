// Selection inversion, bend values and the winding flip, as tables.
#include <gtest/gtest.h>

#include "mesh_fixture.h"
#include "model/editor_modes.h"

namespace {

// Checks three editing calls on small meshes: inverting the selection, stepping the bend values
// and flipping the winding of faces. Each test writes selection, weights, flags or bend values
// straight into the global arrays, makes the call and reads the same arrays back. The accessors
// turn an index within an object into a global one by adding the start of its range. The global
// CurrentPick decides whether inversion works on vertices or on faces.
class SelectionToolsTest : public MeshTest {
 protected:
  void TearDown() override {
    // A global that outlives the fixture. The face test sets it to 2, which would switch later
    // tests to face mode.
    CurrentPick = 0;
    MeshTest::TearDown();
  }
  static TFaceVertex& Flags(int32_t slot, int32_t face) { return FaceSelect[Models[slot]->FaceStart + face]; }
  static TVertexSel& Vert(int32_t slot, int32_t local) { return Vertexes[Models[slot]->VertexStart + local]; }
  static float& Bend(int32_t slot, int32_t local) { return BendVertexes[Models[slot]->VertexStart + local]; }
};

TEST_F(SelectionToolsTest, VertexModeFlipsSelectionAndWeights) {
  const int32_t s = BuildStrip(6);
  const int32_t sel[] = {0, 2, 1, 0, -3, 0};
  const float weight[] = {0.25f, 1, 0, -0.2f, 0.5f, 2};
  const int32_t selAfter[] = {1, 0, 0, 1, 0, 1};
  // Each weight becomes 1 - weight without a clamp, so -0.2 gives 1.2 and 2 gives -1.
  const float weightAfter[] = {0.75f, 0, 1, 1.2f, 0.5f, -1};
  for (int32_t v = 0; v < 6; ++v) Vert(s, v).sel = sel[v], Vert(s, v).weight = weight[v];
  Flags(s, 0).v1 = 1;
  core->ObjectVertexInvert(s);
  for (int32_t v = 0; v < 6; ++v) {
    EXPECT_EQ(Vert(s, v).sel, selAfter[v]) << v;
    EXPECT_FLOAT_EQ(Vert(s, v).weight, weightAfter[v]) << v;
  }
  EXPECT_EQ(Flags(s, 0).v1, 1);  // face flags are not touched
  core->ObjectVertexInvert(s);
  for (int32_t v = 0; v < 6; ++v) {
    // The second inversion does not bring back the old numbers: 2 and -3 became 0 and return as 1.
    EXPECT_EQ(Vert(s, v).sel, sel[v] != 0 ? 1 : 0) << v;
    EXPECT_NEAR(Vert(s, v).weight, weight[v], 1e-6f) << v;
  }
}

TEST_F(SelectionToolsTest, FaceModeFlipsFlagsAndSetsCornerVertices) {
  CurrentPick = 2;
  struct Case {
    const char* what;
    std::vector<Tri> flags;         // per face, before
    std::vector<Tri> flagsAfter;
    // Each face's three flags are flipped singly, then its corners are set to 1 if the face is now
    // whole and to 0 if not. Faces are taken in order, so the later one decides at shared vertices
    // 1 and 2. With the first whole and the second not, they go to 1 and then back to 0, which
    // leaves 1, 0, 0, 0.
    std::vector<int32_t> selAfter;  // of the strip's 4 vertices
  };
  // Strip faces (0, 1, 2), (1, 2, 3): they share 1 and 2.
  const Case cases[] = {
      {"partly flagged face", {{1, 0, 0}, {1, 1, 1}}, {{0, 1, 1}, {0, 0, 0}}, {0, 0, 0, 0}},
      {"both whole faces cleared", {{1, 1, 1}, {1, 1, 1}}, {{0, 0, 0}, {0, 0, 0}}, {0, 0, 0, 0}},
      {"first becomes whole, second not", {{0, 0, 0}, {1, 1, 1}}, {{1, 1, 1}, {0, 0, 0}}, {1, 0, 0, 0}},
      {"second becomes whole, first not", {{1, 1, 1}, {0, 0, 0}}, {{0, 0, 0}, {1, 1, 1}}, {0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t s = BuildStrip(4);
    // Face mode must keep this value; vertex mode would turn it into 0.7.
    for (int32_t v = 0; v < 4; ++v) Vert(s, v).weight = 0.3f;
    for (int32_t f = 0; f < 2; ++f) {
      Flags(s, f).v1 = c.flags[size_t(f)][0];
      Flags(s, f).v2 = c.flags[size_t(f)][1];
      Flags(s, f).v3 = c.flags[size_t(f)][2];
    }
    core->ObjectVertexInvert(s);
    for (int32_t f = 0; f < 2; ++f) {
      const TFaceVertex& fl = Flags(s, f);
      EXPECT_EQ((Tri{fl.v1, fl.v2, fl.v3}), c.flagsAfter[size_t(f)]) << "face " << f;
    }
    for (int32_t v = 0; v < 4; ++v) {
      EXPECT_EQ(Vert(s, v).sel, c.selAfter[size_t(v)]) << "vertex " << v;
      EXPECT_EQ(Vert(s, v).weight, 0.3f);
    }
  }
  // Face mode reaches vertices through face corners, so an object without faces keeps its
  // selection as it is.
  const int32_t bare = Build("bare", 0, {{0, 0, 0}, {1, 0, 0}}, {});
  Vert(bare, 0).sel = 1;
  core->ObjectVertexInvert(bare);
  EXPECT_EQ(Vert(bare, 0).sel, 1);
  EXPECT_EQ(Vert(bare, 1).sel, 0);
}

TEST_F(SelectionToolsTest, BendStepsByModeAndWeight) {
  struct Case {
    const char* what;
    int32_t mode;
    float amount, weight, before, after;
  };
  // The expected values fit a step of 0.01 * (amount + 1) * weight. Mode 0 stores the step, 1 adds
  // it and 2 subtracts it down to 0 at the lowest: 0.99 + 0.02 = 1.01, and 0.01 - 0.02 ends at 0.
  // Mode 3 writes 0 whatever the weight, as long as it is above 0. Other modes change nothing.
  const Case cases[] = {
      {"set, amount 0", 0, 0, 1, 0.7f, 0.01f},
      {"set, amount 1", 0, 1, 1, 0, 0.02f},
      {"set, half weight", 0, 0, 0.5f, 0, 0.005f},
      {"add", 1, 1, 1, 0.99f, 1.01f},  // no cap at 1
      {"remove floors at 0", 2, 1, 1, 0.01f, 0},
      {"remove", 2, 0, 1, 0.05f, 0.04f},
      {"clear", 3, 1, 0.2f, 0.5f, 0},
      {"mode 4", 4, 0, 1, 0.5f, 0.5f},
      {"mode -1", -1, 0, 1, 0.5f, 0.5f},
      {"weight 0 skipped", 3, 0, 0, 0.5f, 0.5f},
      {"negative weight skipped", 0, 0, -0.5f, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t s = BuildStrip(3);
    Vert(s, 0).weight = c.weight;
    Bend(s, 0) = c.before;
    Bend(s, 1) = 0.3f;  // weight 0: kept in every mode
    core->ObjectVertexBend(s, c.mode, c.amount);
    EXPECT_NEAR(Bend(s, 0), c.after, 1e-7f);
    EXPECT_EQ(Bend(s, 1), 0.3f);
  }
  const int32_t s = BuildStrip(3);
  Vert(s, 0).weight = 1;
  for (int i = 0; i < 150; ++i) core->ObjectVertexBend(s, 1, 0);
  // 150 steps of 0.01 add up to about 1.5; the lower bound leaves room for float rounding and for
  // the starting value.
  EXPECT_GT(Bend(s, 0), 1.4f);
}

TEST_F(SelectionToolsTest, WindingFlipTurnsSelectedFacesOfLivePolygonObjects) {
  struct Case {
    const char* what;
    std::function<void(int32_t)> prepare;
    bool flipped;
  };
  // One selected corner or one corner flag is enough to flip a face, unlike the inversion, where a
  // face must be whole. Being hidden does not protect an object, but being deleted or of another
  // type does.
  const Case cases[] = {
      {"a selected corner vertex", [](int32_t s) { Vert(s, 2).sel = 1; }, true},
      {"one corner flag", [](int32_t s) { Flags(s, 0).v3 = 1; }, true},
      {"hidden object",
       [](int32_t s) {
         Vert(s, 0).sel = 1;
         Models[s]->Visible = 0;
       },
       true},
      {"nothing selected", [](int32_t) {}, false},
      {"deleted object",
       [](int32_t s) {
         Vert(s, 0).sel = 1;
         Models[s]->Deleted = 1;
         Models[s]->Visible = 0;
       },
       false},
      {"voxel object",
       [](int32_t s) {
         Vert(s, 0).sel = 1;
         Models[s]->nType = ModelType::Voxel;
       },
       false},
      {"reference figure",
       [](int32_t s) {
         Vert(s, 0).sel = 1;
         Models[s]->nType = ModelType::Figure;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t s = Build("tri", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    SetColors(s, {{4, 5, 6}});
    FaceVerts[Models[s]->FaceStart].tx2 = 0.5f;
    c.prepare(s);
    core->ObjectNormalInvert(-7);  // the index is not used
    // The flip exchanges the second and third corner, so a second flip restores the face.
    const Tri want = c.flipped ? Tri{0, 2, 1} : Tri{0, 1, 2};
    EXPECT_EQ(Tris(s), (std::vector<Tri>{want}));
    EXPECT_EQ(Cols(s), (std::vector<Tri>{{4, 5, 6}}));
    // Colours and texture coordinates stay in their corner slots and do not travel with the
    // exchanged vertices.
    EXPECT_EQ(FaceVerts[Models[s]->FaceStart].tx2, 0.5f);
    if (c.flipped) {
      core->ObjectNormalInvert(s);
      EXPECT_EQ(Tris(s), (std::vector<Tri>{{0, 1, 2}}));
    }
    // The call goes through all objects, so this one would be flipped again in the next case if it
    // stayed live.
    Models[s]->Deleted = 1;  // keep later cases to their own object
    Models[s]->Visible = 0;
  }
}

TEST_F(SelectionToolsTest, WindingFlipLeavesGroupsAlone) {
  // A group's ranges read 0..0, the built-in axis: a flip through them would
  // turn a built-in face.
  qvtest::BuildRangeless("group", ModelType::Group, 0);
  // Without a selected corner the face would be left alone anyway, and the test would prove
  // nothing.
  Vertexes[FaceVerts[0].v1].sel = 1;
  const TFaceVertex axisFace = FaceVerts[0];
  core->ObjectNormalInvert(0);
  EXPECT_EQ(FaceVerts[0].v2, axisFace.v2);
  EXPECT_EQ(FaceVerts[0].v3, axisFace.v3);
  // This vertex belongs to the built-in axis and not to an object of this test, so the selection
  // is taken back by hand.
  Vertexes[FaceVerts[0].v1].sel = 0;
}

}  // namespace
