// The wheel and the trackpad: the gesture base, the swipe and wheel pans of
// the 2D views, the pinch zoom, the list and browser scrolls and the wheel's
// slider step, which is the arrow keys' step.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "core/view_state.h"
#include "framework/input_common.h"
#include "editor/input/fader_mapping.h"
#include "model/undo.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"
#include "support/key_events.h"
#include "support/temp_dir.h"

namespace {

namespace cc = ControlCodes;

class WheelGesturesTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
  }
  TMControl& View(int id) { return CtlOfKind(id, cc::View2D); }
  TMControl& GL() { return CtlOfKind(ID_VIEWS_GL_VIEW, cc::GLView); }
};

TEST_F(WheelGesturesTest, SwipePansFromTheGestureStart) {
  TMControl& top = View(ID_VIEWS_TOP);
  app().nTop = TTransform{1.5f, 20, 0, -4};
  app().nOldMZ = 9;
  app().MGestureStart(&top);
  EXPECT_EQ(app().MagnifyStartCtrl, top.nArrayPos);
  EXPECT_EQ(app().RulerXStart, 20);
  EXPECT_EQ(app().RulerYStart, -4);
  EXPECT_EQ(app().MagnifyStart, 1.5f);
  EXPECT_EQ(app().RulerY, 9);
  const int ui = RedrawUIs();
  app().MFullSwipe(5, &top);
  EXPECT_EQ(app().nTop.x, 25);
  EXPECT_EQ(top.nThumbX, 25);
  app().MFullSwipe(-8, &top);
  EXPECT_EQ(app().nTop.x, 17);
  EXPECT_EQ(RedrawUIs(), ui + 2);
  // The left view pans z; other controls take no swipe. A gesture start over
  // the 3D view notes only the control.
  app().nLeft = TTransform{1, 0, 130, 40};
  app().MGestureStart(&View(ID_VIEWS_LEFT));
  app().MFullSwipe(3, &View(ID_VIEWS_LEFT));
  EXPECT_EQ(app().nLeft.z, 43);
  app().MFullSwipe(3, &GL());
  app().MGestureStart(&GL());
  EXPECT_EQ(app().MagnifyStartCtrl, GL().nArrayPos);
  EXPECT_EQ(app().RulerXStart, 40);
  EXPECT_EQ(RedrawUIs(), ui + 3);
}

// The wheel sets a 2D view's vertical pan from the base, whatever its
// direction: RulerYStart + (z - RulerY). Over another view than the
// gesture began over, the gesture begins again there, at the wheel's total
// before the notch (nOldMZ): that view pans from its own place.
TEST_F(WheelGesturesTest, WheelPansTheTwoDViews) {
  app().MGestureStart(&View(ID_VIEWS_FRONT));
  app().RulerY = 10, app().RulerYStart = 130;
  app().MMouseWheel(1, 0, 0, 13, &View(ID_VIEWS_FRONT));
  EXPECT_EQ(app().nFront.y, 133);
  EXPECT_EQ(View(ID_VIEWS_FRONT).nThumbY, 133);
  app().MMouseWheel(0, 0, 0, 7, &View(ID_VIEWS_FRONT));
  EXPECT_EQ(app().nFront.y, 127);
  app().nTop.z = 40;
  app().nOldMZ = 7;
  app().MMouseWheel(2, 0, 0, 7, &View(ID_VIEWS_TOP));
  EXPECT_EQ(app().nTop.z, 40);
  EXPECT_EQ(app().MagnifyStartCtrl, View(ID_VIEWS_TOP).nArrayPos);
  app().MMouseWheel(1, 0, 0, 12, &View(ID_VIEWS_TOP));
  EXPECT_EQ(app().nTop.z, 45);
  app().nLeft.y = 130;
  app().MMouseWheel(1, 0, 0, 8, &View(ID_VIEWS_LEFT));
  EXPECT_EQ(app().nLeft.y, 131);
  EXPECT_EQ(app().nFront.y, 127);
  EXPECT_EQ(app().nTop.z, 45);
  // Through the events: the wheel over the front view after a gesture start.
  app().nFront.y = 50;
  app().MGestureStart(&View(ID_VIEWS_FRONT));
  Wheel(ID_VIEWS_FRONT, 1);
  EXPECT_EQ(app().nFront.y, 51);
  Wheel(ID_VIEWS_FRONT, -1);
  Wheel(ID_VIEWS_FRONT, -1);
  EXPECT_EQ(app().nFront.y, 49);
}

// Notches over the front view and then over the top view in one burst (one
// gesture start, as the platform sends for notches less than 0.3 s apart):
// each view pans by its own notches from its own place, the wheel's
// vertically and the sideways wheel's swipes horizontally, handled one at
// a time or queued as behind a slow redraw.
TEST_F(WheelGesturesTest, EachViewPansFromItsOwnPlaceInOneBurst) {
  using platform::Event;
  const Point front = PointIn(View(ID_VIEWS_FRONT), 40, 40), top = PointIn(View(ID_VIEWS_TOP), 40, 40);
  for (const bool sideways : {false, true}) {
    for (const bool oneAtATime : {true, false}) {
      SCOPED_TRACE(std::string(sideways ? "swipes" : "notches") + (oneAtATime ? ", one at a time" : ", queued"));
      app().nFront = TTransform{1, 10, 130, 0};
      app().nTop = TTransform{1, -5, 0, 7};
      // Three notches down (or sideways, four swipe units each) over each.
      const Event notch = sideways ? Event{platform::kEventGestureSwipe, nullptr, 0, 0, 4, 0}
                                   : Event{platform::kEventMouseWheel, nullptr, -1, 0, 0, 0};
      std::vector<Event> events = {{platform::kEventMouseMove, nullptr, 0, 0, front.x, front.y},
                                   {platform::kEventGestureBegin, nullptr, 0, 0, 0, 0}};
      events.insert(events.end(), 3, notch);
      events.push_back({platform::kEventMouseMove, nullptr, 0, 0, top.x, top.y});
      events.insert(events.end(), 3, notch);
      Output([&] { Feed(events, oneAtATime); });
      EXPECT_EQ(app().nFront.x, sideways ? 22 : 10);
      EXPECT_EQ(app().nFront.y, sideways ? 130 : 127);
      EXPECT_EQ(app().nTop.x, sideways ? 7 : -5);
      EXPECT_EQ(app().nTop.z, sideways ? 7 : 4);
    }
  }
}

// After the one-view layout, which moves the other views out of the window
// and leaves them shown, a step of several notches (a fast wheel's) pans
// the large view under the pointer, not the view the wheel last acted on,
// which the user no longer sees.
TEST_F(WheelGesturesTest, AStepOfSeveralPansNoViewTheLayoutMovedOut) {
  Output([&] { Click(ID_VIEWS_FRONT, 20, 20); });  // the front view the current view
  TMControl& top = View(ID_VIEWS_TOP);
  const Point p = PointIn(top, 40, 40);
  Output([&] { Feed(qvtest::KeyEvents().MoveTo(p.x, p.y).Wheel(1).events, true); });
  ASSERT_EQ(app().CurrentWheelCtrl, top.nArrayPos);
  Output([&] { ClickOn(Ctl(ID_VIEWBAR_1VIEW)); });
  ASSERT_TRUE(input::Usable(app(), top));
  ASSERT_FALSE(input::Seen(app(), top)) << "the layout left the top view in the window";
  app().nFront.y = 130;
  const float topZ = app().nTop.z;
  const Point large = PointIn(View(ID_VIEWS_FRONT));
  for (const bool oneAtATime : {true, false}) {
    Output([&] { Feed(qvtest::KeyEvents().MoveTo(large.x + (oneAtATime ? 0 : 9), large.y).Wheel(-3).events, oneAtATime); });
    EXPECT_EQ(app().CurrentWheelCtrl, View(ID_VIEWS_FRONT).nArrayPos);
    EXPECT_EQ(app().nTop.z, topZ);
  }
  EXPECT_EQ(app().nFront.y, 124);
}

// A pinch adds to the zoom, only over the control the gesture began on; it
// holds at 0.0001 and redraws only when the zoom changed.
TEST_F(WheelGesturesTest, PinchZoomsAndHoldsAtTheFloor) {
  app().MGestureStart(&GL());
  nFullxy.scale = 0.5f;
  app().MagnifyStart = 0.5f;
  int ui = RedrawUIs();
  app().MTrueMagnify(0.25f, &GL());
  EXPECT_EQ(nFullxy.scale, 0.75f);
  EXPECT_EQ(RedrawUIs(), ui + 1);
  app().MTrueMagnify(-5, &GL());
  EXPECT_EQ(nFullxy.scale, 0.0001f);
  app().MTrueMagnify(-5, &GL());
  EXPECT_EQ(nFullxy.scale, 0.0001f);
  EXPECT_EQ(RedrawUIs(), ui + 2);
  app().MTrueMagnify(1, &View(ID_VIEWS_FRONT));  // not where the gesture began
  EXPECT_EQ(app().nFront.scale, 1);
  app().MGestureStart(&View(ID_VIEWS_FRONT));
  app().MTrueMagnify(1, &View(ID_VIEWS_FRONT));
  EXPECT_EQ(app().nFront.scale, 2);
  ui = RedrawUIs();
  app().MGestureStart(&Ctl(ID_LIST_SCROLL));
  app().MTrueMagnify(1, &Ctl(ID_LIST_SCROLL));
  EXPECT_EQ(RedrawUIs(), ui);
}

TEST_F(WheelGesturesTest, WheelScrollsTheListsAndTheBrowser) {
  struct Row {
    int start, direction, after;
  } const browser[] = {{0, 0, 4}, {48, 0, 52}, {52, 0, 52}, {4, 1, 0}, {0, 1, 0}, {8, 2, 8}};
  TMControl& materials = CtlOfKind(ID_TEXTURE_BROWSER, cc::MaterialBrowser);
  for (const Row& r : browser) {
    app().materialBrowserStart = r.start;
    const int ui = RedrawUIs();
    app().MMouseWheel(r.direction, 0, 0, 0, &materials);
    EXPECT_EQ(app().materialBrowserStart, r.after) << r.start << " " << r.direction;
    EXPECT_EQ(RedrawUIs(), ui + 1);
  }
  app().CurrentModel = -1;  // RedrawAnimControl redraws nothing more
  for (TMControl* list : {&Ctl(ID_LIST_SCROLL), &CtlOfKind(0, cc::ObjectList)}) {
    app().ObjectListOffset = 0;
    app().ObjectListEnd = list->nHeight / 17 + 2;
    const int ui = RedrawUIs();
    app().MMouseWheel(1, 0, 0, 0, list);
    EXPECT_EQ(app().ObjectListOffset, 0);
    app().MMouseWheel(0, 0, 0, 0, list);
    EXPECT_EQ(app().ObjectListOffset, 1);
    app().ObjectListEnd = list->nHeight / 17 + 1;  // the list's end is in view
    app().MMouseWheel(0, 0, 0, 0, list);
    EXPECT_EQ(app().ObjectListOffset, 1);
    EXPECT_EQ(RedrawUIs(), ui + 3);
  }
  // The other strip and a view's left ruler take no wheel.
  app().materialBrowserStart = 8;
  for (TMControl* c : {&Ctl(ID_TEXTURE_SCROLL), &CtlOfKind(ID_VIEWS_FRONT, cc::ViewRulerLeft)}) {
    const int ui = RedrawUIs();
    app().MMouseWheel(0, 0, 0, 3, c);
    EXPECT_EQ(RedrawUIs(), ui);
    EXPECT_EQ(app().materialBrowserStart, 8);
  }
}

// The wheel over a slider is the arrow step (StepFader): down is the right
// arrow, up the left; it takes the arrows' undo snapshot, and while a text
// field is edited it only redraws.
TEST_F(WheelGesturesTest, WheelStepsASliderAsTheArrows) {
  const int m = AddObject("obj", ModelType::Polygon);
  app().CurrentModel = m;
  TMControl& slider = Ctl(ID_EDITOR_WIND);
  slider.nPos = 40;
  cmds::StepFader(app(), slider, +1);
  const float windByArrow = GLWindPower;
  slider.nPos = 40;
  GLWindPower = 0;
  CurrentUndoModel = -1;
  app().MMouseWheel(0, 0, 0, 0, &slider);
  EXPECT_EQ(slider.nPos, 41);
  EXPECT_EQ(GLWindPower, windByArrow);
  EXPECT_EQ(GLWindPower, 0.41f);
  EXPECT_EQ(CurrentUndoModel, m);
  app().MMouseWheel(1, 0, 0, 0, &slider);
  EXPECT_EQ(slider.nPos, 40);
  app().MMouseWheel(2, 0, 0, 0, &slider);
  EXPECT_EQ(slider.nPos, 40);
  slider.nPos = slider.nMax;
  int ui = RedrawUIs();
  app().MMouseWheel(0, 0, 0, 0, &slider);  // at the end: held, still applied and redrawn
  EXPECT_EQ(slider.nPos, slider.nMax);
  EXPECT_EQ(RedrawUIs(), ui + 1);
  app().EditControl = 1;
  ui = RedrawUIs();
  app().MMouseWheel(1, 0, 0, 0, &slider);
  EXPECT_EQ(slider.nPos, slider.nMax);
  EXPECT_EQ(RedrawUIs(), ui + 1);
  app().EditControl = 0;
}

// The load page's file list takes the framework's wheel step: a step up
// selects the next entry, a step down the previous one (none before the
// first, so from the top a step down shows no change), and the drawing
// scrolls by whole columns to keep the selection in view, marked as the
// current file while the pointer is over the list.
TEST_F(WheelGesturesTest, WheelStepsTheLoadPagesFileList) {
  qvtest::TempDir dir;
  for (int i = 0; i < 150; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "f%03d.obj", i);
    std::ofstream(dir / name) << "v 0 0 0\n";
  }
  Click(ID_TOOLBAR_LOAD);
  app().Folder[0]->SetDir(dir.path() + "/");
  TMControl& list = Ctl(ID_LOAD_FILE_LIST);
  MoveTo(ID_LOAD_FILE_LIST);
  Redraw();
  const struct {
    int steps, pos;
  } rows[] = {{-1, 0}, {1, 1}, {1, 2}, {-1, 1}};
  for (const auto& r : rows) {
    Wheel(ID_LOAD_FILE_LIST, r.steps);  // each step redraws
    EXPECT_EQ(list.nPos, r.pos) << r.steps;
  }
  EXPECT_EQ(app().Folder[0]->CurrFile, "f001.obj");
  // From the last entry of the first page, one step shows the next column.
  const int page = list.nThumbX * list.nThumbY;
  ASSERT_GT(list.nThumbY, 0);
  ASSERT_LT(page, 150);
  list.nPos = page - 1;
  Redraw();
  EXPECT_EQ(list.nUser1, 0);
  Wheel(ID_LOAD_FILE_LIST, 1);
  EXPECT_EQ(list.nPos, page);
  EXPECT_EQ(list.nUser1, list.nThumbY);
  char expected[16];
  std::snprintf(expected, sizeof expected, "f%03d.obj", page);
  EXPECT_EQ(app().Folder[0]->CurrFile, expected);
}

}  // namespace
