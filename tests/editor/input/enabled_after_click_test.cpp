// A click that enables controls shows them enabled in the picture it
// leaves: Plant New enables the plant panel's buttons, Particles New the
// storm panel's faders, a plant part's Add Visible the part's sliders. The
// framework chooses a control's alpha before its pre-draw, so the picture
// shows what the redraw before it enabled; a release asks for two redraws
// (the button's and the hook's), and the second shows the enabling of the
// first. Whether the click's press and release come together in one pump,
// 100 ms apart, or each followed by a redraw of its own, the last redraw
// paints those controls with the enabled alpha.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/store.h"
#include "support/editor_fixture.h"

namespace {

using platform::Event;

class EnabledAfterClickTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
    part_ = AddObject("part", ModelType::Polygon);
  }

  // The list page with one of its sections, drawn, a polygon current.
  void ListSection(int section) {
    app().CurrentModel = part_;
    Output([&] {
      ClickOn(Ctl(ID_TOOLBAR_LIST));
      ClickOn(Ctl(section));
    });
  }

  // The alpha the last page redraw recorded in `events` chose for control
  // c: the kit's alpha set just before the viewport moves to the control.
  static float AlphaPainted(const std::vector<platform::DrawCall>& calls, const TMControl& c) {
    float alpha = -1;
    for (size_t k = 1; k < calls.size(); ++k) {
      const platform::DrawCall& v = calls[k];
      if (v.op != platform::DrawOp::SetViewport || calls[k - 1].op != platform::DrawOp::SetAlpha) continue;
      if (v.args == std::vector<float>{float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight)}) {
        alpha = calls[k - 1].args.at(0);
      }
    }
    return alpha;
  }

  enum class Timing { Together, Apart, EachDrawn };

  // A click in the middle of control `target`, its events handled as the
  // timing says, every drawing recorded; the alpha the last redraw painted
  // control `shown` with.
  float ClickThenAlpha(int target, int shown, Timing timing) {
    const Point p = PointIn(target);
    Event down{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0};
    const std::vector<Event> events{{platform::kEventMouseMove, nullptr, 0, 0, p.x, p.y},
                                    down,
                                    {platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0}};
    AdvanceClock(1000);
    drawn().Forget();
    drawn().Install();
    Output([&] {
      switch (timing) {
        case Timing::Together: Feed(events, false); break;
        case Timing::EachDrawn: Feed(events, true); break;
        case Timing::Apart:
          Feed({events[0], events[1]}, false);
          AdvanceClock(100);
          Feed({events[2]}, false);
          break;
      }
    });
    drawn().Remove();
    return AlphaPainted(drawn().rec.Calls(), Ctl(shown));
  }

  int part_ = -1;
};

TEST_F(EnabledAfterClickTest, ControlsAClickEnablesArePaintedEnabledByItsLastRedraw) {
  struct Case {
    const char* name;
    std::function<void()> before;  // the page as the click finds it
    int click, shown;
  };
  const std::vector<Case> cases{
      {"Plant New: Add Visible", [this] { ListSection(ID_LIST_PLANT); }, ID_LIST_PLANT_NEW,
       ID_LIST_PLANT_ADD_VISIBLE},
      {"Particles New: Emit", [this] { ListSection(ID_LIST_PARTICLES); }, ID_LIST_STORM_NEW, ID_LIST_STORM_EMIT},
      {"a part's Add Visible: Scale",
       [this] {
         ListSection(ID_LIST_PLANT);
         Output([&] { ClickOn(Ctl(ID_LIST_PLANT_NEW)); });
         app().treeEdit = 1;  // the branch, whose sliders the trunk does not disable
         Output([&] { app().RedrawUI(); });
       },
       ID_LIST_PLANT_ADD_VISIBLE, ID_LIST_PLANT_LENGTH_MIN},
  };
  for (const Case& c : cases) {
    for (const Timing timing : {Timing::EachDrawn, Timing::Together, Timing::Apart}) {
      SCOPED_TRACE(std::string(c.name) + (timing == Timing::EachDrawn  ? ", each event drawn"
                                          : timing == Timing::Together ? ", press and release together"
                                                                       : ", release 100 ms after the press"));
      c.before();
      ASSERT_EQ(Ctl(c.shown).bEnabled, 0) << "the control is enabled before the click";
      EXPECT_EQ(ClickThenAlpha(c.click, c.shown, timing), 1.0f);
      EXPECT_EQ(Ctl(c.shown).bEnabled, 1);
    }
  }
}

// A move queued behind the click, onto a control the click enabled, hovers
// it (lights it, shows its help), as the same move after the click's
// redraw does.
TEST_F(EnabledAfterClickTest, AMoveQueuedAfterTheClickHoversWhatItEnabled) {
  for (const bool queued : {false, true}) {
    SCOPED_TRACE(queued ? "queued" : "each event drawn");
    ListSection(ID_LIST_PLANT);
    const Point p = PointIn(ID_LIST_PLANT_NEW);
    const Point q = PointIn(ID_LIST_PLANT_ADD_VISIBLE);
    AdvanceClock(1000);
    Output([&] {
      Feed({{platform::kEventMouseMove, nullptr, 0, 0, p.x, p.y},
            {platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0},
            {platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0},
            {platform::kEventMouseMove, nullptr, 0, 0, q.x, q.y}},
           !queued);
    });
    const TMControl& added = Ctl(ID_LIST_PLANT_ADD_VISIBLE);
    EXPECT_EQ(app().CurrentTipControl, added.nArrayPos);
    EXPECT_EQ(added.bOver, 1);
    EXPECT_EQ(app().AppTipTxt, added.strTipText);
  }
}

}  // namespace
