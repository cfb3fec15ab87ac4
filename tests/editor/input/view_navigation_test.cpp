// The move hook's navigation: 3D orbit, pan and zoom, 2D pan and zoom, the
// rulers and list strips, the object-list and bone-box drags and the storm
// and palette hover. The hook is called as the framework calls it, with the
// press's snapshots set as the press leaves them; one test drives a whole
// drag through the platform's events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/view_state.h"
#include "model/bone.h"
#include "model/editor_modes.h"
#include "support/editor_fixture.h"

namespace {

namespace cc = ControlCodes;

class ViewNavigationTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
  }
  // A move at (x, y) inside c, the press having been at (0, 0) on it with
  // the current tool.
  void Drag(TMControl& c, int x, int y, int ctrl = 0, int shift = 0, int down = 1) {
    if (down) HoldPress(c);
    else app().CurrentDownCtrl = -1;
    app().MMouseMove(x, y, ctrl, 0, shift, down, &c);
  }
  void PressedAt(TMControl& c) {
    app().CurrentDownCtrl = c.nArrayPos;
    app().MouseDownX = app().MouseDownY = 0;
  }
  TMControl& GL() { return CtlOfKind(ID_VIEWS_GL_VIEW, cc::GLView); }
  TMControl& View(int id) { return CtlOfKind(id, cc::View2D); }
};

// Orbit from a press at pitch -30, yaw 10: the pitch stays in [-180, 0],
// the yaw is unbounded; ctrl keeps the yaw, shift the pitch.
TEST_F(ViewNavigationTest, OrbitClampsThePitchAndFollowsTheKeys) {
  struct Row {
    int dx, dy, ctrl, shift;
    float pitch, yaw;
  } const rows[] = {
      {0, 50, 0, 0, 0, 10},   {0, -200, 0, 0, -180, 10}, {720, 0, 0, 0, -30, 730}, {10, 10, 2, 0, -20, 10},
      {10, 10, 0, 1, -30, 20}, {10, 10, 2, 1, -30, 10},
  };
  app().CurrentSelector = 3;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.dx << ", " << r.dy << " ctrl " << r.ctrl << " shift " << r.shift);
    PressedAt(GL());
    app().CurrentStartModifier = -2;
    app().nModRotTrans.x = nFullrot.x = -30;
    app().nModRotTrans.y = nFullrot.y = 10;
    app().SelectEnd.col = 1;
    const int gl = RedrawGLs(), ui = RedrawUIs();
    Drag(GL(), r.dx, r.dy, r.ctrl, r.shift);
    EXPECT_EQ(nFullrot.x, r.pitch);
    EXPECT_EQ(nFullrot.y, r.yaw);
    EXPECT_EQ(app().SelectEnd.col, 0);
    EXPECT_EQ(RedrawGLs(), gl + 1);
    EXPECT_EQ(RedrawUIs(), ui);  // navigation leaves the panels alone
  }
  // A press that grabbed a modifier does not orbit.
  app().CurrentStartModifier = 2;
  Drag(GL(), 40, 40);
  EXPECT_EQ(nFullrot.y, 10);
}

TEST_F(ViewNavigationTest, PanAndZoomTheThreeDView) {
  PressedAt(GL());
  app().nModTrans = TTransform{1.5f, 0.25f, -1, 0};
  app().CurrentSelector = 1;
  Drag(GL(), 100, -50);
  EXPECT_EQ(nFullxy.x, 2.25f);
  EXPECT_EQ(nFullxy.y, -2.0f);
  app().CurrentSelector = 2;
  Drag(GL(), 0, 10000);
  EXPECT_EQ(nFullxy.scale, 0.0001f);
  Drag(GL(), 0, -100);
  EXPECT_EQ(nFullxy.scale, 2.5f);
  // The button up, or the temporary hand: nothing.
  for (int selector : {2, 17}) {
    app().CurrentSelector = selector;
    const int gl = RedrawGLs();
    Drag(GL(), 0, 300, 0, 0, selector == 2 ? 0 : 1);
    EXPECT_EQ(nFullxy.scale, 2.5f);
    EXPECT_EQ(RedrawGLs(), gl);
  }
}

// The hand (and the temporary hand over any tool) pans each view from the
// press's pans, one pixel per pixel; the zoom tool zooms from its scale.
TEST_F(ViewNavigationTest, PanAndZoomTheTwoDViews) {
  struct Row {
    int id;
    float TTransform::*h;
    float TTransform::*v;
  } const views[] = {{ID_VIEWS_FRONT, &TTransform::x, &TTransform::y},
                     {ID_VIEWS_TOP, &TTransform::x, &TTransform::z},
                     {ID_VIEWS_LEFT, &TTransform::z, &TTransform::y}};
  for (const Row& r : views) {
    TTransform& t = r.id == ID_VIEWS_FRONT ? app().nFront : r.id == ID_VIEWS_TOP ? app().nTop : app().nLeft;
    for (int selector : {1, 16, 17, 18, 19}) {
      SCOPED_TRACE(testing::Message() << "view " << r.id << " tool " << selector);
      app().CurrentSelector = selector;
      PressedAt(View(r.id));
      app().nModTrans = TTransform{1, 7, 130, 0};
      const int ui = RedrawUIs();
      Drag(View(r.id), 30, -12);
      EXPECT_EQ(t.*r.h, 37);
      EXPECT_EQ(t.*r.v, 118);
      EXPECT_EQ(RedrawUIs(), ui + 1);
    }
    app().CurrentSelector = 2;
    Drag(View(r.id), 0, 10000);
    EXPECT_EQ(t.scale, 0.0001f);
    Drag(View(r.id), 0, -100);
    EXPECT_EQ(t.scale, 2.0f);
  }
}

// The whole road through the platform's events: the press records the
// pans, the moves pan, the release ends the temporary hand.
TEST_F(ViewNavigationTest, TemporaryHandPansWithTheSelectTool) {
  app().nTop = TTransform{1, 20, 0, 5};
  app().CurrentSelector = 16;  // Space held over the select tool
  Press(ID_VIEWS_TOP, 100, 100);
  MoveTo(ID_VIEWS_TOP, 130, 88);
  EXPECT_EQ(app().nTop.x, 50);
  EXPECT_EQ(app().nTop.z, -7);
  Release();
  EXPECT_EQ(app().CurrentSelector, 0);
  MoveTo(ID_VIEWS_TOP, 10, 10);
  EXPECT_EQ(app().nTop.x, 50);  // with the button up nothing pans
}

TEST_F(ViewNavigationTest, RulersPanTheirView) {
  TMControl& top = CtlOfKind(ID_VIEWS_TOP, cc::ViewRulerTop);
  TMControl& left = CtlOfKind(ID_VIEWS_LEFT, cc::ViewRulerLeft);
  app().RulerXStart = 10, app().RulerX = 5;
  Drag(top, 25, 3);
  EXPECT_EQ(app().nTop.x, 30);
  EXPECT_EQ(top.nThumbX, 30);
  app().RulerYStart = 130, app().RulerY = 40;
  Drag(left, 3, 27);
  EXPECT_EQ(app().nLeft.y, 117);
  EXPECT_EQ(left.nThumbY, 117);
  // Nothing unless a ruler of the same kind is pressed; the pressed ruler
  // keeps every move.
  app().CurrentDownCtrl = View(ID_VIEWS_LEFT).nArrayPos;
  app().MMouseMove(3, 0, 0, 0, 0, 1, &left);
  EXPECT_EQ(app().nLeft.y, 117);
  app().CurrentDownCtrl = left.nArrayPos;
  app().MMouseMove(3, 50, 0, 0, 0, 1, &View(ID_VIEWS_FRONT));
  EXPECT_EQ(app().nLeft.y, 140);
}

// The material strip steps by 4 slots per 21 pixels from where it last
// stepped; the list strip one row per call, only while the list goes on.
TEST_F(ViewNavigationTest, StripsStepFromTheirLastPosition) {
  TMControl& material = Ctl(ID_TEXTURE_SCROLL);
  app().RulerYStart = 0, app().RulerY = 0;
  app().materialBrowserStart = 8;
  struct Row {
    int y, start, old;
  } const steps[] = {{20, 8, 0}, {21, 4, 21}, {41, 4, 21}, {60, 0, 60}, {90, 0, 90}, {69, 4, 69}};
  for (const Row& r : steps) {
    Drag(material, 0, r.y);
    EXPECT_EQ(app().materialBrowserStart, r.start) << r.y;
    EXPECT_EQ(app().oldmaterialBrowserStart, r.old) << r.y;
  }
  app().materialBrowserStart = 52;
  Drag(material, 0, 0);
  EXPECT_EQ(app().materialBrowserStart, 52);
  EXPECT_EQ(app().oldmaterialBrowserStart, 0);

  TMControl& strip = Ctl(ID_LIST_SCROLL);
  app().ObjectListOffset = 1;
  app().oldObjectListOffset = 0;
  app().ObjectListEnd = strip.nHeight / 17 + 2;
  Drag(strip, 0, 200);  // down: toward the start, one row whatever the distance
  EXPECT_EQ(app().ObjectListOffset, 0);
  Drag(strip, 0, 300);
  EXPECT_EQ(app().ObjectListOffset, 0);
  Drag(strip, 0, 100);
  EXPECT_EQ(app().ObjectListOffset, 1);
  app().ObjectListEnd = strip.nHeight / 17 + 1;  // the list ends in view
  Drag(strip, 0, 50);
  EXPECT_EQ(app().ObjectListOffset, 1);
  EXPECT_EQ(app().oldObjectListOffset, 50);
}

TEST_F(ViewNavigationTest, ObjectListDragScrollsOneRowPerCall) {
  TMControl& list = CtlOfKind(0, cc::ObjectList);
  app().ObjectListEnd = 1000;
  app().ObjectListPrevDragPos = 0;
  app().ObjectListOffset = 3;
  PressedAt(list);
  app().MouseDownY = 100;
  struct Row {
    int y, offset;
  } const rows[] = {{116, 3}, {84, 3}, {83, 4}, {83, 4}, {23, 5}, {150, 4}, {150, 4}};
  for (const Row& r : rows) {
    app().MMouseMove(5, r.y, 0, 0, 0, 1, &list);
    EXPECT_EQ(app().ObjectListOffset, r.offset) << r.y;
  }
  EXPECT_EQ(app().ObjectListPrevDragPos, 2);
}

TEST_F(ViewNavigationTest, BoneBoxFollowsThePointerCell) {
  const int rig = AddObject("rig", ModelType::Rig);
  app().CurrentModel = rig;
  auto bone = std::make_shared<TBone>();
  bone->screenwidth = 4, bone->screenheight = 2, bone->screenx = 7, bone->screeny = 7;
  Models[rig]->CurrentBone = bone;
  TMControl& map = CtlOfKind(ID_SYSTEM, cc::BoneMap);
  map.nWidth = map.nHeight = 200;
  Drag(map, 100, 100);
  EXPECT_EQ(bone->screenx, 7);  // not being moved: only a redraw
  bone->isMoving = 1;
  const int ui = RedrawUIs();
  Drag(map, 100, 100);
  EXPECT_EQ(bone->screenx, -2);
  EXPECT_EQ(bone->screeny, -1);
  Drag(map, 3, 199);
  EXPECT_EQ(bone->screenx, -27);
  EXPECT_EQ(bone->screeny, 23);
  EXPECT_EQ(RedrawUIs(), ui + 2);
  map.nWidth = 0;  // a map without size: the far cell, no overflow
  Drag(map, 3, 199);
  app().CurrentModel = -1;
  Drag(map, 3, 199);
}

TEST_F(ViewNavigationTest, StormHoverLightsTheLowerQuarter) {
  const int storm = AddObject("storm", ModelType::Storm);
  app().CurrentModel = storm;
  TMControl& editor = Ctl(ID_LIST_STORM_EDITOR);
  editor.nHeight = 100;
  struct Row {
    int y, flag;
    bool redraw;
  } const rows[] = {{76, 1, true}, {75, 1, false}, {90, 1, false}, {74, 0, true}, {75, 0, false}};
  for (const Row& r : rows) {
    const std::string guid = Models[storm]->GUID;
    const int ui = RedrawUIs();
    Drag(editor, 5, r.y, 0, 0, 0);
    EXPECT_EQ(app().StormColPrevY, r.flag) << r.y;
    EXPECT_EQ(RedrawUIs(), ui + (r.redraw ? 1 : 0)) << r.y;
    EXPECT_NE(Models[storm]->GUID, guid) << r.y;
  }
}

// 10 by 7 cells of nWidth div 10 by nHeight div 7: the slack strip right of
// the cells is column 10.
TEST_F(ViewNavigationTest, PaletteHoverTracksTheCell) {
  TMControl& block = Ctl(ID_BLOCK);
  block.nWidth = 105, block.nHeight = 70;
  app().ColType = 1;
  struct Row {
    int x, y, column, row;
    bool redraw;
  } const rows[] = {{104, 0, 10, 0, true}, {100, 9, 10, 0, false}, {99, 69, 9, 6, true}, {5, 5, 0, 0, true}};
  for (const Row& r : rows) {
    const int ui = RedrawUIs();
    Drag(block, r.x, r.y, 0, 0, 0);
    EXPECT_EQ(app().ColXPos, r.column);
    EXPECT_EQ(app().ColYPos, r.row);
    EXPECT_EQ(RedrawUIs(), ui + (r.redraw ? 1 : 0));
  }
  Drag(block, 50, 50, 0, 0, 1);  // swatches shown: the hover also with the button held
  EXPECT_EQ(app().ColXPos, 5);
  app().ColType = 0;  // the hue picture: no hover
  Drag(block, 20, 20, 0, 0, 0);
  EXPECT_EQ(app().ColXPos, 5);
}

// With the button up a move over a slider, the timeline, a ruler, a list or
// the 3D view changes nothing and redraws nothing.
TEST_F(ViewNavigationTest, ButtonUpMovesDoNothing) {
  for (TMControl* c : {&Ctl(ID_LIST_ANIM_CHANNEL_SPEED), &CtlOfKind(ID_VIEWS_TOP, cc::ViewRulerTop),
                       &CtlOfKind(ID_VIEWS_FRONT, cc::ViewRulerLeft), &Ctl(ID_LIST_SCROLL),
                       &CtlOfKind(0, cc::ObjectList), &GL()}) {
    SCOPED_TRACE(c->nID);
    app().CurrentSelector = 2;
    const int ui = RedrawUIs(), gl = RedrawGLs();
    const TTransform front = app().nFront;
    const float zoom = nFullxy.scale;
    app().CurrentDownCtrl = -1;
    app().MMouseMove(3, 60, 0, 0, 0, 0, c);
    EXPECT_EQ(RedrawUIs(), ui);
    EXPECT_EQ(RedrawGLs(), gl);
    EXPECT_EQ(app().nFront.y, front.y);
    EXPECT_EQ(nFullxy.scale, zoom);
  }
}

}  // namespace
