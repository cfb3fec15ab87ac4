// The double-click hook: called directly where its own effect is asked,
// through the event loop where the press that follows matters too.
#include <gtest/gtest.h>

#include <memory>

#include "model/editor_modes.h"
#include "support/editor_fixture.h"
#include "support/keep_camera.h"

namespace {

using qvtest::KeepCamera;

class DoubleClickTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
  }
  // The hook on that control, x from its left edge, y from its top (the
  // hook gets y in window pixels).
  int Hook(TMControl& c, int x, int y) { return app().MDoubleClick(x, c.nY + y, &c); }
  static void Set(TTransform& t, float s, float x, float y, float z) { t.scale = s, t.x = x, t.y = y, t.z = z; }
  static void Expect(const TTransform& t, float s, float x, float y, float z) {
    EXPECT_EQ(t.scale, s);
    EXPECT_EQ(t.x, x);
    EXPECT_EQ(t.y, y);
    EXPECT_EQ(t.z, z);
  }
  KeepCamera camera_;
};

// A double click on a 2D view resets that view; the press follows it (and
// records the reset view).
TEST_F(DoubleClickTest, ViewsResetTheirPanAndScale) {
  struct Row {
    int id;
    TTransform T3dCore::*view;
    TTransform after;
  };
  const Row rows[] = {
      {ID_VIEWS_FRONT, &T3dCore::nFront, {1, 0, 130, 9}},
      {ID_VIEWS_TOP, &T3dCore::nTop, {1, 0, 8, 0}},
      {ID_VIEWS_LEFT, &T3dCore::nLeft, {1, 7, 130, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    TTransform& t = app().*r.view;
    Set(t, 3, 7, 8, 9);
    DoubleClick(r.id);
    Expect(t, r.after.scale, r.after.x, r.after.y, r.after.z);
    EXPECT_EQ(app().CurrentView, r.id) << "the press follows";
    EXPECT_EQ(app().nModTrans.scale, 1.0f);
  }
}

// The 3D view goes back to its reset camera and redraws only itself.
TEST_F(DoubleClickTest, View3dResetsTheCamera) {
  Set(nFullrot, 1, 30, 40, 0);
  Set(nFullxy, 9, 2, 3, 0);
  const int ui = RedrawUIs(), gl = RedrawGLs();
  EXPECT_EQ(Hook(Ctl(ID_VIEWS_GL_VIEW), 10, 10), 0);
  Expect(nFullrot, 1, 0, 315, 0);
  Expect(nFullxy, 5, 0, 0, 0);
  EXPECT_EQ(RedrawUIs(), ui);
  EXPECT_EQ(RedrawGLs() - gl, 1);
}

// The corner box resets every view's pans, and by the tool the 3D turn
// (select) or every scale (zoom).
TEST_F(DoubleClickTest, CornerResetsByTool) {
  struct Row {
    int selector;
    bool turn, scales;
  };
  const Row rows[] = {{0, true, false}, {1, false, false}, {2, false, true}, {3, false, false}, {16, false, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.selector);
    app().CurrentSelector = r.selector;
    for (TTransform* t : {&app().nFront, &app().nTop, &app().nLeft}) Set(*t, 3, 7, 8, 9);
    Set(nFullrot, 1, 30, 40, 0);
    Set(nFullxy, 9, 2, 3, 0);
    const int ui = RedrawUIs();
    EXPECT_EQ(Hook(CtlOfKind(ID_VIEWS_TOP, ControlCodes::ViewCorner), 2, 2), 0);
    const float s = r.scales ? 1 : 3;
    Expect(app().nFront, s, 0, 130, 9);
    Expect(app().nTop, s, 0, 8, 0);
    Expect(app().nLeft, s, 7, 130, 0);
    Expect(nFullxy, r.scales ? 5 : 9, 0, 0, 0);
    Expect(nFullrot, 1, r.turn ? 0 : 30, r.turn ? 315 : 40, 0);
    EXPECT_EQ(RedrawUIs() - ui, 1);
  }
}

// The group tools reset the selected member's transforms; with no member
// selected, or no current object, nothing happens.
TEST_F(DoubleClickTest, GroupToolsResetTheMembersTransforms) {
  const int group = AddObject("group", ModelType::Group);
  app().CurrentModel = group;
  auto member = std::make_shared<TGroup>();
  Models[group]->GroupObjects[3] = member;
  struct Row {
    int id;
    float scale, rotate, brotate, move;
  };
  const Row rows[] = {
      {ID_LIST_GROUPS_ARROW, 1, 0, 0, 0}, {ID_LIST_GROUPS_MOVE, 2, 3, 4, 0}, {ID_LIST_GROUPS_SCALE, 1, 3, 4, 5},
      {ID_LIST_GROUPS_ROTATE, 2, 0, 4, 5}, {ID_LIST_GROUPS_BROTATE, 2, 3, 0, 5},
  };
  auto fill = [&] {
    member->Scale = TVertex(2, 2, 2), member->Rotate = TVertex(3, 3, 3);
    member->BRotate = TVertex(4, 4, 4), member->Move = TVertex(5, 5, 5);
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    fill();
    Models[group]->GroupObjectSelect = 3;
    EXPECT_EQ(Hook(Ctl(r.id), 5, 5), 0);
    EXPECT_EQ(member->Scale.y, r.scale);
    EXPECT_EQ(member->Rotate.z, r.rotate);
    EXPECT_EQ(member->BRotate.x, r.brotate);
    EXPECT_EQ(member->Move.y, r.move);
    fill();
    Models[group]->GroupObjectSelect = -1;
    Hook(Ctl(r.id), 5, 5);
    EXPECT_EQ(member->Scale.y, 2.0f);
    EXPECT_EQ(member->Move.y, 5.0f);
  }
  app().CurrentModel = -1;
  EXPECT_EQ(Hook(Ctl(ID_LIST_GROUPS_ARROW), 5, 5), 0);
}

// A browser cell applies the selected slot when it is filled; the folder
// cells, cells past the slots and an empty slot apply nothing.
TEST_F(DoubleClickTest, BrowserAppliesAFilledSlotOnly) {
  TMControl& browser = CtlOfKind(ID_TEXTURE_BROWSER, ControlCodes::MaterialBrowser);
  const int side = browser.nWidth / 4;
  auto slot = std::make_shared<TMaterial>();
  slot->kind = 5;
  slot->name = "brick";
  app().materialBrowserFolder = 1;
  app().materialBrowserPos = 2;
  app().materialBrowserSlot[1][2] = slot;
  struct Row {
    int column, row, start;
    bool applies;
  };
  const Row rows[] = {{2, 0, 0, false}, {0, 1, 0, true}, {3, 15, 0, true}, {0, 16, 0, false}, {1, 15, 4, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.column << " " << r.row << " from " << r.start);
    app().currentMaterial = TMaterial();
    Ctl(ID_TEXTURE_TEXT_FIELD).strText = "";
    app().materialBrowserStart = r.start;
    const int ui = RedrawUIs();
    Hook(browser, r.column * side + side / 2, r.row * side + side / 2);
    EXPECT_EQ(app().currentMaterial.kind, r.applies ? 5 : 0);
    EXPECT_EQ(Ctl(ID_TEXTURE_TEXT_FIELD).strText, r.applies ? "brick" : "");
    EXPECT_EQ(RedrawUIs() - ui, r.applies ? 1 : 0);
  }
  app().materialBrowserSlot[1][2].reset();
  Hook(browser, side / 2, side + side / 2);
  EXPECT_EQ(app().currentMaterial.kind, 0) << "an empty slot applies nothing";
}

// On a plant's list rows the double click links the lowest numbered shown
// polygon object into the part of the row under the plant's own row.
TEST_F(DoubleClickTest, PlantRowsLinkTheirPart) {
  const int hidden = AddObject("hidden", ModelType::Polygon, false);
  const int mesh = AddObject("mesh", ModelType::Polygon);
  AddObject("other", ModelType::Polygon);
  const int plant = AddObject("plant", ModelType::Plant);
  ASSERT_LT(hidden, mesh);
  TMControl& list = CtlOfKind(0, ControlCodes::ObjectList);
  struct Row {
    int offset, part;
  };
  const Row rows[] = {{1, 0}, {33, 0}, {34, 1}, {50, 1}, {51, 2}, {67, 2}, {68, 3}, {84, 3}, {85, -1}, {0, -1}, {-20, -1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.offset);
    TTree& tree = *Models[plant]->TreeObject;
    for (auto& p : tree.Part) p.reset();
    Models[plant]->ListOpen = 0;
    // The list's walk, which applies the row's select at once, leaves its
    // own results: the test's are set again for each row.
    app().CurrentModel = plant;
    app().ObjectListYPos = 34;
    app().ObjectListOffset = 2;
    const int y = 34 + r.offset;
    EXPECT_EQ(Hook(list, 5, y), 0);
    EXPECT_EQ(app().ObjectListSelect, -1) << "the select of row " << 2 + y / 17 << " was left pending";
    EXPECT_EQ(Models[plant]->ListOpen, 1);
    for (int k = 0; k < 4; ++k) {
      if (k == r.part) {
        ASSERT_TRUE(tree.Part[size_t(k)]);
        EXPECT_EQ(tree.Part[size_t(k)]->model, mesh);
      } else {
        EXPECT_FALSE(tree.Part[size_t(k)]) << k;
      }
    }
  }
  // With no other shown polygon object the row is not even opened.
  app().CurrentModel = plant;
  for (int i : {hidden, mesh, mesh + 1}) Models[i]->Visible = 0;
  Models[plant]->ListOpen = 0;
  Hook(list, 5, 40);
  EXPECT_EQ(Models[plant]->ListOpen, 0);
  app().CurrentModel = -1;
  EXPECT_EQ(Hook(list, 5, 40), 0);
}

}  // namespace
