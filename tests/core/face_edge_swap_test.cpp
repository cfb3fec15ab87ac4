// Diagonal flip: the worked examples, which faces are found, and the pairs
// it must leave alone.
#include <gtest/gtest.h>

#include "mesh_fixture.h"

namespace {

// A, B, C, D counter-clockwise around a square, local 0..3; E, F beside it.
constexpr int32_t A = 0, B = 1, C = 2, D = 3, E = 4, F = 5;

class FaceEdgeSwapTest : public MeshTest {
 protected:
  // All six points are built whichever faces are asked for, so the constants A to F are valid
  // local indices in every case.
  static int32_t Square(const std::vector<Tri>& faces, int32_t kind = 0) {
    std::vector<std::array<int32_t, 4>> fs;
    for (const Tri& t : faces) fs.push_back({t[0], t[1], t[2], 0});
    return Build("sq", kind, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}, {2, 1, 0}}, fs);
  }
  // Sets the flags of all three corners, which marks the face itself as selected without selecting
  // any vertex.
  static void FlagFace(int32_t slot, int32_t face) {
    TFaceVertex& f = FaceSelect[Models[slot]->FaceStart + face];
    f.v1 = f.v2 = f.v3 = 1;
  }
  static void FlagBoth(int32_t slot) {
    FlagFace(slot, 0);
    FlagFace(slot, 1);
  }
};

// The first face becomes its own unshared corner, the shared vertex it lists first, then the other
// face's unshared corner. The second becomes that last corner, the other shared vertex, then the
// first face's unshared corner. For (B, C, A) and (A, C, D) the unshared corners are B and D and C
// is listed first, giving (B, C, D) and (D, A, B).
TEST_F(FaceEdgeSwapTest, WorkedExamples) {
  struct Case {
    Tri first, second, firstAfter, secondAfter;
  };
  const Case cases[] = {
      {{A, B, C}, {A, C, D}, {B, A, D}, {D, C, B}},
      {{B, C, A}, {A, C, D}, {B, C, D}, {D, A, B}},
      {{C, A, B}, {D, A, C}, {B, C, D}, {D, A, B}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first[0] << c.first[1] << c.first[2]);
    const int32_t sq = Square({c.first, c.second});
    FlagBoth(sq);
    SetColors(sq, {{1, 2, 3}, {4, 5, 6}});
    const auto uvs = UVs(sq);
    EXPECT_EQ(core->ObjectSwapFaceEdge(sq), 0);
    EXPECT_EQ(Tris(sq), (std::vector<Tri>{c.firstAfter, c.secondAfter}));
    EXPECT_EQ(Cols(sq), (std::vector<Tri>{{1, 2, 3}, {4, 5, 6}}));  // stay with the corner positions
    EXPECT_EQ(UVs(sq), uvs);
    // The flags must outlast the swap, or a second click would find no faces to turn.
    EXPECT_EQ(FaceSelect[Models[sq]->FaceStart].v1, 1);
  }
}

// After the first click the faces are (B, A, D) and (D, C, B), sharing B and D. The same rule
// gives (A, B, C) and (C, D, A), the second being the old (A, C, D) started one corner later.
TEST_F(FaceEdgeSwapTest, SecondClickTurnsTheDiagonalBack) {
  const int32_t sq = Square({{A, B, C}, {A, C, D}});
  FlagBoth(sq);
  core->ObjectSwapFaceEdge(sq);
  core->ObjectSwapFaceEdge(sq);
  EXPECT_EQ(Tris(sq), (std::vector<Tri>{{A, B, C}, {C, D, A}}));
}

TEST_F(FaceEdgeSwapTest, LeavesUnfitSelectionsAlone) {
  struct Case {
    const char* what;
    std::vector<Tri> faces;
    int32_t kind;
    std::function<void(int32_t)> select;
  };
  const Case cases[] = {
      {"found through vertices only", {{A, B, C}, {A, C, D}}, 0, [](int32_t s) { SelectAll(s); }},
      {"first found through vertices, two later by flags",
       {{A, B, C}, {A, B, C}, {A, C, D}},
       0,
       [](int32_t s) {
         // Faces 1 and 2 would make a fit pair by themselves. That nothing changes shows face 0,
         // found through its vertices, is not passed over in their favour.
         Select(s, {A, B, C});
         FlagFace(s, 1);
         FlagFace(s, 2);
       }},
      {"one face found", {{A, B, C}, {A, C, D}}, 0, [](int32_t s) { FlagFace(s, 0); }},
      {"not a polygon object", {{A, B, C}, {A, C, D}}, ModelType::Figure, FlagBoth},
      {"sharing no vertex", {{A, B, C}, {D, E, F}}, 0, FlagBoth},
      {"sharing one vertex", {{A, B, C}, {C, E, F}}, 0, FlagBoth},
      {"a face repeating a shared vertex", {{A, B, C}, {A, C, C}}, 0, FlagBoth},
      {"sharing all three", {{A, B, C}, {C, A, B}}, 0, FlagBoth},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t sq = Square(c.faces, c.kind);
    c.select(sq);
    core->ObjectSwapFaceEdge(sq);
    EXPECT_EQ(Tris(sq), c.faces);
  }
}

// The third face repeats the second and would fit the first just as well, so only its place in the
// order keeps it unchanged.
TEST_F(FaceEdgeSwapTest, UsesTheFirstTwoFoundFacesOnly) {
  const int32_t sq = Square({{A, B, C}, {A, C, D}, {A, C, D}});
  for (int32_t f : {0, 1, 2}) FlagFace(sq, f);
  core->ObjectSwapFaceEdge(sq);
  EXPECT_EQ(Tris(sq), (std::vector<Tri>{{B, A, D}, {D, C, B}, {A, C, D}}));
}

}  // namespace
