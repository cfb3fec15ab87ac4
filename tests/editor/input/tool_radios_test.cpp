// The tool and mode radios, the rulers and the ruler corners. Radios shown
// at start are clicked through the event loop (the framework lights the
// pressed member first); the vertex page's and extras' tools, on hidden
// pages, are pressed through the hook.
#include <gtest/gtest.h>

#include <vector>

#include "model/editor_modes.h"
#include "model/selection.h"
#include "support/editor_fixture.h"

namespace {

using Ints = std::vector<int>;

class ToolRadiosTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
  }

  Ints Panel() { return LitRun(ID_EDITOR_MOVE, 11); }
  Ints Toolbar() { return LitRun(ID_VIEWBAR_MOVE, 3); }

  void PressPart(TMControl& c, int x, int y) { app().MMouseDown(x, y, 0, 0, 0, &c); }
};

// The panel's and the toolbar's modifier radios choose one modifier and
// keep each other's marks; "maxis" is the pivot move and leaves the toolbar.
TEST_F(ToolRadiosTest, ModifierRadiosTable) {
  struct Row {
    int press, modifier, moveAxis, useAxis;
    Ints panel, toolbar;
  };
  const Row rows[] = {
      {ID_EDITOR_PINCH, 9, 0, 0, {ID_EDITOR_PINCH}, {}},
      {ID_EDITOR_MOVE, 0, 0, 0, {ID_EDITOR_MOVE}, {ID_VIEWBAR_MOVE}},
      {ID_VIEWBAR_ROTATE, 2, 0, 0, {ID_EDITOR_ROTATE}, {ID_VIEWBAR_ROTATE}},
      {ID_EDITOR_MAXIS, 10, 1, 1, {ID_EDITOR_MAXIS}, {ID_VIEWBAR_ROTATE}},
      {ID_VIEWBAR_SCALE, 1, 0, 1, {ID_EDITOR_SCALE}, {ID_VIEWBAR_SCALE}},
      {ID_EDITOR_NOISE, 6, 0, 1, {ID_EDITOR_NOISE}, {}},
      {ID_VIEWBAR_MOVE, 0, 0, 1, {ID_EDITOR_MOVE}, {ID_VIEWBAR_MOVE}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.press);
    MoveTo(r.press);  // a control newly hovered is redrawn for its tip
    const int redraws = RedrawUIs();
    Click(r.press);
    EXPECT_EQ(app().CurrentModifier, r.modifier);
    EXPECT_EQ(app().MoveObjectAxis, r.moveAxis);
    EXPECT_EQ(app().UseObjectAxis, r.useAxis);
    EXPECT_EQ(Panel(), r.panel);
    EXPECT_EQ(Toolbar(), r.toolbar);
    EXPECT_EQ(RedrawUIs() - redraws, 1);
  }
  EXPECT_EQ(Ctl(ID_EDITOR_AXIS).bSelected, 1) << "maxis lit the axis toggle";
}

// Vertex-page tools switch voxel mode on for the voxel tools only; the
// extras radios leave it; the panel pages switch it off.
TEST_F(ToolRadiosTest, VertexExtrasAndPageToolsSetVoxelMode) {
  struct Row {
    int press, cloud, voxel;
  };
  const Row rows[] = {
      {ID_EDITOR_VERTEX_REMOVE_VOXEL, 7, 1}, {ID_EDITOR_VERTEX_VERTEXCLOUD, 6, 0}, {ID_EDITOR_VERTEX_ADD_VOXEL, 9, 1},
      {ID_EDITOR_EXTRAS_QUOR, 10, 1},        {ID_EDITOR_VERTEX_VERTEX, 0, 0},      {ID_EDITOR_EXTRAS_WIND, 12, 0},
  };
  for (const Row& r : rows) {
    PressHook(r.press);
    EXPECT_EQ(app().CurrentCloudModifier, r.cloud) << r.press;
    EXPECT_EQ(gVoxelOn, r.voxel) << r.press;
  }
  gVoxelOn = 1;
  PressHook(ID_EDITOR_PRIM2);
  EXPECT_EQ(gVoxelOn, 0);
  EXPECT_EQ(app().CurrentSize, 1);
}

// The other radios store their number less the group's first; the
// projection redraws twice.
TEST_F(ToolRadiosTest, ShapeBodyProjectionAndPickRadios) {
  struct Row {
    int press;
    const int* value;
    int expected, redraws;
  };
  const Row rows[] = {
      {ID_EDITOR_PRIM_STAR, &app().CurrentShape, 3, 1},
      {ID_EDITOR_PRIM_BOWL, &app().CurrentHeight, 11, 1},
      {ID_EDITOR_PRIM_SPHERE, &app().CurrentHeight, 9, 1},
      {ID_VIEWS_ISOMETRIC, &CurrentViewType, 0, 2},
      {ID_VIEWS_PERSPECTIVE, &CurrentViewType, 2, 2},
      {ID_VIEWBAR_UNIQUE, &CurrentPick, 4, 1},
      {ID_VIEWBAR_EDGE, &CurrentPick, 1, 1},
  };
  for (const Row& r : rows) {
    const int redraws = RedrawUIs();
    PressHook(r.press);
    EXPECT_EQ(*r.value, r.expected) << r.press;
    EXPECT_EQ(RedrawUIs() - redraws, r.redraws) << r.press;
  }
}

// The pick mode adapts the current object's selection (object mode: all of
// it); with no current object it indexes nothing.
TEST_F(ToolRadiosTest, PickModeAdaptsTheSelection) {
  const int m = AddObject("tri", ModelType::Polygon);
  app().CurrentModel = m;
  Vertexes[Models[m]->VertexStart].sel = 1;
  Click(ID_VIEWBAR_OBJECT);
  EXPECT_EQ(CurrentPick, 3);
  EXPECT_EQ(Vertexes[Models[m]->VertexStart + 2].sel, 1);
  app().CurrentModel = -1;
  Click(ID_VIEWBAR_FACE);
  EXPECT_EQ(CurrentPick, 2);
  CurrentPick = 0;
}

// The view tools replace the temporary hand by their own value and set the
// 3D view's select and rotate toggles.
TEST_F(ToolRadiosTest, ViewToolsDropTheTemporaryHand) {
  struct Row {
    int press, selector, select, rotate;
  };
  const Row rows[] = {{ID_VIEWBAR_HAND, 1, 0, 0}, {ID_VIEWBAR_ZOOM, 2, 0, 0}, {ID_VIEWBAR_SELECT, 0, 1, 0}};
  for (const Row& r : rows) {
    app().CurrentSelector = 19;
    Ctl(ID_VIEWS_ROTATE).bSelected = 1;
    Click(r.press);
    EXPECT_EQ(app().CurrentSelector, r.selector) << r.press;
    EXPECT_EQ(Ctl(ID_VIEWS_SELECT).bSelected, r.select) << r.press;
    EXPECT_EQ(Ctl(ID_VIEWS_ROTATE).bSelected, r.rotate) << r.press;
  }
}

// A ruler press notes the view's pan as the drag's start, without a redraw;
// a list strip keeps the last start.
TEST_F(ToolRadiosTest, RulersNoteTheDragStart) {
  app().nFront = TTransform{1, -20, 130, 0};
  app().nTop = TTransform{1, 15, 0, -40};
  app().nLeft = TTransform{1, 0, 60, 25};
  struct Row {
    int id, kind, x, y;
    float start;
  };
  const Row rows[] = {
      {ID_VIEWS_FRONT, ControlCodes::ViewRulerLeft, 3, 57, 130},
      {ID_VIEWS_TOP, ControlCodes::ViewRulerLeft, 3, 20, -40},
      {ID_VIEWS_LEFT, ControlCodes::ViewRulerLeft, 3, 20, 60},
      {ID_LIST_SCROLL, ControlCodes::ViewRulerLeft, 3, 33, 60},
  };
  for (const Row& r : rows) {
    const int redraws = RedrawUIs();
    PressPart(CtlOfKind(r.id, r.kind), r.x, r.y);
    EXPECT_EQ(app().RulerYStart, r.start) << r.id;
    EXPECT_EQ(app().RulerYPos, r.start) << r.id;
    EXPECT_EQ(app().RulerY, float(r.y)) << r.id;
    EXPECT_EQ(RedrawUIs(), redraws) << r.id;
  }
  const Row tops[] = {
      {ID_VIEWS_FRONT, ControlCodes::ViewRulerTop, 40, 2, -20},
      {ID_VIEWS_TOP, ControlCodes::ViewRulerTop, 41, 2, 15},
      {ID_VIEWS_LEFT, ControlCodes::ViewRulerTop, 42, 2, 25},
  };
  for (const Row& r : tops) {
    PressPart(CtlOfKind(r.id, r.kind), r.x, r.y);
    EXPECT_EQ(app().RulerXStart, r.start) << r.id;
    EXPECT_EQ(app().RulerXPos, r.start) << r.id;
    EXPECT_EQ(app().RulerX, float(r.x)) << r.id;
  }
}

// The corner: the hand resets the view's pans, the zoom its scale; the
// other tools (the temporary hand too) only redraw.
TEST_F(ToolRadiosTest, CornerResetsByTool) {
  struct Row {
    int id, selector;
    TTransform T3dCore::*view;
    TTransform after;
  };
  const Row rows[] = {
      {ID_VIEWS_TOP, 1, &T3dCore::nTop, {2, 0, 7, 0}},     {ID_VIEWS_FRONT, 1, &T3dCore::nFront, {2, 0, 130, 8}},
      {ID_VIEWS_LEFT, 1, &T3dCore::nLeft, {2, 5, 130, 0}}, {ID_VIEWS_LEFT, 2, &T3dCore::nLeft, {1, 5, 7, 8}},
      {ID_VIEWS_FRONT, 0, &T3dCore::nFront, {2, 5, 7, 8}}, {ID_VIEWS_TOP, 17, &T3dCore::nTop, {2, 5, 7, 8}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " tool " << r.selector);
    TTransform& t = app().*r.view;
    t = TTransform{2, 5, 7, 8};
    app().CurrentSelector = r.selector;
    const int redraws = RedrawUIs();
    PressPart(CtlOfKind(r.id, ControlCodes::ViewCorner), 2, 2);
    EXPECT_EQ(t.scale, r.after.scale);
    EXPECT_EQ(t.x, r.after.x);
    EXPECT_EQ(t.y, r.after.y);
    EXPECT_EQ(t.z, r.after.z);
    EXPECT_EQ(RedrawUIs() - redraws, 1);
  }
}

}  // namespace
