// The three layouts over the editor's real control list.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "editor/views/view_layouts.h"
#include "gltoolkit/shader.h"
#include "render/render_state.h"
#include "view_fixture.h"

namespace {

// The framework's key codes of W and P, and the key hook's control modifier.
constexpr int W = 87, P = 80, kCtrl = 2;

// Loads the real control list for each test and compares places in layout cells (column, row,
// width, height), not in pixels, so the expectations do not depend on the window size.
class LayoutTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    core->ReadControls();
  }
  // The offset counts on from the control with that id in list order. A 2D frame is a run of four:
  // the view, its top ruler, the corner and the left ruler.
  TMControl& At(int id, int offset = 0) {
    const int k = core->FindControl(core->CurrentPage, id);
    EXPECT_GE(k, 0) << id;
    return *core->Control(k + offset);
  }
  static std::array<float, 4> Cells(const TMControl& c) { return {c.bXPos, c.bYPos, c.bXCount, c.bYCount}; }
  // Returns the marked ids in ascending order, so comparing with a one-element list also proves
  // that no other radio is marked.
  std::vector<int> MarkedRadios() {
    std::vector<int> marked;
    for (int id = 585; id <= 591; ++id)
      if (At(id).bSelected) marked.push_back(id);
    return marked;
  }
  using Cell = std::array<float, 4>;

  // Layout 2 with the front view large: the three others small at the right,
  // the 3D tool column in column 44 beside the 3D view.
  void ExpectFrontLargeAndThreeSmall() {
    // The columns join up: the large view ends at 13 + 31 = 44, the tool column takes 44, and the
    // small views run from 45 to 56. The large view and the lowest small one both end at row 40.
    EXPECT_EQ(Cells(At(101, 0)), (Cell{13, 4, 31, 36}));  // the view
    EXPECT_EQ(Cells(At(101, 1)), (Cell{13, 3, 31, 1}));   // top ruler
    EXPECT_EQ(Cells(At(101, 2)), (Cell{12, 3, 1, 1}));    // corner
    EXPECT_EQ(Cells(At(101, 3)), (Cell{12, 4, 1, 36}));   // left ruler
    EXPECT_EQ(Cells(At(103)), (Cell{45, 4, 11, 11}));
    EXPECT_EQ(Cells(At(102)), (Cell{45, 16, 11, 11}));
    EXPECT_EQ(Cells(At(104)), (Cell{45, 27, 11, 13}));
    EXPECT_EQ(Cells(At(570)), (Cell{44, 27, 1, 1}));
    EXPECT_EQ(Cells(At(814)), (Cell{44, 37, 1, 1}));
  }
  // Layout 1 with the 2D frame `id` enlarged; every other view control and
  // the 3D tool column out of the window.
  void ExpectEnlarged(int id) {
    // The view now reaches 13 + 43 = 56, over the columns that layout 2 gives to the tools and the
    // small views.
    EXPECT_EQ(Cells(At(id, 0)), (Cell{13, 4, 43, 36}));
    EXPECT_EQ(Cells(At(id, 1)), (Cell{13, 3, 43, 1}));
    EXPECT_EQ(Cells(At(id, 2)), (Cell{12, 3, 1, 1}));
    EXPECT_EQ(Cells(At(id, 3)), (Cell{12, 4, 1, 36}));
    // Column 60 lies past the right edge at 56, which is how a control is hidden. All four
    // controls of a frame have to move, or a ruler would stay behind over the enlarged view.
    for (int other : {101, 103, 102}) {
      if (other == id) continue;
      for (int i = 0; i < 4; ++i) EXPECT_EQ(At(other, i).bXPos, 60) << other << "+" << i;
    }
    EXPECT_EQ(At(104).bXPos, 60);
    for (int tool : {570, 571, 410, 411, 412, 815, 810, 811, 812, 813, 814}) EXPECT_EQ(At(tool).bXPos, 60) << tool;
  }
  // Layout 0: the control table's places.
  void ExpectTablePlaces() {
    // The table itself parks the top ruler and corner of 103 at column 60, so they are out of
    // sight in this layout too. The tool column at 34 fills the gap between the front view, ending
    // at 13 + 21, and the 3D view at 35.
    const struct {
      int id, offset;
      Cell cells;
    } table[] = {{101, 0, {13, 3, 21, 18}}, {101, 1, {13, 2, 15, 1}}, {101, 2, {12, 2, 1, 1}},
                 {101, 3, {12, 3, 1, 18}},  {103, 0, {35, 3, 21, 18}}, {103, 1, {60, 2, 21, 1}},
                 {103, 2, {60, 2, 1, 1}},   {102, 0, {13, 22, 21, 18}},
                 {102, 3, {12, 22, 1, 18}}, {104, 0, {35, 21, 21, 19}}, {570, 0, {34, 21, 1, 1}},
                 {814, 0, {34, 31, 1, 1}}};
    for (const auto& t : table) EXPECT_EQ(Cells(At(t.id, t.offset)), t.cells) << t.id << "+" << t.offset;
  }
};

TEST_F(LayoutTest, LargeViewPlusThreeSmall) {
  core->CurrentView = 101;
  SwitchView(*core, 2);
  EXPECT_EQ(core->CurrentDisplayView, 2);
  ExpectFrontLargeAndThreeSmall();
  EXPECT_EQ(MarkedRadios(), std::vector<int>{585});

  // Changing CurrentView moves nothing until SwitchView runs; -1 applies the arrangement already
  // chosen to the new view. The 3D view starts at row 3, where a 2D view has its top ruler, and
  // the tool column moves to column 12, the left ruler's place.
  core->CurrentView = 104;
  SwitchView(*core, -1);
  EXPECT_EQ(Cells(At(104)), (Cell{13, 3, 31, 37}));
  EXPECT_EQ(Cells(At(103)), (Cell{45, 28, 11, 12}));
  EXPECT_EQ(Cells(At(570)), (Cell{12, 3, 1, 1}));
  EXPECT_EQ(MarkedRadios(), std::vector<int>{588});
}

TEST_F(LayoutTest, OneEnlargedThenBackToTheTable) {
  // View 107 has no frame of its own here: it enlarges frame 103, yet the radio marked is 590.
  core->CurrentView = 107;
  SwitchView(*core, 1);
  ExpectEnlarged(103);
  EXPECT_EQ(MarkedRadios(), std::vector<int>{590});

  SwitchView(*core, 0);
  ExpectTablePlaces();
  EXPECT_EQ(MarkedRadios(), std::vector<int>{590}) << "layout 0 keeps the marks";
}

// Views 101 and 105 share one frame, so both must give the same four places. Going back to layout
// 0 in between moves the frame away, so the second comparison cannot pass on places left by the
// first call.
TEST_F(LayoutTest, BackShowsInTheFrontFrame) {
  ShowView(*core, 101, 12, 3, 44, 37);
  std::array<Cell, 4> front;
  for (int i = 0; i < 4; ++i) front[i] = Cells(At(101, i));
  SwitchView(*core, 0);
  ShowView(*core, 105, 12, 3, 44, 37);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Cells(At(101, i)), front[i]) << i;
}

TEST_F(LayoutTest, EverySwitchKeepsTheProgramAndLaysOut) {
  // A width of 1 is a marker that survives unless the pixel rectangles are computed again. Layout
  // 7 has no arrangement, but the number is still stored and the layout pass still runs.
  At(101).nWidth = 1;
  GLShader = std::make_unique<TGLShader>();
  const TGLShader* program = GLShader.get();
  SwitchView(*core, 7);
  EXPECT_EQ(core->CurrentDisplayView, 7);
  EXPECT_EQ(GLShader.get(), program) << "a new canvas size needs no new program";
  // The global pointer outlives the fixture, so the program is released here and does not carry
  // over into the next test.
  GLShader.reset();
  EXPECT_NE(At(101).nWidth, 1) << "pixel rectangles recomputed";
}

// A frame is moved as a whole run or not at all: with one ruler of the wrong draw type, 101 keeps
// its cells while 102 still becomes the large view.
TEST_F(LayoutTest, AMissingRunStaysWhereItIs) {
  At(101, 1).nDrawType = 0;  // the front frame's top ruler is not where it should be
  const Cell before = Cells(At(101));
  core->CurrentView = 102;
  SwitchView(*core, 2);
  EXPECT_EQ(Cells(At(101)), before);
  EXPECT_EQ(Cells(At(102)), (Cell{13, 4, 31, 36}));
}

// A result of -1 means that the key changes no layout. W cycles 0, 2, 1, 0; Ctrl+P goes from 0 to
// 1 and from the other layouts tried, even the unknown 7, back to 0. Key codes are those of the
// capital letters, so 'w' does not match.
TEST(LayoutKeys, WStepsThroughTheLayoutsAndCtrlPTogglesOne) {
  const struct {
    int layout, key, ctrl, to;
  } cases[] = {
      {0, W, 0, 2},     {2, W, 0, 1},     {1, W, 0, 0},     {0, W, kCtrl, 2},  // W whatever the modifiers
      {7, W, 0, -1},    {-1, W, 0, -1},                                       // an unknown layout stays
      {0, P, kCtrl, 1}, {1, P, kCtrl, 0}, {2, P, kCtrl, 0}, {7, P, kCtrl, 0},
      {0, P, 0, -1},    {1, P, 0, -1},                                        // P needs the control key
      {0, 'w', 0, -1},  {0, 'Q', kCtrl, -1}, {0, 0, 0, -1},
  };
  for (const auto& k : cases)
    EXPECT_EQ(LayoutForKey(k.layout, k.key, k.ctrl), k.to) << k.layout << " " << k.key << " " << k.ctrl;
}

// Each step starts from the layout the previous one left, so the order of the blocks matters.
// CurrentView stays 101 throughout, which is why 585 remains the marked radio even in layout 0.
TEST_F(LayoutTest, KeySequencesGiveTheLayoutsPlaces) {
  core->CurrentView = 101;
  {
    SCOPED_TRACE("W from the four views");
    EXPECT_EQ(LayoutKey(*core, W, 0), 1);
    EXPECT_EQ(core->CurrentDisplayView, 2);
    ExpectFrontLargeAndThreeSmall();
    EXPECT_EQ(MarkedRadios(), std::vector<int>{585});
  }
  {
    SCOPED_TRACE("W again");
    LayoutKey(*core, W, 0);
    EXPECT_EQ(core->CurrentDisplayView, 1);
    ExpectEnlarged(101);
    EXPECT_EQ(MarkedRadios(), std::vector<int>{585});
  }
  {
    SCOPED_TRACE("W a third time");
    LayoutKey(*core, W, 0);
    EXPECT_EQ(core->CurrentDisplayView, 0);
    ExpectTablePlaces();
    EXPECT_EQ(MarkedRadios(), std::vector<int>{585});
  }
  {
    SCOPED_TRACE("Ctrl+P from 0, from 1, and from 2");
    LayoutKey(*core, P, kCtrl);
    EXPECT_EQ(core->CurrentDisplayView, 1);
    ExpectEnlarged(101);
    LayoutKey(*core, P, kCtrl);
    EXPECT_EQ(core->CurrentDisplayView, 0);
    ExpectTablePlaces();
    // Set directly to reach layout 2 without W; from there Ctrl+P must return to 0, not go to 1.
    SwitchView(*core, 2);
    LayoutKey(*core, P, kCtrl);
    EXPECT_EQ(core->CurrentDisplayView, 0);
    ExpectTablePlaces();
  }
  EXPECT_EQ(MarkedRadios(), std::vector<int>{585});
}

// A return of 0 tells the caller that the key was not taken, so it can still reach the text field;
// the layout and the places must stay untouched.
TEST_F(LayoutTest, LayoutKeysAreTypedWhileATextFieldIsEdited) {
  core->EditControl = 1;
  EXPECT_EQ(LayoutKey(*core, W, 0), 0);
  EXPECT_EQ(LayoutKey(*core, P, kCtrl), 0);
  EXPECT_EQ(core->CurrentDisplayView, 0);
  ExpectTablePlaces();

  core->EditControl = 0;
  EXPECT_EQ(LayoutKey(*core, P, 0), 0) << "P alone is no layout key";
  EXPECT_EQ(core->CurrentDisplayView, 0);
}

}  // namespace
