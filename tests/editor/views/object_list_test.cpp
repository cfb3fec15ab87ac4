// The object list's object rows: rows and numbers, pending clicks, eyes,
// icons, markers and the state the pass leaves for the input handlers.
#include <string>
#include <vector>

#include "model/palette.h"
#include "object_list_fixture.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;

// Row numbers count drawn rows, not slots. With b deleted, c moves up to row 1, so a click on row
// 1 must resolve to c's slot.
TEST_F(ObjectListTest, DeletedObjectsTakeNoRowNumber) {
  const int a = AddObject("a", ModelType::Polygon);
  const int b = AddObject("b", ModelType::Polygon);
  const int c = AddObject("c", ModelType::Polygon);
  Models[b]->Deleted = 1;
  Models[b]->Visible = 0;
  Pass();
  EXPECT_EQ(RowTexts(), (std::map<int, Strings>{{0, {"a"}}, {1, {"c"}}}));
  Click(1, false);
  Pass();
  EXPECT_EQ(app().CurrentModel, c);
  EXPECT_EQ(app().ObjectListSelect, 1);  // a select ends the pass at once
  (void)a;
}

TEST_F(ObjectListTest, APlainSelectEndsThePassAtItsRow) {
  AddObject("a", ModelType::Polygon);
  const int b = AddObject("b", ModelType::Polygon);
  AddObject("c", ModelType::Polygon);
  Pass();
  const int end = app().ObjectListEnd;
  // A sentinel the pass would not produce here: if it survives, the pass returned before reaching
  // the code that stores the list end.
  app().ObjectListEnd = -5;
  Click(1, false);
  Pass();
  EXPECT_EQ(app().CurrentModel, b);
  EXPECT_EQ(RowTexts(), (std::map<int, Strings>{{0, {"a"}}}));  // nothing from the selected row on
  EXPECT_EQ(app().ObjectListEnd, -5);
  // The pass does not clear a plain select itself. Left at 1, the next pass would stop at row 1
  // again and the list end would stay at -5.
  app().ObjectListSelect = -1;  // as the click handler does after its call
  Pass();
  EXPECT_EQ(app().ObjectListEnd, end);
  EXPECT_EQ(app().ObjectListSelect, -1);
  // Row 1 times the 17-pixel row height.
  EXPECT_EQ(app().ObjectListYPos, 17);
}

// Unlike a plain select, an open click and an eye click are consumed by the pass that handles
// them: the pending row goes back to -1.
TEST_F(ObjectListTest, EyeAndOpenClicks) {
  const int a = AddObject("a", ModelType::Polygon);
  const int light = AddObject("light", ModelType::Light);
  Click(1, true);
  Pass();
  EXPECT_EQ(Models[light]->ListOpen, 1);  // no marks, no sub-rows: only the flag
  EXPECT_EQ(app().ObjectListSelect, -1);
  EyeClick(0);
  Pass();
  EXPECT_EQ(Models[a]->Visible, 0);
  EXPECT_EQ(app().ObjectListEye, -1);
  EyeClick(7);  // below the last row: stays pending
  Pass();
  // The second pass shows that an unmatched eye click is neither dropped nor applied later to one
  // of the two existing rows.
  Pass();
  EXPECT_EQ(app().ObjectListEye, 7);
}

TEST_F(ObjectListTest, EyesByRow) {
  const int a = AddObject("a", ModelType::Polygon, false);
  AddObject("b", ModelType::Polygon, true);
  AddObject("c", ModelType::Polygon, false);
  app().CurrentModel = a;
  Pass();
  // The current row's eye even though it is hidden; a visible row's in yellow; none for c.
  EXPECT_EQ(Pictures("eye.png"), (Strings{"0@23,104 12x12 250,250,250", "0@23,121 12x12 240,240,100"}));
}

TEST_F(ObjectListTest, HiddenVoxelsTakeNoRowAndTheCurrentOneIsMarked) {
  AddObject("a", ModelType::Polygon);
  const int v = AddObject("v", ModelType::Voxel);
  AddObject("c", ModelType::Polygon);
  app().ShowVoxelsInList = 0;
  app().CurrentModel = v;
  Pass();
  EXPECT_EQ(RowTexts(), (std::map<int, Strings>{{0, {"a"}}, {1, {"c"}}}));
  bool marked = false;
  // The hidden current voxel is marked by a thin red-and-green-free-of-blue bar at y 117, which is
  // 100 + 17: the boundary between rows a and c, where its own row would have begun.
  for (const auto& r : Of(DrawOp::DrawRect)) {
    marked |= r.args == std::vector<float>{40, 117, 200, 2} && r.red == 255 && r.blue == 0 &&
              std::abs(r.alpha - 0.7f) < 1e-6f;
  }
  EXPECT_TRUE(marked);
  // With no row of its own, the current object has no list position.
  EXPECT_EQ(app().ObjectListYPos, -1);
}

TEST_F(ObjectListTest, KindIcons) {
  struct Case {
    int kind;
    const char* strip;
    int frame;
  };
  const Case cases[] = {{0, "icons.png", 46},   {1, "icons.png", 67},   {2, "icons2.png", 20},
                        {3, "icons.png", 68},   {4, "icons2.png", 53},  {5, "icons2.png", 54},
                        {7, "icons2.png", 3},   {8, "icons2.png", 58},  {9, "icons2.png", 69},
                        {10, "icons2.png", 26}, {11, "icons2.png", 94}, {13, "icons2.png", 107},
                        {14, "icons2.png", 104}};
  for (const Case& k : cases) {
    const int slot = AddObject("o", k.kind);
    Pass();
    // Objects pile up over the loop and the first one sits in slot 6, so slot - 6 is the row. The
    // fourth case has slot 9, row 3, and its icon at y 100 + 51 - 2 = 149.
    const std::string expected = std::to_string(k.frame) + "@52," + std::to_string(kTop + 17 * (slot - 6) - 2) +
                                 " 19x19 250,250,250";
    const Strings drawn = Pictures(k.strip);
    // A search, not an equality, because icons of earlier rows may come from the same strip.
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), expected), drawn.end()) << k.kind;
  }
}

TEST_F(ObjectListTest, AVoxelIconIsTintedByItsColourAtTwoTwentyFive) {
  const int v = AddObject("v", ModelType::Voxel);
  const int colour = AddColor(255, 128, 0, 255);
  Colors[colour].SetCol(1.0f, 0.5f, 0.0f, 1.0f);
  // The tint is read through the voxel's first face. Its components scale to 225, not 255: 1.0
  // gives 225 and 0.5 gives 112.5, cut to 112.
  FaceCols[Models[v]->FaceStart].col1 = colour;
  Pass();
  EXPECT_EQ(Pictures("icons2.png"), (Strings{"95@52,98 19x19 225,112,0"}));
}

TEST_F(ObjectListTest, TheLockMarkerGoesBeforeTheChangedMarker) {
  const int a = AddObject("a", ModelType::Polygon);
  Pass();
  EXPECT_EQ(Texts().back(), "a@90,100 250,250,250") << "no marker: the name at 70";
  Models[a]->GUIDin = "old";
  Models[a]->GUID = "new";
  Pass();
  EXPECT_EQ(Pictures("icons2.png"), (Strings{"7@86,100 16x16 250,250,250"}));
  EXPECT_EQ(Texts().back(), "a@107,100 250,250,250") << "after the marker: at 87";
  // The GUIDs still differ here, so the absence of frame 7 proves that the lock replaces the
  // changed marker instead of joining it.
  Models[a]->locked = 1;
  Pass();
  EXPECT_EQ(Pictures("icons2.png"), (Strings{"80@87,100 13x15 250,250,250"}));
  EXPECT_EQ(Texts().back(), "a@107,100 250,250,250");
}

TEST_F(ObjectListTest, ListEndCountsFromTheWindowTop) {
  AddObject("a", ModelType::Polygon);
  AddObject("b", ModelType::Polygon);
  Pass();
  const int high = app().ObjectListEnd;
  // The end is the last row's window y in units of 17 pixels: 117 / 17 = 6. Moving the list down
  // 170 pixels adds exactly 10.
  EXPECT_EQ(high, (kTop + 17) / 17);
  list_ = Make(ControlCodes::ObjectList, 20, kTop + 170, 200, 340);
  Pass();
  EXPECT_EQ(app().ObjectListEnd, high + 10);
  // No rows at all: from the start value, truncated toward zero.
  Models[6]->Deleted = Models[7]->Deleted = 1;
  app().ObjectListOffset = 20;
  Pass();
  // The running y starts one row above the first, hence 21 rows for an offset of 20: (270 - 357) /
  // 17 = -87 / 17, which is -5, where flooring would give -6.
  EXPECT_EQ(app().ObjectListEnd, (kTop + 170 - 17 * 21) / 17);
  Models[6]->Deleted = Models[7]->Deleted = 0;
}

TEST_F(ObjectListTest, CurrentRowHighlightAndScrolledAbove) {
  AddObject("a", ModelType::Polygon);
  const int rig = AddObject("rig", ModelType::Rig);
  app().CurrentModel = rig;
  Pass();
  EXPECT_EQ(app().ObjectListYPos, 17);
  EXPECT_EQ(app().PreviousRig, rig);
  app().PreviousRig = -1;
  app().ObjectListOffset = 2;
  Pass();
  // The position is still computed for a row scrolled out above: (1 - 2) * 17 = -17.
  EXPECT_EQ(app().ObjectListYPos, -17);
  EXPECT_EQ(app().PreviousRig, -1);  // the row was not drawn
  EXPECT_TRUE(RowTexts().empty());
}

}  // namespace
