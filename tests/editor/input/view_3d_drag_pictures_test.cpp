// The 3D view's picture at the end of a drag of its navigation (orbit, also
// with Shift or Control held; pan; zoom), the drag's events handled one at
// a time (each drawn before the next) and queued (taken in one pump and
// drawn once, as behind a held editor): the queued picture is the one the
// same events one at a time leave, and it shows where the drag ended. With
// a polygon current (its release redraws the window) and a light (its
// release redraws nothing). A press that picks after queued navigation
// picks through the view the navigation left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/editor_modes.h"
#include "model/selection.h"
#include "model/store.h"
#include "render/pick_renders.h"
#include "support/editor_fixture.h"
#include "support/keep_camera.h"

namespace {

using platform::Event;

constexpr int kMoves = 12;

class View3dDragPicturesTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
  }
  void TearDown() override {
    InstallPickRenders();
    CurrentPick = 0;
    EditorTest::TearDown();
  }

  TMControl& View() { return CtlOfKind(ID_VIEWS_GL_VIEW, ControlCodes::GLView); }

  // The 3D view's canvas as the last frame left it.
  platform::Pixmap ViewPixels() {
    platform::Canvas* canvas = app().AppGlCanvas;
    EXPECT_NE(canvas, nullptr);
    if (!canvas) return {};
    platform::SetGraphics(canvas);
    platform::Pixmap out = platform::GrabPixmap(0, 0, canvas->Width(), canvas->Height());
    platform::SetGraphics(platform::MainCanvas());
    return out;
  }

  // A press (stamped as the server stamps it, a second after the last one:
  // never a double click), at window point (x, y) with the move there first.
  std::vector<Event> PressAt(int x, int y, int mods = 0) {
    Event down{platform::kEventMouseDown, nullptr, platform::kMouseLeft, mods, 0, 0};
    down.timed = true;
    down.when = stamp_ += 1000;
    return {{platform::kEventMouseMove, nullptr, 0, mods, x, y}, down};
  }
  Event ReleaseEvent(int mods = 0) { return {platform::kEventMouseUp, nullptr, platform::kMouseLeft, mods, 0, 0}; }

  // A drag in the 3D view from (fromX, fromY) to (toX, toY) inside it, in
  // kMoves moves with mods held throughout.
  std::vector<Event> Drag(int fromX, int fromY, int toX, int toY, int mods = 0) {
    const TMControl& v = View();
    std::vector<Event> out = PressAt(v.nX + fromX, v.nY + fromY, mods);
    for (int i = 1; i <= kMoves; ++i) {
      out.push_back({platform::kEventMouseMove, nullptr, platform::kMouseLeft, mods,
                     v.nX + fromX + (toX - fromX) * i / kMoves, v.nY + fromY + (toY - fromY) * i / kMoves});
    }
    out.push_back(ReleaseEvent(mods));
    return out;
  }

  // The view where every drag starts, drawn.
  void Home() {
    AdvanceClock(2000);
    nFullrot = TTransform{1, -30, 20, 0};
    nFullxy = TTransform{2, 0, 0.5f, 0};
    Output([&] { app().RedrawUI(); });
  }

  qvtest::KeepCamera camera_;
  uint32_t stamp_ = 100000;
};

bool Same(const platform::Pixmap& a, const platform::Pixmap& b) {
  return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

struct DragCase {
  const char* name;
  int tool, mods;
};

class EachDrag : public View3dDragPicturesTest, public testing::WithParamInterface<DragCase> {};

TEST_P(EachDrag, QueuedEndsOnThePictureOneAtATimeLeaves) {
  const DragCase& d = GetParam();
  const int quad = Build("quad", ModelType::Polygon, {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
                         {{0, 1, 2, 0}, {0, 2, 3, 0}, {0, 2, 1, 0}, {0, 3, 2, 0}});
  const int light = AddObject("light", ModelType::Light);
  for (const int current : {quad, light}) {
    SCOPED_TRACE(current == quad ? "a polygon current" : "a light current");
    app().CurrentModel = current;
    app().CurrentSelector = d.tool;
    // Made afresh for each feed: a press stamped as the last one is a double click.
    auto events = [this, &d] { return Drag(100, 180, 170, 120, d.mods); };
    Home();
    const platform::Pixmap home = ViewPixels();
    Output([&] { Feed(events(), true); });
    const TTransform rot = nFullrot, xy = nFullxy;
    const platform::Pixmap one = ViewPixels();
    EXPECT_FALSE(Same(one, home)) << "the drag changed nothing";

    Home();
    Output([&] { Feed(events(), false); });
    EXPECT_EQ(nFullrot.x, rot.x);
    EXPECT_EQ(nFullrot.y, rot.y);
    EXPECT_EQ(nFullxy.y, xy.y);
    EXPECT_EQ(nFullxy.scale, xy.scale);
    EXPECT_TRUE(Same(ViewPixels(), one)) << "the queued drag ends on another picture";

    // Drawn again with nothing changed: the picture stays, the drag's end.
    Output([&] { app().RedrawUI(); });
    EXPECT_TRUE(Same(ViewPixels(), one)) << "the picture the drag left was not where it ended";
  }
}

INSTANTIATE_TEST_SUITE_P(Navigation, EachDrag,
                         testing::Values(DragCase{"orbit", 3, 0}, DragCase{"orbitShift", 3, platform::kModShift},
                                         DragCase{"orbitControl", 3, platform::kModControl},
                                         DragCase{"pan", 1, 0}, DragCase{"zoom", 2, 0}),
                         [](const testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

// Two quads side by side facing both ways, A left of the origin and B
// right of it, seen from +z; a press 40 pixels right of the view's middle
// picks B. The rotate tool's button, an orbit of half a turn (the eye goes
// behind the quads, A now on the right), the select tool's button and the
// same press: it picks A, one at a time and queued alike.
TEST_F(View3dDragPicturesTest, APickAfterQueuedNavigationSeesWhereItEnded) {
  const int m = Build("quads", ModelType::Polygon,
                      {{-20, -20, 0}, {0, -20, 0}, {0, 20, 0}, {-20, 20, 0}, {0, -20, 0}, {20, -20, 0}, {20, 20, 0},
                       {0, 20, 0}},
                      {{0, 1, 2, 0}, {0, 2, 3, 0}, {0, 2, 1, 0}, {0, 3, 2, 0},
                       {4, 5, 6, 0}, {4, 6, 7, 0}, {4, 6, 5, 0}, {4, 7, 6, 0}});
  app().CurrentModel = m;
  app().CurrentSelector = 0;
  CurrentPick = 2;
  const TMControl& v = View();
  const int midX = v.nX + v.nWidth / 2, midY = v.nY + v.nHeight / 2;
  auto clickOn = [this](int id) {
    const Point p = PointIn(id);
    std::vector<Event> out = PressAt(p.x, p.y);
    out.push_back(ReleaseEvent());
    return out;
  };
  auto events = [&] {
    std::vector<Event> out = clickOn(ID_VIEWS_ROTATE);
    for (const Event& e : Drag(v.nWidth / 2 - 90, v.nHeight / 2, v.nWidth / 2 + 90, v.nHeight / 2)) out.push_back(e);
    for (const Event& e : clickOn(ID_VIEWS_SELECT)) out.push_back(e);
    for (const Event& e : PressAt(midX + 40, midY)) out.push_back(e);
    out.push_back(ReleaseEvent());
    return out;
  };
  // The faces of A (0 to 3) and of B (4 to 7) the press flagged.
  auto flagged = [m] {
    std::string s;
    for (int k = 0; k < 8; ++k) {
      const TFaceVertex& f = FaceSelect[Models[m]->FaceStart + k];
      s += f.v1 && f.v2 && f.v3 ? 'x' : '.';
    }
    return s;
  };
  auto start = [&] {
    Home();
    nFullrot = TTransform{1, -90, 0, 0};  // the eye on +z, looking at the origin
    nFullxy = TTransform{2, 0, 0, 0};
    VertexSelectOff(m, 0);
    Output([&] { app().RedrawUI(); });
  };
  start();
  Output([&] { Feed(PressAt(midX + 40, midY), true); });
  Output([&] { Feed({ReleaseEvent()}, true); });
  const std::string before = flagged();
  EXPECT_EQ(before.substr(0, 4), "....") << before;
  EXPECT_NE(before.substr(4), "....") << "the press picked no face of B: " << before;

  start();
  Output([&] { Feed(events(), true); });
  const std::string one = flagged();
  EXPECT_NE(one.substr(0, 4), "....") << "after half a turn the press picked no face of A: " << one;
  EXPECT_EQ(one.substr(4), "....") << one;

  start();
  Output([&] { Feed(events(), false); });
  EXPECT_EQ(flagged(), one);
  app().CurrentSelector = 0;
}

}  // namespace
