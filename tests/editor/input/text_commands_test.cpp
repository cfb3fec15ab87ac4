// Text objects: the commands of the "Fonts" panel (New, Duplicate, the
// character attach and detach buttons) and the font grid's press.
#include <gtest/gtest.h>

#include <string>

#include "command_fixture.h"
#include "model/palette.h"

namespace {

class TextCommandsTest : public qvtest::CommandTest {
 protected:
  TModel& Current() { return *Models[app().CurrentModel]; }
  TFontDefine& Font() { return *Current().FontDefs; }
  TMControl& Grid() { return Ctl(ID_LIST_FONT_FONT); }

  // A grid press with the modifier values as the platform gives them.
  void GridPress(int x, int y, int ctrl = 0, int shift = 0) {
    TMControl& g = Grid();
    Output([&] { app().MMouseDown(x, y, ctrl, 0, shift, &g); });
  }
  static int Marked(const TFontDefine& f) {
    int n = 0;
    for (int s : f.selection) n += s;
    return n;
  }
};

// [SECTION] Commands

// Two New: two "Font" objects with records of their own (every character
// empty, nothing marked, the metrics), both faces on the one palette entry
// (0, 200, 200, 255), the guide lines on; the object current before is
// left as it was.
TEST_F(TextCommandsTest, NewMakesFontsSharingTheirColour) {
  const int before = AddObject("box", ModelType::Polygon);
  app().CurrentModel = before;
  ClickOn(ID_LIST_FONT_NEW);
  const int first = app().CurrentModel;
  ClickOn(ID_LIST_FONT_NEW);
  const int second = app().CurrentModel;
  EXPECT_EQ(first, before + 1);
  EXPECT_EQ(second, before + 2);
  EXPECT_EQ(app().ShowFontGrid, 1);
  EXPECT_EQ(Models[before]->name, "box");
  EXPECT_EQ(Models[before]->nType, ModelType::Polygon);
  for (int i : {first, second}) {
    SCOPED_TRACE(i);
    const TModel& m = *Models[i];
    EXPECT_EQ(m.name, "Font");
    EXPECT_EQ(m.nType, ModelType::Text);
    ASSERT_TRUE(m.FontDefs);
    for (int k = 0; k < TFontDefine::kGlyphs; ++k) {
      EXPECT_EQ(m.FontDefs->model[size_t(k)], -1);
      EXPECT_EQ(m.FontDefs->boldModel[size_t(k)], -1);
      EXPECT_EQ(m.FontDefs->selection[size_t(k)], 0);
    }
    EXPECT_EQ(m.FontDefs->fontXHeight, 40);
    EXPECT_EQ(m.VertexEnd - m.VertexStart, 1);
    ASSERT_EQ(m.FaceEnd, m.FaceStart);
    const TFaceVertex& f = FaceVerts[m.FaceStart];
    EXPECT_EQ(f.v1, m.VertexStart);
    EXPECT_EQ(f.v2, m.VertexStart + 1);
    EXPECT_EQ(f.v3, m.VertexStart);
    const TFaceColor& c = FaceCols[m.FaceStart];
    EXPECT_EQ(c.col1, AddColor(0, 200, 200, 255));
    EXPECT_EQ(c.col2, c.col1);
    EXPECT_EQ(c.col3, c.col1);
  }
  EXPECT_NE(Models[first]->FontDefs, Models[second]->FontDefs);
  const TRGBAColor& colour = Colors[FaceCols[Models[first]->FaceStart].col1];
  EXPECT_EQ(int(colour.g * 255 + 0.5f), 200);
}

// The attach and detach buttons on the grid's current character, from a
// font whose character 38 holds objects 90 (normal) and 91 (bold): Add
// Visible writes the lowest visible polygon model other than hidden ones,
// voxels, groups and other text objects, and marks it; Remove clears its
// own form and the mark, the other form stays.
TEST_F(TextCommandsTest, AttachAndDetachTheCurrentCharacter) {
  struct Row {
    int id;
    int model, bold, mark;  // character 38 afterwards; -2: the visible polygon
  };
  const Row rows[] = {
      {ID_LIST_FONT_ADD_VISIBLE_CHAR, -2, 91, 1},
      {ID_LIST_FONT_ADD_VISIBLE_BOLD, 90, -2, 1},
      {ID_LIST_FONT_REMOVE_CHAR, -1, 91, 0},
      {ID_LIST_FONT_REMOVE_BOLD, 90, -1, 0},
  };
  AddObject("hidden", ModelType::Polygon, false);
  AddObject("voxel", ModelType::Voxel);
  AddObject("group", ModelType::Group);
  AddObject("text", ModelType::Text);
  const int polygon = AddObject("glyph", ModelType::Polygon);
  AddObject("later", ModelType::Polygon);
  ClickOn(ID_LIST_FONT_NEW);
  Grid().nPos = 38;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    Font().model[38] = 90;
    Font().boldModel[38] = 91;
    Font().selection[38] = 1 - r.mark;
    ClickOn(r.id);
    EXPECT_EQ(Font().model[38], r.model == -2 ? polygon : r.model);
    EXPECT_EQ(Font().boldModel[38], r.bold == -2 ? polygon : r.bold);
    EXPECT_EQ(Font().selection[38], r.mark);
    EXPECT_EQ(Font().model[37], -1);
  }
}

// Nothing changes: Add Visible without a visible polygon model; any of the
// four with a grid position outside 0..95; any of the four with another
// kind current.
TEST_F(TextCommandsTest, AttachAndDetachRefuse) {
  const int ids[] = {ID_LIST_FONT_ADD_VISIBLE_CHAR, ID_LIST_FONT_ADD_VISIBLE_BOLD, ID_LIST_FONT_REMOVE_CHAR,
                     ID_LIST_FONT_REMOVE_BOLD};
  const int hidden = AddObject("hidden", ModelType::Polygon, false);
  ClickOn(ID_LIST_FONT_NEW);
  const int font = app().CurrentModel;
  Grid().nPos = 5;
  ClickOn(ID_LIST_FONT_ADD_VISIBLE_CHAR);
  ClickOn(ID_LIST_FONT_ADD_VISIBLE_BOLD);
  EXPECT_EQ(Font().model[5], -1);
  EXPECT_EQ(Font().boldModel[5], -1);
  EXPECT_EQ(Marked(Font()), 0);

  Models[hidden]->Visible = 1;
  Font().model.fill(7);
  Font().boldModel.fill(7);
  Font().selection.fill(1);
  for (int pos : {96, 108, -1}) {
    Grid().nPos = pos;
    for (int id : ids) ClickOn(id);
  }
  for (int k = 0; k < TFontDefine::kGlyphs; ++k) {
    EXPECT_EQ(Font().model[size_t(k)], 7);
    EXPECT_EQ(Font().boldModel[size_t(k)], 7);
  }
  EXPECT_EQ(Marked(Font()), TFontDefine::kGlyphs);

  // A polygon model current: its font-less record is never reached.
  app().CurrentModel = hidden;
  Grid().nPos = 5;
  for (int id : ids) ClickOn(id);
  EXPECT_EQ(Models[font]->FontDefs->model[5], 7);
  EXPECT_FALSE(Models[hidden]->FontDefs);
}

// Duplicate copies the three character tables into a record of the copy's
// own and prints "Font duplicate"; a copy of a copy keeps the name without
// a second " copy"; with a polygon model current nothing happens and
// nothing is printed.
TEST_F(TextCommandsTest, DuplicateCopiesTheCharacters) {
  ClickOn(ID_LIST_FONT_NEW);
  const int source = app().CurrentModel;
  Font().model[3] = 6;
  Font().selection[3] = 1;
  TMControl& dup = Ctl(ID_LIST_FONT_DUPLICATE);
  std::string said = Output([&] { app().MMouseClicked(2, 2, 0, 0, 0, &dup); });
  EXPECT_NE(said.find("Font duplicate"), std::string::npos) << said;
  const int copy = app().CurrentModel;
  EXPECT_EQ(copy, source + 1);
  EXPECT_EQ(Current().name, "Font copy");
  EXPECT_EQ(Current().nType, ModelType::Text);
  EXPECT_NE(Current().FontDefs, Models[source]->FontDefs);
  EXPECT_EQ(Font().model[3], 6);
  EXPECT_EQ(Font().selection[3], 1);
  ClickOn(ID_LIST_FONT_DUPLICATE);
  EXPECT_EQ(Current().name, "Font copy");
  EXPECT_EQ(app().CurrentModel, copy + 1);

  const int box = AddObject("box", ModelType::Polygon);
  app().CurrentModel = box;
  const int objects = ObjectCount;
  said = Output([&] { app().MMouseClicked(2, 2, 0, 0, 0, &dup); });
  EXPECT_EQ(said, "");
  EXPECT_EQ(ObjectCount, objects);
  EXPECT_EQ(app().CurrentModel, box);
}

// [SECTION] Font grid press

// Where a press lands on a 204 x 170 grid (cells 17 x 21.25): the first
// pixel of a cell is that cell's; the right and bottom edges, which the hit
// test counts as inside, stay on the grid.
TEST_F(TextCommandsTest, GridPressChoosesTheCharacterUnderThePointer) {
  struct Row {
    int x, y, index;
  };
  const Row rows[] = {
      {50, 64, 38},    // column 2, row 3: "F"
      {0, 0, 0},       {16, 0, 0},    {17, 0, 1},   {0, 21, 0},  {0, 22, 12},
      {203, 169, 95},  // the bottom-right cell
      {204, 0, 11},    // right edge, top row
      {204, 170, 95},  // the corner of both edges
      {0, 170, 84},    // bottom edge
  };
  Grid().nWidth = 204;
  Grid().nHeight = 170;
  for (const Row& r : rows) {
    GridPress(r.x, r.y);
    EXPECT_EQ(Grid().nPos, r.index) << r.x << ", " << r.y;
  }
}

// Marks of the current text object: a plain press marks the character
// alone or, when it was marked, leaves none; shift adds, ctrl takes out,
// both together act as shift; each press redraws once.
TEST_F(TextCommandsTest, GridPressMarksCharacters) {
  struct Row {
    int index, ctrl, shift;
    std::vector<int> marked;  // afterwards
  };
  const std::vector<Row> rows = {
      {5, 0, 0, {5}},          {7, 0, 1, {5, 7}},      {9, 0, 1, {5, 7, 9}}, {7, 2, 0, {5, 9}},
      {7, 2, 0, {5, 9}},       {5, 2, 1, {5, 9}},      {30, 2, 1, {5, 9, 30}}, {40, 0, 0, {40}},
      {40, 0, 0, {}},          {41, 0, 1, {41}},
  };
  ClickOn(ID_LIST_FONT_NEW);
  Grid().nWidth = 204;
  Grid().nHeight = 170;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.index);
    const int redraws = RedrawUIs();
    GridPress(17 * (r.index % 12) + 3, 21 * (r.index / 12) + 3, r.ctrl, r.shift);
    EXPECT_EQ(Grid().nPos, r.index);
    EXPECT_EQ(RedrawUIs(), redraws + 1);
    std::vector<int> marked;
    for (int k = 0; k < TFontDefine::kGlyphs; ++k) {
      if (Font().selection[size_t(k)] != 0) marked.push_back(k);
    }
    EXPECT_EQ(marked, r.marked);
  }
}

// Without a font record (a polygon model current) the press only moves the
// current character and redraws; another text object keeps its own marks
// and shows the same current character.
TEST_F(TextCommandsTest, GridPressWithoutAFont) {
  ClickOn(ID_LIST_FONT_NEW);
  const int font = app().CurrentModel;
  Font().selection[3] = 1;
  app().CurrentModel = AddObject("box", ModelType::Polygon);
  const int redraws = RedrawUIs();
  TMControl& g = Grid();
  GridPress(g.nWidth - 1, g.nHeight - 1);
  EXPECT_EQ(g.nPos, 95);
  EXPECT_EQ(RedrawUIs(), redraws + 1);
  EXPECT_EQ(Models[font]->FontDefs->selection[3], 1);
  EXPECT_EQ(Marked(*Models[font]->FontDefs), 1);
}

}  // namespace
