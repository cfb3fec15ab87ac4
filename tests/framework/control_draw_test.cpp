// The control painter's frame: visibility, drawing state, hooks, and the
// text field, on the recording layer.
#include "framework/control_codes.h"
#include "framework/control_draw_parts.h"
#include "framework/vuidraw2.h"
#include "support/kit_fixture.h"

namespace {

using platform::DrawOp;

// Counts the painter's calls to its two hooks and records the focus flag. Both return 0, after
// which the normal painting goes on.
class Painter : public TVUIDraw2 {
 public:
  int predraws = 0, customs = 0, last_focus = -1;
  int enable_in_predraw = 0;
  int MPreDraw(TMControl* c) override {
    ++predraws;
    // Switches the control on in the middle of a draw, to show which decisions were already taken
    // before the hook ran.
    if (enable_in_predraw) c->bEnabled = 1;
    return 0;
  }
  int MCustomDraw(TMControl*, int focused) override {
    ++customs;
    last_focus = focused;
    return 0;
  }
};

class ControlDrawTest : public qvtest::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // 259 is 256 + 2 + 1, so the bShown of 2 set below makes the control visible. PageActive of -1
    // means that no control has the focus.
    ui_.PageLayer[0] = 259;
    c_.bPage = 0;
    c_.nArrayPos = 5;
    c_.bShown = 2;
    c_.bEnabled = 1;
    c_.nX = 10, c_.nY = 20, c_.nWidth = 100, c_.nHeight = 18;
    ui_.PageActive[0] = -1;
  }
  Painter ui_;
  TMControl c_;
};

TEST_F(ControlDrawTest, HiddenControlsDrawNothingAndSkipTheHook) {
  c_.bShown = 8;  // shares no bit with 259
  ui_.DrawControl(&c_, ControlCodes::Label);
  ui_.PageLayer[0] = 0;
  c_.bShown = 2;
  ui_.DrawControl(&c_, ControlCodes::Label);
  ui_.DrawControl(nullptr, 0);
  EXPECT_EQ(ui_.predraws, 0);
  EXPECT_TRUE(rec_.Calls().empty());
}

TEST_F(ControlDrawTest, DisabledAlphaIsChosenBeforeThePreDrawHook) {
  c_.bEnabled = 0;
  ui_.enable_in_predraw = 1;
  c_.strText = "x";
  ui_.DrawControl(&c_, ControlCodes::Label);
  EXPECT_EQ(ui_.predraws, 1);
  // The hook has enabled the control by now, yet the dimmed 0.3 stays, because the alpha was
  // picked from the earlier state.
  EXPECT_FLOAT_EQ(g_fAlpha, 0.3f);
  EXPECT_FLOAT_EQ(Of(DrawOp::DrawText)[0].alpha, 0.3f);
  EXPECT_EQ(Of(DrawOp::DrawText)[0].viewport, (platform::ViewportRect{10, 20, 100, 18}));
}

TEST_F(ControlDrawTest, EditorKindsReachCustomDrawAndFocusFrames) {
  c_.bLive = 0;
  ui_.DrawControl(&c_, 100133);
  EXPECT_EQ(ui_.customs, 1);
  EXPECT_TRUE(Of(DrawOp::DrawLine).empty());
  c_.bLive = 1;
  ui_.PageActive[0] = 5;
  ui_.DrawControl(&c_, 100133);
  EXPECT_EQ(ui_.last_focus, 1);
  // Each frame takes four lines, so 12 lines make three frames. They need both bLive and a
  // PageActive equal to the control's nArrayPos.
  EXPECT_EQ(Of(DrawOp::DrawLine).size(), 12u);  // three focus frames
  // -999 paints by the behaviour kind; an unknown framework kind draws nothing.
  Forget();
  c_.nType = 35;
  ui_.DrawControl(&c_, -999);
  EXPECT_EQ(rec_.Count(DrawOp::DrawText) + rec_.Count(DrawOp::DrawRect) + rec_.Count(DrawOp::DrawLine), 0u);
  // The hook also ran for the unknown kind: three visible draws, three calls.
  EXPECT_EQ(ui_.predraws, 3);
}

TEST_F(ControlDrawTest, TextFieldBoxAndCursor) {
  c_.strText = "abc";
  c_.nType = ControlCodes::TextField;
  ui_.DrawControl(&c_, ControlCodes::TextField);
  auto rects = Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].ToString(), "DrawRect 10 20 100 18");
  EXPECT_FLOAT_EQ(rects[0].alpha, 0.25f);

  struct Row { int pos; float x, w; int green; };
  // While editing, the box grows by 2 on each side, so its left edge moves from 10 to 8. The
  // cursor sits at 8 + 3 + 7 per character: position 3 gives 32. Position 99 is limited to the
  // text's three characters and gives 32 too. Green is 255 at the end of the text and 155 further
  // in.
  for (const Row& row : {Row{3, 8 + 3 + 21, 7, 255}, Row{0, 11, 7, 155}, Row{99, 32, 7, 255}}) {
    Forget();
    ui_.EditControl = 1;
    ui_.EditPos = row.pos;
    ui_.DrawControl(&c_, ControlCodes::TextField);
    rects = Of(DrawOp::DrawRect);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].ToString(), "DrawRect 8 18 104 22");
    EXPECT_FLOAT_EQ(rects[0].alpha, 1.0f);
    EXPECT_EQ(rects[1].args[0], row.x) << row.pos;
    EXPECT_EQ(rects[1].args[2], row.w);
    EXPECT_EQ(rects[1].green, row.green);
  }
}

TEST_F(ControlDrawTest, EveryShownTextFieldShowsTheEditingLook) {
  // The focus is on another control (a command-click moved it there while
  // editing went on): this field still shows that editing is on, with the
  // grown box and the cursor at the edit position in its own text.
  c_.strText = "abc";
  c_.nType = ControlCodes::TextField;
  // Puts the focus on the next array position, away from this field.
  ui_.PageActive[0] = c_.nArrayPos + 1;
  ui_.EditControl = 1;
  ui_.EditPos = 1;
  ui_.DrawControl(&c_, ControlCodes::TextField);
  auto rects = Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_EQ(rects[0].ToString(), "DrawRect 8 18 104 22");
  EXPECT_EQ(rects[1].args[0], 8 + 3 + 7);
  EXPECT_EQ(rects[1].green, 155);

  Forget();
  ui_.EditControl = 0;
  ui_.DrawControl(&c_, ControlCodes::TextField);
  rects = Of(DrawOp::DrawRect);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].ToString(), "DrawRect 10 20 100 18");
}

TEST_F(ControlDrawTest, KnobAndFadersWithAnEmptyRangeDoNotDivide) {
  // Lowest and highest value are both 5, so the span that the position would be divided by is
  // zero.
  EXPECT_EQ(ui_.DrawKnob(0, 0, 40, 40, -1, "", 0, 32, 5, 5, 3), -1);
  EXPECT_EQ(ui_.DrawImageFader(0, 0, 20, 100, 0, 5, 5, 3), 0);
  c_.nMin = c_.nMax = 4;
  ui_.DrawControl(&c_, 29);  // level meter
  ui_.DrawControl(&c_, 40);  // slider with arrow ends
  // Nothing drawn is checked here; reaching this line means that both kinds got through a zero
  // span.
  SUCCEED();
}

TEST_F(ControlDrawTest, KnobTurnsByItsShareOfAFullCircle) {
  // The angle is the position's share of the range times 360: 25 of 0..100 gives 90. The second
  // rotation call returns to 0 so that later drawing is not turned.
  for (const auto& [pos, angle] : {std::pair{25, 90.0f}, std::pair{100, 360.0f}}) {
    Forget();
    ui_.DrawKnob(0, 0, 40, 40, -1, "knob-missing", 0, 32, 0, 100, pos);
    const auto turns = Of(DrawOp::SetRotation);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].args[0], angle);
    EXPECT_EQ(turns[1].args[0], 0);  // put back
  }
}

TEST_F(ControlDrawTest, TransportBarLightsTheCommandsSegments) {
  c_.nWidth = 300;
  c_.nHeight = 40;
  for (const auto& [command, lit] : {std::pair{3, 1}, std::pair{5, 2}}) {
    // Shapes pile up between draws, so the list is emptied to count the veils of one command only.
    shapes_.clear();
    TransportCommand = command;
    ui_.DrawControl(&c_, 47);
    int veils = 0;  // the highlight veil at 90 over a selected face
    for (const KitShape& s : shapes_) {
      const KitVertex& v = s.vertices[0];
      // A veil is recognised by its primitive and the colour and alpha of its first vertex, so a
      // change to the highlight colour must be made here as well.
      veils += s.mode == KitPrim::Polygon && v.r == 13 && v.g == 121 && v.b == 111 && v.a == 90;
    }
    EXPECT_EQ(veils, lit) << command;
  }
  TransportCommand = 3;
}

TEST(BrowserText, FileSizeTable) {
  struct Row { long long size; const char* want; };
  // 1048575 is one byte short of 1 MB, about 1023.999 KB, and still reads 1023.0 KB: the fraction
  // is dropped, not rounded up to 1024.0.
  const Row rows[] = {{1023, "1023 Bytes"}, {1024, "1.0 KB"}, {1048575, "1023.0 KB"},
                      {1572864, "1.5 MB"}, {1610612736, "1.5 GB"}};
  for (const Row& r : rows) EXPECT_EQ(FileSizeText(r.size, false), r.want);
  EXPECT_EQ(FileSizeText(1572864, true), "1.5 MB  ( 1572864 bytes )");
}

TEST(BrowserText, PreviewNames) {
  // A model maps to a picture of the same base name in the thumbs folder, while a .png is its own
  // preview. The folder is joined with an extra slash, hence the double one. Other names, and
  // those too short for an extension, give an empty string.
  EXPECT_EQ(PreviewImageName("/m/", "robot.3do"), "/m/thumbs/robot.png");
  EXPECT_EQ(PreviewImageName("/m/", "a.png"), "/m//a.png");
  EXPECT_EQ(PreviewImageName("/m/", "photo.PNG"), "");  // case-sensitive
  EXPECT_EQ(PreviewImageName("/m/", "ab"), "");
}

}  // namespace
