// The light of a 2D gizmo handle follows the pointer off it however the
// pointer leaves the view, and after a drag's release: through the loop, as
// the window's events come, one at a time or queued behind a busy editor.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/keys.h"
#include "platform/pixmap.h"
#include "support/editor_fixture.h"

namespace {

namespace cc = ControlCodes;
constexpr int kFront = ID_VIEWS_FRONT;
// Marks the focus loss the test sends: the shared display's own focus
// events are left out, as the fixture's feed leaves them out.
constexpr int kOurs = -7777;

// How the pointer leaves the front view's x arrow.
enum class Away { Button, StatusBar, LeftView, View3d, Ruler, Window, Focus };

struct Way {
  const char* name;
  Away away;
};
void PrintTo(const Way& w, std::ostream* os) { *os << w.name; }

class GizmoLightTest : public qvtest::EditorTest, public testing::WithParamInterface<Way> {
 protected:
  using Events = std::vector<platform::Event>;

  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    app().nFront = TTransform{1, 0, 0, 0};
    model_ = Build("tri", ModelType::Polygon, {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}}, {{0, 1, 2, 0}});
    app().CurrentModel = model_;
    app().CurrentModifier = 0;
    app().CurrentSelector = 0;
    Click(kFront, 20, 20);  // the front view active
    Key('A', platform::kModCommand);
    Redraw();
  }

  TMControl& View(int id = kFront) { return CtlOfKind(id, cc::View2D); }
  // The x arrow, 60 pixels right of the gizmo's middle, in the window.
  Point XArrow() {
    const Point p = GizmoXHandle(View());
    return {View().nX + p.x, View().nY + p.y};
  }
  static platform::Event MoveEvent(Point p, int held = 0) {
    return {platform::kEventMouseMove, nullptr, held, 0, p.x, p.y};
  }
  // The first control of kind `kind` the page shows (the one a move to its
  // middle finds) for which `near` holds.
  template <class Near>
  TMControl& Shown(int kind, Near near) {
    for (int i = 0; TMControl* c = app().Control(i); ++i) {
      const Point m = PointIn(*c);
      if (c->nType == kind && app().GetControl(app().CurrentPage, m.x, m.y) == i && near(*c)) return *c;
    }
    ADD_FAILURE() << "no control of kind " << kind << " shown";
    return View();
  }
  // The front view's left ruler, beside it.
  TMControl& Ruler() {
    const TMControl& v = View();
    return Shown(cc::ViewRulerLeft, [&](const TMControl& c) {
      return std::abs(c.nX + c.nWidth - v.nX) <= 2 && c.nY < v.nY + v.nHeight && v.nY < c.nY + c.nHeight;
    });
  }
  // The events by which the pointer leaves the arrow.
  Events Leave(Away away) {
    switch (away) {
      case Away::Button: return {MoveEvent(PointIn(Shown(cc::PushButton, [](const TMControl&) { return true; })))};
      case Away::StatusBar: return {MoveEvent({100, app().AppGraphicHeight + 5})};
      case Away::LeftView: return {MoveEvent(PointIn(View(ID_VIEWS_LEFT), 20, 20))};
      case Away::View3d: return {MoveEvent(PointIn(CtlOfKind(ID_VIEWS_GL_VIEW, cc::GLView), 20, 20))};
      case Away::Ruler: return {MoveEvent(PointIn(Ruler()))};
      case Away::Window: return {{platform::kEventMouseLeave, nullptr, 0, 0, XArrow().x, XArrow().y}};
      case Away::Focus: return {{platform::kEventAppSuspend, nullptr, 0, 0, kOurs, kOurs}};
    }
    return {};
  }
  // Every event through the loop, the focus loss the test sent too.
  void FeedAll(const Events& events, bool oneAtATime) {
    HandlePending();
    auto handle = [&] {
      for (uint32_t id; (id = platform::PollEvent()) != 0;) {
        const bool focus = id == platform::kEventAppSuspend || id == platform::kEventAppResume;
        if (!focus || platform::CurrentEvent().x == kOurs) app().HandleEvent();
      }
    };
    for (const platform::Event& e : events) {
      platform::PostEvent(e);
      if (oneAtATime) handle();
    }
    handle();
  }
  // Pixels of the lit handles' red in the front view, as the window shows it.
  int LitRed() {
    const platform::Pixmap shot = WindowPixels();
    const TMControl& v = View();
    int n = 0;
    for (int y = v.nY; y < v.nY + v.nHeight; ++y)
      for (int x = v.nX; x < v.nX + v.nWidth; ++x) n += (shot.ReadPixel(x, y) >> 8) == 0xD81919;
    return n;
  }
  bool Lit() { return app().ModifierAxis.x == 2.0f || app().AxisFront != 0; }

  int model_ = -1;
};

// The pointer on the x arrow lights it, by a hover or at the release of the
// arrow's drag; then the pointer leaves (onto a panel button, the status
// bar, another view, a ruler, out of the window, or the focus goes), one
// event at a time or queued behind the busy editor: the arrow is unlit, in
// the state and in the window's picture. (It stayed lit until a move in
// the front view.)
TEST_P(GizmoLightTest, TheLightFollowsThePointerOffTheArrow) {
  const Way& way = GetParam();
  for (const bool dragged : {false, true}) {
    for (const bool oneAtATime : {true, false}) {
      SCOPED_TRACE(testing::Message() << way.name << (dragged ? ", after a drag" : ", after a hover")
                                      << (oneAtATime ? ", one at a time" : ", queued"));
      const Point a = XArrow();
      if (dragged) {
        Press(kFront, a.x - View().nX, a.y - View().nY);
        for (int i = 1; i <= 3; ++i) MoveTo(kFront, a.x - View().nX + 20 * i, a.y - View().nY);
        Release();
        ASSERT_NEAR(XArrow().x, a.x + 60, 2) << "the arrow followed the drag";
      } else {
        FeedAll({MoveEvent({a.x - 3, a.y}), MoveEvent(a)}, true);
      }
      ASSERT_TRUE(Lit()) << "the pointer is on the arrow";
      ASSERT_GT(LitRed(), 0) << "and the window shows it lit";
      FeedAll(Leave(way.away), oneAtATime);
      EXPECT_EQ(app().AxisFront, 0);
      EXPECT_EQ(app().ModifierAxis.x, 1.0f) << "the arrow is unlit";
      EXPECT_EQ(LitRed(), 0) << "pixels of the lit arrow in the window";
      if (way.away == Away::Focus) FeedAll({{platform::kEventAppResume, nullptr, 0, 0, kOurs, kOurs}}, true);
      if (dragged) Key('Z', platform::kModCommand);  // the triangle back where it was
      MoveTo(kFront, 20, View().nHeight - 20);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, GizmoLightTest,
                         testing::Values(Way{"a panel button", Away::Button}, Way{"the status bar", Away::StatusBar},
                                         Way{"the left view", Away::LeftView}, Way{"the 3D view", Away::View3d},
                                         Way{"a ruler", Away::Ruler}, Way{"out of the window", Away::Window},
                                         Way{"the focus gone", Away::Focus}),
                         [](const testing::TestParamInfo<Way>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

// The arrow's drag released off it (the pointer went on down, out of the
// arrow's reach, onto the status bar, out of the window or into another
// view): the arrow is unlit at the release, one at a time or queued. (It
// stayed lit as the drag had lit it.)
TEST_F(GizmoLightTest, ADragReleasedOffTheArrowLeavesItUnlit) {
  struct Row {
    const char* name;
    Point to;  // in the window
  };
  for (const bool oneAtATime : {true, false}) {
    const TMControl& left = View(ID_VIEWS_LEFT);
    const Row rows[] = {
        {"the status bar", {XArrow().x, app().AppGraphicHeight + 5}},
        {"out of the window", {XArrow().x, app().AppHeight + 40}},
        {"the left view", {left.nX + 20, left.nY + 20}},
        {"the front view below the arrow", {XArrow().x, XArrow().y + 60}},
    };
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << r.name << (oneAtATime ? ", one at a time" : ", queued"));
      const Point a = XArrow();
      Press(kFront, a.x - View().nX, a.y - View().nY);
      ASSERT_TRUE(Lit()) << "the press grabbed the arrow";
      const int down = platform::kMouseLeft;
      FeedAll({MoveEvent({a.x + 10, a.y + 10}, down), MoveEvent(r.to, down),
               {platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0}},
              oneAtATime);
      Release();  // the fixture's button, let go already
      EXPECT_EQ(app().AxisFront, 0);
      EXPECT_EQ(app().ModifierAxis.x, 1.0f) << "the arrow is unlit";
      EXPECT_EQ(LitRed(), 0) << "pixels of the lit arrow in the window";
      Key('Z', platform::kModCommand);
      MoveTo(kFront, 20, View().nHeight - 20);
    }
  }
}

}  // namespace
