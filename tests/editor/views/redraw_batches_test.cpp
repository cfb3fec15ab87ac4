// The start-up page's whole redraw as GL gets it: the drawing layer batches
// the painters' shapes, and the count of draws stays far below one draw per
// shape (a return to drawing shape by shape fails here).
#include <cstdio>

#include "platform/recording_draw2d.h"
#include "support/editor_fixture.h"

namespace {

using RedrawBatchesTest = qvtest::EditorTest;

// Twice the draws the start-up page took once shapes their clip cuts shared
// draws (kShapesThen shapes then went out as kDrawsThen draws; 318 before).
constexpr long kShapesThen = 1462;
constexpr long kDrawsThen = 96;
constexpr long kDrawBound = 2 * kDrawsThen;

TEST_F(RedrawBatchesTest, StartUpPageGoesOutInFewDraws) {
  Start();
  BeginLoop();
  // The kit's shapes go through the layer too: no kit recorder here.
  platform::RecordingDraw2D rec(app().AppWidth, app().AppHeight);
  platform::Draw2D* was = &platform::Gfx();
  platform::SetGfx(&rec);
  Output([&] { app().RedrawUI(); });
  platform::SetGfx(was);
  const platform::Draw2DCounts n = rec.Counts();
  std::printf("start-up page: %ld shapes, %ld draws, %ld state changes (then %ld shapes, %ld draws)\n", n.shapes,
              n.draws, n.state_changes, kShapesThen, kDrawsThen);
  EXPECT_GT(n.shapes, kShapesThen / 2);  // the page still draws what it drew
  EXPECT_LT(n.draws, kDrawBound);
  EXPECT_LT(n.draws * 3, n.shapes);
}

}  // namespace
