// The list page and its information tab drawn for real under Xvfb; the
// pictures are kept as PNG files in the working folder.
#include <memory>
#include <string>

#include "framework/control_codes.h"
#include "framework/control_ids.h"
#include "model/anim_timeline.h"
#include "model/kind_records.h"
#include "model/palette.h"
#include "support/editor_fixture.h"

namespace {

class ObjectListScreensTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Start();
    ShowLayers(LAYER_TOOLBAR | LAYER_LIST);
  }
  static uint32_t Rgb(const platform::Pixmap& shot, int x, int y) { return shot.ReadPixel(x, y) >> 8; }
  // The first control of a kind on the list page, from list index `from` on; -1 when none.
  int IndexOfKind(int kind, int from = 0) {
    for (int i = from; i <= app().ControlCount; ++i) {
      const TMControl* c = app().Control(i);
      if (c && c->nDrawType == kind && (c->bShown & LAYER_LIST) != 0) return i;
    }
    return -1;
  }
};

TEST_F(ObjectListScreensTest, OpenGroupModelAndAnimation) {
  const int box = Build("box", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                        {{0, 1, 2, 0}, {1, 3, 2, 0}});
  Models[box]->ListOpen = 1;
  FaceSelect[Models[box]->FaceStart].v1 = 1;  // a marked face
  const int g = AddObject("group", ModelType::Group);
  for (int s : {0, 1}) {
    Models[g]->GroupObjects[size_t(s)] = std::make_shared<TGroup>();
    Models[g]->GroupObjects[size_t(s)]->Model = box;
  }
  Models[g]->GroupObjects[1]->Visible = 0;
  Models[g]->GroupObjectSelect = 0;
  Models[g]->ListOpen = 1;
  const int anim = AddObject("walk", ModelType::Animation);
  Models[anim]->TimeLine = std::make_shared<TAnimTimeline>();
  Models[anim]->TimeLine->Model.fill(-1);
  Models[anim]->TimeLine->Model[0] = box;
  Models[anim]->ListOpen = 1;
  app().CurrentModel = g;
  Redraw();
  const platform::Pixmap shot = Screenshot("object_list_page");
  ASSERT_FALSE(shot.Empty());
  FaceSelect[Models[box]->FaceStart].v1 = 0;

  // The list starts with the built-in tree; the box's row follows, then its
  // two faces (the first marked, with three corner rows), then the group.
  const TMControl& list = *app().Control(IndexOfKind(ControlCodes::ObjectList));
  auto row_top = [&](int row) { return list.nY + 17 * row; };
  EXPECT_EQ(Rgb(shot, list.nX + 10, row_top(3) + 8) & 0xFFFFFFu, 0x464646u);  // the eye column
  // The marked face's wide highlight: yellow over the dark face at 0.35.
  const uint32_t marked = Rgb(shot, list.nX1 - 8, row_top(2) + 8);
  EXPECT_GT(marked >> 16, 80u);
  EXPECT_LT(marked & 0xFF, 60u);
  // The current group's row (row 7), highlighted at 0.55.
  const uint32_t current = Rgb(shot, list.nX1 - 8, row_top(7) + 8);
  EXPECT_GT(current >> 16, 140u);
  EXPECT_LT(current & 0xFF, 60u);
  // An unmarked face row keeps the list's own grey (40, 40, 40).
  EXPECT_EQ(Rgb(shot, list.nX1 - 8, row_top(6) + 8), 0x282828u);
}

TEST_F(ObjectListScreensTest, InformationTab) {
  const int quad = Build("quad", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                         {{0, 1, 2, AddColor(200, 40, 40, 255)}, {1, 3, 2, AddColor(40, 200, 40, 255)}});
  Models[quad]->GUID = "quad-identity";
  app().CurrentModel = quad;
  ShowListSection(ID_LIST_INFO);
  Redraw();
  const platform::Pixmap shot = Screenshot("object_info_tab");
  ASSERT_FALSE(shot.Empty());
  // Two colours in a 2 x 2 list: the first two cells show them, in first-use order.
  const TMControl& colours = *app().Control(IndexOfKind(ControlCodes::ColorList));
  const int cell = colours.nHeight / 2;
  EXPECT_EQ(Rgb(shot, colours.nX + cell / 2, colours.nY + cell / 2) >> 16, 200u);
  EXPECT_EQ(Rgb(shot, colours.nX + cell + cell / 2, colours.nY + cell / 2) >> 8 & 0xFF, 200u);
}

}  // namespace
