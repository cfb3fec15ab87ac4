// The file browser's places list (and what marks it) under keys queued
// behind one another, as a typist's pile up behind a slow redraw: taken in
// one pump, each is handled, the window is drawn once for the run, and the
// browser ends where the same keys handled one at a time (each then drawn)
// leave it: the same folder shown, the same place and favourite marked, the
// same favourites, the same sections folded. On the load page (browser
// slot 0) and the save page (slot 1), in a home folder whose places are
// Desktop, Home, Documents, Music and Pictures, with the favourites
// Documents/Models/ and Music/Loops/. The control whose keys they are takes
// the focus by a press with the command key (which only moves the focus),
// as a user gives it.
//
// The same pages show none of the editor's views: the arrows there move
// the control that holds them and never the current object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "framework/favorites.h"
#include "framework/folder_listing.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "platform/filesys.h"
#include "platform/keys.h"
#include "support/browser_env.h"
#include "support/browser_pages.h"
#include "support/editor_fixture.h"
#include "support/key_events.h"
#include "support/temp_dir.h"

namespace {

using qvtest::KeyEvents;

using qvtest::BrowserPage;
constexpr const auto& kPages = qvtest::kBrowserPages;

// The slots of the store: the places from 1, then the favourites.
enum Slot { kDesktop = 1, kHome, kDocuments, kMusic, kPictures, kModels, kLoops };
constexpr int kNoRow = -1;

struct PlacesRow {
  const char* name;
  const char* start;  // the folder shown, below the home folder ("../": the folder holding it)
  int focus;          // the kind of the control that takes the keys
  bool foldPlaces;    // the PLACES section folded first (a press on its header)
  int pressed;        // the slot whose row is pressed before the keys, or kNoRow
  int pointer;        // the slot whose row the pointer rests on during the keys, or kNoRow
  KeyEvents keys;
  std::vector<std::string> end;  // see State
};

class PlacesKeyRunsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    for (const char* d : {"Desktop", "Documents/Models", "Music/Loops", "Pictures"})
      platform::CreateDir(home_ + "/" + d, true);
    StartAt(1120, 760);
    BeginLoop();
  }

  std::string H() const { return home_ + "/"; }
  TMFavorite& Fav() { return *app().Favorite; }

  // The control of that kind on the page's layer.
  TMControl& OfKind(const BrowserPage& page, int kind) {
    for (int i = 0; i <= app().ControlCount; ++i) {
      TMControl* c = app().Control(i);
      if (c && c->nType == kind && (c->bShown & page.layer) != 0) return *c;
    }
    ADD_FAILURE() << "no control of kind " << kind << " on " << page.name;
    return *app().Control(0);
  }

  // The places list's row of a slot, as it shows with both sections open:
  // the PLACES header, the places, the FAVORITES header, the favourites.
  int RowY(const BrowserPage& page, int slot) {
    const TMControl& places = OfKind(page, ControlCodes::PlacesList);
    const int row = slot < Fav().StartUser ? slot : slot + 1;
    return places.nY + 22 * row + 11;
  }

  // A press at window point (x, y), each event handled as it comes.
  void PressAt(int x, int y, int mods) {
    using platform::Event;
    AdvanceClock(1000);  // never a double click
    for (const Event& e : {Event{platform::kEventMouseMove, nullptr, 0, mods, x, y},
                           Event{platform::kEventMouseDown, nullptr, platform::kMouseLeft, mods, 0, 0},
                           Event{platform::kEventMouseUp, nullptr, platform::kMouseLeft, mods, 0, 0}}) {
      platform::PostEvent(e);
      HandlePending();
    }
  }

  // The page shown with the row's start: its folder, the two favourites,
  // both sections open, then the row's fold, focus, press and pointer.
  void Begin(const BrowserPage& page, const PlacesRow& row) {
    Output([&] {
      Click(page.tab);
      TMFavorite& fav = Fav();
      for (int i = fav.StartUser; i < TMFavorite::kSlots; ++i) {
        fav.FavRoot[size_t(i)].clear();
        fav.FavPosition[size_t(i)].clear();
      }
      fav.MaxUser = fav.StartUser;
      ASSERT_EQ(fav.AddFavorite(H() + "Documents/Models/"), 1);
      ASSERT_EQ(fav.AddFavorite(H() + "Music/Loops/"), 1);
      ASSERT_EQ(fav.StartUser, kModels) << "the places are Desktop, Home, Documents, Music, Pictures";
      fav.HidePlaces = fav.HideFavorites = 0;
      app().Folder[page.slot]->SetDir(H() + row.start);
      app().RedrawUI();
      const TMControl& places = OfKind(page, ControlCodes::PlacesList);
      if (row.foldPlaces) PressAt(places.nX + 40, places.nY + 11, 0);
      const TMControl& focus = OfKind(page, row.focus);
      // The object list covers the lower half of the places list.
      const int focusY = row.focus == ControlCodes::PlacesList ? RowY(page, kLoops + 3) : focus.nY + focus.nHeight / 2;
      PressAt(focus.nX + focus.nWidth / 2, focusY, platform::kModCommand);
      ASSERT_EQ(app().PageActive[size_t(app().CurrentPage)], focus.nArrayPos) << "the press left it unfocused";
      if (row.pressed != kNoRow) PressAt(places.nX + 40, RowY(page, row.pressed), 0);
      const int y = RowY(page, row.pointer != kNoRow ? row.pointer : kLoops + 2);  // else below the rows
      platform::PostEvent({platform::kEventMouseMove, nullptr, 0, 0, places.nX + 40, y});
      HandlePending();
    });
  }

  // The folder shown (below the home folder, "../" the folder holding it),
  // the place marked (its slot), the favourite marked (its slot, -1 none),
  // the favourites, and the sections folded.
  std::vector<std::string> State(const BrowserPage& page) {
    const TMFolder& f = *app().Folder[page.slot];
    std::string shown = f.CurrDir;
    if (shown.rfind(H(), 0) == 0) {
      shown.erase(0, H().size());
    } else if (H().rfind(shown, 0) == 0) {
      shown = "../";
    }
    const TMFavorite& fav = Fav();
    std::string favourites;
    for (int i = fav.StartUser; i < fav.MaxUser; ++i) favourites += fav.FavPosition[size_t(i)] + " ";
    return {shown, "place " + std::to_string(fav.Selected), "favourite " + std::to_string(fav.FavSelected),
            favourites, "folded " + std::to_string(fav.HidePlaces) + std::to_string(fav.HideFavorites)};
  }

  std::vector<std::string> Run(const BrowserPage& page, const PlacesRow& row, bool oneAtATime) {
    Begin(page, row);
    drawn_ = app().RedrawUIDrawn;
    Output([&] { Feed(row.keys.events, oneAtATime); });
    return State(page);
  }

  static std::vector<PlacesRow> Rows() {
    using namespace platform;
    namespace cc = ControlCodes;
    const std::string both = "Models/ Loops/ ";
    return {
        {"Down, Down from Desktop: Documents", "Desktop/", cc::PlacesList, false, kNoRow, kNoRow,
         KeyEvents().Press(kKeyDown, 0, 2), {"Documents/", "place 3", "favourite -1", both, "folded 00"}},
        {"a press on Documents, then Up, Up: Desktop", "", cc::PlacesList, false, kDocuments, kNoRow,
         KeyEvents().Press(kKeyUp, 0, 2), {"Desktop/", "place 1", "favourite -1", both, "folded 00"}},
        {"Down, then Return on the Loops/ row: Loops/", "Desktop/", cc::PlacesList, false, kNoRow, kLoops,
         KeyEvents().Press(kKeyDown).Press(kKeyEnter), {"Music/Loops/", "place 4", "favourite 7", both, "folded 00"}},
        {"Return on the Music row, then Down: Pictures", "Desktop/", cc::PlacesList, false, kNoRow, kMusic,
         KeyEvents().Press(kKeyEnter).Press(kKeyDown), {"Pictures/", "place 5", "favourite -1", both, "folded 00"}},
        {"places folded, Down, Down: unfolded, Documents", "Desktop/", cc::PlacesList, true, kNoRow, kNoRow,
         KeyEvents().Press(kKeyDown, 0, 2), {"Documents/", "place 3", "favourite -1", both, "folded 00"}},
        {"in Models/, Enter, Enter on Remove: Models/ alone removed", "Documents/Models/", cc::RemoveFavoriteButton,
         false, kNoRow, kNoRow, KeyEvents().Press(kKeyEnter, 0, 2),
         {"Documents/Models/", "place 3", "favourite -1", "Loops/ ", "folded 00"}},
        {"in the file list, BackSpace three times from Music/Loops/: Home stays marked above it", "Music/Loops/",
         cc::FileList, false, kNoRow, kNoRow, KeyEvents().Press(kKeyBackspace, 0, 3),
         {"../", "place 2", "favourite -1", both, "folded 00"}},
    };
  }

  qvtest::TempDir dir_;
  std::string home_ = dir_.path() + "/Home User";
  qvtest::ScopedEnv home_env_{"HOME", home_};
  int drawn_ = 0;
};

TEST_F(PlacesKeyRunsTest, QueuedKeysEndAsOneAtATime) {
  ASSERT_TRUE(Fav().FavApps.empty()) << "an /Applications folder adds a place: the slots differ";
  for (const BrowserPage& page : kPages) {
    for (const PlacesRow& row : Rows()) {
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

// The load and save pages show none of the views: the arrows, with every
// modifier (none, Shift, Ctrl, Alt and their pairs), one at a time or
// queued, leave the current object's selection where it is, whatever holds
// the keys (the file list, the places list, the save page's name field
// focused by a Ctrl+press or being edited), and take no undo snapshot: Undo
// still gives back the user's. A key with Shift reached the editor with no
// control, and each arrow that no list took nudged the model unseen and took
// the snapshot. On the object editor page, its name field holding the keys,
// each of them nudges.
TEST_F(PlacesKeyRunsTest, ArrowsOnAPageWithNoViewMoveNoModel) {
  namespace cc = ControlCodes;
  using namespace platform;
  const int m = AddObject("tri", ModelType::Polygon);
  const TModel& obj = *Models[size_t(m)];
  app().CurrentModel = m;
  app().CurrentView = ID_VIEWS_FRONT;
  app().CurrentModifier = 0;
  for (int v = obj.VertexStart; v <= obj.VertexEnd; ++v) Vertexes[v].sel = 1, Vertexes[v].weight = 1;
  const auto place = [&] {
    std::vector<float> p;
    for (int v = obj.VertexStart; v <= obj.VertexEnd; ++v) p.insert(p.end(), {Vertexes[v].x, Vertexes[v].y, Vertexes[v].z});
    return p;
  };
  const std::vector<float> before = place();
  // The object as it was, and the user's snapshot of it with x 0.5 at its
  // first vertex.
  const auto reset = [&] {
    for (int v = obj.VertexStart; v <= obj.VertexEnd; ++v) {
      const size_t k = size_t(3 * (v - obj.VertexStart));
      Vertexes[v].x = before[k], Vertexes[v].y = before[k + 1], Vertexes[v].z = before[k + 2];
    }
    Vertexes[obj.VertexStart].x = 0.5f;
    UndoStore(m);
    Vertexes[obj.VertexStart].x = before[0];
    MarkObjectChanged(m);
  };
  const int modifiers[] = {0, kModShift, kModCommand, kModControl, kModShift | kModCommand, kModShift | kModControl,
                           kModCommand | kModControl};
  KeyEvents arrows;  // with each modifier, a nudge would end right and down
  for (int mods : modifiers) arrows.Press(kKeyLeft, mods).Press(kKeyUp, mods).Press(kKeyRight, mods, 2).Press(kKeyDown, mods, 2);
  struct Focus {
    const char* name;
    int kind;
    bool edit;  // a plain press on it after the Ctrl+press: editing
  } const focuses[] = {
      {"file list", cc::FileList, false},
      {"places list", cc::PlacesList, false},
      {"name field", cc::TextField, false},
      {"name field being edited", cc::TextField, true},
  };
  for (const BrowserPage& page : kPages) {
    for (const Focus& f : focuses) {
      if (f.kind == cc::TextField && page.layer != LAYER_SAVE) continue;
      for (bool oneAtATime : {true, false}) {
        SCOPED_TRACE(std::string(page.name) + ", " + f.name + (oneAtATime ? ", one at a time" : ", queued"));
        reset();
        Begin(page, PlacesRow{"", "Desktop/", f.kind, false, kNoRow, kNoRow, {}, {}});
        if (f.edit) {
          const TMControl& field = OfKind(page, cc::TextField);
          Output([&] { PressAt(field.nX + field.nWidth / 2, field.nY + field.nHeight / 2, 0); });
          ASSERT_NE(app().EditControl, 0) << "the press started no edit";
        }
        Output([&] { Feed(arrows.events, oneAtATime); });
        EXPECT_EQ(place(), before) << "an arrow moved the model";
        app().EditControl = 0;
        Undo(m);
        EXPECT_EQ(Vertexes[obj.VertexStart].x, 0.5f) << "an arrow took the user's undo snapshot";
      }
    }
  }

  // Right and Down with each modifier: every one moves the selection on.
  KeyEvents nudges;
  for (int mods : modifiers) nudges.Press(kKeyRight, mods).Press(kKeyDown, mods);
  std::vector<float> ends[2];
  for (bool oneAtATime : {true, false}) {
    SCOPED_TRACE(oneAtATime ? "object editor, one at a time" : "object editor, queued");
    reset();
    Output([&] {
      Click(ID_TOOLBAR_OBJECT_EDITOR);
      const TMControl& name = Ctl(ID_NAME_FIELD, LAYER_EDITOR);
      PressAt(name.nX + name.nWidth / 2, name.nY + name.nHeight / 2, kModCommand);
      ASSERT_EQ(app().PageActive[size_t(app().CurrentPage)], name.nArrayPos) << "the press left it unfocused";
      ASSERT_EQ(app().EditControl, 0);
      if (!oneAtATime) return Feed(nudges.events, false);
      for (const platform::Event& e : nudges.events) {
        const std::vector<float> was = place();
        Feed({e}, true);
        if (e.id == kEventKeyDown) {
          EXPECT_NE(place(), was) << "key " << e.data << ", modifiers " << e.mods;
        }
      }
    });
    ends[oneAtATime ? 0 : 1] = place();
  }
  EXPECT_NE(ends[0], before) << "the arrows nudged nothing on the object editor page";
  EXPECT_EQ(ends[1], ends[0]) << "queued arrows end as one at a time";
}

}  // namespace
