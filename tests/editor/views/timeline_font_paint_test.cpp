// The key-frame timeline, the slot grid, the playhead read-out and the font grid.
#include <memory>
#include <string>
#include <vector>

#include "editor/views/tool_page_painters.h"
#include "framework/control_codes.h"
#include "framework/control_list.h"
#include "model/store.h"
#include "paint_fixture.h"
#include "render/render_state.h"

namespace {

using platform::DrawOp;
namespace K = ControlCodes;

// Painters draw into a recorder, and Of returns the recorded calls of one kind from the latest
// Paint, so each check sees one painting only. gFontMix is a global that changes the font grid's
// colours; it is zeroed before and after each test so that no value carries over.
class ToolPaintTest : public PaintTest {
 protected:
  void SetUp() override {
    PaintTest::SetUp();
    gFontMix = 0;
  }
  void TearDown() override {
    gFontMix = 0;
    PaintTest::TearDown();
  }
  // Fills of a colour, as "x y w h".
  std::vector<std::string> RectsIn(int r, int g, int b) const {
    // Coordinates are cut to ints and the strings come in drawing order, so an expected list also
    // fixes the order of the fills.
    std::vector<std::string> out;
    for (const auto& d : Of(DrawOp::DrawRect)) {
      if (d.red != r || d.green != g || d.blue != b) continue;
      out.push_back(std::to_string(int(d.args[0])) + " " + std::to_string(int(d.args[1])) + " " +
                    std::to_string(int(d.args[2])) + " " + std::to_string(int(d.args[3])));
    }
    return out;
  }
  size_t HoverFrames() const {
    size_t n = 0;
    for (const auto& d : Of(DrawOp::DrawLine))
      n += d.red == 204 && d.green == 204 && d.blue == 84 ? 1 : 0;
    for (const auto& d : Of(DrawOp::DrawRect))
      n += d.red == 204 && d.green == 204 && d.blue == 84 ? 1 : 0;
    return n;
  }
  // Replaces the current model's timeline, so a reference from an earlier call must not be used
  // again. The -1 entries mean no key and no object. CurrentModel must already be a valid index.
  TAnimTimeline& GiveTimeline() {
    TModel& m = *Models[size_t(app().CurrentModel)];
    m.TimeLine = std::make_shared<TAnimTimeline>();
    m.TimeLine->Frame.fill(-1);
    m.TimeLine->Model.fill(-1);
    return *m.TimeLine;
  }
  TFontDefine& GiveFont() {
    TModel& m = *Models[size_t(app().CurrentModel)];
    m.FontDefs = std::make_shared<TFontDefine>();
    m.FontDefs->model.fill(-1);
    m.FontDefs->boldModel.fill(-1);
    return *m.FontDefs;
  }
};

TEST_F(ToolPaintTest, PlayheadReadOut) {
  // The parts are seconds, sixtieths of a second and sixtieths of those, each cut down: 1234 ms
  // leaves 0.234 s, which is 14.04 sixtieths, and the .04 gives 2.4, so 01:14:02. A 0 precedes the
  // seconds even when they have two digits. For 12345 and 5 the last part is 41 and 17, where
  // exact arithmetic gives 42 and 18, so another way of calculating can change the text.
  const std::pair<int, const char*> cases[] = {{0, "00:00:00"},      {1234, "01:14:02"},   {1500, "01:30:00"},
                                               {10000, "010:00:00"}, {12345, "012:20:41"}, {5, "00:00:17"}};
  for (const auto& [ms, text] : cases) EXPECT_EQ(views::PlayheadText(ms), text) << ms;
  app().TimeLinePlayhead = 1234;
  TMControl c = Make(K::FrameDisplay, 10, 10, 120, 30);
  Paint(c);
  EXPECT_EQ(RectsIn(20, 20, 20), std::vector<std::string>{"10 10 120 30"});
  bool shown = false;
  for (const auto& t : Of(DrawOp::DrawText)) shown |= t.text == "01:14:02";
  EXPECT_TRUE(shown);
}

TEST_F(ToolPaintTest, TimelineWithoutARecordOrLengthShowsTheBandOnly) {
  TMControl c = Make(K::Timeline, 0, 0, 400, 60);
  c.bOver = 1;
  Paint(c);  // the current object has no timeline
  EXPECT_EQ(RectsIn(70, 70, 70), std::vector<std::string>{"0 0 400 60"});
  EXPECT_EQ(RectsIn(50, 50, 50), std::vector<std::string>{"0 22 400 20"});
  EXPECT_EQ(Of(DrawOp::DrawRect).size(), 2u);
  EXPECT_TRUE(Of(DrawOp::DrawLine).empty());
  EXPECT_EQ(HoverFrames(), 0u);
  // A key's place is its time as a share of the length, so a length of 0 or less leaves nothing to
  // place and is painted like a missing record.
  for (int length : {0, -5}) {
    GiveTimeline().Time = length;
    Paint(c);
    EXPECT_EQ(Of(DrawOp::DrawRect).size(), 2u) << length;
    EXPECT_TRUE(Of(DrawOp::DrawLine).empty()) << length;
  }
}

TEST_F(ToolPaintTest, TimelineKeysMarkersAndPlayhead) {
  TAnimTimeline& tl = GiveTimeline();
  tl.Time = 2000;
  tl.Frame[0] = 0;     // upper track, pushed right to nX + r
  tl.Frame[1] = 3000;  // lower track, past the end: red and clamped
  tl.Frame[2] = 1000;
  app().TimeLinePlayhead = 500;
  TMControl c = Make(K::Timeline, 100, 0, 400, 60);  // u 10, r 5, band at 22
  c.bOver = 1;
  Paint(c);
  std::vector<std::string> lines, diamonds;
  for (const auto& d : Of(DrawOp::DrawLine)) {
    // Only the key lines are 3 wide, which keeps the playhead out of this list.
    if (d.line_width != 3) continue;
    lines.push_back(std::to_string(int(d.args[0])) + " " + std::to_string(int(d.args[1])) + "-" +
                    std::to_string(int(d.args[3])) + " " + std::to_string(d.red) + "," + std::to_string(d.green));
  }
  for (const auto& d : Of(DrawOp::DrawPoly)) {
    diamonds.push_back(std::to_string(int(d.args[0])) + " " + std::to_string(int(d.args[1])) + " " +
                       std::to_string(d.red) + "," + std::to_string(d.green) + "," + std::to_string(d.blue));
  }
  // 400 pixels for 2000 ms is 0.2 pixels per ms, counted from x 100. The key at 1000 falls at 300
  // and its line at 301. The key at 3000 falls at 700, beyond the right edge at 500: its line
  // stays at 701, and only its diamond is held at the edge.
  EXPECT_EQ(lines, (std::vector<std::string>{"101 17-37 255,100", "701 27-47 100,255", "301 17-37 255,100"}));
  EXPECT_EQ(diamonds, (std::vector<std::string>{"105 22 255,100,100", "500 52 255,0,0", "302 22 255,100,100"}));
  // Playhead at 500 ms: yellow then its dark twin one pixel right, full height.
  bool yellow = false, twin = false;
  for (const auto& d : Of(DrawOp::DrawLine)) {
    yellow |= d.red == 255 && d.green == 255 && d.blue == 0 && d.args[0] == 200 && d.args[3] == 60;
    twin |= d.red == 55 && d.green == 55 && d.args[0] == 201;
  }
  EXPECT_TRUE(yellow && twin);
  EXPECT_GT(HoverFrames(), 0u);
  // The line width is shared drawing state, so the painter has to put it back to 1 or later lines
  // would come out thick.
  EXPECT_EQ(platform::Gfx().GetLineWidth(), 1.0f);
}

TEST_F(ToolPaintTest, SlotGridFillsTheChosenSlotAndShowsIconsOnFilledSlots) {
  TMControl c = Make(K::FrameStrip, 0, 0, 120, 40);  // cells 20 x 20
  Paint(c);
  EXPECT_TRUE(RectsIn(150, 150, 0).empty());
  EXPECT_TRUE(Of(DrawOp::DrawText).empty());
  TAnimTimeline& tl = GiveTimeline();
  tl.Model[3] = 2;
  app().currentTimelineFrame = 5;  // column 2, lower row
  Paint(c);
  // The 12 slots stand in 6 columns of 2 and are numbered down each column: index 5 is column 5 /
  // 2 = 2 and row 5 % 2 = 1, hence x 40, y 20.
  EXPECT_EQ(RectsIn(150, 150, 0), std::vector<std::string>{"40 20 20 20"});
  const auto images = Of(DrawOp::DrawSubImageRect);
  const auto rects = Of(DrawOp::DrawImageRect);
  ASSERT_EQ(images.size() + rects.size(), 1u);
  const auto& icon = images.empty() ? rects[0] : images[0];
  EXPECT_EQ(int(icon.args[0]), 20);  // slot 4: column 1, lower row
  EXPECT_EQ(int(icon.args[1]), 20);
  EXPECT_EQ(icon.red, 140);  // tinted by the grey number drawn before it
  // Slots run from 0 to 11, so 12 is the first index that must fill nothing.
  app().currentTimelineFrame = 12;
  Paint(c);
  EXPECT_TRUE(RectsIn(150, 150, 0).empty());
}

TEST_F(ToolPaintTest, FontGridOfAnObjectThatIsNotText) {
  TMControl c = Make(K::FontCharacterGrid, 0, 0, 240, 160);
  c.nPos = 5;
  Paint(c);
  EXPECT_EQ(Of(DrawOp::DrawRect).size(), 1u);  // the background alone
  size_t dark = 0;
  for (const auto& t : Of(DrawOp::DrawText)) dark += t.red == 30 && t.green == 30 ? 1 : 0;
  // The grid has 12 columns and 8 rows; without a font record each character is still written, but
  // dark.
  EXPECT_EQ(dark, 96u);
  TMControl label = Make(K::GlyphObjectName, 0, 170, 100, 12);
  Paint(label);
  EXPECT_TRUE(Of(DrawOp::DrawText).empty());
}

TEST_F(ToolPaintTest, FontGridFillsAndTheChosenCell) {
  TFontDefine& f = GiveFont();
  f.model[0] = 1;                         // regular glyph only
  f.model[1] = 1, f.boldModel[1] = 2;     // both
  f.boldModel[2] = 2;                     // bold only: has a glyph
  f.selection[1] = 1;
  f.selection[3] = 1;                     // selected, no glyph
  TMControl c = Make(K::FontCharacterGrid, 0, 0, 240, 160);  // cells 20 x 20
  c.nPos = 13;                                                // column 1, row 1
  Paint(c);
  EXPECT_EQ(RectsIn(90, 90, 90), (std::vector<std::string>{"0 0 20 20", "40 0 20 20"}));
  EXPECT_EQ(RectsIn(150, 150, 90), std::vector<std::string>{"20 0 20 20"});
  EXPECT_EQ(RectsIn(110, 110, 60), std::vector<std::string>{"60 0 20 20"});
  EXPECT_EQ(RectsIn(225, 225, 70), std::vector<std::string>{"17 17 26 26"});  // 3 pixels out each side
  // With a mix above 0 a cell that has only its regular glyph turns red, while cell 2, which has
  // only the bold one, does not.
  gFontMix = 0.5f;
  c.nPos = 1;
  Paint(c);
  EXPECT_EQ(RectsIn(90, 0, 0), std::vector<std::string>{"0 0 20 20"});  // lacks its bold glyph
  EXPECT_EQ(RectsIn(255, 255, 150), std::vector<std::string>{"17 -3 26 26"});
  c.nPos = 3;
  Paint(c);
  // Cell 3 has no glyph, so its chosen fill is red while the mix is on; cell 13, just as empty,
  // was yellow at mix 0.
  EXPECT_EQ(RectsIn(225, 0, 0), std::vector<std::string>{"57 -3 26 26"});
  // A chosen index outside the font highlights nothing.
  for (int s : {-1, 96, 200}) {
    c.nPos = s;
    Paint(c);
    EXPECT_TRUE(RectsIn(225, 0, 0).empty() && RectsIn(255, 255, 150).empty() && RectsIn(225, 225, 70).empty()) << s;
  }
}

TEST_F(ToolPaintTest, GlyphLabelsNameTheChosenCharactersGlyphs) {
  Start();
  T3dCore& a = app();
  const int regular = AddObject("glyph A", ModelType::Polygon);
  const int bold = AddObject("glyph A bold", ModelType::Polygon);
  // The text object has to be current before GiveFont, which attaches the record to the current
  // model.
  a.CurrentModel = AddObject("text", ModelType::Text);
  TFontDefine& f = GiveFont();
  f.model[33] = regular;
  f.boldModel[33] = bold;
  f.boldModel[34] = bold;
  const int grid = a.FindControl(a.CurrentPage, 1105);
  ASSERT_GE(grid, 0) << "the font grid is on the start page's list";
  TMControl* g = a.Control(grid);
  ShowLayers(LAYER_LIST);
  // What the two labels write in a whole redraw, regular then bold.
  auto labels = [&] {
    Redraw();
    std::string out;
    for (const auto& t : drawn().rec.Of(DrawOp::DrawText))
      if (t.text.rfind("glyph", 0) == 0 && t.red == 140) out += t.text + ";";
    return out;
  };
  g->nPos = 33;
  EXPECT_EQ(labels(), "glyph A;glyph A bold;");
  // Character 34 has no regular glyph, so that label writes nothing and does not fall back to the
  // bold name. Index 200 lies outside the font and empties both.
  g->nPos = 34;
  EXPECT_EQ(labels(), "glyph A bold;");
  g->nPos = 200;
  EXPECT_EQ(labels(), "");
}

}  // namespace
