// The page redraw and the status bar, on the recording drawing layer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "framework/kit_state.h"
#include "framework/ostrel2.h"
#include "platform/clock.h"
#include "platform/recording_draw2d.h"

namespace {

using platform::DrawOp;

// Replaces the drawing of a control with a note of its index, so a test sees which controls were
// reached, and in what order, apart from how they look.
class DrawRecorder : public TOstrel2 {
 public:
  int DrawControl(TMControl* control, int kind) override {
    drawn.push_back(control->nArrayPos);
    return 0;
  }
  std::vector<int> drawn;
};

class RedrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixed metrics make text positions computable: at 7 pixels a character, "Help: Extrude" is 13
    // * 7 = 91 wide.
    rec.SetTextMetrics(7, 13);
    platform::SetGfx(&rec);
    // The background colour is global, and SetBG changes it, so it is kept here and put back in
    // TearDown.
    saved_bg_ = {AppBG, AppBGRed, AppBGGreen, AppBGBlue};
    app.AppWidth = 960;
    app.AppHeight = 640;
    app.AppStatusHeight = 18;
    app.AppGraphicHeight = 622;
    app.StatusRed = app.StatusGreen = app.StatusBlue = 120;
    app.AppRedrawingUI = 0;  // as the loop leaves it
    app.AddPage(0);
    app.PageLayer[0] = 259;
  }
  void TearDown() override {
    // The recorder is a member and dies with the fixture, so the global drawing layer must let go
    // of it first. The clock source goes back too, as one test replaces it.
    platform::SetGfx(nullptr);
    platform::SetClockSource(nullptr);
    AppBG = saved_bg_[0], AppBGRed = saved_bg_[1], AppBGGreen = saved_bg_[2], AppBGBlue = saved_bg_[3];
  }
  int Add(float w) {
    app.AddControl(1, 1, 0, 0, 1, 56, 1, w, 40, 1, 1, 0, 0, 1, 1, 1, 0, "", "", 0, 0, 0, 0, 0, "");
    return app.ControlCount;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& c : rec.Of(DrawOp::DrawText)) out.push_back(c.text);
    return out;
  }
  // The status band's fill: the first rectangle drawn at the band's top.
  const platform::DrawCall* Band() const {
    // The band's top is 640 - 18 = 622. The result points into the recorder's list, so look it up
    // again after a Clear or another redraw; it is null when no such rectangle was drawn.
    for (const auto& c : rec.Calls())
      if (c.op == DrawOp::DrawRect && c.args[1] == 622.0f) return &c;
    return nullptr;
  }
  platform::RecordingDraw2D rec;
  DrawRecorder app;
  std::array<int, 4> saved_bg_{};
};

TEST_F(RedrawTest, NothingBeforeTheLoopOrInATinyWindow) {
  // While AppRedrawingUI is set, RedrawUI turns back at once and leaves UIUpdate at 1, so the
  // request still stands.
  app.AppRedrawingUI = 1;
  app.UIUpdate = 1;
  app.RedrawUI();
  EXPECT_TRUE(rec.Calls().empty());
  EXPECT_EQ(app.UIUpdate, 1);

  app.AppRedrawingUI = 0;
  // A window 29 wide draws nothing either, but here the request counts as served: UIUpdate goes to
  // 0.
  app.AppWidth = 29;
  app.RedrawUI();
  EXPECT_TRUE(rec.Calls().empty());
  EXPECT_EQ(app.AppRedrawingUI, 0);
  EXPECT_EQ(app.UIUpdate, 0);
}

TEST_F(RedrawTest, ClearsDrawsShownSizedControlsInOrderAndFlipsOnce) {
  app.SetBG(68, 68, 68);
  Add(2);
  Add(3);
  Add(4);
  // This works out the pixel sizes, so it has to come before the width is zeroed by hand; the
  // other way round, it would overwrite the zero.
  app.ResetControlPositions(960, 640, 18);
  app.Control(1)->nWidth = 0;  // nothing to draw
  app.RedrawUI();
  // Index 1 is passed over without ending the walk, so index 2 still gets drawn.
  EXPECT_EQ(app.drawn, (std::vector<int>{0, 2}));
  ASSERT_EQ(rec.Count(DrawOp::Cls), 1u);
  const auto cls = rec.Of(DrawOp::SetClsColor);
  ASSERT_FALSE(cls.empty());
  // The last colour set before drawing ends is the one compared, as earlier ones may be replaced.
  EXPECT_EQ(cls.back().args, (std::vector<float>{68, 68, 68}));
  EXPECT_EQ(rec.Count(DrawOp::Flip), 1u);
  EXPECT_EQ(app.AppRedrawingUI, 0);
  EXPECT_EQ(app.AppGLDraw, -1);
}

TEST_F(RedrawTest, OverlayPageIsNotCleared) {
  // An overlay leaves what is already on the screen beneath it, so the redraw must not wipe it.
  app.PageOverlay = 1;
  app.RedrawUI();
  EXPECT_EQ(rec.Count(DrawOp::Cls), 0u);
}

TEST_F(RedrawTest, StatusBandByActivityAndTip) {
  struct Case {
    int active;
    std::string tip;
    int grey;
    std::vector<std::string> texts;  // shadow copy first, then the text
    bool icon;
  } cases[] = {
      {0, "", 170, {}, false},
      {0, "Extrude", 170, {}, false},
      {1, "", 120, {"Status: System Ready", "Status: System Ready"}, false},
      {1, "Extrude", 120, {"Help: Extrude", "Help: Extrude"}, true},
  };
  // An inactive window gets the lighter grey, 170, and no text, even with a tip. An active one
  // takes its grey from StatusRed and its fellows, 120, and the tip decides between help and the
  // ready message.
  for (const Case& c : cases) {
    rec.Clear();
    app.AppActive = c.active;
    app.AppTipTxt = c.tip;
    app.RedrawUI();
    const platform::DrawCall* band = Band();
    ASSERT_NE(band, nullptr);
    // The fill is 20 high, two rows more than AppStatusHeight.
    EXPECT_EQ(band->args, (std::vector<float>{0, 622, 960, 20}));
    EXPECT_EQ(band->red, c.grey);
    EXPECT_EQ(band->green, c.grey);
    EXPECT_EQ(Texts(), c.texts) << "tip '" << c.tip << "' active " << c.active;
    // The help icon stands left of the centred text: 480 - 91/2 - 18 - 4.
    bool icon = false;
    // Half of 91 is taken as 45, which gives 480 - 45 - 18 - 4 = 413. Either image call counts,
    // since the icon may be a whole image or a part of one.
    for (const auto& call : rec.Calls()) {
      if ((call.op == DrawOp::DrawImageRect || call.op == DrawOp::DrawSubImageRect) && call.args[0] == 413.0f &&
          call.args[1] == 624.0f && call.args[2] == 14.0f && call.args[3] == 14.0f)
        icon = true;
    }
    EXPECT_EQ(icon, c.icon) << "tip '" << c.tip << "' active " << c.active;
  }
}

// An alert (a save that did not happen) stands on a red band in place of
// the status and of the help text, however long it waits, until it is
// cleared; an inactive window shows the band lighter and no text, as ever.
TEST_F(RedrawTest, AnAlertStandsOnARedBandOverTheHelpUntilCleared) {
  // Static, so that the lambda can read it without a capture and it is still there when TearDown
  // takes the clock source away.
  static uint32_t now = 1000;
  platform::SetClockSource([] { return now; });
  const std::string alert = "Not saved: chair.3do: the disk is full";
  app.ShowStatusAlert(alert);
  struct Case {
    const char* what;
    int active;
    std::string tip;
    uint32_t later;  // ms after the alert was given
    std::vector<int> band;
    std::vector<std::string> texts;
  } cases[] = {
      {"active", 1, "", 0, {150, 30, 30}, {alert, alert}},
      {"over a control's help", 1, "Save the model", 1000, {150, 30, 30}, {alert, alert}},
      {"inactive", 0, "", 1000, {200, 80, 80}, {}},
      {"half a minute on", 1, "", 30000, {150, 30, 30}, {alert, alert}},
      {"an hour on", 1, "Save the model", 3600000, {150, 30, 30}, {alert, alert}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case sets the time from the alert's own 1000, not from the case before, so the rows
    // don't add up.
    now = 1000 + c.later;
    rec.Clear();
    app.AppActive = c.active;
    app.AppTipTxt = c.tip;
    app.RedrawUI();
    const platform::DrawCall* band = Band();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ((std::vector<int>{band->red, band->green, band->blue}), c.band);
    EXPECT_EQ(Texts(), c.texts);
    // No help icon beside an alert.
    EXPECT_EQ(rec.Count(DrawOp::DrawImageRect) + rec.Count(DrawOp::DrawSubImageRect), 0u);
  }
  now = 1000;
  app.AppTipTxt.clear();
  // A fresh alert is given and cleared before any redraw, so the texts below must come from the
  // ordinary status alone.
  app.ShowStatusAlert(alert);
  app.ClearStatusAlert();
  EXPECT_EQ(app.StatusAlert(), "");
  rec.Clear();
  app.RedrawUI();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Status: System Ready", "Status: System Ready"}));
}

TEST_F(RedrawTest, WaitingTextWhileInactiveIsNotShown) {
  app.AppActive = 0;
  app.RedrawUI();
  EXPECT_TRUE(Texts().empty());
  // The viewport ends on the control area.
  const auto vp = rec.Of(DrawOp::SetViewport);
  ASSERT_FALSE(vp.empty());
  // The viewport is left without the band's rows, so later drawing is clipped to the control area.
  EXPECT_EQ(vp.back().args, (std::vector<float>{0, 0, 960, 622}));
}

TEST_F(RedrawTest, GridLinesEveryFifthBrighter) {
  app.SetGrid(56, 40);
  app.SetShowGrid(1);
  app.RedrawUI();
  const auto lines = rec.Of(DrawOp::DrawLine);
  // 56 columns and 40 rows, then the status bar's two lines.
  ASSERT_EQ(lines.size(), 56u + 40u + 2u);
  EXPECT_EQ(lines[0].red, 64);
  // Lines are numbered from 1 but stored from 0, so index 4 is the fifth column line, at 5 * 960 /
  // 56 = 85.7. The rows follow the 56 columns, so index 56 + 9 is the tenth row, at 10 * 622 / 40
  // = 155.5.
  EXPECT_EQ(lines[4].red, 144);
  EXPECT_EQ(lines[4].green, 40);
  EXPECT_FLOAT_EQ(lines[4].args[0], 5 * 960.0f / 56.0f);
  EXPECT_FLOAT_EQ(lines[4].args[3], 622.0f);
  EXPECT_FLOAT_EQ(lines[56 + 9].args[1], 10 * 622.0f / 40.0f);
  EXPECT_EQ(lines[56 + 9].red, 144);
}

}  // namespace
