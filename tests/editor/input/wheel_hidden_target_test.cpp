// A fast wheel's steps (an event of several) go to the control the wheel
// last acted on only while that control is still shown: once a page tab
// has hidden it, they go to the control under the pointer, and the hidden
// one takes none, queued or one at a time. (Comparing queued steps with
// the same steps one at a time cannot show it: a hidden target kept would
// be kept by both.)
#include <gtest/gtest.h>

#include <vector>

#include "model/editor_modes.h"
#include "support/editor_fixture.h"

namespace {

using platform::Event;

class WheelHiddenTargetTest : public qvtest::EditorTest {};

TEST_F(WheelHiddenTargetTest, AFastWheelSkipsTheControlATabHid) {
  StartAt(1120, 760);
  for (int i = 0; i < 60; ++i) AddObject("p" + std::to_string(i), ModelType::Polygon);
  BeginLoop();
  for (const bool queued : {false, true}) {
    SCOPED_TRACE(queued ? "queued" : "one at a time");
    Output([&] { ClickOn(Ctl(ID_TOOLBAR_OBJECT_EDITOR)); });
    app().CurrentModel = 6;
    CurrentVertexWeight = 10;
    Redraw();
    // One notch down over the Selection Range slider: it steps, and is the
    // wheel's last control.
    const TMControl& range = Ctl(ID_EDITOR_SELECTION_RANGE);
    const Point r = PointIn(range);
    Output([&] {
      Feed({{platform::kEventMouseMove, nullptr, 0, 0, r.x, r.y}, {platform::kEventMouseWheel, nullptr, -1, 0, 0, 0}},
           true);
    });
    ASSERT_EQ(app().CurrentWheelCtrl, range.nArrayPos);
    const int weight = CurrentVertexWeight;
    ASSERT_NE(weight, 10) << "the notch did not step the slider";
    // The list page's tab hides it; three fast steps down over the list.
    Output([&] { ClickOn(Ctl(ID_TOOLBAR_LIST)); });
    app().ObjectListOffset = 0;
    Redraw();
    const TMControl& list =
        FirstShown([](const TMControl& c) { return c.nType == ControlCodes::ObjectList; }, "object list");
    const Point l = PointIn(list);
    Output([&] {
      Feed({{platform::kEventMouseMove, nullptr, 0, 0, l.x, l.y}, {platform::kEventMouseWheel, nullptr, -3, 0, 0, 0}},
           !queued);
    });
    EXPECT_EQ(CurrentVertexWeight, weight) << "the hidden slider took the steps";
    EXPECT_EQ(app().ObjectListOffset, 1) << "the list took none";
  }
}

}  // namespace
