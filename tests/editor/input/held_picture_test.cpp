// The painters the held picture's check (framework/painted_check.h) found
// working out what the pass standing in for their redraw did not, each
// driven through the loop with its events queued (one pump, as behind a
// slow redraw) and one at a time: the check stays quiet and both end alike.
//   - a double click on the object list: its row's select applied by the
//     next drawing of the list whenever that came (a held picture after the
//     pass), and, on an object row, kept for every drawing after, each
//     making that row's object current again (a new object never stayed
//     current, and the name field showed it in one redraw, the row's
//     object in the next)
//   - a 2D view showing the custom grid in the current view: its painter
//     alone left the grid's clamped points
//   - a 2D view's transform left in nTrans (SettleView in the pass): a zoom
//     by keys in each view
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/painted_check.h"
#include "model/store.h"
#include "support/editor_fixture.h"

namespace {

using platform::Event;

class HeldPictureTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    PaintedCheck::OnFailure([this](const std::string& m) { reports_.push_back(m); });
  }
  void TearDown() override {
    PaintedCheck::OnFailure(nullptr);
    EditorTest::TearDown();
  }

  static Event Move(int x, int y) { return {platform::kEventMouseMove, nullptr, 0, 0, x, y}; }
  static Event Dragged(int x, int y) { return {platform::kEventMouseMove, nullptr, platform::kMouseLeft, 0, x, y}; }
  static Event Down() { return {platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0}; }
  static Event Up() { return {platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0}; }
  static Event KeyEvent(uint32_t id) { return {id, nullptr, kKeyQ, 0, 0, 0}; }
  // A key that asks for nothing: its pass stands in for the redraw before.
  static void QuietKey(std::vector<Event>& e) {
    e.push_back(KeyEvent(platform::kEventKeyDown));
    e.push_back(KeyEvent(platform::kEventKeyUp));
  }

  TMControl& List() {
    return FirstShown([](const TMControl& c) { return c.nType == ControlCodes::ObjectList; }, "object list");
  }
  // The middle of row k's name in the list (offset 0).
  Point Row(int k) {
    const TMControl& l = List();
    return {l.nX + 100, l.nY + T3dCore::ObjectListLine * k + 8};
  }
  void ExpectQuiet() {
    EXPECT_TRUE(reports_.empty()) << reports_.front();
    reports_.clear();
  }

  static constexpr int kKeyQ = 81;  // a key with no command
  std::vector<std::string> reports_;
};

TEST_F(HeldPictureTest, ADoubleClickOnTheObjectListEndsAsOneAtATime) {
  StartAt(1120, 760);
  for (int i = 0; i < 4; ++i) AddObject("p" + std::to_string(i), ModelType::Polygon);
  BeginLoop();
  for (const int tab : {ID_TOOLBAR_LOAD, ID_TOOLBAR_LIST}) {
    SCOPED_TRACE(tab == ID_TOOLBAR_LOAD ? "the load page" : "the list page");
    Output([&] { ClickOn(Ctl(tab)); });
    std::vector<int> current;
    for (const bool queued : {false, true}) {
      app().CurrentModel = 8;
      app().ObjectListSelect = -1;
      AdvanceClock(1000);
      Redraw();
      // A click on row 1's name, then a second press on row 2 at once: a
      // double click there, dragged 30 pixels down before its release (no
      // click); then a key.
      std::vector<Event> e{Move(Row(1).x, Row(1).y), Down(), Up(), Move(Row(2).x, Row(2).y), Down()};
      for (int dy = 10; dy <= 30; dy += 10) e.push_back(Dragged(Row(2).x, Row(2).y + dy));
      e.push_back(Up());
      QuietKey(e);
      Output([&] { Feed(e, !queued); });
      ExpectQuiet();
      current.push_back(app().CurrentModel);
    }
    EXPECT_EQ(current[0], 7);
    EXPECT_EQ(current[1], current[0]);
  }
}

TEST_F(HeldPictureTest, TheCustomGridsPointsAreLeftByThePass) {
  StartAt(1120, 760);
  BeginLoop();
  T3dCore& a = app();
  std::vector<std::vector<int>> points;
  for (const bool queued : {false, true}) {
    a.CurrentView = ID_VIEWS_LEFT;
    a.CustomGrid = 0;
    Redraw();
    a.CustomGrid = 1;
    a.CustomGridWidth = 2, a.CustomGridHeight = 4;
    a.CustomGridTop = 3, a.CustomGridBottom = 1, a.CustomGridLeft = 5, a.CustomGridRight = 1;
    a.GridTop = a.GridBottom = a.GridLeft = a.GridRight = 0;
    // Ctrl+= zooms the left view in (its redraw shows the grid), then a key.
    constexpr int kKeyEquals = 187;
    std::vector<Event> e{{platform::kEventKeyDown, nullptr, kKeyEquals, platform::kModCommand, 0, 0},
                         {platform::kEventKeyUp, nullptr, kKeyEquals, platform::kModCommand, 0, 0}};
    QuietKey(e);
    Output([&] { Feed(e, !queued); });
    ExpectQuiet();
    points.push_back({a.GridTop, a.GridBottom, a.GridLeft, a.GridRight});
  }
  EXPECT_EQ(points[0], (std::vector<int>{1, 1, 2, 1}));
  EXPECT_EQ(points[1], points[0]);
}

TEST_F(HeldPictureTest, TheViewsTransformIsLeftByThePass) {
  StartAt(1120, 760);
  BeginLoop();
  constexpr int kKeyEquals = 187;
  for (const int view : {ID_VIEWS_FRONT, ID_VIEWS_LEFT, ID_VIEWS_TOP}) {
    SCOPED_TRACE(view);
    app().CurrentView = view;
    Redraw();
    // Ctrl+= zooms the current view in; then a key.
    std::vector<Event> e{{platform::kEventKeyDown, nullptr, kKeyEquals, platform::kModCommand, 0, 0},
                         {platform::kEventKeyUp, nullptr, kKeyEquals, platform::kModCommand, 0, 0}};
    QuietKey(e);
    Output([&] { Feed(e, false); });
    ExpectQuiet();
  }
}

}  // namespace
