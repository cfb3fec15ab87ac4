// Shared by the mesh-operation tests: small objects to build and select, the
// new object read back in its own local numbers, and the state every
// building operation must leave behind.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "model/editor_modes.h"
#include "model/selection.h"

using Point = std::array<float, 3>;
using Tri = std::array<int32_t, 3>;

// The component along `axis` of the face normal (b - a) x (c - a).
inline float NormalAlong(const std::vector<Point>& p, const Tri& t, int axis) {
  const Point &a = p[size_t(t[0])], &b = p[size_t(t[1])], &c = p[size_t(t[2])];
  const float u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
  const float v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  const float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  return n[axis];
}

// A convex pentagon about the axis `axis` at `offset` along it.
inline std::vector<Point> Pentagon(int axis, float offset) {
  const float flat[5][2] = {{0, 1}, {0.95f, 0.3f}, {0.6f, -0.8f}, {-0.6f, -0.8f}, {-0.95f, 0.3f}};
  std::vector<Point> points;
  for (const auto& f : flat) {
    Point p{};
    p[size_t(axis)] = offset;
    p[size_t((axis + 1) % 3)] = f[0];
    p[size_t((axis + 2) % 3)] = f[1];
    points.push_back(p);
  }
  return points;
}

// One triangle chosen or not by the face test of a pick mode: which of its
// vertices are selected, which corner flags are set, and whether the face
// counts as chosen.
struct PickCase {
  const char* what;
  int32_t pick;
  std::vector<int32_t> selected;
  Tri flags;
  bool chosen;
};
inline const std::vector<PickCase>& PickCases() {
  static const std::vector<PickCase> cases = {
      {"vertex mode: three selected corners", 0, {0, 1, 2}, {0, 0, 0}, true},
      {"vertex mode: two selected corners, all flags", 0, {0, 1}, {1, 1, 1}, false},
      {"edge mode counts as vertex mode", 1, {0, 1, 2}, {0, 0, 0}, true},
      {"face mode: three flags", 2, {}, {1, 1, 1}, true},
      {"face mode: selected corners without flags", 2, {0, 1, 2}, {0, 0, 0}, false},
      {"face mode: two flags", 2, {0}, {1, 1, 0}, false},
  };
  return cases;
}

class MeshTest : public CoreTest {
 protected:
  // A cube of half size h about the origin: 8 vertices, 12 faces.
  static int32_t Cube(const std::string& name = "cube", float h = 0.5f) {
    return Build(name, 0,
                 {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}},
                 {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                  {3, 6, 2}, {3, 7, 6}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}});
  }
  // A quad of two faces (0, 1, 2), (0, 2, 3) over the given corners.
  static int32_t Quad(const std::vector<Point>& corners, const std::string& name = "quad") {
    return Build(name, 0, corners, {{0, 1, 2}, {0, 2, 3}});
  }

  static void Select(int32_t slot, std::initializer_list<int32_t> locals) {
    for (int32_t v : locals) Vertexes[Models[slot]->VertexStart + v].sel = 1;
  }
  static void SelectAll(int32_t slot) { VertexSelectOff(slot, 1); }
  // The corner flags of face `face` (counted in the object) in face pick mode.
  static void Flag(int32_t slot, int32_t face, const Tri& flags) {
    TFaceVertex& s = FaceSelect[Models[slot]->FaceStart + face];
    s.v1 = flags[0];
    s.v2 = flags[1];
    s.v3 = flags[2];
  }

  // The triangle (0, 0, 0), (3, 0, 0), (0, 3, 0) set up as the case says,
  // with the case's pick mode current.
  static int32_t PickTriangle(const PickCase& c) {
    CurrentPick = c.pick;
    const int32_t tri = Build("tri", 0, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, {{0, 1, 2, 0}});
    for (int32_t v : c.selected) Select(tri, {v});
    Flag(tri, 0, c.flags);
    return tri;
  }

  static std::vector<Point> Points(int32_t slot) {
    const TModel& m = *Models[slot];
    std::vector<Point> out;
    for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) out.push_back({Vertexes[v].x, Vertexes[v].y, Vertexes[v].z});
    return out;
  }
  // Corners in the object's local numbers, in store order.
  static std::vector<Tri> Tris(int32_t slot) {
    const TModel& m = *Models[slot];
    std::vector<Tri> out;
    for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f)
      out.push_back({FaceVerts[f].v1 - m.VertexStart, FaceVerts[f].v2 - m.VertexStart, FaceVerts[f].v3 - m.VertexStart});
    return out;
  }
  static std::vector<Tri> Cols(int32_t slot) {
    const TModel& m = *Models[slot];
    std::vector<Tri> out;
    for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) out.push_back({FaceCols[f].col1, FaceCols[f].col2, FaceCols[f].col3});
    return out;
  }
  static std::vector<std::array<float, 6>> UVs(int32_t slot) {
    const TModel& m = *Models[slot];
    std::vector<std::array<float, 6>> out;
    for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
      const TFaceVertex& t = FaceVerts[f];
      out.push_back({t.tx1, t.ty1, t.tx2, t.ty2, t.tx3, t.ty3});
    }
    return out;
  }
  static void SetColors(int32_t slot, const std::vector<Tri>& cols) {
    for (size_t i = 0; i < cols.size(); ++i) {
      TFaceColor& c = FaceCols[Models[slot]->FaceStart + int32_t(i)];
      c.col1 = cols[i][0];
      c.col2 = cols[i][1];
      c.col3 = cols[i][2];
    }
  }

  // What a building operation must leave of its source.
  struct Source {
    int32_t slot = -1;
    std::vector<Point> points;
    std::vector<Tri> tris, cols;
    std::vector<std::array<float, 6>> uvs;
  };
  static Source Keep(int32_t slot) { return {slot, Points(slot), Tris(slot), Cols(slot), UVs(slot)}; }

  // Runs one operation through the core and returns what it printed.
  std::string Printed(const std::function<void()>& op) {
    testing::internal::CaptureStdout();
    op();
    return testing::internal::GetCapturedStdout();
  }

  // After a building operation: the new object sits at the ObjectCount of
  // before and is current, nothing from slot 5 up is selected, the source is
  // as it was, the store holds together and the new object's faces stay in
  // its own vertex range. Returns the new slot.
  int32_t ExpectBuilt(int32_t countBefore, const Source& source) {
    const int32_t slot = countBefore;
    EXPECT_EQ(ObjectCount, countBefore + 1);
    EXPECT_EQ(core->CurrentModel, slot);
    EXPECT_EQ(ModelData.ModelPtr, ObjectCount + 1);
    if (!LiveModel(slot)) {
      ADD_FAILURE() << "no object at " << slot;
      return slot;
    }
    EXPECT_EQ(Models[slot]->nType, 0);
    EXPECT_EQ(Models[slot]->Visible, 0);
    for (int32_t o = 5; o < ObjectCount; ++o) {
      const TModel& m = *Models[o];
      for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) EXPECT_EQ(Vertexes[v].sel, 0) << "object " << o;
      for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f)
        EXPECT_EQ(FaceSelect[f].v1 | FaceSelect[f].v2 | FaceSelect[f].v3, 0) << "object " << o;
    }
    EXPECT_EQ(Points(source.slot), source.points);
    EXPECT_EQ(Tris(source.slot), source.tris);
    EXPECT_EQ(Cols(source.slot), source.cols);
    EXPECT_EQ(UVs(source.slot), source.uvs);
    EXPECT_EQ(CheckStoreInvariants(), "");
    const int32_t count = int32_t(Points(slot).size());
    for (const Tri& t : Tris(slot))
      for (int32_t c : t) EXPECT_TRUE(c >= 0 && c < count) << "corner " << c << " of " << count;
    return slot;
  }

  // After a refusal: no object, no current change, the selection as it was.
  void ExpectNothingBuilt(int32_t countBefore, int32_t currentBefore, const std::vector<int32_t>& selBefore) {
    EXPECT_EQ(ObjectCount, countBefore);
    EXPECT_EQ(core->CurrentModel, currentBefore);
    EXPECT_EQ(SelectionOfAll(), selBefore);
  }
  static std::vector<int32_t> SelectionOfAll() {
    std::vector<int32_t> sel;
    for (int32_t v = 0; v < ModelData.VertexPos; ++v) sel.push_back(Vertexes[v].sel);
    return sel;
  }
};
