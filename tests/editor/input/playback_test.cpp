// Playback: the four play toggles and the ticks of timer 0, with the
// program's clock held by the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "command_fixture.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/timers.h"
#include "render/render_state.h"

namespace {

constexpr int kToggles[] = {ID_LIST_ANIM_RUN, ID_LIST_STORM_ANIM, ID_TEXTURE_ANIM, ID_BONE_ANIM_ANIM};
constexpr uint32_t kStart = 500000;

class PlaybackTest : public qvtest::CommandTest {
 protected:
  // The bone section's "animate" tab with a new animation current.
  TAnimTimeline& AnimateTab() {
    ClickOn(ID_BONE_ANIM_NEW);
    app().MainSectionPage = 4;
    app().AnimationPage = 3;
    SetClock(kStart);
    app().TimeLineStore = int(kStart);
    return *Models[app().CurrentModel]->TimeLine;
  }
  void Tick(uint32_t ms) {
    AdvanceClock(ms);
    Output([&] { app().MTimer(0); });
  }
};

// Any toggle starts playback (timer 0 at 12 a second) and lights all four;
// the next press, unlighting it, stops it and unlights all four.
TEST_F(PlaybackTest, AnyToggleStartsAndStopsAllFour) {
  for (int pressed : kToggles) {
    SCOPED_TRACE(pressed);
    for (int on : {1, 0}) {
      Ctl(pressed).bSelected = on;
      PressHook(pressed);
      EXPECT_EQ(gAnimRun, on);
      EXPECT_EQ(app().GetTimer(0), on ? 12 : 0);
      for (int id : kToggles) EXPECT_EQ(Ctl(id).bSelected, on) << id;
    }
  }
}

// The same through the framework: a click on the bone page's "anim" with
// the "animate" tab shown, then a second one.
TEST_F(PlaybackTest, ClickOnTheAnimateTab) {
  Stop();
  StartAt(1120, 760);
  ShowMainPage(ID_TOOLBAR_BONE);
  Click(ID_BONE_ANIMATE);
  ASSERT_EQ(app().AnimationPage, 3);
  Click(ID_BONE_ANIM_ANIM);
  EXPECT_EQ(gAnimRun, 1);
  EXPECT_EQ(Ctl(ID_LIST_ANIM_RUN).bSelected, 1);
  Click(ID_BONE_ANIM_ANIM);
  EXPECT_EQ(gAnimRun, 0);
  EXPECT_EQ(Ctl(ID_TEXTURE_ANIM).bSelected, 0);
  EXPECT_EQ(app().GetTimer(0), 0);
}

// A play toggle's light is playback's state, whatever else flips it: Enter
// on a toggle that holds the keyboard focus (a Ctrl+click gave it) flips
// its light through the framework alone and reaches no press command, and
// the next redraw shows playback as it is. Unlit while the timer ran, no
// toggle in sight told that playback went on.
TEST_F(PlaybackTest, EnterOnAFocusedToggleLeavesItShowingPlayback) {
  Stop();
  StartAt(1120, 760);
  ShowMainPage(ID_TOOLBAR_TEXTURE);
  Redraw();
  Press(ID_TEXTURE_ANIM, -1, -1, platform::kModCommand);  // the focus only
  Release(platform::kModCommand);
  ASSERT_EQ(gAnimRun, 0);
  for (int playing : {0, 1}) {
    SCOPED_TRACE(playing);
    if (playing) Click(ID_TEXTURE_ANIM);
    ASSERT_EQ(gAnimRun, playing);
    for (int k = 0; k < 2; ++k) {
      Key(platform::kKeyEnter);
      Redraw();
      EXPECT_EQ(gAnimRun, playing);
      EXPECT_EQ(app().GetTimer(0), playing ? 12 : 0);
      EXPECT_EQ(Ctl(ID_TEXTURE_ANIM).bSelected, playing) << "Enter " << k + 1;
    }
  }
  Click(ID_TEXTURE_ANIM);
  EXPECT_EQ(gAnimRun, 0);
  EXPECT_EQ(app().GetTimer(0), 0);
}

// One tick on the "animate" tab: elapsed x speed modulo Time, added and
// truncated, Time taken off once.
TEST_F(PlaybackTest, TickAdvancesThePlayhead) {
  struct Row {
    int time;
    float speed;
    int playhead;
    uint32_t elapsed;
    int expected;
  };
  const Row rows[] = {
      {2000, 1.0f, 1900, 250, 150}, {2000, 1.0f, 0, 4500, 500},   {2000, 0.5f, 100, 401, 300},
      {2000, 3.0f, 0, 400, 1200},   {10000, 1.0f, 9999, 1, 0},    {300, 1.0f, 1000, 83, 783},
  };
  TAnimTimeline& line = AnimateTab();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.time << " " << r.speed << " " << r.playhead << " " << r.elapsed);
    line.Time = r.time;
    app().TimelineSpeed = r.speed;
    app().TimeLinePlayhead = r.playhead;
    app().TimeLineStore = int(platform::Millisecs());
    const int redraws = RedrawUIs();
    Tick(r.elapsed);
    EXPECT_EQ(app().TimeLinePlayhead, r.expected);
    EXPECT_EQ(app().TimeLineStore, int(platform::Millisecs()));
    EXPECT_EQ(RedrawUIs(), redraws + 1);
  }
}

// A playhead beyond a shortened movement comes back below Time one Time per
// tick; the keys around it follow each tick.
TEST_F(PlaybackTest, LongPlayheadComesBackATimePerTick) {
  TAnimTimeline& line = AnimateTab();
  line.Time = 300;
  line.Model[0] = 6, line.Frame[0] = 0;
  line.Model[1] = 6, line.Frame[1] = 200;
  line.Reform();
  app().TimeLinePlayhead = 1000;
  const int expected[] = {783, 566, 349, 132};
  for (int e : expected) {
    Tick(83);
    EXPECT_EQ(app().TimeLinePlayhead, e);
  }
  EXPECT_EQ(line.ARef, 0);
  EXPECT_EQ(line.BRef, 1);
  EXPECT_FLOAT_EQ(line.ABMix, 132.0f / 200.0f);
}

// A clock that wrapped past 2^32 since the last tick still gives the time
// that passed: no negative advance.
TEST_F(PlaybackTest, WrappedClockAdvancesForward) {
  TAnimTimeline& line = AnimateTab();
  line.Time = 2000;
  app().TimeLinePlayhead = 100;
  SetClock(0xFFFFFF00u);
  app().TimeLineStore = int(0xFFFFFF00u);
  Tick(0x200);  // the clock reads 0x100
  EXPECT_EQ(platform::Millisecs(), 0x100u);
  EXPECT_EQ(app().TimeLinePlayhead, 100 + 0x200);
}

// Off the "animate" and "blend" tabs a tick only redraws the 3D view; on
// them without a timeline it redraws the interface and stores the clock;
// the other timers are ignored.
TEST_F(PlaybackTest, WhereATickRedraws) {
  struct Row {
    int section, tab;
    bool timeline;
    int timer;
    int ui, gl;
    bool stored;
  };
  const Row rows[] = {
      {4, 0, true, 0, 0, 1, false}, {4, 2, true, 0, 0, 1, false}, {3, 3, true, 0, 0, 1, false},
      {4, 4, true, 0, 1, 0, true},  {4, 3, false, 0, 1, 0, true},  {4, 3, true, 1, 0, 0, false},
      {4, 3, true, 3, 0, 0, false},
  };
  AnimateTab();
  const int anim = app().CurrentModel;
  const int polygon = AddObject("m", ModelType::Polygon);
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.section << " " << r.tab << " " << r.timeline << " " << r.timer);
    app().MainSectionPage = r.section;
    app().AnimationPage = r.tab;
    app().CurrentModel = r.timeline ? anim : polygon;
    app().TimeLinePlayhead = 1000;
    app().TimeLineStore = int(platform::Millisecs());
    const int store = app().TimeLineStore;
    const int ui = RedrawUIs(), gl = RedrawGLs();
    AdvanceClock(250);
    Output([&] { app().MTimer(r.timer); });
    EXPECT_EQ(RedrawUIs() - ui, r.ui);
    EXPECT_EQ(RedrawGLs() - gl, r.gl);
    EXPECT_EQ(app().TimeLinePlayhead, r.timeline && r.ui ? 1250 : 1000);
    EXPECT_EQ(app().TimeLineStore, r.stored ? int(platform::Millisecs()) : store);
  }
}

// A tick that a newer tick of timer 0 has overtaken in the queue (the
// editor fell behind its timer) is skipped; the newest one does the work.
TEST_F(PlaybackTest, OvertakenTicksAreSkipped) {
  Ctl(ID_BONE_ANIM_ANIM).bSelected = 1;
  PressHook(ID_BONE_ANIM_ANIM);
  const platform::Timer* timer = app().Timer[0].get();
  ASSERT_TRUE(timer);
  while (timer->Ticks() < 3) platform::Delay(5);
  Ctl(ID_BONE_ANIM_ANIM).bSelected = 0;
  PressHook(ID_BONE_ANIM_ANIM);  // stopped: its own ticks reach nothing, the count stays
  platform::FlushEvents();
  const int newest = timer->Ticks();
  struct Row {
    int tick, redraws;
  };
  for (const Row& r : {Row{1, 0}, Row{newest - 1, 0}, Row{newest, 1}}) {
    SCOPED_TRACE(r.tick);
    platform::Event e;
    e.id = platform::kEventTimerTick;
    e.source = app().Timer[0].get();
    e.data = r.tick;
    const int gl = RedrawGLs();
    platform::PostEvent(e);
    HandlePending();
    EXPECT_EQ(RedrawGLs() - gl, r.redraws);
  }
}

// Clicks on the page tabs queued behind a playback tick (a redraw slower
// than the time between two ticks, or an editor held) are one run, drawn
// once after the tick's own redraw: whatever plays and whichever page
// shows, the last tab's page is the second picture at most, and the tick
// after it redraws that page's 3D view alone. On the bone page's
// "animate" tab a tick redraws the whole window.
TEST_F(PlaybackTest, TabsQueuedBehindATickAreTheNextPictureButOne) {
  struct Row {
    int shown;  // the page tab clicked before, one at a time
    std::vector<int> tabs;
    int tickPages;  // page redraws the tick ahead of them makes
  };
  const Row rows[] = {
      {ID_TOOLBAR_BONE, {ID_TOOLBAR_LIST, ID_TOOLBAR_OBJECT_EDITOR, ID_TOOLBAR_TEXTURE}, 1},
      {ID_TOOLBAR_BONE, {ID_TOOLBAR_LOAD, ID_TOOLBAR_BONE, ID_TOOLBAR_SAVE}, 1},
      {ID_TOOLBAR_LIST, {ID_TOOLBAR_BONE, ID_TOOLBAR_OBJECT_EDITOR}, 0},
      {ID_TOOLBAR_TEXTURE, {ID_TOOLBAR_SAVE, ID_TOOLBAR_BONE, ID_TOOLBAR_LIST}, 0},
  };
  Stop();
  StartAt(1120, 760);
  BeginLoop();
  SetClock(kStart);  // handling takes no time: the run is never drawn half way
  ShowMainPage(ID_TOOLBAR_BONE);
  Click(ID_BONE_ANIMATE);
  Click(ID_BONE_ANIM_ANIM);
  ASSERT_EQ(gAnimRun, 1);
  // The ticks come from the test, not from the timer's thread.
  app().Timer[0] = platform::CreateTimer(0.0f);
  platform::Event tick;
  tick.id = platform::kEventTimerTick;
  tick.source = app().Timer[0].get();
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "shown " << r.shown << ", last tab " << r.tabs.back());
    Click(r.shown);
    std::vector<platform::Event> queued{tick};
    for (int tab : r.tabs) {
      const Point p = PointIn(tab);
      AdvanceClock(1000);  // no double click
      platform::Event down{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0};
      down.timed = true;
      down.when = platform::Millisecs();
      queued.push_back({platform::kEventMouseMove, nullptr, 0, 0, p.x, p.y});
      queued.push_back(down);
      queued.push_back({platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0});
    }
    queued.push_back(tick);
    const int pages = app().RedrawUIDrawn, views = app().RedrawGLDrawn;
    Output([&] { Feed(queued, false); });
    EXPECT_EQ(Ctl(r.tabs.back()).bSelected, 1);
    EXPECT_EQ(app().RedrawUIDrawn - pages, r.tickPages + 1) << "page redraws";
    EXPECT_EQ(app().RedrawGLDrawn - views, 2 - r.tickPages) << "3D view redraws";
    EXPECT_EQ(gAnimRun, 1);
  }
}

}  // namespace
