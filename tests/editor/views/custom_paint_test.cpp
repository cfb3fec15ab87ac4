// Dispatch from draw kind to painter, and the text style words the painters pass.
#include <set>
#include <tuple>

#include "editor/views/custom_paint.h"
#include "framework/control_codes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "paint_fixture.h"

namespace {

using platform::DrawOp;

using CustomPaintTest = PaintTest;

// Every control of an editor kind on the real control list reaches a
// painter, or is one of the kinds whose painters are still to come.
TEST_F(CustomPaintTest, EveryEditorKindOfTheControlTableReachesAPainter) {
  Start();
  std::set<int> painted, waiting;
  for (int i = 0; i <= app().ControlCount; ++i) {
    const TMControl* c = app().Control(i);
    if (!c || c->nDrawType < ControlCodes::CustomInit) continue;
    const int kind = c->nDrawType;
    if (views::FindPainter(kind)) {
      painted.insert(kind);
    } else if (views::UnpaintedKind(kind)) {
      waiting.insert(kind);
    } else {
      ADD_FAILURE() << "control " << c->nID << " of draw kind " << kind << " reaches no painter";
    }
  }
  EXPECT_GE(painted.size(), 30u);
  // No kind is both painted and listed as waiting.
  for (int kind = ControlCodes::CustomInit; kind < ControlCodes::CustomInit + 300; ++kind)
    EXPECT_FALSE(views::FindPainter(kind) && views::UnpaintedKind(kind)) << kind;
}

TEST_F(CustomPaintTest, KindsWithoutControlsStillPaintAsButtons) {
  // Icon-button kinds no control holds, and the two spare amount kinds.
  for (int kind : {100106, 100136, 100137, 100144, 100152, 100182, 100183, 100184, 100185, 100204, 100205, 100211,
                   100228, 100230, 100163, 100164})
    EXPECT_NE(views::FindPainter(kind), nullptr) << kind;
}

TEST_F(CustomPaintTest, AKindWithoutAPainterDrawsNothing) {
  for (int kind : {int(ControlCodes::CustomInit), int(ControlCodes::SpareBackground), 100300, 100233}) {
    TMControl c = Make(kind, 10, 10, 50, 20);
    c.bOver = c.bSelected = 1;
    Paint(c, 1);
    EXPECT_TRUE(recorder_.rec.Calls().empty()) << kind;
    EXPECT_TRUE(recorder_.shapes.empty()) << kind;
  }
}

TEST_F(CustomPaintTest, TheFocusedFlagChangesNothing) {
  for (int kind : {ControlCodes::ModifierButton, ControlCodes::TextRadioButton, ControlCodes::PictureButton,
                   ControlCodes::HorizontalFader, ControlCodes::ColorBlock, ControlCodes::RedBar,
                   ControlCodes::LevelOfDetailToggle, ControlCodes::FooterBackground}) {
    TMControl c = Make(kind, 10, 10, 80, 24);
    c.strText = "1";
    Paint(c, 0);
    const auto calls = recorder_.rec.Lines();
    const auto shapes = Shapes();
    Paint(c, 1);
    EXPECT_EQ(recorder_.rec.Lines(), calls) << kind;
    EXPECT_EQ(Shapes(), shapes) << kind;
  }
}

// The style words the painters hand MText: colour, shadow and font.
TEST_F(CustomPaintTest, TextStyleWordsGiveTheirColourShadowAndFont) {
  struct Word {
    int style;
    int r, g, b;
    bool shadow;
    bool big_font;
    float scale_x;
  };
  const Word words[] = {
      {1, 255, 255, 255, true, false, 1},     {2, 255, 255, 255, false, true, 0.5f},
      {2049, 140, 140, 140, true, false, 1},  {34817, 255, 255, 255, true, false, 1},
      {83968, 30, 30, 30, false, false, 1},   {83969, 30, 30, 30, true, false, 1},
      {55328, 238, 250, 74, false, true, 1},
  };
  for (const Word& w : words) {
    recorder_.Forget();
    MText(0, 0, 100, 20, w.style, 0x24, "Ab");
    const auto texts = Of(DrawOp::DrawText);
    ASSERT_EQ(texts.size(), w.shadow ? 2u : 1u) << w.style;
    const auto& text = texts.back();
    EXPECT_EQ(std::tie(text.red, text.green, text.blue), std::tie(w.r, w.g, w.b)) << w.style;
    if (w.shadow) {
      EXPECT_EQ(texts.front().red, 0) << w.style;
    }
    EXPECT_EQ(recorder_.rec.Count(DrawOp::SetImageFont) > 0, w.big_font) << w.style;
    EXPECT_FLOAT_EQ(text.scale_x, w.scale_x) << w.style;
  }
}

}  // namespace
