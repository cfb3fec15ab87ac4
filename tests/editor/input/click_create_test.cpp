// The primitive panel's clicks (creations, grid presets, extras choice,
// list strips) and the mesh operation buttons. Each button's operation is
// told by what it leaves in the store: the name, vertex and face counts of
// a new object, or the in-place change, which differ between the
// operations and between their arguments (mirror axis, extrude layers,
// merge or copy), so a button wired to the wrong operation or argument
// fails its row.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/editor_modes.h"
#include "model/store_marks.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"

namespace {

class ClickCreateTest : public qvtest::EditorTest {
 protected:
  void ClickOn(TMControl& c, int ctrl = 0, int cmd = 0, int shift = 0) {
    Output([&] { app().MMouseClicked(2, 2, ctrl, cmd, shift, &c); });
  }
  // A flat quad of two triangles sharing the edge 1-2, every vertex and
  // corner selected, weight 1; current. The selection box (the mirrors')
  // is the quad's.
  int Quad() {
    const int m = Build("quad", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                        {{0, 1, 2, 0}, {1, 3, 2, 0}});
    const TModel& q = *Models[m];
    for (int v = q.VertexStart; v <= q.VertexEnd; ++v) Vertexes[v].sel = 1, Vertexes[v].weight = 1;
    for (int f = q.FaceStart; f <= q.FaceEnd; ++f) FaceSelect[f].v1 = FaceSelect[f].v2 = FaceSelect[f].v3 = 1;
    MarkSelectionChanged();
    app().CurrentModel = m;
    return m;
  }
  // What the store shows after an operation on the quad in slot m: a new
  // object, or the quad's vertices (s selected, b bent) and faces.
  std::string Effect(int m, int objectsBefore, bool marks = true) {
    if (ObjectCount != objectsBefore) {
      const TModel& n = *Models[app().CurrentModel];
      return "new \"" + n.name + "\" " + std::to_string(n.VertexEnd - n.VertexStart + 1) + "v " +
             std::to_string(n.FaceEnd - n.FaceStart + 1) + "f";
    }
    const TModel& q = *Models[m];
    std::string e;
    for (int v = q.VertexStart; v <= q.VertexEnd; ++v) {
      const TVertexSel& p = Vertexes[v];
      e += "(" + Num(p.x) + "," + Num(p.y) + ")";
      if (marks) e += std::string(p.sel ? "s" : "") + (BendVertexes[v] != 0 ? "b" : "");
      e += " ";
    }
    for (int f = q.FaceStart; f <= q.FaceEnd; ++f) {
      const int b = q.VertexStart;
      e += std::to_string(FaceVerts[f].v1 - b) + std::to_string(FaceVerts[f].v2 - b) +
           std::to_string(FaceVerts[f].v3 - b) + " ";
    }
    return e;
  }
  static std::string Num(float v) {
    char s[16];
    std::snprintf(s, sizeof s, "%g", double(v));
    return s;
  }
};

// Each mesh button on the selected quad, front view: new objects are
// current afterwards; in-place operations keep the current object and
// renew its identity.
TEST_F(ClickCreateTest, EachMeshButtonRunsItsOperation) {
  struct Row {
    int id;
    const char* effect;
  };
  const char* kUntouched = "(0,0) (1,0) (0,1) (1,1) 012 132 ";
  const Row rows[] = {
      {ID_SWAPFACE, "(0,0)s (1,0)s (0,1)s (1,1)s 013 320 "},
      {ID_EDITOR_CSUBDIVIDE, "new \"quad subdv\" 6v 6f"},
      {ID_EDITOR_H_MIRROR, "(1,0)s (0,0)s (1,1)s (0,1)s 012 132 "},
      {ID_EDITOR_SUBDIVIDE, "new \"quad subln\" 9v 8f"},
      {ID_EDITOR_TDUPLICATE, "new \"quad vcopy\" 6v 2f"},
      {ID_DUPLICATE, "new \"quad fcopy\" 4v 2f"},
      {ID_EDITOR_V_MIRROR, "(0,1)s (1,1)s (0,0)s (1,0)s 012 132 "},
      {ID_EDITOR_LINEDIVIDE, "new \"quad subln\" 9v 8f"},
      {ID_INVERT_VERTEX_SELECTION, "(0,0) (1,0) (0,1) (1,1) 012 132 "},
      {ID_INVERT_FACE_NORMALS, "(0,0)s (1,0)s (0,1)s (1,1)s 021 123 "},
      {ID_EDITOR_BEND_SELECTION, "(0,0)sb (1,0)sb (0,1)sb (1,1)sb 012 132 "},
      {ID_CLOSE, "new \"quad close\" 4v 4f"},
      {ID_EDITOR_EXTRUDE1, "new \"quad xtrude\" 8v 10f"},
      {ID_EDITOR_EXTRUDE2, "new \"quad xtrude\" 12v 18f"},
      {ID_EDITOR_EXTRUDE3, "new \"quad xtrude\" 16v 26f"},
      {ID_EDITOR_EXTRUDE4, "new \"quad xtrude\" 20v 34f"},
      {ID_EDITOR_EXTRUDE5, "new \"quad xtrude\" 24v 42f"},
      {ID_EDITOR_CLOSE2, "new \"quad close\" 5v 6f"},
  };
  StartAt(1120, 760);
  GLWindPower = 50;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    ResetModelStore();
    const int m = Quad();
    Models[m]->GUID = "before";
    app().CurrentView = 101;
    const int objects = ObjectCount;
    ClickOn(Ctl(r.id));
    const std::string effect = Effect(m, objects);
    EXPECT_EQ(effect, r.effect);
    if (ObjectCount == objects) {
      EXPECT_EQ(app().CurrentModel, m);
      EXPECT_NE(Models[m]->GUID, "before");
    } else {
      EXPECT_EQ(app().CurrentModel, objects);
      EXPECT_EQ(Effect(m, ObjectCount, false), kUntouched) << "the source's geometry stays as it was";
    }
  }
}

// Without a current object no mesh button touches anything.
TEST_F(ClickCreateTest, MeshButtonsNeedACurrentObject) {
  StartAt(1120, 760);
  const int m = Quad();
  app().CurrentModel = -1;
  for (int id : {ID_SWAPFACE, ID_EDITOR_CSUBDIVIDE, ID_EDITOR_H_MIRROR, ID_INVERT_VERTEX_SELECTION,
                 ID_INVERT_FACE_NORMALS, ID_EDITOR_BEND_SELECTION, ID_CLOSE, ID_EDITOR_EXTRUDE1}) {
    SCOPED_TRACE(id);
    const int objects = ObjectCount;
    ClickOn(Ctl(id));
    EXPECT_EQ(ObjectCount, objects);
    EXPECT_EQ(Effect(m, objects), "(0,0)s (1,0)s (0,1)s (1,1)s 012 132 ");
  }
}

// The mirrors work in the active view's plane: "h mirror" along its
// horizontal axis (x, x, z), "v mirror" along its vertical one (y, z, y);
// the 3D view mirrors nothing. The box spans 0..1 on every axis, so a
// mirrored coordinate c becomes 1 - c.
TEST_F(ClickCreateTest, MirrorsWorkInTheActiveView) {
  struct Row {
    int id, view;
    std::array<float, 3> first;  // the first vertex, from (0, 0.2, 0.6)
  };
  const Row rows[] = {
      {ID_EDITOR_H_MIRROR, 101, {1, 0.2f, 0.6f}}, {ID_EDITOR_H_MIRROR, 102, {1, 0.2f, 0.6f}},
      {ID_EDITOR_H_MIRROR, 103, {0, 0.2f, 0.4f}}, {ID_EDITOR_V_MIRROR, 101, {0, 0.8f, 0.6f}},
      {ID_EDITOR_V_MIRROR, 102, {0, 0.2f, 0.4f}}, {ID_EDITOR_V_MIRROR, 103, {0, 0.8f, 0.6f}},
      {ID_EDITOR_H_MIRROR, 104, {0, 0.2f, 0.6f}}, {ID_EDITOR_V_MIRROR, 104, {0, 0.2f, 0.6f}},
  };
  StartAt(1120, 760);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " in view " << r.view);
    ResetModelStore();
    const int m = Build("tri", ModelType::Polygon, {{0, 0.2f, 0.6f}, {1, 0, 0}, {0.5f, 1, 1}}, {{0, 1, 2, 0}});
    for (int v = Models[m]->VertexStart; v <= Models[m]->VertexEnd; ++v) Vertexes[v].sel = 1;
    MarkSelectionChanged();  // the box: (0, 0, 0) to (1, 1, 1)
    app().CurrentModel = m;
    app().CurrentView = r.view;
    ClickOn(Ctl(r.id));
    const TVertexSel& p = Vertexes[Models[m]->VertexStart];
    EXPECT_NEAR(p.x, r.first[0], 1e-6);
    EXPECT_NEAR(p.y, r.first[1], 1e-6);
    EXPECT_NEAR(p.z, r.first[2], 1e-6);
  }
}

// The bend mode comes from the keys held at the release: none sets, shift
// adds, control removes (not below 0), both clear; the command key plays no
// part. Weight 1 and the wind slider at 50 give w = 0.51.
TEST_F(ClickCreateTest, BendModeFromTheModifierKeys) {
  struct Row {
    int ctrl, cmd, shift;
    float bend;  // from 0.25
  };
  const float w = (50.0f + 1.0f) / 100.0f;
  const Row rows[] = {
      {0, 0, 0, w}, {0, 0, 1, 0.25f + w}, {2, 0, 0, 0.0f}, {2, 0, 1, 0.0f}, {0, 8, 0, w}, {0, 8, 1, 0.25f + w},
  };
  StartAt(1120, 760);
  const int m = Quad();
  GLWindPower = 50;
  const int v = Models[m]->VertexStart;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.ctrl << " " << r.cmd << " " << r.shift);
    BendVertexes[v] = 0.25f;
    ClickOn(Ctl(ID_EDITOR_BEND_SELECTION), r.ctrl, r.cmd, r.shift);
    EXPECT_FLOAT_EQ(BendVertexes[v], r.bend);
  }
}

// A preset sets the six grid sliders (from 470, every second control), the
// grid fields and the preview, and builds nothing.
TEST_F(ClickCreateTest, GridPresetsSetTheGridPage) {
  struct Row {
    int id;
    int values[6];
  };
  const Row rows[] = {
      {ID_EDITOR_GRID_2X2, {2, 2, 0, 0, 0, 0}},           {ID_EDITOR_GRID_10X10, {10, 10, 0, 0, 0, 0}},
      {ID_EDITOR_GRID_2X1_BOTH_POINTS, {2, 1, 1, 1, 0, 0}}, {ID_EDITOR_GRID_2X2_BOTH_POINTS, {2, 2, 1, 1, 0, 0}},
      {ID_EDITOR_GRID_2X3_TOP_POINT, {2, 3, 1, 0, 0, 0}},   {ID_EDITOR_GRID_3X2_BOTH_POINTS, {3, 2, 1, 1, 0, 0}},
  };
  Start();
  const int first = app().FindControl(app().CurrentPage, ID_EDITOR_GRID_WIDTH);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    app().CustomGrid = 0;
    const int objects = ObjectCount;
    ClickOn(Ctl(r.id));
    for (int i = 0; i < 6; ++i) {
      const TMControl& slider = *app().Control(first + 2 * i);
      EXPECT_EQ(slider.nID, ID_EDITOR_GRID_WIDTH + i);
      EXPECT_EQ(slider.nPos, r.values[i]) << i;
    }
    const T3dEditor& a = app();
    EXPECT_EQ(a.CustomGridWidth, r.values[0]);
    EXPECT_EQ(a.CustomGridHeight, r.values[1]);
    EXPECT_EQ(a.CustomGridTop, r.values[2]);
    EXPECT_EQ(a.CustomGridBottom, r.values[3]);
    EXPECT_EQ(a.CustomGridLeft, r.values[4]);
    EXPECT_EQ(a.CustomGridRight, r.values[5]);
    EXPECT_EQ(a.CustomGrid, 1);
    EXPECT_EQ(ObjectCount, objects);
  }
}

// "Create" pressed and released from the start state: one object, in slot
// 6, current. The other pages' creations and the extras choice likewise.
TEST_F(ClickCreateTest, CreateButtonsBuildOneCurrentObject) {
  StartAt(1120, 760);
  Output([&] { Click(ID_EDITOR_PRIM_CREATE); });
  EXPECT_EQ(ObjectCount, 7);
  EXPECT_EQ(app().CurrentModel, 6);
  EXPECT_EQ(Models[6]->nType, ModelType::Polygon);

  struct Row {
    int extras;  // the choice clicked first, -1 none
    int id;
    int kind;
  };
  const Row rows[] = {
      {-1, ID_EDITOR_CUSTOM_CREATE, ModelType::Polygon}, {-1, ID_EDITOR_GRID_CREATE, ModelType::Polygon},
      {ID_EDITOR_EXTRAS_QUOR, ID_EDITOR_EXTRAS_CREATE, ModelType::Figure},
      {ID_EDITOR_EXTRAS_LIGHT, ID_EDITOR_EXTRAS_CREATE, ModelType::Light},
      {ID_EDITOR_EXTRAS_WIND, ID_EDITOR_EXTRAS_CREATE, ModelType::Wind},
  };
  app().CustomHeight = 1;  // at its start (no rings, no caps) the lathe builds nothing
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    if (r.extras >= 0) {
      ClickOn(Ctl(r.extras));
      EXPECT_EQ(app().ExtrasPrimitive, r.extras - ID_EDITOR_EXTRAS_QUOR);
    }
    const int objects = ObjectCount;
    ClickOn(Ctl(r.id));
    ASSERT_EQ(ObjectCount, objects + 1);
    EXPECT_EQ(app().CurrentModel, objects);
    EXPECT_EQ(Models[objects]->nType, r.kind);
  }
}

// A click on a list strip runs the vertex page's creation: with the tool
// "Skeleton" a new rig, current; with a tool that creates nothing, nothing.
TEST_F(ClickCreateTest, ListStripCreatesLikeTheVertexPage) {
  StartAt(1120, 760);
  ShowLayers(LAYER_TOOLBAR | LAYER_LOAD);  // the load page's strip is the first 929
  app().CurrentCloudModifier = ID_EDITOR_VERTEX_VERTEXCLOUD - ID_EDITOR_VERTEX_VERTEX;
  Output([&] { Click(ID_LIST_SCROLL); });
  EXPECT_EQ(ObjectCount, 6);
  app().CurrentCloudModifier = ID_EDITOR_VERTEX_SKELETON - ID_EDITOR_VERTEX_VERTEX;
  Output([&] { Click(ID_LIST_SCROLL); });
  ASSERT_EQ(ObjectCount, 7);
  EXPECT_EQ(Models[6]->nType, ModelType::Rig);
  EXPECT_EQ(Models[6]->name, "Rig");
  EXPECT_EQ(app().CurrentModel, 6);
}

}  // namespace
