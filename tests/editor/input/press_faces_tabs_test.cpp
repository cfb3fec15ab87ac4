// Two press commands of the object panels: "Hide" and "Show All" (face
// visibility of the current object) and the primitive panel's five tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/editor_modes.h"
#include "support/editor_fixture.h"

namespace {

class PressFacesTabsTest : public qvtest::EditorTest {
 protected:
  // Four faces over six vertices: 0 (0 1 2), 1 (1 2 3), 2 (2 3 4), 3 (3 4 5).
  int Strip() {
    return Build("strip", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}, {1, 2, 0}},
                 {{0, 1, 2, 0}, {1, 2, 3, 0}, {2, 3, 4, 0}, {3, 4, 5, 0}});
  }
  static std::string Visibility(int m) {
    std::string s;
    for (int f = Models[m]->FaceStart; f <= Models[m]->FaceEnd; ++f) s += FaceVisible[f] ? '1' : '0';
    return s;
  }
  static bool NothingSelected(int m) {
    const TModel& o = *Models[m];
    for (int v = o.VertexStart; v <= o.VertexEnd; ++v) {
      if (Vertexes[v].sel != 0) return false;
    }
    for (int f = o.FaceStart; f <= o.FaceEnd; ++f) {
      if (FaceSelect[f].v1 || FaceSelect[f].v2 || FaceSelect[f].v3) return false;
    }
    return true;
  }
  void Press(int id) {
    Output([&] { PressHook(id); });
  }
};

// Hide: faces whose three corners are selected, or else whose three corner
// flags are set, are hidden; the object is left without any selection, so a
// second Hide hides nothing more. Show All shows the current object's faces
// only.
TEST_F(PressFacesTabsTest, HideAndShowAll) {
  Start();
  const int m = Strip();
  const int other = Strip();
  const int b = Models[m]->VertexStart, f0 = Models[m]->FaceStart;
  Vertexes[b + 1].sel = Vertexes[b + 2].sel = Vertexes[b + 3].sel = 1;  // face 1 by its corners
  FaceSelect[f0 + 3].v1 = FaceSelect[f0 + 3].v2 = FaceSelect[f0 + 3].v3 = 1;  // face 3 by its flags
  FaceSelect[f0 + 0].v1 = FaceSelect[f0 + 0].v2 = 1;  // two flags: not enough
  FaceVisible[Models[other]->FaceStart] = 0;
  app().CurrentModel = m;

  Press(ID_LIST_OBJECTS_HIDE_FACES);
  EXPECT_EQ(Visibility(m), "1010");
  EXPECT_TRUE(NothingSelected(m));
  EXPECT_EQ(Vertexes[b + 1].sel2, 1);
  EXPECT_EQ(Vertexes[b + 0].sel2, 0);

  Vertexes[b + 4].sel = 1;  // one corner: face stays, selection still cleared
  Press(ID_LIST_OBJECTS_HIDE_FACES);
  EXPECT_EQ(Visibility(m), "1010");
  EXPECT_TRUE(NothingSelected(m));

  Vertexes[b].sel = 1;
  Press(ID_LIST_OBJECTS_SHOW_ALL);
  EXPECT_EQ(Visibility(m), "1111");
  EXPECT_EQ(Vertexes[b].sel, 1) << "Show All keeps the selection";
  EXPECT_EQ(Visibility(other), "0111") << "another object's hidden face stays hidden";

  // A group owns no faces: neither button touches the faces its ranges name.
  const int group = AddObject("g", ModelType::Group);
  FaceVisible[0] = 1;
  for (int v = Models[0]->VertexStart; v <= Models[0]->VertexEnd; ++v) Vertexes[v].sel = 1;
  app().CurrentModel = group;
  Press(ID_LIST_OBJECTS_HIDE_FACES);
  Press(ID_LIST_OBJECTS_SHOW_ALL);
  EXPECT_EQ(FaceVisible[0], 1);
  EXPECT_EQ(Vertexes[Models[0]->VertexStart].sel, 1);
}

// Each tab, pressed as a user presses it, shows exactly its page's run of
// the primitive panel (469 .. 567) with the object editor's layers, hides
// the rest, records the page and ends voxel mode; one redraw after the
// press's own.
TEST_F(PressFacesTabsTest, EachTabShowsItsPage) {
  struct Row {
    int tab, first, last;
  };
  const Row rows[] = {
      {ID_EDITOR_PRIM1, ID_EDITOR_PRIM_TRI, ID_EDITOR_PRIM_CREATE},
      {ID_EDITOR_PRIM2, ID_EDITOR_CUSTOM_SIDES_LABEL, ID_EDITOR_CUSTOM_CREATE},
      {ID_EDITOR_GRID, ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_GRID_CREATE},
      {ID_EDITOR_VERTEX, ID_EDITOR_VERTEX_VERTEX, ID_EDITOR_VERTEX_CREATE},
      {ID_EDITOR_EXTRAS, ID_EDITOR_EXTRAS_QUOR, ID_EDITOR_EXTRAS_CREATE},
  };
  StartAt(1120, 760);
  const int panelFirst = app().FindControl(app().CurrentPage, ID_EDITOR_GRID_WIDTH_LABEL);
  const int panelLast = app().FindControl(app().CurrentPage, ID_EDITOR_PRIM_CREATE);
  ASSERT_EQ(panelLast - panelFirst + 1, 69);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tab);
    gVoxelOn = 1;
    app().CustomGrid = 1;
    Output([&] { MoveTo(r.tab); });  // the hover mark's redraw first
    const int redraws = RedrawUIs();
    Output([&] { Click(r.tab); });
    EXPECT_EQ(app().CurrentSize, r.tab - ID_EDITOR_PRIM1);
    EXPECT_EQ(Ctl(r.tab).bSelected, 1);
    EXPECT_EQ(gVoxelOn, 0);
    EXPECT_EQ(app().CustomGrid, 0);
    EXPECT_EQ(RedrawUIs(), redraws + 1);
    const int first = app().FindControl(app().CurrentPage, r.first);
    int last = first;
    while (app().Control(last)->nID != r.last) ++last;
    for (int i = panelFirst; i <= panelLast; ++i) {
      EXPECT_EQ(app().Control(i)->bShown, i >= first && i <= last ? LAYER_VIEWS | LAYER_EDITOR : 0)
          << "control " << app().Control(i)->nID << " at " << i;
    }
  }
}

// The "vertex" tab reads the lit tool into createVertexFace: "Vertex" 0,
// "Face" 1, any other (the start's "Vertexcloud") -1; the other tabs give -1.
TEST_F(PressFacesTabsTest, VertexTabReadsTheLitTool) {
  struct Row {
    int tab, lit, createVertexFace;
  };
  const Row rows[] = {
      {ID_EDITOR_VERTEX, ID_EDITOR_VERTEX_VERTEXCLOUD, -1}, {ID_EDITOR_VERTEX, ID_EDITOR_VERTEX_VERTEX, 0},
      {ID_EDITOR_VERTEX, ID_EDITOR_VERTEX_FACE, 1},         {ID_EDITOR_GRID, ID_EDITOR_VERTEX_FACE, -1},
  };
  StartAt(1120, 760);
  EXPECT_EQ(Ctl(ID_EDITOR_VERTEX_VERTEXCLOUD).bSelected, 1) << "lit at start";
  const int tools = app().FindControl(app().CurrentPage, ID_EDITOR_VERTEX_VERTEX);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.tab << " with " << r.lit << " lit");
    for (int i = 0; i < 10; ++i) app().Control(tools + i)->bSelected = 0;
    Ctl(r.lit).bSelected = 1;
    Output([&] { Click(r.tab); });
    EXPECT_EQ(app().createVertexFace, r.createVertexFace);
  }
}

}  // namespace
