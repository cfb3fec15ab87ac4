// A press in a 2D view grabs a gizmo handle only where the gizmo the state
// places now has one under the press, whatever the last pointer move's hover
// found: keys show, move or take the gizmo away between a move and a press.
// Through the loop, as the window's events come.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "editor/input/key_commands.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/cursor.h"
#include "platform/keys.h"
#include "platform/pixmap.h"
#include "support/editor_fixture.h"

namespace {

namespace cc = ControlCodes;
constexpr int kFront = ID_VIEWS_FRONT;

class GizmoPressTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    app().nFront = TTransform{1, 0, 0, 0};
    model_ = Build("tri", ModelType::Polygon, {{0, 0, 0}, {0.2f, 0, 0}, {0, 0.2f, 0}}, {{0, 1, 2, 0}});
    app().CurrentModel = model_;
    app().CurrentModifier = 0;
    app().CurrentSelector = 0;
    Click(kFront, 20, 20);  // the front view active; nothing selected
    Redraw();
  }

  TMControl& View() { return CtlOfKind(kFront, cc::View2D); }
  TVertexSel& V(int k) { return Vertexes[Models[size_t(model_)]->VertexStart + k]; }
  int Selected() {
    int n = 0;
    for (int k = 0; k < 3; ++k) n += V(k).sel;
    return n;
  }
  // The control point of plane point (a, b) in the front view (pans 0).
  float G() { return float(std::min(View().nWidth, View().nHeight) - 80); }
  Point At(float a, float b) { return {int(View().nWidth * 0.5f + a * G()), int(View().nHeight * 0.5f - b * G())}; }
  // The x arrow of the gizmo of the whole triangle (its box's centre at
  // plane point (0.1, 0.1)): 60 pixels right of it.
  Point XArrow() {
    const Point c = At(0.1f, 0.1f);
    return {c.x + 60, c.y};
  }
  // The pixels of the front view in which two pictures of the window differ.
  int Differing(const platform::Pixmap& a, const platform::Pixmap& b) {
    const TMControl& v = View();
    int n = 0;
    for (int y = v.nY; y < v.nY + v.nHeight; ++y)
      for (int x = v.nX; x < v.nX + v.nWidth; ++x) n += a.ReadPixel(x, y) != b.ReadPixel(x, y);
    return n;
  }
  int model_ = -1;
};

// The pointer rests where the x arrow will stand; Ctrl+A shows the gizmo
// there; a press with no move between, and a drag to the right: the arrow
// is grabbed and the triangle moves right, still selected. (The hover had
// found no handle there, and the press made a band that unselected it.)
TEST_F(GizmoPressTest, APressWhereKeysBroughtTheArrowGrabsIt) {
  const Point x = XArrow();
  MoveTo(kFront, x.x, x.y);
  EXPECT_EQ(app().AxisFront, 0) << "no gizmo yet: the hover lit nothing";
  Key('A', platform::kModCommand);
  ASSERT_EQ(Selected(), 3);
  const float x0 = V(0).x;
  PressHere();
  for (int i = 1; i <= 10; ++i) MoveTo(kFront, x.x + 4 * i, x.y);
  Release();
  EXPECT_GT(V(0).x - x0, 0.02f) << "the arrow's drag moved the triangle";
  EXPECT_EQ(Selected(), 3);
}

// The pointer on the x arrow (the hover lights it), then Esc takes the
// selection and the gizmo away with no release between: a press elsewhere
// in the view starts a band, drawn while it is dragged, which selects what
// it holds. (The press took the lit handle of a gizmo no longer there, and
// the drag was a handle drag of nothing.)
TEST_F(GizmoPressTest, APressAfterEscOnAHandleIsABand) {
  Key('A', platform::kModCommand);
  Redraw();
  const Point x = XArrow();
  MoveTo(kFront, x.x, x.y);
  ASSERT_EQ(app().AxisFront, 1) << "the pointer is on the x arrow";
  Key(platform::kKeyEscape);
  ASSERT_EQ(Selected(), 0);
  const Point from = At(-0.1f, 0.3f), to = At(0.3f, -0.1f);
  Press(kFront, from.x, from.y);
  MoveTo(kFront, (from.x + to.x) / 2, (from.y + to.y) / 2);
  MoveTo(kFront, to.x, to.y);
  EXPECT_EQ(app().SelectEnd.col, 1) << "a band is drawn";
  Release();
  EXPECT_EQ(Selected(), 3) << "the band selected the triangle";
}

// The front view zoomed out six steps (Ctrl+minus), Ctrl+A and a move onto
// where the x arrow then stands, queued behind a busy editor or one at a
// time: the move lights the arrow (ModifierAxis x, which the views and the 3D
// view draw), and the pointer shows the handle's shape from the next move
// (the pointer hook runs before the hover). Queued, the move judged the
// handles against the gizmo of the last picture, drawn before the zoom and
// out of the pointer's reach: nothing lit, the pointer plain.
TEST_F(GizmoPressTest, KeysThenAMoveOntoTheArrowLightItQueuedOrNot) {
  constexpr int kSteps = 6;
  constexpr float kZoomed = 1.0f - 0.1f * kSteps;
  // The triangle away from the origin, its box's centre at (0.6, 0.6): the
  // zoom moves its gizmo 0.36 G left and up, out of the old x arrow's reach.
  for (int k = 0; k < 3; ++k) V(k).x += 0.5f, V(k).y += 0.5f;
  MarkObjectChanged(model_);
  const Point p = PointIn(kFront, int(View().nWidth * 0.5f + 0.6f * kZoomed * G()) + 60,
                          int(View().nHeight * 0.5f - 0.6f * kZoomed * G()));
  for (const bool oneAtATime : {true, false}) {
    SCOPED_TRACE(oneAtATime ? "one at a time" : "queued");
    Key('A', platform::kModCommand);
    Redraw();  // the gizmo drawn at the start's zoom
    Key(platform::kKeyEscape);
    Click(kFront, 20, 20);  // the release lets go of the handles
    Redraw();
    ASSERT_EQ(Selected(), 0);
    ASSERT_EQ(app().AxisFront, 0);
    ASSERT_EQ(app().ModifierAxis.x, 1.0f);
    std::vector<platform::Event> events;
    for (int i = 0; i < kSteps; ++i) {
      events.push_back({platform::kEventKeyDown, nullptr, cmds::keys::kMinus, platform::kModCommand, 0, 0});
      events.push_back({platform::kEventKeyUp, nullptr, cmds::keys::kMinus, platform::kModCommand, 0, 0});
    }
    events.push_back({platform::kEventKeyDown, nullptr, 'A', platform::kModCommand, 0, 0});
    events.push_back({platform::kEventKeyUp, nullptr, 'A', platform::kModCommand, 0, 0});
    events.push_back({platform::kEventMouseMove, nullptr, 0, 0, p.x, p.y});
    events.push_back({platform::kEventMouseMove, nullptr, 0, 0, p.x + 3, p.y});
    Feed(events, oneAtATime);
    EXPECT_EQ(Selected(), 3);
    EXPECT_EQ(app().AxisFront, 1) << "the x arrow is under the pointer";
    EXPECT_EQ(app().ModifierAxis.x, 2.0f) << "and lit";
    EXPECT_EQ(app().CurrentCursor, platform::kShapeSizeLeftRight);
    app().nFront = TTransform{1, 0, 0, 0};
  }
}

// The pointer resting where the x arrow will stand, the front view active:
// keys that bring the gizmo there (Ctrl+A, then M, S or R, or S then M)
// light the arrow as the pointer takes its shape, queued behind a busy
// editor or one at a time, and the picture is the one a move there gives.
// So does Ctrl+Z bringing a dragged arrow back under the pointer. The key's
// refresh judged the shape at its point but left the light to the next
// move: the arrow was drawn unlit under the handle's pointer.
TEST_F(GizmoPressTest, KeysThatBringTheArrowUnderTheRestingPointerLightIt) {
  using Events = std::vector<platform::Event>;
  const auto key = [](int k, int mods = 0) {
    return Events{{platform::kEventKeyDown, nullptr, k, mods, 0, 0}, {platform::kEventKeyUp, nullptr, k, mods, 0, 0}};
  };
  const auto join = [](std::initializer_list<Events> parts) {
    Events all;
    for (const Events& e : parts) all.insert(all.end(), e.begin(), e.end());
    return all;
  };
  const Events selectAll = key('A', platform::kModCommand);
  const Point x = PointIn(kFront, XArrow().x, XArrow().y);
  struct Row {
    const char* name;
    bool dragged;  // the arrow selected, dragged away and the pointer back where it was
    Events keys;
  } const rows[] = {
      {"Ctrl+A, M", false, join({selectAll, key('M')})},
      {"Ctrl+A, S", false, join({selectAll, key('S')})},
      {"Ctrl+A, R", false, join({selectAll, key('R')})},
      {"Ctrl+A, S, M", false, join({selectAll, key('S'), key('M')})},
      {"Ctrl+Z after a drag of the arrow", true, key('Z', platform::kModCommand)},
  };
  for (const Row& r : rows) {
    for (const bool oneAtATime : {true, false}) {
      SCOPED_TRACE(testing::Message() << r.name << (oneAtATime ? ", one at a time" : ", queued"));
      app().CurrentModifier = 0;
      if (r.dragged) {
        Key('A', platform::kModCommand);
        const Point a = XArrow();
        Press(kFront, a.x, a.y);
        for (int i = 1; i <= 5; ++i) MoveTo(kFront, a.x + 30 * i, a.y);
        Release();
        MoveTo(kFront, a.x - 3, a.y);
        ASSERT_EQ(app().AxisFront, 0) << "the arrow is away from the pointer";
      } else {
        MoveTo(kFront, XArrow().x - 3, XArrow().y);
      }
      Events events = {{platform::kEventMouseMove, nullptr, 0, 0, x.x, x.y}};
      events.insert(events.end(), r.keys.begin(), r.keys.end());
      Feed(events, oneAtATime);
      EXPECT_EQ(app().CurrentCursor, platform::kShapeSizeLeftRight) << "the arrow's shape";
      EXPECT_EQ(app().AxisFront, 1) << "the arrow is under the pointer";
      EXPECT_EQ(app().ModifierAxis.x, 2.0f) << "and lit";
      const platform::Pixmap keyed = WindowPixels();  // as the loop drew the keys
      MoveTo(kFront, XArrow().x + 3, XArrow().y);
      MoveTo(kFront, XArrow().x, XArrow().y);
      Output([&] { app().RedrawUI(); });
      EXPECT_EQ(Differing(keyed, WindowPixels()), 0) << "pixels of the front view a move there changed";
      Key(platform::kKeyEscape);
      Click(kFront, 20, 20);  // the release lets go of the handles
      ASSERT_EQ(Selected(), 0);
    }
  }
}

}  // namespace
