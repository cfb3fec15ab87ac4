// The selected ring: gathering, box and plane, angles and the exchange sort.
#include <gtest/gtest.h>

#include "core/selected_ring.h"
#include "mesh_fixture.h"

namespace {

// Takes a selected set of vertices through the steps that order them as a ring: gather, choose a
// plane, measure angles, sort. The steps run in that order because each works on what the one
// before left in the ring object. RingOf keeps a copy of the gathered indices before the sort
// rearranges them, and Order uses it to turn the result into positions. Other tests call single
// steps, one of them on a ring filled by hand.
class SelectedRingTest : public MeshTest {
 protected:
  // Builds the points as one object, selects them all and runs every step.
  TSelectedRing RingOf(const std::vector<Point>& points) {
    const int32_t slot = Build("ring", 0, points, {});
    SelectAll(slot);
    TSelectedRing ring;
    EXPECT_EQ(ring.GatherSelected(slot), int32_t(points.size()));
    ring.GetRingPlane();
    ring.GetRingAngles();
    gathered_ = ring.VertexIndex;
    ring.SortRing();
    return ring;
  }
  // Ring order as positions in gathering order.
  std::vector<int32_t> Order(const TSelectedRing& ring) const {
    std::vector<int32_t> order;
    // Subtracting the first gathered index gives 0, 1, 2 and so on, since every vertex of the
    // object was selected and they are gathered in store order.
    for (int32_t v : ring.VertexIndex) order.push_back(v - gathered_[0]);
    return order;
  }
  std::vector<int32_t> gathered_;
};

TEST_F(SelectedRingTest, PlaneAnglesAndOrder) {
  struct Case {
    const char* what;
    std::vector<Point> points;
    // 101 when z is the flat axis, 102 for y and 103 for x. On a tie for the smallest extent y
    // goes before x, and x before z.
    int32_t plane;
    std::vector<float> angles;  // in gathering order; empty: not checked
    std::vector<int32_t> order;
  };
  // Angles are taken about the box centre. In plane 102 they are measured from +z towards +x, so
  // the square's (1, 0, 0) has 90 and (0, 0, 1) has 0. Sorting 90, 0, -90, 180 upwards then gives
  // the order 2, 1, 0, 3.
  const Case cases[] = {
      {"square at one height", {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, 102, {90, 0, -90, 180}, {2, 1, 0, 3}},
      {"equal angles reordered through a smaller third", {{0.5f, 0, 0.5f}, {1, 0, 1}, {-1, 0, -1}}, 102,
       {45, 45, -135}, {2, 1, 0}},
      {"equal y", {{0, 1, 0}, {1, 1, 2}, {3, 1, 1}}, 102, {}, {}},
      {"equal x", {{2, 0, 0}, {2, 1, 0}, {2, 0, 1}}, 103, {-135, 135, -45}, {0, 2, 1}},
      {"equal x and y: y wins", {{1, 2, 0}, {1, 2, 1}, {1, 2, 3}}, 102, {180, 180, 0}, {2, 1, 0}},
      {"equal z", {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}}, 101, {-135, 135, -45}, {0, 2, 1}},
      {"equal z and x: x wins", {{0, 0, 1}, {0, 1, 1}, {0, 3, 1}}, 103, {-90, -90, 90}, {0, 1, 2}},
      {"cube-shaped box", {{0, 0, 0}, {1, 1, 1}, {1, 0, 1}}, 102, {-135, 45, 45}, {0, 1, 2}},
      {"x and z extents equal, below y", {{0, 0, 0}, {1, 4, 1}, {0, 2, 1}}, 103, {}, {0, 2, 1}},
      {"all on one point", {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, 102, {0, 0, 0}, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSelectedRing ring = RingOf(c.points);
    EXPECT_EQ(ring.Plane, c.plane);
    if (!c.order.empty()) {
      EXPECT_EQ(Order(ring), c.order);
    }
    // In the square, sorted place 0 holds gathering position 2, so its angle must be the table's
    // third, -90.
    if (!c.angles.empty()) {
      // Angles were sorted with their vertices: look them up by gathering position.
      for (int32_t k = 0; k < ring.Count; ++k)
        EXPECT_FLOAT_EQ(ring.Angle[k], c.angles[size_t(Order(ring)[size_t(k)])]) << k;
    }
    for (int32_t k = 1; k < ring.Count; ++k) EXPECT_LE(ring.Angle[k - 1], ring.Angle[k]);
  }
}

TEST_F(SelectedRingTest, SortSwapsOnlyOnStrictlySmaller) {
  struct Case {
    std::vector<float> angles;
    std::vector<int32_t> order;
  };
  // In 5, 5, 3 the equal pair stays put, then 3 changes places with the first 5. That 5 lands
  // behind the other one, so equal angles can end up reversed.
  const Case cases[] = {
      {{5, 5, 3}, {2, 1, 0}},
      {{1, 2, 3}, {0, 1, 2}},
      {{3, 2, 1}, {2, 1, 0}},
      {{7, 7, 7, 7}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    TSelectedRing ring;
    ring.Angle = c.angles;
    ring.Count = int32_t(c.angles.size());
    for (int32_t k = 0; k < ring.Count; ++k) ring.VertexIndex.push_back(k);
    ring.SortRing();
    EXPECT_EQ(ring.VertexIndex, c.order);
  }
}

TEST_F(SelectedRingTest, BoxStartsAt999AndCentreIsTheBoxNotTheMean) {
  // The minimum starts at 999, below every x here, and stays there: the box runs 999..1002, with
  // half 1.5 and middle 1000.5.
  TSelectedRing far = RingOf({{1000, 0, 0}, {1002, 0, 1}, {1000, 0, 2}});
  EXPECT_EQ(far.HalfX, 1.5f);
  EXPECT_EQ(far.MidX, 1000.5f);
  TSelectedRing box = RingOf({{0, 0, 0}, {0.1f, 0, 0}, {4, 2, 0}});
  // The middle of 0..4; the mean of the three x values would be about 1.37.
  EXPECT_EQ(box.MidX, 2.0f);
  EXPECT_EQ(box.MidY, 1.0f);
  EXPECT_EQ(box.HalfZ, 0.0f);
  EXPECT_EQ(box.Plane, 101);
}

TEST_F(SelectedRingTest, GathersSelectedVerticesOfOneObjectInStoreOrder) {
  const int32_t other = Cube("other");
  const int32_t cube = Cube();
  Select(other, {1, 2});
  // Set before vertex 3 is selected, yet expected after it: the order comes from the store, not
  // from the order of selecting.
  Vertexes[Models[cube]->VertexStart + 6].sel = 7;  // any nonzero value counts
  Select(cube, {3});
  TSelectedRing ring;
  EXPECT_EQ(ring.GatherSelected(cube), 2);
  EXPECT_EQ(ring.VertexIndex, (std::vector<int32_t>{Models[cube]->VertexStart + 3, Models[cube]->VertexStart + 6}));

  // Nothing selected, no vertices, no object, a group: an empty ring.
  const int32_t empty = Build("empty", 0, {}, {});
  const int32_t group = Cube("group");
  // Selected in full, so that only its type can be what leaves the group's ring empty.
  SelectAll(group);
  Models[group]->nType = ModelType::Group;
  for (int32_t model : {other + 100, -1, empty, group}) EXPECT_EQ(ring.GatherSelected(model), 0) << model;
  VertexSelectOff(cube, 0);
  EXPECT_EQ(ring.GatherSelected(cube), 0);
  EXPECT_TRUE(ring.VertexIndex.empty());
}

}  // namespace
