// The editor as the program runs it, for tests of the application object,
// its views and its input handlers. Needs a display (Xvfb) and a test
// program that links qv_editor.
//
//   class PanelTest : public qvtest::EditorTest {};
//   TEST_F(PanelTest, ShowsTheName) {
//     Start();                                    // start-up as main() runs it
//     app().CurrentModel = AddObject("box", ModelType::Polygon);
//     Redraw();                                   // one whole redraw, recorded
//     EXPECT_EQ(Ctl(ID_NAME_FIELD).strText, "box");
//     EXPECT_GT(drawn().rec.Count(platform::DrawOp::DrawText), 0u);
//   }
//
// [SECTION] What each test gets
//   SetUp        the units set up (once per process), a fresh scene store
//                with the six built-in objects (StoreTest, whose Build is at
//                hand too), the editor modes and the
//                kit's state at their start values; XDG_CONFIG_HOME a new
//                empty folder (App_SupportDir follows it, so the settings
//                file is SettingsFile()); the working folder the one that
//                holds the build's "resources/"
//   TearDown     the application object and its window gone (with the 3D
//                view's programs, textures and particle pools), everything
//                above put back, the store's invariants checked
//
// [SECTION] Helpers
//   Start()             a new T3dEditor through EditorStartup; returns what it printed
//   NewApp()            a new T3dEditor, not started (settings hooks alone need no window)
//   Stop()              the application object and its window gone (TearDown
//                       does it; a test that starts the editor again calls it)
//   BeginLoop()         what the event loop does before its first event: the
//                       first redraw (real drawing), redraws allowed from then on
//   Redraw()            BeginLoop when not yet done, then RedrawUI with every
//                       drawing call recorded into drawn() (forgotten first)
//   Output(f)           runs f and returns what it printed
//   Ctl(id)             the first control with that number on the current page
//                       (a test failure and the first control when missing)
//   Ctl(id, layers)     the same among the controls on those layers (several
//                       panels carry a name field 413 or a list strip 929)
//   CtlOfKind(id, kind) the same among the controls of that draw kind (a
//                       view's rulers and corner carry its number)
//   LitRun(first, count)  the numbers of the lit records among `count` records
//                       from the first control numbered `first` on the current page
//   ShowLayers(mask)    the current page's layer mask (LAYER_LIST, ...)
//   ShowMainPage(tab)   the list, bone or texture page (ID_TOOLBAR_...) laid
//                       out as pressing its toolbar tab does
//   ShowListSection(tab)  the list panel's section for that tab (ID_LIST_...)
//                       in place of the others, as pressing the tab does
//   AddObject(name, kind, visible)   an object built as the makers build it:
//                       one triangle for kinds that own geometry, none for
//                       groups, plants and text; returns its slot
//   WriteSettings(text), ReadSettings(), SettingsFile()   the settings file
//   Screenshot(name)    one real redraw, the window grabbed and written as
//                       <working folder at SetUp>/<name>.png; returns the pixels
//   WindowPixels()      the window's pixels as last drawn, no redraw
//
// [SECTION] Input harness
// Input goes in as the platform's events through the event loop's handler,
// so the translators' rules hold (the pointer moves there first; focus,
// built-in press behaviour, double-click timing, release rules). Points are
// inside a control: (dx, dy) from its top-left corner, its middle when
// omitted. mods are the platform's bits (platform::kModShift 1,
// kModControl 2, kModCommand 8: Ctrl on Linux). Redraw requests made before
// BeginLoop are counted but draw nothing, which keeps such tests fast.
//   StartAt(w, h)          Start with the window's size fixed by the settings file
//   PointIn(id, dx, dy)    the window point (canvas pixels) inside control id
//   MoveTo(id, dx, dy, mods)   a pointer move there (the button as it is: held
//                              from a Press to its Release)
//   Press(id, dx, dy, mods)    MoveTo, then the button down; a second after the
//                              previous press, so never a double click
//   PressHere(mods)        the button down where the pointer is, no move first
//   Release(mods)          the button up where the pointer is
//   ReleaseOn(id, dx, dy, mods)  MoveTo, then the button up
//   Click(id, dx, dy, mods)      Press and Release at one point
//   MoveOnto(control, mods), ClickOn(control, mods)   MoveTo and Click in the
//                              middle of that control (for a number an
//                              earlier control carries too)
//   DoubleClick(id, dx, dy, mods)  two Clicks 100 ms apart
//   Wheel(id, steps, mods) MoveTo, then a wheel event of steps (up positive)
//   Key(key, mods)         key down and up at the pointer (platform/keys.h codes)
//   KeyDown(key, mods), KeyUp(key, mods)
//   PressHook(id, dx, dy, mods)  MMouseDown called directly on the control,
//                          without the framework's press behaviour
//   HoldPress(c)           a press held on control c as the framework and a
//                          view's press leave it (the pressed control, the
//                          button down, the view's drag with the current
//                          tool), for hook calls made as that drag's moves
//   RedrawUIs(), RedrawGLs()     redraw requests made so far
//   HandlePending()        every queued event handled, but the focus changes that
//                          other programs' windows on the display cause
//   HandlePending(id)      the same, up to and including the first event id
//   Feed(events, oneAtATime)   posts the events and handles them: each as it
//                          comes (and drawn), or all in one pump, as events
//                          queued behind a slow redraw arrive
//   SetClock(ms), AdvanceClock(ms)   the program's millisecond clock (presses,
//                          playback, identities) held by the test from then on
//   SlowHandling(step)     from then on (until SetClock) each reading of the clock
//                          outside a redraw moves it on by step ms: handling takes
//                          time, drawing none
// SetUp seeds the random generator with kSeed.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "editor/editor_startup.h"
#include "editor/views/view_gizmo.h"
#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "framework/settings_file.h"
#include "gltoolkit/particle_pools.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/events.h"
#include "platform/menu_strip.h"
#include "platform/random.h"
#include "platform/window.h"
#include "render/render_state.h"
#include "support/image_fixtures.h"
#include "support/kit_fixture.h"
#include "support/store_fixture.h"

namespace qvtest {

class EditorTest : public StoreTest {
 protected:
  static constexpr int32_t kSeed = 1234;

  void SetUp() override {
    EditorUnitsStartup();
    platform::SeedRnd(kSeed);
    StoreTest::SetUp();
    ResetKit();
    gAnimRun = gRunTime = 0;
    saved_support_ = App_SupportDir;
    saved_cwd_ = std::filesystem::current_path();
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    had_xdg_ = xdg != nullptr;
    saved_xdg_ = xdg ? xdg : "";
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    config_ = std::filesystem::temp_directory_path() /
              ("qv_editor_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(config_);
    std::filesystem::create_directories(config_);
    setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    SettingsStartup();
    // The pointer images are read from "resources/" in the working folder.
    std::filesystem::current_path(std::filesystem::path(QV_RESOURCES_DIR).parent_path());
    platform::FlushEvents();
    // Input comes from the harness alone: the shared display's real pointer
    // (other test programs' windows come and go under it) is not listened to.
    platform::IgnoreSystemPointer(true);
  }

  void TearDown() override {
    Stop();
    platform::IgnoreSystemPointer(false);
    platform::SetClockSource(nullptr);
    if (had_xdg_) {
      setenv("XDG_CONFIG_HOME", saved_xdg_.c_str(), 1);
    } else {
      unsetenv("XDG_CONFIG_HOME");
    }
    App_SupportDir = saved_support_;
    std::filesystem::current_path(saved_cwd_);
    std::error_code ignored;
    std::filesystem::remove_all(config_, ignored);
    ResetKit();
    StoreTest::TearDown();
  }

  T3dEditor& app() { return *app_; }
  DrawRecorder& drawn() { return drawn_; }

  template <class F>
  static std::string Output(F&& f) {
    testing::internal::CaptureStdout();
    f();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }

  // The application object and its window gone, as at the end of a test.
  void Stop() {
    app_.reset();
    // The 3D view's programs, textures and particles belong to the window's
    // context: what comes next starts without them, as a new run does.
    GLShader.reset();
    ParticleShader = std::make_unique<TGLShader>();
    Textures.reset();
    Particles.reset();
    DebugTextureName.clear();
    for (auto& pool : Storm) pool.reset();
    platform::FreeAppWindow();
    platform::ClearMenus();
    loop_begun_ = false;
  }

  T3dEditor& NewApp() {
    app_ = std::make_unique<T3dEditor>();
    return *app_;
  }

  std::string Start() {
    NewApp();
    int result = -1;
    std::string out = Output([&] { result = EditorStartup(*app_); });
    EXPECT_EQ(result, 0) << out;
    return out;
  }

  void BeginLoop() {
    Output([&] { app().ProgMainBegin(); });
    loop_begun_ = true;
  }

  void Redraw() {
    if (!loop_begun_) BeginLoop();
    drawn_.Forget();
    drawn_.Install();
    Output([&] { app().RedrawUI(); });
    drawn_.Remove();
  }

  TMControl& Ctl(int id) {
    const int i = app().FindControl(app().CurrentPage, id);
    EXPECT_GE(i, 0) << "no control " << id;
    return *app().Control(i < 0 ? 0 : i);
  }

  TMControl& Ctl(int id, int layers) {
    for (int i = 0; i <= app().ControlCount; ++i) {
      TMControl* c = app().Control(i);
      if (c && c->nID == id && (c->bShown & layers) != 0) return *c;
    }
    ADD_FAILURE() << "no control " << id << " on layers " << layers;
    return *app().Control(0);
  }

  // The first control the current page shows for which match(control)
  // holds; `what` names it in the failure.
  template <typename Match>
  TMControl& FirstShown(Match match, const std::string& what) {
    TMControl* found = nullptr;
    app().ForShownControls(app().CurrentPage, [&](TMControl& c) {
      if (!found && match(c)) found = &c;
    });
    EXPECT_NE(found, nullptr) << "no " << what << " shown";
    return found ? *found : *app().Control(0);
  }

  TMControl& CtlOfKind(int id, int kind) {
    for (int i = 0; i <= app().ControlCount; ++i) {
      TMControl* c = app().Control(i);
      if (c && c->nID == id && c->nDrawType == kind) return *c;
    }
    ADD_FAILURE() << "no control " << id << " of kind " << kind;
    return *app().Control(0);
  }

  // The numbers of the lit controls among `count` records from `first`.
  std::vector<int> LitRun(int first, int count) {
    std::vector<int> lit;
    const int k = app().FindControl(app().CurrentPage, first);
    for (int i = 0; i < count; ++i) {
      const TMControl* c = app().Control(k + i);
      if (c && c->bSelected != 0) lit.push_back(c->nID);
    }
    return lit;
  }

  void ShowLayers(int mask) { app().PageLayer[size_t(app().CurrentPage)] = mask; }

  // The layout a press on the toolbar's list, bone or texture tab gives,
  // without the press: the panels of the other pages hidden, this page's
  // shown, the tab lit, the controls laid out and the page's layer mask set.
  // The 3D view's reset is left out: the next redraw makes what it needs.
  // A test of the page tabs (tests/editor/input) checks that a real press
  // gives the same.
  void ShowMainPage(int tab) {
    struct Run {
      int first, last;
    };
    constexpr Run kMaterialPanel{ID_TEXTURE_MATERIAL_LABEL, ID_APPLY_MATERIAL};
    constexpr Run kTextureMapPanel{ID_TEXTURE_TEXTUREMAP, ID_APPLY_UV};
    constexpr Run kPrimitivePanel{ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_PRIM_CREATE};
    constexpr Run kModifierButtons{ID_EDITOR_MOVE, ID_EDITOR_NOISE};
    T3dEditor& a = app();
    auto show = [&a](Run run, bool on) { a.ShowPrimitiveUI(run.first, run.last, on ? LAYER_VIEWS : 0); };
    const bool texture = tab == ID_TOOLBAR_TEXTURE;
    ASSERT_TRUE(texture || tab == ID_TOOLBAR_LIST || tab == ID_TOOLBAR_BONE) << tab;
    show(kMaterialPanel, texture && a.materialBroswer != 0);
    show(kTextureMapPanel, texture && a.materialBroswer == 0);
    if (!texture && a.materialObjectList != 0) {
      a.materialObjectList = 0;
      Ctl(ID_TEXTURE_OBJECTLIST).bSelected = 0;
      a.ShowPrimitiveUI(ID_TEXTURE_LIST_MATERIAL_PREVIEW, ID_TEXTURE_LIST_OBJECT_LIST, 0);
    }
    show(kPrimitivePanel, false);
    show(kModifierButtons, false);
    int mask = LAYER_TOOLBAR | LAYER_VIEWS | LAYER_LIST;
    a.MainSectionPage = 3;
    if (tab == ID_TOOLBAR_BONE) {
      a.BoneEditing = 1;
      a.ShowAnimationUI(a.AnimationPage);
      mask = LAYER_TOOLBAR | LAYER_VIEWS | LAYER_BONE, a.MainSectionPage = 4;
    } else if (texture) {
      mask = LAYER_TOOLBAR | LAYER_VIEWS | LAYER_TEXTURE, a.MainSectionPage = 5;
    }
    for (int id = ID_TOOLBAR_LOAD; id <= ID_TOOLBAR_TEXTURE; ++id) {
      const int i = a.FindControl(a.CurrentPage, id);
      if (i >= 0) a.Control(i)->bSelected = id == tab ? 1 : 0;
    }
    a.ResetControlPositions(-1, -1, 0);
    ShowLayers(mask);
  }

  // What a press on a list-panel section tab does to the layout, without
  // the press: the seven sections after the "Info" tab are consecutive
  // blocks, each found from an anchor number and a fixed size. All are sent
  // 500 columns left, the chosen one brought back, the tab lit, CurrentList
  // set and the controls laid out again. A test of the section tabs
  // (tests/editor/input) checks that a real press lays out the same.
  void ShowListSection(int tab) {
    struct Section {
      int tab, anchor, offset, count;
    };
    constexpr int kGroupsTab = 416;
    static constexpr Section kSections[] = {
        {ID_LIST_OBJECTS, ID_LIST_INFO, 1, 33},       {kGroupsTab, ID_LIST_GROUPS_NEW, -1, 18},
        {ID_LIST_ANIMATION, ID_LIST_ANIM_TITLE, 0, 49}, {ID_LIST_PARTICLES, ID_LIST_STORM_NEW, -1, 51},
        {ID_LIST_FONTS, ID_LIST_FONT_NEW, -1, 31},    {ID_LIST_PLANT, ID_LIST_PLANT_NEW, -1, 53},
        {ID_LIST_INFO, ID_LIST_INFO_GUID, 0, 22}};
    constexpr int kSectionControls = 257;
    T3dEditor& a = app();
    const int info = a.FindControl(a.CurrentPage, ID_LIST_INFO);
    ASSERT_GE(info, 0);
    for (int i = info + 1; i <= info + kSectionControls && i <= a.ControlCount; ++i) {
      if (a.Control(i)->bXPos > -1) a.Control(i)->bXPos -= 500;
    }
    for (const Section& s : kSections) {
      const int anchor = a.FindControl(a.CurrentPage, s.anchor);
      if (s.tab == tab && anchor >= 0) {
        for (int i = anchor + s.offset; i < anchor + s.offset + s.count && i <= a.ControlCount; ++i) {
          a.Control(i)->bXPos += 500;
        }
      }
    }
    for (int id = ID_LIST_PARTICLES; id <= ID_LIST_FONTS; ++id) {
      const int i = a.FindControl(a.CurrentPage, id);
      if (i >= 0) a.Control(i)->bSelected = id == tab ? 1 : 0;
    }
    a.CurrentList = tab - ID_LIST_OBJECTS;
    if (tab == ID_LIST_FONTS) a.ShowFontGrid = 1;
    a.ResetControlPositions(-1, -1, 0);
  }

  // [SECTION] Input harness (see the header comment)

  std::string StartAt(int width, int height) {
    WriteSettings("[AppWindow]\r\nWidth=\"" + std::to_string(width) + "\"\r\nHeight=\"" +
                  std::to_string(height) + "\"\r\n");
    return Start();
  }

  struct Point {
    int x, y;
  };
  Point PointIn(int id, int dx = -1, int dy = -1) { return PointIn(Ctl(id), dx, dy); }
  static Point PointIn(const TMControl& c, int dx = -1, int dy = -1) {
    return {c.nX + (dx < 0 ? c.nWidth / 2 : dx), c.nY + (dy < 0 ? c.nHeight / 2 : dy)};
  }

  // Moves carry the button held, as the window's own do: a move with none
  // during a drag would end it.
  void MoveTo(int id, int dx = -1, int dy = -1, int mods = 0) {
    const Point p = PointIn(id, dx, dy);
    Deliver({platform::kEventMouseMove, nullptr, held_, mods, p.x, p.y});
  }
  void Press(int id, int dx = -1, int dy = -1, int mods = 0) {
    MoveTo(id, dx, dy, mods);
    AdvanceClock(kPressGap);
    Deliver({platform::kEventMouseDown, nullptr, platform::kMouseLeft, mods, 0, 0});
    held_ = platform::kMouseLeft;
  }
  void PressHere(int mods = 0) {
    AdvanceClock(kPressGap);
    Deliver({platform::kEventMouseDown, nullptr, platform::kMouseLeft, mods, 0, 0});
    held_ = platform::kMouseLeft;
  }
  void Release(int mods = 0) {
    held_ = 0;
    Deliver({platform::kEventMouseUp, nullptr, platform::kMouseLeft, mods, 0, 0});
  }
  // The point `right` pixels right of the middle of the gizmo in 2D view c
  // and `up` pixels above it (in the control), where the state places the
  // gizmo now (views::GizmoInView, by which the view draws it).
  Point GizmoPoint(const TMControl& c, int right, int up) {
    const views::ViewGizmo g = views::GizmoInView(app(), c);
    EXPECT_TRUE(g.shown) << "no gizmo in view " << c.nID;
    const TTransform& t = c.nID == ID_VIEWS_TOP ? app().nTop : c.nID == ID_VIEWS_LEFT ? app().nLeft : app().nFront;
    const float h = c.nID == ID_VIEWS_LEFT ? t.z : t.x, v = c.nID == ID_VIEWS_TOP ? t.z : t.y;
    const float down = c.nID == ID_VIEWS_TOP ? -g.point.y : g.point.y;  // the top view's up is the screen's
    return {c.nXMid - c.nX + int(h + g.point.x) + right, c.nYMid - c.nY + int(v + down) - up};
  }
  // A point on its x handle, 60 pixels right of its middle.
  Point GizmoXHandle(const TMControl& c) { return GizmoPoint(c, 60, 0); }
  void ReleaseOn(int id, int dx = -1, int dy = -1, int mods = 0) {
    MoveTo(id, dx, dy, mods);
    Release(mods);
  }
  void Click(int id, int dx = -1, int dy = -1, int mods = 0) {
    Press(id, dx, dy, mods);
    Release(mods);
  }
  // A move to, or a click on, the middle of that control, for a number that
  // an earlier control carries too.
  void MoveOnto(const TMControl& c, int mods = 0) {
    const Point p = PointIn(c);
    Deliver({platform::kEventMouseMove, nullptr, held_, mods, p.x, p.y});
  }
  void ClickOn(const TMControl& c, int mods = 0) {
    MoveOnto(c, mods);
    AdvanceClock(kPressGap);
    Deliver({platform::kEventMouseDown, nullptr, platform::kMouseLeft, mods, 0, 0});
    Release(mods);
  }
  void DoubleClick(int id, int dx = -1, int dy = -1, int mods = 0) {
    Click(id, dx, dy, mods);
    MoveTo(id, dx, dy, mods);
    AdvanceClock(kDoubleClickGap);
    Deliver({platform::kEventMouseDown, nullptr, platform::kMouseLeft, mods, 0, 0});
    Release(mods);
  }
  void Wheel(int id, int steps, int mods = 0) {
    MoveTo(id, -1, -1, mods);
    Deliver({platform::kEventMouseWheel, nullptr, steps, mods, 0, 0});
  }
  void KeyDown(int key, int mods = 0) { Deliver({platform::kEventKeyDown, nullptr, key, mods, 0, 0}); }
  void KeyUp(int key, int mods = 0) { Deliver({platform::kEventKeyUp, nullptr, key, mods, 0, 0}); }
  void KeyRepeat(int key, int mods = 0) { Deliver({platform::kEventKeyRepeat, nullptr, key, mods, 0, 0}); }
  void Key(int key, int mods = 0) {
    KeyDown(key, mods);
    KeyUp(key, mods);
  }
  int PressHook(int id, int dx = -1, int dy = -1, int mods = 0) {
    TMControl& c = Ctl(id);
    return app().MMouseDown(dx < 0 ? c.nWidth / 2 : dx, dy < 0 ? c.nHeight / 2 : dy, mods & platform::kModControl,
                            mods & platform::kModCommand, mods & platform::kModShift, &c);
  }
  void HoldPress(const TMControl& c) {
    app().CurrentDownCtrl = c.nArrayPos;
    app().AppMouseDown = 1;
    app().Drag = {c.nArrayPos, app().CurrentSelector, false};
  }

  int RedrawUIs() { return app().RedrawUIRequests; }
  int RedrawGLs() { return app().RedrawGLRequests; }

  // The focus comes and goes as the test programs that share the display
  // open their windows, at any moment of a test: the test drives the input
  // itself, so those events are left out (each would redraw, and a resume
  // forgets the keys held).
  void Feed(const std::vector<platform::Event>& events, bool oneAtATime) {
    for (const platform::Event& e : events) {
      platform::PostEvent(e);
      if (oneAtATime) HandlePending();
    }
    HandlePending();
  }

  void HandlePending(uint32_t until = 0) {
    for (uint32_t id; (id = platform::PollEvent()) != 0;) {
      if (id != platform::kEventAppSuspend && id != platform::kEventAppResume) app().HandleEvent();
      if (id == until) return;
    }
  }

  static void SetClock(uint32_t ms) {
    clock_ = ms;
    platform::SetClockSource([] { return clock_; });
  }
  static void AdvanceClock(uint32_t ms) { SetClock(clock_ + ms); }
  void SlowHandling(uint32_t step) {
    slow_app_ = app_.get();
    slow_step_ = step;
    platform::SetClockSource([] {
      if (slow_app_->AppRedrawingUI == 0) clock_ += slow_step_;
      return clock_;
    });
  }

  static int AddObject(const std::string& name, int kind, bool visible = true) {
    const int slot = KindOwnsGeometry(kind) ? Build(name, kind, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}})
                                            : Build(name, kind, {}, {});
    Models[slot]->Visible = visible ? 1 : 0;
    return slot;
  }

  std::filesystem::path SettingsFile() const { return config_ / "Quorvel" / "ProgramSetup.ini"; }
  void WriteSettings(const std::string& text) const {
    std::filesystem::create_directories(SettingsFile().parent_path());
    std::ofstream(SettingsFile(), std::ios::binary) << text;
  }
  std::string ReadSettings() const {
    std::ifstream in(SettingsFile(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  static platform::Pixmap WindowPixels() {
    platform::SetGraphics(platform::MainCanvas());
    return platform::GrabPixmap(0, 0, platform::WindowWidth(), platform::WindowHeight());
  }

  platform::Pixmap Screenshot(const std::string& name) {
    if (!loop_begun_) BeginLoop();
    Output([&] { app().RedrawUI(); });
    platform::Pixmap shot = WindowPixels();
    WritePng((saved_cwd_ / (name + ".png")).string(), shot);
    return shot;
  }

  std::filesystem::path config_;
  std::filesystem::path saved_cwd_;


 private:
  static constexpr uint32_t kPressGap = 1000;        // between presses the harness makes
  static constexpr uint32_t kDoubleClickGap = 100;  // within a double click
  static inline uint32_t clock_ = 100000;
  static inline T3dEditor* slow_app_ = nullptr;
  static inline uint32_t slow_step_ = 0;

  // One event through the loop's handler. What the system had queued
  // before (the window's own events, the pointer's place as it was) goes
  // first, so that it cannot land between a move and a press.
  void Deliver(const platform::Event& e) {
    HandlePending();
    platform::PostEvent(e);
    HandlePending();
  }

  std::unique_ptr<T3dEditor> app_;
  int held_ = 0;  // the button pressed and not yet released
  DrawRecorder drawn_;
  bool loop_begun_ = false;
  std::string saved_support_;
  std::string saved_xdg_;
  bool had_xdg_ = false;
};

}  // namespace qvtest
