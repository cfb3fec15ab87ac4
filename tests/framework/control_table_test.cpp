// The compiled control table and the control list built from it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "framework/control_table.h"
#include "framework/control_table_reader.h"

namespace {

namespace cc = ControlCodes;

// Extras each control code carries after its help text. Written out here a
// second time so that a record with a wrong number of extras shows up as a
// walk that loses step with the table.
int ExtrasOf(int code) {
  // The map is built once, on the first call, by a lambda that runs on the spot; later calls just
  // look codes up.
  static const std::map<int, int> extras = [] {
    std::map<int, int> m;
    auto set = [&m](std::initializer_list<int> codes, int n) {
      for (int c : codes) m.emplace(c, n);
    };
    set({100136, 100151, 100207, 100212, 100111, 100143, 4, 100224, 100217, 100218, 100220,
         100219},
        1);
    set({100165, 100166, 100167, 100170, 100172, 100189, 100123, 100125, 100135, 100153, 100154,
         100161, 100155, 100156, 100157, 100176, 100190, 100196, 100211, 100228, 100230},
        2);
    set({100173, 5, 29, 31, 100138}, 3);
    set({100104, 100105, 100106, 100107, 100108, 100109, 100110, 100121, 100124, 100128, 100131,
         100134, 100139, 100140, 100137, 100122, 100144, 100145, 100146, 100152, 100171, 100188,
         100191, 100202, 100204, 100205, 100210, 100209, 100225},
        4);
    return m;
  }();
  auto it = extras.find(code);
  // A code that is not listed has no extras, so its record is the plain 9 values long.
  return it == extras.end() ? 0 : it->second;
}

// One control record as stored, with the visibility it was read under.
struct StoredControl {
  int code = 0;
  // Column as written in the table, before the reader's shift for hidden runs.
  float x = 0;
  // Layer 1 applies until the first layer marker, the same start value the reader uses.
  int layer = 1;
  bool hidden = false;
};

// The counts by kind cover every value of the span, while the record counts stop where the walk
// stops. endAt stays 0 when no end record is met, as in a panel that is not the last.
struct TableWalk {
  int records = 0, controls = 0, layerMarkers = 0, visibilityMarkers = 0, endMarkers = 0;
  int ints = 0, numbers = 0, fractions = 0, texts = 0;
  bool typesMatch = true;
  std::size_t endAt = 0;
  std::vector<StoredControl> stored;
};

bool IsNumber(const TControlValue& v) {
  return v.kind == TControlValue::kInt || v.kind == TControlValue::kNum;
}

// Makes two passes: the first counts values by kind, the second steps from record to record and
// carries the current layer and visibility along. It works without the reader, so the two can be
// compared.
TableWalk Walk(std::span<const TControlValue> t) {
  TableWalk w;
  for (const TControlValue& v : t) {
    if (v.kind == TControlValue::kInt) ++w.ints;
    if (v.kind == TControlValue::kNum) ++w.numbers;
    // Going to int and back drops the fraction: 2.5 becomes 2 and differs, while 3.0 would come
    // back unchanged and not be counted.
    if (v.kind == TControlValue::kNum && v.f != static_cast<float>(static_cast<int>(v.f))) {
      ++w.fractions;
    }
    if (v.kind == TControlValue::kText) ++w.texts;
  }
  int layer = 1;
  bool hidden = false;
  std::size_t i = 0;
  while (i < t.size()) {
    ++w.records;
    // A record has to begin with an integer code. Anything else means the walk has lost step, and
    // going on would yield meaningless records.
    if (t[i].kind != TControlValue::kInt) {
      w.typesMatch = false;
      break;
    }
    const int code = t[i].i;
    if (code == cc::EndMarker) {
      ++w.endMarkers;
      w.endAt = i;
      break;
    }
    if (code == cc::LayerMarker || code == cc::VisibilityMarker) {
      if (i + 1 >= t.size() || t[i + 1].kind != TControlValue::kInt) w.typesMatch = false;
      // A marker adds no control; it changes the state that is copied into the controls stored
      // after it.
      if (code == cc::LayerMarker) {
        ++w.layerMarkers;
        layer = t[i + 1].i;
      } else {
        ++w.visibilityMarkers;
        hidden = t[i + 1].i == 0;
      }
      i += 2;
      continue;
    }
    // Nine values are common to all controls, so a code with 4 extras takes 13 and the next record
    // begins 13 places on.
    const std::size_t size = 9 + ExtrasOf(code);
    if (i + size > t.size()) {
      w.typesMatch = false;
      break;
    }
    // The number, the indent and the extras must be integers and the two strings text; the four
    // placement values between them may also be fractions.
    bool ok = t[i + 1].kind == TControlValue::kInt && t[i + 6].kind == TControlValue::kInt &&
              t[i + 7].kind == TControlValue::kText && t[i + 8].kind == TControlValue::kText;
    for (int k = 2; k <= 5; ++k) ok = ok && IsNumber(t[i + k]);
    for (std::size_t k = 9; k < size; ++k) ok = ok && t[i + k].kind == TControlValue::kInt;
    if (!ok) w.typesMatch = false;
    const TControlValue& x = t[i + 2];
    w.stored.push_back({code, x.kind == TControlValue::kNum ? x.f : static_cast<float>(x.i),
                        layer, hidden});
    ++w.controls;
    i += size;
  }
  return w;
}

// The totals support one another. Kinds: 5852 + 56 + 1416 = 7324 values. Texts: two for each of
// 708 controls is 1416. Records: 708 + 9 + 4 + 1 = 722. Adding or removing a control therefore
// changes several of these numbers together.
TEST(ControlTableData, TotalsOfTheCompiledTable) {
  const TableWalk w = Walk(ControlTable());
  EXPECT_TRUE(w.typesMatch);
  EXPECT_EQ(ControlTable().size(), 7324u);
  EXPECT_EQ(w.ints, 5852);
  EXPECT_EQ(w.numbers, 56);  // whole positions are stored as integers
  EXPECT_EQ(w.fractions, 56);
  EXPECT_EQ(w.texts, 1416);
  EXPECT_EQ(w.records, 722);
  EXPECT_EQ(w.controls, 708);
  EXPECT_EQ(w.layerMarkers, 9);
  EXPECT_EQ(w.visibilityMarkers, 4);
  EXPECT_EQ(w.endMarkers, 1);
  EXPECT_EQ(w.endAt, ControlTable().size() - 1);  // nothing after the end record
}

TEST(ControlTableData, EachPanelHoldsItsRecords) {
  struct Part {
    std::span<const TControlValue> values;
    int records, firstControl, lastControl;
  } parts[] = {
      {ControlTableToolbar(), 83, 0, 78},        {ControlTableBonePanel(), 92, 79, 167},
      {ControlTableListPanel(), 270, 168, 434},  {ControlTableEditorPanel(), 142, 435, 575},
      {ControlTableTexturePanel(), 135, 576, 707},
  };
  // Running total over the panels, which turns a panel's own count into list indices: the toolbar
  // has 79 controls, 0 to 78, so the bone panel begins at 79. The other tests rely on these
  // indices, so a control inserted early shifts the later ones.
  int controlsBefore = 0;
  for (const Part& p : parts) {
    const TableWalk w = Walk(p.values);
    EXPECT_TRUE(w.typesMatch);
    EXPECT_EQ(w.records, p.records);
    EXPECT_EQ(controlsBefore, p.firstControl);
    controlsBefore += w.controls;
    EXPECT_EQ(controlsBefore - 1, p.lastControl);
  }
}

// The application object's framework part with the whole table read in, as
// start-up leaves it before the first layout.
class ReadTable : public ::testing::Test {
 protected:
  // The table is read once and the object shared by the tests of this suite, which should
  // therefore leave the stored fields as they find them. The grid is set before reading because
  // each control records it.
  static void SetUpTestSuite() {
    app = new T3dData;
    app->SetGrid(56, 40);
    app->ReadControls();
  }
  static void TearDownTestSuite() {
    delete app;
    app = nullptr;
  }
  // Dereferences without a check, so the index has to be one that exists, 0 to 707.
  static const TMControl& Ctl(int i) { return *app->Control(i); }

  static T3dData* app;
};

T3dData* ReadTable::app = nullptr;

TEST_F(ReadTable, BuildsEveryControlOnPageZero) {
  EXPECT_EQ(app->ControlCount, 707);
  EXPECT_EQ(app->PageLayer[0], 259);
  EXPECT_EQ(app->PageStart[0], 0);
  EXPECT_EQ(app->PageEnd[0], 707);
  EXPECT_EQ(app->Layer, 1);
  EXPECT_EQ(app->IsDataVisible, 1);
  // The end record is the table's last value, so a cursor equal to the size means the reader
  // consumed everything and stopped there.
  EXPECT_EQ(app->TableCursor(), ControlTable().size());
  EXPECT_EQ(app->gGroupCount, -1);
  EXPECT_EQ(app->GotTips, 1);
  for (int i = 0; i <= 707; ++i) {
    ASSERT_NE(app->Control(i), nullptr);
    EXPECT_EQ(Ctl(i).nArrayPos, i);
    EXPECT_EQ(Ctl(i).bXGrid, 56);
    EXPECT_EQ(Ctl(i).bYGrid, 40);
    EXPECT_EQ(Ctl(i).bEnabled, 1);
  }
  EXPECT_EQ(Ctl(707).nID, 814);
  EXPECT_EQ(Ctl(707).strText, "rotate");
}

// Compares the reader's controls one by one with the separate walk over the same table, then
// checks which indices are hidden.
TEST_F(ReadTable, HiddenRunsStartFiveHundredColumnsLeftAndLayersFollowTheMarkers) {
  const TableWalk w = Walk(ControlTable());
  ASSERT_EQ(w.stored.size(), 708u);
  std::set<int> hidden;
  for (int i = 0; i < 708; ++i) {
    const StoredControl& s = w.stored[i];
    if (s.hidden) hidden.insert(i);
    EXPECT_EQ(Ctl(i).bXPos, s.hidden ? s.x - 500.0f : s.x) << i;
    // A control in a hidden run keeps its layer mask; it is out of sight through its position
    // alone.
    EXPECT_EQ(Ctl(i).bShown, s.layer) << i;
  }
  std::set<int> expected;
  // The two runs end at 167 and 434, the last controls of the bone and list panels, so neither
  // spills into the panel after it.
  for (int i = 113; i <= 167; ++i) expected.insert(i);  // bone sub-panels after the first
  for (int i = 211; i <= 434; ++i) expected.insert(i);  // list sub-panels after the first
  EXPECT_EQ(hidden, expected);
  EXPECT_EQ(Ctl(113).bXPos, -500.0f);
  EXPECT_EQ(Ctl(229).bXPos, -500.0f);
  // The table has -4 here, and -4 - 500 is -504.
  EXPECT_EQ(Ctl(263).bXPos, -504.0f);
}

// One table code can yield two kinds: nType for behaviour and nDrawType for painting. For example
// 100131 becomes radio member 5 painted as 100111, and 100125 becomes toggle 4 painted as 100121.
TEST_F(ReadTable, FixUpsSetTheKindsAndFields) {
  struct Case {
    int index, code, nType, nDrawType, bLive, bSelected, nPos;
  } cases[] = {
      {56, 100131, 5, 100111, 1, 0, -1},       // "Front" view direction
      {63, 100111, 100111, 100143, 1, 0, 169},  // "Undo"
      {33, 100143, 100143, 100143, 0, 1, 84},   // save page button
      {27, 1, 1, 100111, 1, 0, 0},              // "Load"
      {25, 8, 8, 100111, 1, 0, 0},              // " Back"
      {4, 100122, 5, 100122, 1, 1, 69},         // "object editor" page button
      {72, 100125, 4, 100121, 1, 0, 37},        // "numbers" toggle
      {0, 100126, 100126, 100126, 0, 0, 0},     // toolbar background
      {699, 100134, 5, 100134, 1, 0, 47},  // "isometric" projection
  };
  for (const Case& k : cases) {
    const TMControl& c = Ctl(k.index);
    EXPECT_EQ(c.nType, k.nType) << k.index;
    EXPECT_EQ(c.nDrawType, k.nDrawType) << k.index;
    EXPECT_EQ(c.bLive, k.bLive) << k.index;
    EXPECT_EQ(c.bSelected, k.bSelected) << k.index;
    EXPECT_EQ(c.nPos, k.nPos) << k.index;
  }
  EXPECT_EQ(Ctl(26).bAlign, 18);  // path bar
  EXPECT_EQ(Ctl(20).strText, "  File: ");
  EXPECT_EQ(Ctl(25).strText, " Back");

  // Only backgrounds, footers and the save page button are inert.
  std::set<int> inert;
  for (int i = 0; i <= 707; ++i) {
    if (Ctl(i).bLive == 0) inert.insert(i);
  }
  // A control that is not live is never hit, so a press on a bare background finds nothing.
  // Indices 79, 168 and 576 are the first controls of the bone, list and texture panels.
  EXPECT_EQ(inert, (std::set<int>{0, 1, 8, 9, 11, 24, 28, 29, 31, 33, 44, 79, 168, 576, 577}));
}

TEST_F(ReadTable, DrawKindsLeftToTheFrameworkAreTheBrowserAndViewKinds) {
  std::set<int> framework;
  for (int i = 0; i <= 707; ++i) {
    // The set drops repeats, so the test fails when a kind below 100000 appears or vanishes, not
    // when one is used more often. Kinds 1 and 8 are absent because "Load" and " Back" are painted
    // as 100111.
    if (Ctl(i).nDrawType < 100000) framework.insert(Ctl(i).nDrawType);
  }
  EXPECT_EQ(framework, (std::set<int>{0, 7, 9, 10, 13, 15, 42, 43, 48, 49, 70}));
}

TEST_F(ReadTable, NamedNumbersFindTheirControls) {
  struct Case {
    int id;
    const char* text;
  } cases[] = {{ID_VIEWBAR_UNDO, "Undo"},         {ID_TOOLBAR_OBJECT_EDITOR, "object editor"},
               {ID_SAVE_SAVE_OBJECT, "Save Object"}, {ID_LOAD_LOAD, "Load"},
               {ID_VIEWBAR_1VIEW, "1view"},       {ID_EDITOR_PRIM_COG, "Cog"},
               {ID_VIEWS_PERSPECTIVE, "perspective"}, {ID_LIST_ANIM_CHANNEL_5, "5"}};
  for (const Case& k : cases) {
    // FindControl returns the earliest match, so an unrelated control with the same number placed
    // earlier in the table would show up here as a wrong text.
    const int i = app->FindControl(0, k.id);
    ASSERT_GE(i, 0) << k.text;
    EXPECT_EQ(Ctl(i).strText, k.text);
  }
}

// The copy puts the column in nRange, the row in nUser1, the width in nMin and the height in nMax,
// so for views these fields are no value range. The front view starts at column 13, row 3, and is
// 21 by 18.
TEST_F(ReadTable, ViewsKeepACopyOfTheirTableRectangle) {
  const int front = app->FindControl(0, ID_VIEWS_FRONT);
  ASSERT_GE(front, 0);
  EXPECT_EQ(Ctl(front).nDrawType, cc::View2D);
  EXPECT_EQ(Ctl(front).nRange, 13);
  EXPECT_EQ(Ctl(front).nUser1, 3);
  EXPECT_EQ(Ctl(front).nMin, 21);
  EXPECT_EQ(Ctl(front).nMax, 18);

  const TMControl& view3d = Ctl(696);
  EXPECT_EQ(view3d.nDrawType, cc::GLView);
  EXPECT_EQ(view3d.nID, 104);
  EXPECT_EQ(view3d.nRange, 35);
  EXPECT_EQ(view3d.nUser1, 21);
  EXPECT_EQ(view3d.nMin, 21);
  EXPECT_EQ(view3d.nMax, 19);
}

TEST_F(ReadTable, FadersStartWithTheirRanges) {
  struct Case {
    int id, nMin, nMax, nPos;
  } cases[] = {{934, 10, 200, 100}, {936, -360, 360, 0}, {1139, 30, 1000, 200},
               {332, 0, 31, 0},     {340, 1, 100, 42},   {341, 1, 100, 27},
               {348, 1, 12, 10}};
  for (const Case& k : cases) {
    int found = -1;
    for (int i = 0; i <= 707 && found < 0; ++i) {
      // Matches the kind as well as the number, since FindControl would return the earliest
      // control with that number whatever its kind.
      if (Ctl(i).nType == cc::HorizontalFader && Ctl(i).nID == k.id) found = i;
    }
    ASSERT_GE(found, 0) << k.id;
    EXPECT_EQ(Ctl(found).nMin, k.nMin) << k.id;
    EXPECT_EQ(Ctl(found).nMax, k.nMax) << k.id;
    EXPECT_EQ(Ctl(found).nPos, k.nPos) << k.id;
    EXPECT_EQ(Ctl(found).nRange, 0) << k.id;
  }
}

TEST(ControlTableRadio, EveryRadioPressClearsExactlyItsRun) {
  // Uses its own object rather than the suite's shared one, because the presses below overwrite
  // bSelected throughout the list.
  T3dData read;
  read.SetGrid(56, 40);
  read.ReadControls();
  T3dData* app = &read;
  auto Ctl = [app](int i) -> const TMControl& { return *app->Control(i); };
  // nMin, nMax, first member, member count, member selected at start.
  struct Group {
    int nMin, nMax, first, members, selected;
  } groups[] = {
      {710, 716, 2, 6, 4},       {580, 582, 53, 3, 53},    {585, 591, 56, 7, -1},
      {930, 932, 64, 3, 64},     {575, 579, 67, 5, 67},    {702, 704, 73, 3, 73},
      {500, 503, 76, 3, 76},     {1120, 1124, 82, 5, 82},  {910, 912, 97, 2, 97},
      {913, 918, 104, 6, 104},   {414, 420, 171, 7, 173},  {405, 409, 220, 5, 220},
      {780, 784, 230, 5, 230},   {750, 753, 245, 4, 247},  {760, 774, 251, 15, 251},
      {853, 856, 367, 4, 367},   {504, 514, 438, 11, 438}, {552, 557, 473, 5, 473},
      {443, 445, 507, 3, 507},   {440, 442, 510, 3, 510},  {900, 909, 514, 10, 520},
      {940, 942, 525, 3, 525},   {560, 565, 529, 6, 530},  {540, 551, 535, 11, 535},
      {410, 412, 699, 3, 701},
  };
  // Every radio member of the list belongs to exactly one of these groups.
  std::map<std::pair<int, int>, std::vector<int>> members;
  for (int i = 0; i <= app->ControlCount; ++i) {
    // Radio members carry their group's first and last number in nMin and nMax, so that pair
    // serves as the group key.
    if (Ctl(i).nType == cc::RadioMember) members[{Ctl(i).nMin, Ctl(i).nMax}].push_back(i);
  }
  ASSERT_EQ(members.size(), std::size(groups));

  for (const Group& g : groups) {
    const std::vector<int>& m = members[{g.nMin, g.nMax}];
    // Stops on a missing group: the lookup above would then have created an empty vector, on which
    // front() must not be called.
    ASSERT_EQ(static_cast<int>(m.size()), g.members) << g.nMin;
    EXPECT_EQ(m.front(), g.first) << g.nMin;
    EXPECT_EQ(m.back(), g.first + g.members - 1) << g.nMin;  // consecutive
    // The number nMin has to lead to the first member, since the expected run is counted from
    // there.
    EXPECT_EQ(app->FindControl(0, g.nMin), g.first) << g.nMin;
    for (int i : m) EXPECT_EQ(Ctl(i).bSelected, i == g.selected ? 1 : 0) << i;
  }

  for (const Group& g : groups) {
    const std::vector<int>& m = members[{g.nMin, g.nMax}];

    // A press clears a stretch of list positions as long as the number range, not the controls
    // that carry the group key. For 710 to 716 that is 7 positions from index 2, so index 8, just
    // behind the 6 members, is cleared too.
    const int run = g.nMax - g.nMin + 1;
    EXPECT_TRUE(run == g.members || run == g.members + 1) << g.nMin;
    for (int pressed : m) {
      // Selecting everything first makes any clearing visible, also outside the group.
      for (int i = 0; i <= app->ControlCount; ++i) app->Control(i)->bSelected = 1;
      // The framework's own press action, as a mouse press reaches it.
      TMControl* c = app->Control(pressed);
      ASSERT_EQ(app->EventReturnPressed(c->nXMid, c->nYMid, c, 0, 0, 0, 1), 0) << pressed;
      for (int i = 0; i <= app->ControlCount; ++i) {
        const bool inRun = i >= g.first && i < g.first + run;
        // The pressed control ends up selected, the rest of the run is cleared, and controls
        // outside it keep the 1 set above.
        const int want = i == pressed ? 1 : (inRun ? 0 : 1);
        ASSERT_EQ(Ctl(i).bSelected, want) << "group " << g.nMin << " press " << pressed;
      }
    }
  }
}

TEST_F(ReadTable, StartLayoutAndFocus) {
  app->AppWidth = 1280;
  app->AppHeight = 800;
  app->AppStatusHeight = 18;
  app->GotStatus = 1;
  // With -1 for both sizes the layout uses the application's own, so those are set first. The
  // status bar is taken off the height: (800 - 18) / 40 is 19.55 pixels a row, and two rows end at
  // 39. A column is 1280 / 56 pixels, so 56 of them reach 1280.
  app->ResetControlPositions(-1, -1, 0);
  app->SetLiveControl(app->GetFirstControl(0));
  EXPECT_EQ(app->PageActive[0], 0);
  // The toolbar background covers columns 0..56, rows 0..2.
  EXPECT_EQ(Ctl(0).nX, 0);
  EXPECT_EQ(Ctl(0).nX1, 1280);
  EXPECT_EQ(Ctl(0).nY1, 39);
  // The "object editor" page button is found over the inert toolbar.
  EXPECT_EQ(app->GetControl(0, 100, 20), 4);
  // The save browser's controls are on a hidden layer at start.
  EXPECT_EQ(app->CheckControl(Ctl(52).nXMid, Ctl(52).nYMid, 52), -1);
}

}  // namespace
