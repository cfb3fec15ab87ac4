// The file browser's list under keys queued behind one another, as a
// typist's pile up behind a slow redraw: taken in one pump, each is
// handled, the window is drawn once for the run, and the list ends where
// the same keys handled one at a time (each then drawn) leave it: the same
// folder shown, the same entry lit, the same current file. On the load page
// (browser slot 0) and the save page (slot 1), in a folder holding a/, b/
// and c/ (one, two and three files, so that each shows otherwise), the
// first row clicked.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/control_ids.h"
#include "framework/folder_listing.h"
#include "model/store.h"
#include "model/undo.h"
#include "platform/filesys.h"
#include "platform/keys.h"
#include "support/browser_pages.h"
#include "support/editor_fixture.h"
#include "support/key_events.h"
#include "support/temp_dir.h"

namespace {

using qvtest::KeyEvents;

using qvtest::BrowserPage;
constexpr const auto& kPages = qvtest::kBrowserPages;

struct KeyRow {
  const char* name;
  const char* start;  // the folder shown, below the test's folder
  KeyEvents keys;
  std::vector<std::string> end;  // the folder shown, the entry lit, the current file
};

class BrowserKeyRunsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
    const char* files[] = {"a/one.txt", "b/one.txt", "b/two.txt", "c/one.txt", "c/two.txt", "c/three.txt"};
    for (const char* d : {"a", "b", "c"}) platform::CreateDir(root_ / d, true);
    for (const char* f : files) std::ofstream(root_ / f) << "x";
  }

  // The page shown, its list showing `start`, its first row clicked.
  void Begin(const BrowserPage& page, const std::string& start) {
    Output([&] {
      Click(page.tab);
      app().Folder[page.slot]->SetDir(root_.path() + "/" + start);
      app().RedrawUI();
      const TMControl& list = Ctl(page.list);
      Click(page.list, 40, 1 + 11);  // the first row
      ASSERT_EQ(app().PageActive[size_t(app().CurrentPage)], list.nArrayPos) << "the click left the list unfocused";
    });
  }

  std::vector<std::string> State(const BrowserPage& page) {
    const TMFolder& f = *app().Folder[page.slot];
    std::string shown = f.CurrDir;
    if (shown.rfind(root_.path(), 0) == 0) shown.erase(0, root_.path().size());
    return {shown, std::to_string(Ctl(page.list).nPos), f.CurrFile};
  }

  std::vector<std::string> Run(const BrowserPage& page, const KeyRow& row, bool oneAtATime) {
    Begin(page, row.start);
    drawn_ = app().RedrawUIDrawn;
    Output([&] { Feed(row.keys.events, oneAtATime); });
    return State(page);
  }

  static std::vector<KeyRow> Rows() {
    using namespace platform;
    return {
        {"Down, Return opens b/", "", KeyEvents().Press(kKeyDown).Press(kKeyEnter), {"/b/", "0", "one.txt"}},
        {"Down past the end four times, Up ends on b", "", KeyEvents().Press(kKeyDown, 0, 4).Press(kKeyUp),
         {"/", "1", "b"}},
        {"in b/, BackSpace lights b, Down c", "b/", KeyEvents().Press(kKeyBackspace).Press(kKeyDown),
         {"/", "2", "c"}},
        {"Page Down past the end, Up ends on b", "", KeyEvents().Press(kKeyPageDown).Press(kKeyUp),
         {"/", "1", "b"}},
        {"Down, Left before the first, Down, Return opens b/", "",
         KeyEvents().Press(kKeyDown).Press(kKeyLeft).Press(kKeyDown).Press(kKeyEnter), {"/b/", "0", "one.txt"}},
        {"Right past the end, Page Up before the first, Down, Down, Return opens c/", "",
         KeyEvents().Press(kKeyRight).Press(kKeyPageUp).Press(kKeyDown, 0, 2).Press(kKeyEnter),
         {"/c/", "0", "one.txt"}},
        {"Down, Down, Home, Down, Return opens b/", "",
         KeyEvents().Press(kKeyDown, 0, 2).Press(kKeyHome).Press(kKeyDown).Press(kKeyEnter),
         {"/b/", "0", "one.txt"}},
        {"Down, Return, BackSpace, Up, Return opens a/", "",
         KeyEvents().Press(kKeyDown).Press(kKeyEnter).Press(kKeyBackspace).Press(kKeyUp).Press(kKeyEnter),
         {"/a/", "0", "one.txt"}},
    };
  }

  qvtest::TempDir root_;
  int drawn_ = 0;
};

TEST_F(BrowserKeyRunsTest, QueuedKeysEndAsOneAtATime) {
  for (const BrowserPage& page : kPages) {
    for (const KeyRow& row : Rows()) {
      SCOPED_TRACE(std::string(page.name) + ": " + row.name);
      const std::vector<std::string> one = Run(page, row, true);
      EXPECT_EQ(one, row.end) << "keys one at a time";
      EXPECT_GT(app().RedrawUIDrawn - drawn_, 1) << "keys handled one at a time are each drawn";

      const std::vector<std::string> queued = Run(page, row, false);
      EXPECT_EQ(queued, one) << "queued keys";
      EXPECT_EQ(app().RedrawUIDrawn - drawn_, 1) << "the run of keys was not drawn once";
    }
  }
}

// The arrows a shown list takes move that list and nothing else: the
// current object's selection, all of it, stays where it is, and the undo
// snapshot the user has is not taken over (each arrow the editor hears as
// its own takes one). Once the list is hidden by another page (it keeps the
// focus), the arrows are the editor's again and nudge the selection.
TEST_F(BrowserKeyRunsTest, ArrowsAShownListTakesMoveNothingElse) {
  const int m = AddObject("tri", ModelType::Polygon);
  app().CurrentModel = m;
  const TModel& obj = *Models[size_t(m)];
  for (int v = obj.VertexStart; v <= obj.VertexEnd; ++v) Vertexes[v].sel = 1, Vertexes[v].weight = 1;
  Vertexes[obj.VertexStart].x = 0.5f;  // the snapshot holds x 0.5, the object now x 0
  UndoStore(m);
  Vertexes[obj.VertexStart].x = 0;
  auto place = [&] {
    std::vector<float> p;
    for (int v = obj.VertexStart; v <= obj.VertexEnd; ++v) p.insert(p.end(), {Vertexes[v].x, Vertexes[v].y, Vertexes[v].z});
    return p;
  };
  const std::vector<float> before = place();
  for (const BrowserPage& page : kPages) {
    SCOPED_TRACE(page.name);
    Begin(page, "");
    Output([&] {
      for (int key : {platform::kKeyDown, platform::kKeyDown, platform::kKeyLeft}) Key(key);
    });
    EXPECT_EQ(place(), before) << "an arrow the list took nudged the selection";
    EXPECT_EQ(State(page)[1], "0") << "the list moved down twice and a column back";
  }
  Output([&] { Click(ID_TOOLBAR_OBJECT_EDITOR); });
  Output([&] { Key(platform::kKeyRight); });
  EXPECT_NE(place(), before) << "with the list hidden the arrow is the editor's nudge";
  Undo(m);
  EXPECT_EQ(place(), before) << "the arrow took the snapshot just before it";
}

}  // namespace
