// Centre subdivision: each chosen face copied as three triangles about its
// centroid.
#include <gtest/gtest.h>

#include "core/subdivide_centre.h"
#include "mesh_fixture.h"
#include "model/editor_modes.h"
#include "model/palette.h"

namespace {

using SubdivideCentreTest = MeshTest;

TEST_F(SubdivideCentreTest, TwoTrianglesSharingAnEdge) {
  // p, q, r, s, and an unselected vertex that only an unselected face uses.
  const int32_t src = Build("pair", 0, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {3, 3, 0}, {9, 9, 9}},
                            {{0, 1, 2, 0}, {2, 1, 3, 0}, {4, 1, 3, 0}});
  const int32_t c7 = AddColor(7, 0, 0, 255), c8 = AddColor(8, 0, 0, 255), c9 = AddColor(9, 0, 0, 255);
  SetColors(src, {{c7, c8, c9}, {c9, c8, c7}, {0, 0, 0}});
  // A value unlike the default, to show that texture coordinates are not copied: all six new faces
  // are expected with the same fresh set.
  FaceVerts[Models[src]->FaceStart].ty2 = 0.25f;
  Select(src, {0, 1, 2, 3});
  Models[src]->material = 5;
  const Source source = Keep(src);
  const int32_t before = ObjectCount;
  EXPECT_EQ(core->ObjectSubDivideCenter(src), 0);
  const int32_t slot = ExpectBuilt(before, source);
  EXPECT_EQ(Models[slot]->name, "pair subdv");
  EXPECT_EQ(Models[slot]->material, 0);  // nothing of the source's parameters
  // The four used corners are copied once each although two are shared, then one centroid follows
  // per face. For the second face that is x = (0 + 3 + 3) / 3 = 2 and y = (3 + 0 + 3) / 3 = 2.
  EXPECT_EQ(Points(slot), (std::vector<Point>{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {3, 3, 0}, {1, 1, 0}, {2, 2, 0}}));
  // A face (a, b, c) with centre m becomes (a, b, m), (b, c, m), (c, a, m), which keeps its
  // winding.
  EXPECT_EQ(Tris(slot), (std::vector<Tri>{{0, 1, 4}, {1, 2, 4}, {2, 0, 4}, {2, 1, 5}, {1, 3, 5}, {3, 2, 5}}));
  EXPECT_EQ(Cols(slot), (std::vector<Tri>{{c7, c8, c9}, {c7, c8, c9}, {c7, c8, c9}, {c9, c8, c7}, {c9, c8, c7}, {c9, c8, c7}}));
  EXPECT_EQ(UVs(slot), (std::vector<std::array<float, 6>>(6, {0, 0, 1, 0, 0, 1})));
  std::vector<int32_t> marks;
  for (int32_t v = 0; v < 5; ++v) marks.push_back(Vertexes[Models[src]->VertexStart + v].sel2);
  // The call leaves in sel2 of each source vertex its index in the new object, or -1 if no chosen
  // face uses it.
  EXPECT_EQ(marks, (std::vector<int32_t>{0, 1, 2, 3, -1}));
}

TEST_F(SubdivideCentreTest, FacesAreChosenByThePickModesOwnTest) {
  for (const PickCase& c : PickCases()) {
    SCOPED_TRACE(c.what);
    const int32_t src = PickTriangle(c);
    const Source source = Keep(src);
    const int32_t before = ObjectCount;
    core->ObjectSubDivideCenter(src);
    const int32_t slot = ExpectBuilt(before, source);
    // A face that is not chosen still leads to a new object, one without points or faces.
    EXPECT_EQ(Tris(slot).size(), c.chosen ? 3u : 0u);
    EXPECT_EQ(Points(slot), c.chosen ? (std::vector<Point>{{0, 0, 0}, {3, 0, 0}, {0, 3, 0}, {1, 1, 0}})
                                     : std::vector<Point>{});
  }
}

TEST_F(SubdivideCentreTest, NamesAndRefusals) {
  // The suffix is left off when the name already has it, with or without a space before it. Case
  // counts, so "SUBDV" does not pass for it.
  const std::pair<const char*, const char*> names[] = {
      {"box", "box subdv"}, {"box subdv", "box subdv"}, {"boxsubdv", "boxsubdv"}, {"box SUBDV", "box SUBDV subdv"},
      {"", " subdv"},
  };
  for (const auto& [name, expected] : names) {
    core->ObjectSubDivideCenter(Cube(name));  // nothing selected: an empty object all the same
    EXPECT_EQ(Models[core->CurrentModel]->name, expected) << '"' << name << '"';
    EXPECT_TRUE(Points(core->CurrentModel).empty());
  }
  const int32_t group = Cube("group");
  Models[group]->nType = ModelType::Group;
  // Indices out of range and a group are refused: no object is added and the current one stays
  // current.
  for (int32_t model : {-1, 5000, group, ObjectCount}) {
    const int32_t before = ObjectCount, current = core->CurrentModel;
    core->ObjectSubDivideCenter(model);
    ExpectNothingBuilt(before, current, SelectionOfAll());
  }
}

}  // namespace
