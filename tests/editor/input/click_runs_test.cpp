// Clicks queued behind one another, as they pile up behind a slow redraw:
// taken in one pump, each press and release is handled, in order, the
// window is drawn once for them, and the editor ends where the same clicks
// handled one at a time (each press and release then drawn) leave it, to
// the pixel. The clicks' points are where the controls stand when each
// click comes one at a time; the same points, with the same server stamps,
// are then queued.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "editor/views/view_layouts.h"
#include "framework/control_codes.h"
#include "framework/folder_listing.h"
#include "gltoolkit/particle_pools.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/filesys.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"
#include "support/keep_camera.h"
#include "support/temp_dir.h"

namespace {

using platform::Event;

class ClickRunsTest : public qvtest::EditorTest {
 protected:
  // One click of a case: where it lands, worked out when it comes one at a
  // time (a tab before it may have moved everything), and how long after the
  // press before it the server stamped its press.
  struct Target {
    std::function<Point()> point;
    uint32_t gap = 500;  // no double click
  };

  struct ClickCase {
    const char* name;
    std::function<void()> reset;  // the editor as the clicks find it
    std::vector<Target> clicks;
    std::function<std::vector<std::string>()> state;
  };

  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
    quad_ = BuildQuad();
    Models[quad_]->Visible = 1;
    for (int i = 0; i < 6; ++i) others_.push_back(AddObject("p" + std::to_string(i), ModelType::Polygon));
    for (const char* r : {"rig0", "rig1"}) rigs_.push_back(AddObject(r, ModelType::Rig));
    base_ = ObjectCount;
    platform::CreateDir(root_ / "a", true);
    for (const char* f : {"a/d.obj", "a/e.obj", "b.obj", "c.txt"}) {
      std::ofstream(root_ / f) << "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
    }
  }
  void TearDown() override {
    BackgroundGrid = 1;
    CurrentPick = 0;
    EditorTest::TearDown();
  }

  // The control the current page shows with that number (the first).
  TMControl& Shown(int id) {
    return FirstShown([id](const TMControl& c) { return c.nID == id; }, "control " + std::to_string(id));
  }
  TMControl& ShownKind(int kind) {
    return FirstShown([kind](const TMControl& c) { return c.nDrawType == kind; },
                      "control of kind " + std::to_string(kind));
  }
  Target On(int id, int dx = -1, int dy = -1) {
    return {[this, id, dx, dy] { return PointIn(Shown(id), dx, dy); }};
  }
  Target OnKind(int kind, int dx = -1, int dy = -1) {
    return {[this, kind, dx, dy] { return PointIn(ShownKind(kind), dx, dy); }};
  }
  // Row `below` under the current object's row of the object list, at x.
  Target BelowCurrent(int x, int below) {
    return {[this, x, below] {
      const TMControl& list = ShownKind(ControlCodes::ObjectList);
      return PointIn(list, x, app().ObjectListYPos + T3dCore::ObjectListLine * below + 5);
    }};
  }
  static Target Again(Target t, uint32_t gap) {
    t.gap = gap;
    return t;
  }

  // The editor page, the quad current and unselected, in four views.
  void EditorStart() {
    T3dEditor& a = app();
    AdvanceClock(2000);
    Output([&] { ClickOn(Ctl(ID_TOOLBAR_OBJECT_EDITOR)); });
    const float corners[4][2] = {{-.2f, -.2f}, {.2f, -.2f}, {.2f, .2f}, {-.2f, .2f}};
    for (int k = 0; k < 4; ++k) {
      TVertexSel& v = Vertexes[Models[quad_]->VertexStart + k];
      v.x = corners[k][0], v.y = corners[k][1], v.z = 0;
      v.sel = 0, v.weight = 0;
    }
    for (int f = Models[quad_]->FaceStart; f <= Models[quad_]->FaceEnd; ++f) {
      FaceSelect[f] = {};
      FaceVisible[f] = 1;
      FaceListOpen[f] = 0;
    }
    Models[quad_]->Visible = 1, Models[quad_]->ListOpen = 0;
    // What an earlier run made or loaded goes.
    for (int i = base_; i < ObjectCount; ++i) {
      if (TModel* m = LiveModel(i)) m->Deleted = 1, m->Visible = 0;
    }
    a.treeEdit = 0;
    MarkObjectChanged(quad_);
    MarkSelectionChanged();
    for (int o : others_) Models[o]->Visible = 1, Models[o]->ListOpen = 0;
    a.CurrentModel = quad_;
    a.CurrentSelector = a.CurrentModifier = 0;
    CurrentPick = 0;
    BackgroundGrid = 1;
    a.ObjectListOffset = 0;
    Output([&] { SwitchView(a, 0); });
    Output([&] { a.RedrawUI(); });
  }

  // A click's events: the pointer to its point, the press as the server
  // stamped it, the release.
  static std::vector<Event> ClickEvents(const Point& p, uint32_t when) {
    Event down{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0};
    down.timed = true;
    down.when = when;
    return {{platform::kEventMouseMove, nullptr, 0, 0, p.x, p.y},
            down,
            {platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0}};
  }

  // The case's clicks one at a time, each event handled and drawn before the
  // next; the points they landed on.
  std::vector<Point> OneAtATime(const ClickCase& c) {
    c.reset();
    // The controls of the pages not shown keep the enabled flags their last
    // pre-draw pass left, which the next redraw of their page paints by:
    // the queued clicks start from the same.
    enabled_.clear();
    for (int i = 0; i <= app().ControlCount; ++i) enabled_.push_back(app().Control(i)->bEnabled);
    drawn_ = app().RedrawUIDrawn;
    std::vector<Point> at;
    Output([&] {
      uint32_t when = kFirstStamp;
      for (const Target& t : c.clicks) {
        at.push_back(t.point());
        for (const Event& e : ClickEvents(at.back(), when += t.gap)) {
          platform::PostEvent(e);
          HandlePending();
        }
      }
    });
    return at;
  }

  void Queued(const ClickCase& c, const std::vector<Point>& at) {
    c.reset();
    for (int i = 0; i <= app().ControlCount; ++i) app().Control(i)->bEnabled = enabled_[size_t(i)];
    drawn_ = app().RedrawUIDrawn;
    std::vector<Event> events;
    uint32_t when = kFirstStamp;
    for (size_t k = 0; k < at.size(); ++k) {
      for (const Event& e : ClickEvents(at[k], when += c.clicks[k].gap)) events.push_back(e);
    }
    Output([&] { Feed(events, false); });
  }

  // What every case compares: the page, the tools, the objects listed, the
  // quad's selection and its faces' flags.
  std::vector<std::string> Common() {
    T3dEditor& a = app();
    std::vector<std::string> s;
    const TModel* current = LiveModel(a.CurrentModel);
    s.push_back(current ? current->name : "none");
    for (int n : {a.CurrentPage, int(a.PageLayer[size_t(a.CurrentPage)]), a.MainSectionPage, a.CurrentList,
                  a.CurrentModifier, a.CurrentSelector, int(CurrentPick), a.CurrentDisplayView,
                  int(BackgroundGrid), a.ObjectListOffset, a.CurrentView}) {
      s.push_back(std::to_string(n));
    }
    for (int i = 5; i < ObjectCount; ++i) {
      if (const TModel* m = LiveModel(i)) {
        s.push_back(m->name + " " + std::to_string(m->Visible) + std::to_string(m->ListOpen));
      }
    }
    for (int i = Models[quad_]->VertexStart; i <= Models[quad_]->VertexEnd; ++i) {
      s.push_back(std::to_string(Vertexes[i].sel));
    }
    for (int f = Models[quad_]->FaceStart; f <= Models[quad_]->FaceEnd; ++f) {
      s.push_back(std::to_string(FaceSelect[f].v1) + std::to_string(FaceSelect[f].v2) +
                  std::to_string(FaceVisible[f]) + std::to_string(FaceListOpen[f]));
    }
    return s;
  }

  // Buttons, tabs, the views, sliders and the colour panel.
  std::vector<ClickCase> ControlCases() {
    T3dEditor& a = app();
    std::vector<ClickCase> cases;
    auto common = [this] { return Common(); };
    cases.push_back({"buttons of the views, layouts among them",
                     [this] { EditorStart(); },
                     {On(ID_VIEWS_GRID), On(ID_VIEWS_OUTLINE), On(ID_VIEWBAR_FACE), On(ID_VIEWBAR_1VIEW),
                      On(ID_VIEWS_GRID), On(ID_VIEWBAR_3VIEW), On(ID_VIEWS_OUTLINE)},
                     common});
    cases.push_back({"page tabs and list sections",
                     [this] { EditorStart(); },
                     {On(ID_TOOLBAR_LIST), On(ID_LIST_PARTICLES), On(ID_LIST_OBJECTS), On(ID_TOOLBAR_TEXTURE),
                      On(ID_TOOLBAR_BONE), On(ID_TOOLBAR_OBJECT_EDITOR), On(ID_TOOLBAR_LIST)},
                     common});
    // The 3D view's face pick renders into the view's canvas, which the tab
    // dropped: the press finds the canvas the skipped redraw would have made.
    cases.push_back({"a tab, then the 3D view",
                     [this] {
                       EditorStart();
                       Output([&] { ClickOn(Ctl(ID_TOOLBAR_LIST)); });
                     },
                     {On(ID_TOOLBAR_OBJECT_EDITOR), On(ID_VIEWBAR_FACE), On(ID_VIEWS_GL_VIEW)},
                     common});
    // Clicks in the 2D views, the quad all selected: on the gizmo's middle,
    // and on nothing after a tab away and back.
    cases.push_back({"the 2D views",
                     [this] {
                       EditorStart();
                       SelectQuad();
                     },
                     {On(ID_VIEWS_FRONT), On(ID_TOOLBAR_LIST), On(ID_TOOLBAR_OBJECT_EDITOR), On(ID_VIEWS_TOP, 30, 30),
                      On(ID_VIEWS_LEFT)},
                     common});
    cases.push_back({"a storm's sliders",
                     [this, &a] {
                       EditorStart();
                       Output([&] {
                         ClickOn(Ctl(ID_TOOLBAR_LIST));
                         ClickOn(Ctl(ID_LIST_PARTICLES));
                         ClickOn(Ctl(ID_LIST_STORM_NEW));
                       });
                       ASSERT_TRUE(LiveModel(a.CurrentModel) && Models[a.CurrentModel]->StormDefs);
                     },
                     {On(ID_LIST_STORM_XMOV, 10), On(ID_LIST_STORM_YMOV, 90), On(ID_LIST_STORM_XMOV, 60),
                      On(ID_LIST_STORM_NEW), On(ID_LIST_STORM_YMOV, 30)},
                     [this, &a] {
                       std::vector<std::string> s = Common();
                       const TModel* m = LiveModel(a.CurrentModel);
                       if (m && m->StormDefs) {
                         s.push_back(std::to_string(m->StormDefs->xmov) + " " + std::to_string(m->StormDefs->ymov));
                       }
                       s.push_back(std::to_string(Shown(ID_LIST_STORM_XMOV).nPos));
                       return s;
                     }});
    // A storm made on the list page, then the editor's tab: the list page's
    // 3D view, whose redraw the tab skips, gives the storm's first particle
    // birth, which the 2D views' mark of the storm shows.
    cases.push_back({"a new storm, then the editor's tab",
                     [this] {
                       EditorStart();
                       for (auto& pool : Storm) pool.reset();
                     },
                     {On(ID_TOOLBAR_LIST), On(ID_LIST_PARTICLES), On(ID_LIST_STORM_NEW), On(ID_TOOLBAR_OBJECT_EDITOR)},
                     [this] {
                       std::vector<std::string> s = Common();
                       for (const auto& pool : Storm) s.push_back(pool ? std::to_string(pool->Head) : "none");
                       return s;
                     }});
    // The colour panel's lightness bar, then Assign: the swatch Assign
    // takes follows the bar (the swatches' painter works it out).
    cases.push_back({"the lightness bar, then Assign",
                     [this, &a] {
                       EditorStart();
                       SelectQuad();
                       a.ColorSelector = 0;
                       a.ColRGB.r = 200, a.ColRGB.g = 100, a.ColRGB.b = 50, a.ColRGB.l = 255;
                       a.GetLCol();
                       Output([&] { a.RedrawUI(); });
                     },
                     {OnKind(ControlCodes::LightnessBar, 20), OnKind(ControlCodes::ColorAssignButton),
                      OnKind(ControlCodes::LightnessBar, 60), OnKind(ControlCodes::ColorAssignButton)},
                     [this] {
                       std::vector<std::string> s = Common();
                       for (int f = Models[quad_]->FaceStart; f <= Models[quad_]->FaceEnd; ++f) {
                         for (int32_t k : {FaceCols[f].col1, FaceCols[f].col2, FaceCols[f].col3}) {
                           const TRGBAColor& c = Colors[k];
                           s.push_back(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
                         }
                       }
                       return s;
                     }});
    return cases;
  }

  // The object list, the browser's file list and the save page.
  std::vector<ClickCase> ListCases() {
    T3dEditor& a = app();
    std::vector<ClickCase> cases;
    auto common = [this] { return Common(); };
    const int row = T3dCore::ObjectListLine;
    auto listPage = [this] {
      EditorStart();
      Output([&] { ClickOn(Ctl(ID_TOOLBAR_LIST)); });
    };
    // Eyes, names and an open mark: each click is applied by the list's
    // walk, which a redraw runs; the open quad's face rows move the rows
    // below it.
    cases.push_back({"object list rows",
                     listPage,
                     {OnKind(ControlCodes::ObjectList, 8, 2 * row + 5),
                      OnKind(ControlCodes::ObjectList, 100, 3 * row + 5),
                      OnKind(ControlCodes::ObjectList, 8, 4 * row + 5),
                      OnKind(ControlCodes::ObjectList, 30, 1 * row + 5),
                      OnKind(ControlCodes::ObjectList, 8, 2 * row + 5),
                      OnKind(ControlCodes::ObjectList, 100, 5 * row + 5)},
                     common});
    // A rig's row, then the bone page: the rig the bone page goes back to
    // is the one the list's walk last found current.
    cases.push_back({"a rig's row, then the bone tab",
                     [this, &a, listPage] {
                       listPage();
                       a.CurrentModel = rigs_[0];
                       a.AnimationPage = 0;
                       Output([&] { a.RedrawUI(); });
                     },
                     {OnKind(ControlCodes::ObjectList, 100, RowOf(rigs_[1]) * row + 5), On(ID_TOOLBAR_BONE)},
                     common});
    // A new plant, then its part rows: each is found below the plant's own
    // row, where the list's walk last put it.
    cases.push_back({"a new plant, then its part rows",
                     [this, listPage] {
                       listPage();
                       Output([&] { ClickOn(Ctl(ID_LIST_PLANT)); });
                     },
                     {On(ID_LIST_PLANT_NEW), BelowCurrent(40, 3), BelowCurrent(40, 2), On(ID_LIST_PLANT_NEW),
                      BelowCurrent(40, 4)},
                     [this, &a] {
                       std::vector<std::string> s = Common();
                       s.push_back(std::to_string(a.treeEdit));
                       return s;
                     }});
    // The load page: a folder opened by a double click (by the server's
    // stamps, 100 ms apart), a file of it chosen and loaded.
    cases.push_back({"a double click in the file list, then Load",
                     [this, &a] {
                       EditorStart();
                       Output([&] {
                         ClickOn(Ctl(ID_TOOLBAR_LOAD));
                         a.Folder[0]->SetDir(root_.path() + "/");
                         a.RedrawUI();
                         ClickOn(Ctl(ID_TOOLBAR_OBJECT_EDITOR));
                       });
                     },
                     {On(ID_TOOLBAR_LOAD), On(ID_LOAD_FILE_LIST, 40, 12), Again(On(ID_LOAD_FILE_LIST, 40, 12), 100),
                      On(ID_LOAD_FILE_LIST, 40, 34), On(ID_LOAD_LOAD)},
                     [this, &a] {
                       std::vector<std::string> s = Common();
                       s.push_back(a.Folder[0] ? a.Folder[0]->CurrDir.substr(root_.path().size()) : "none");
                       s.push_back(a.Folder[0] ? a.Folder[0]->CurrFile : "none");
                       return s;
                     }});
    // The save page, then Save: the model file and its picture as one at a
    // time writes them (the picture is the save page's view of the scene).
    cases.push_back({"the save tab, then Save",
                     [this, &a] {
                       EditorStart();
                       Output([&] {
                         ClickOn(Ctl(ID_TOOLBAR_SAVE));
                         a.Folder[1]->SetDir(root_.path() + "/");
                         a.RedrawUI();
                         ClickOn(Ctl(ID_TOOLBAR_OBJECT_EDITOR));
                       });
                       a.CurrentModelFileName = "chair.3do";
                       platform::DeleteFile(root_ / "chair.3do");
                       platform::DeleteFile(root_ / "thumbs/chair.png");
                     },
                     {On(ID_TOOLBAR_SAVE), On(ID_SAVE_SAVE_OBJECT)},
                     [this] {
                       std::vector<std::string> s = Common();
                       for (const char* f : {"chair.3do", "thumbs/chair.png"}) {
                         std::ifstream in(root_ / f, std::ios::binary);
                         s.push_back(std::string(std::istreambuf_iterator<char>(in), {}));
                       }
                       return s;
                     }});
    return cases;
  }

  // Each case's clicks one at a time, then queued: the queued ones draw
  // the window once and end in the same state and picture.
  void Check(const std::vector<ClickCase>& cases) {
    for (const ClickCase& c : cases) {
      SCOPED_TRACE(c.name);
      c.reset();
      const std::vector<std::string> before = c.state();
      const std::vector<Point> at = OneAtATime(c);
      const std::vector<std::string> one = c.state();
      const platform::Pixmap onePicture = WindowPixels();
      EXPECT_NE(one, before) << "the clicks changed nothing";
      EXPECT_GT(app().RedrawUIDrawn - drawn_, int(c.clicks.size())) << "clicks one at a time are each drawn";

      Queued(c, at);
      EXPECT_EQ(c.state(), one);
      EXPECT_EQ(app().RedrawUIDrawn - drawn_, 1) << "the queued clicks were not drawn once";
      const platform::Pixmap queuedPicture = WindowPixels();
      ASSERT_EQ(queuedPicture.width, onePicture.width);
      EXPECT_TRUE(queuedPicture.pixels == onePicture.pixels) << "the queued clicks' picture differs";
    }
  }

  void SelectQuad() {
    for (int i = Models[quad_]->VertexStart; i <= Models[quad_]->VertexEnd; ++i) Vertexes[i].sel = 1;
    MarkSelectionChanged();
    Output([&] { app().RedrawUI(); });
  }

  // The row of object i in the object list (every object listed, none open).
  static int RowOf(int i) {
    int row = 0;
    for (int k = 5; k < i; ++k) row += LiveModel(k) ? 1 : 0;
    return row;
  }

  static constexpr uint32_t kFirstStamp = 50000;
  int quad_ = -1;
  int base_ = 0;  // the objects from here on are the cases' own
  std::vector<int> others_, rigs_;
  int drawn_ = 0;
  std::vector<int> enabled_;
  qvtest::TempDir root_;
  qvtest::KeepCamera camera_;
};

// One test per case, so that the shards share them out; the counts are
// the tables' own, checked.
constexpr int kControlCases = 7, kListCases = 5;

class QueuedClicksOnButtonsTabsViewsAndPanels : public ClickRunsTest, public testing::WithParamInterface<int> {};

TEST_P(QueuedClicksOnButtonsTabsViewsAndPanels, EndAsOneAtATime) {
  const std::vector<ClickCase> cases = ControlCases();
  ASSERT_EQ(cases.size(), size_t(kControlCases));
  Check({cases[size_t(GetParam())]});
}

INSTANTIATE_TEST_SUITE_P(ClickRuns, QueuedClicksOnButtonsTabsViewsAndPanels, testing::Range(0, kControlCases));

class QueuedClicksOnLists : public ClickRunsTest, public testing::WithParamInterface<int> {};

TEST_P(QueuedClicksOnLists, EndAsOneAtATime) {
  const std::vector<ClickCase> cases = ListCases();
  ASSERT_EQ(cases.size(), size_t(kListCases));
  Check({cases[size_t(GetParam())]});
}

INSTANTIATE_TEST_SUITE_P(ClickRuns, QueuedClicksOnLists, testing::Range(0, kListCases));

}  // namespace
