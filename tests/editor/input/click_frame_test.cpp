// The click hook's frame: when the framework calls it, and which of its
// stages run for which control (the behaviour table of editor/input/click.h).
// The trace (click_log.h) tells what the hook ran, so these tests hold
// whatever the handlers' bodies do.
#include <gtest/gtest.h>

#include <string>

#include "click_log.h"
#include "support/editor_fixture.h"

namespace {

using qvtest::ClickLog;

class ClickFrameTest : public qvtest::EditorTest {};

// The framework calls the hook only for a release over the pressed control
// whose local y lies within 3 pixels of the press's; horizontal travel does
// not matter. "Create" (567) is a push button on the start page.
TEST_F(ClickFrameTest, VerticalTravelUnderFourPixelsIsAClick) {
  struct Row {
    int pressX, pressY, releaseX, releaseY;
    bool clicked;
  };
  StartAt(1120, 760);
  const TMControl& create = Ctl(ID_EDITOR_PRIM_CREATE);
  ASSERT_GE(create.nHeight, 12);
  const int w = create.nWidth;
  const Row rows[] = {
      {4, 4, 4, 4, true},      {4, 4, 4, 7, true},  {4, 4, 4, 8, false},
      {4, 8, 4, 5, true},      {4, 8, 4, 4, false}, {1, 5, w - 2, 5, true},
      {1, 5, w - 2, 8, true},  {1, 5, w - 2, 9, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.pressY << " -> " << r.releaseY << ", x " << r.pressX << " -> "
                                    << r.releaseX);
    ClickLog log(app());
    Output([&] {
      Press(ID_EDITOR_PRIM_CREATE, r.pressX, r.pressY);
      ReleaseOn(ID_EDITOR_PRIM_CREATE, r.releaseX, r.releaseY);
    });
    EXPECT_EQ(log.Has("cmd 567"), r.clicked) << log.Text();
  }
  // Released over another control: no click at all.
  ClickLog log(app());
  Output([&] {
    Press(ID_EDITOR_PRIM_CREATE, 4, 4);
    ReleaseOn(ID_EDITOR_PRIM_TRI, 4, 4);
  });
  EXPECT_EQ(log.Text(), "");
}

// The behaviour table of click.h, row by row, on the table's own controls.
TEST_F(ClickFrameTest, StagesRunAsTheBehaviourTableSays) {
  struct Row {
    int id;
    const char* ran;
  };
  const Row rows[] = {
      {ID_TEXTURE_TEXTUREA, "kind 100178"},
      {ID_LIST_STORM_EDITOR, "kind 100216"},
      {ID_LIST_OBJECTS_SHOW, "kind 100224"},
      {ID_SEL, "cmd 611"},
      {ID_EDITOR_PRIM_CREATE, "cmd 567"},
      {ID_BONE_ANIM_POSE, ""},
      {ID_VIEWBAR_3VIEW, ""},
      {ID_OBJECT_LIST, "list"},
  };
  Start();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    TMControl& c = Ctl(r.id);
    ClickLog log(app());
    Output([&] { app().MMouseClicked(2, 2, 0, 0, 0, &c); });
    EXPECT_EQ(log.Text(), r.ran);
  }
  EXPECT_EQ(Ctl(ID_OBJECT_LIST).nType, ControlCodes::ObjectList);
}

// The texture selectors end the hook after their kind action: a selector
// carrying a command number would not run it. A kind action that does not
// end the hook is followed by the number stage and, for a list, the list
// stage.
TEST_F(ClickFrameTest, SelectorsEndTheHookOtherKindsGoOn) {
  struct Row {
    int type, id;
    const char* ran;
  };
  const Row rows[] = {
      {ControlCodes::MainTilePreview, ID_SEL, "kind 100178"},
      {ControlCodes::DecalTilePreview, ID_SEL, "kind 100179"},
      {ControlCodes::VoxelReferencesToggle, ID_SEL, "kind 100224; cmd 611"},
      {ControlCodes::StormEditor, ID_SEL, "kind 100216; cmd 611"},
      {ControlCodes::ObjectList, ID_SEL, "cmd 611; list"},
      {ControlCodes::PushButton, 0, ""},
  };
  Start();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    TMControl c;
    c.nID = r.id, c.nType = r.type, c.nDrawType = r.type;
    c.nWidth = c.nHeight = 40;
    ClickLog log(app());
    Output([&] { app().MMouseClicked(2, 2, 0, 0, 0, &c); });
    EXPECT_EQ(log.Text(), r.ran);
  }
}

}  // namespace
