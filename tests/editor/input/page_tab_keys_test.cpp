// Return on a toolbar page tab that holds the keyboard focus (a press with
// the command key gave it): the key runs the framework's own handling and
// the key hook, never the tab's press, so the page stays, and the tab row
// goes on lighting the page shown. Handled one at a time (each drawn) or
// queued behind one another (drawn once), the keys end alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/editor_modes.h"
#include "platform/keys.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"

namespace {

constexpr int kTabs = 6;  // 710 713 711 712 714 716, in table order
constexpr int kG = 'G';   // the 3D view's grid: a key that shows the keys arrived

class PageTabKeysTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
  }
  void TearDown() override {
    BackgroundGrid = 1;
    EditorTest::TearDown();
  }

  // The page shown, its layer mask and the lit tabs.
  struct Shown {
    int page, mask;
    std::vector<int> lit;
  };
  Shown Now() {
    return {app().MainSectionPage, app().PageLayer[size_t(app().CurrentPage)], LitRun(ID_TOOLBAR_LOAD, kTabs)};
  }

  // The page of tab `from` shown, the focus given to tab `to`.
  void FocusFrom(int from, int to) {
    AdvanceClock(2000);
    Output([&] {
      Click(from);
      Click(to, -1, -1, platform::kModCommand);
    });
  }

  // Return pressed and let go `returns` times, then G, each handled as it
  // comes or all queued; the redraws made.
  int Keys(int returns, bool oneAtATime) {
    std::vector<platform::Event> events;
    for (int k = 0; k < returns; ++k) {
      events.push_back({platform::kEventKeyDown, nullptr, platform::kKeyEnter, 0, 0, 0});
      events.push_back({platform::kEventKeyUp, nullptr, platform::kKeyEnter, 0, 0, 0});
    }
    events.push_back({platform::kEventKeyDown, nullptr, kG, 0, 0, 0});
    events.push_back({platform::kEventKeyUp, nullptr, kG, 0, 0, 0});
    const int drawn = app().RedrawUIDrawn;
    Output([&] { Feed(events, oneAtATime); });
    return app().RedrawUIDrawn - drawn;
  }
};

TEST_F(PageTabKeysTest, ReturnOnAFocusedTabKeepsThePageAndItsTab) {
  struct Row {
    int from, to;
  };
  const Row rows[] = {
      {ID_TOOLBAR_OBJECT_EDITOR, ID_TOOLBAR_LIST}, {ID_TOOLBAR_LIST, ID_TOOLBAR_TEXTURE},
      {ID_TOOLBAR_SAVE, ID_TOOLBAR_BONE},          {ID_TOOLBAR_LOAD, ID_TOOLBAR_OBJECT_EDITOR},
      {ID_TOOLBAR_BONE, ID_TOOLBAR_BONE},
  };
  for (const Row& r : rows) {
    for (const bool oneAtATime : {true, false}) {
      SCOPED_TRACE(testing::Message() << "page of " << r.from << ", focus on " << r.to
                                      << (oneAtATime ? ", one at a time" : ", queued"));
      FocusFrom(r.from, r.to);
      ASSERT_EQ(app().PageActive[size_t(app().CurrentPage)], Ctl(r.to).nArrayPos) << "the tab took no focus";
      const Shown before = Now();
      ASSERT_EQ(before.lit, std::vector<int>{r.from});
      const int grid = BackgroundGrid;

      const int redraws = Keys(3, oneAtATime);
      EXPECT_NE(BackgroundGrid, grid) << "the keys did not reach the editor";
      const Shown after = Now();
      EXPECT_EQ(after.page, before.page);
      EXPECT_EQ(after.mask, before.mask);
      EXPECT_EQ(after.lit, before.lit) << "the tab row lights another page than the one shown";
      if (oneAtATime) {
        EXPECT_GE(redraws, 4);
      } else {
        EXPECT_EQ(redraws, 1) << "the run of keys was not drawn once";
      }
      BackgroundGrid = grid;
    }
  }
}

}  // namespace
