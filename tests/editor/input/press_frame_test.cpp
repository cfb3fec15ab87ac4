// The press frame: how each command number ends, what the head and the join
// do, which presses go on to a kind handler, and the behaviour table of
// editor/input/press_frame.h. The trace (press_log.h) tells what the frame
// ran, so these tests hold whatever the handlers' bodies do.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/editor_modes.h"
#include "press_log.h"
#include "support/editor_fixture.h"

namespace {

using cmds::Ending;
using qvtest::PressLog;

class PressFrameTest : public qvtest::EditorTest {
 protected:
  // The three preview flags a press on the kind stage clears.
  void SetPreviewFlags() {
    app().CustomPrimitive = 1;
    app().CustomGrid = 1;
    GroupModifierActive = 4;
  }
  bool PreviewFlagsKept() { return app().CustomPrimitive == 1 && app().CustomGrid == 1 && GroupModifierActive == 4; }
  bool PreviewFlagsCleared() {
    return app().CustomPrimitive == 0 && app().CustomGrid == 0 && GroupModifierActive == 0;
  }
  // A control the table does not have: any number, any kinds, at the origin.
  static TMControl Synthetic(int id, int drawType, int type) {
    TMControl c;
    c.nID = id, c.nDrawType = drawType, c.nType = type;
    c.nWidth = c.nHeight = 20, c.nX1 = c.nY1 = 20;
    return c;
  }
};

// Every command number, on a control whose kind has a handler (a slider):
// Return leaves nothing after the command, Handled adds the join's one
// redraw and keeps the preview flags, Through clears them and reaches the
// slider's handler with no redraw in between.
TEST_F(PressFrameTest, EachCommandNumberEndsAsItsPartSays) {
  struct Row {
    std::vector<int> ids;
    Ending ending;  // with the start state (no start colour, no voxel in the snap cell)
  };
  const Row rows[] = {
      {{840, 841, 842, 843, 819, 844, 845, 846, 847, 848}, Ending::Through},
      {{975, 965, 970, 971, 972, 465, 466, 552, 553, 554, 555, 556, 570, 571, 960, 961, 962, 642}, Ending::Through},
      {{976, 966, 977, 788, 964, 825, 1138, 810, 811, 812, 813, 814, 815, 636}, Ending::Return},
      {{499, 422, 421, 513, 580, 581, 582, 585, 586, 587, 588, 589, 590, 591, 700, 701, 702, 703, 704, 600, 601, 631,
        632, 635},
       Ending::Handled},
  };
  NewApp();
  size_t numbers = 0;
  for (const Row& row : rows) {
    for (int id : row.ids) {
      ++numbers;
      SCOPED_TRACE(id);
      TMControl c = Synthetic(id, ControlCodes::HorizontalFader, ControlCodes::Toggle);
      SetPreviewFlags();
      PressLog log(app());
      app().MMouseDown(5, 5, 0, 0, 0, &c);
      const int atCommand = log.RedrawsAt("cmd");
      ASSERT_TRUE(log.Has("cmd " + std::to_string(id) + " " + PressLog::Name(row.ending))) << log.Text();
      switch (row.ending) {
        case Ending::Return:
          EXPECT_EQ(RedrawUIs(), atCommand);
          EXPECT_TRUE(PreviewFlagsKept());
          EXPECT_EQ(log.RedrawsAt("kind"), -1);
          break;
        case Ending::Handled:
          EXPECT_EQ(RedrawUIs(), atCommand + 1);
          EXPECT_TRUE(PreviewFlagsKept());
          EXPECT_EQ(log.RedrawsAt("kind"), -1);
          break;
        case Ending::Through:
          EXPECT_TRUE(PreviewFlagsCleared());
          EXPECT_EQ(log.RedrawsAt("kind " + std::to_string(ControlCodes::HorizontalFader)), atCommand);
          break;
      }
    }
  }
  EXPECT_EQ(numbers, 66u);
}

// The presses the Parts single out, on the table's own controls: a command
// that goes through is followed by its kind's handler; 513 and 702 to 704
// end in the command stage, so the modifier radios (100104) and the 3D mode
// radios (100124) never run for them.
TEST_F(PressFrameTest, CommandsThenTheirKindOrNothingAfter) {
  struct Row {
    int id;
    const char* ran;
  };
  const Row rows[] = {
      {846, "cmd 846 Through; kind 100138"}, {847, "cmd 847 Through; kind 100138"},
      {848, "cmd 848 Through; kind 100138"}, {552, "cmd 552 Through; kind 100109"},
      {553, "cmd 553 Through; kind 100109"}, {554, "cmd 554 Through; kind 100109"},
      {555, "cmd 555 Through; kind 100109"}, {556, "cmd 556 Through; kind 100109"},
      {513, "cmd 513 Handled"},              {702, "cmd 702 Handled"},
      {703, "cmd 703 Handled"},              {704, "cmd 704 Handled"},
  };
  Start();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    PressLog log(app());
    PressHook(r.id);
    EXPECT_EQ(log.Text(), r.ran);
  }
  EXPECT_EQ(Ctl(513).nDrawType, ControlCodes::ModifierButton);
  EXPECT_EQ(Ctl(703).nDrawType, ControlCodes::DisplayModeButton);
}

// The head: every press ends the selection band and forgets the previous
// press; the three push-button kinds show pressed with one redraw. A kind
// without a handler (the picture buttons, and the kinds no control has)
// then returns with no redraw, the preview flags cleared.
TEST_F(PressFrameTest, HeadAndKindsWithoutHandler) {
  struct Row {
    int drawType, type;
    int redraws, selected;
  };
  const Row rows[] = {
      {ControlCodes::PictureButton, ControlCodes::PushButton, 1, 1},
      {ControlCodes::PictureButton, ControlCodes::ColorPasteButton, 1, 1},
      {ControlCodes::PictureButton, ControlCodes::ColorSpreadButton, 1, 1},
      {ControlCodes::PictureButton, ControlCodes::Toggle, 0, 0},
      {ControlCodes::Label, ControlCodes::Label, 0, 0},
      {ControlCodes::PlantHeightSizeRadio, ControlCodes::RadioMember, 0, 0},
      {ControlCodes::PlantWidthSizeRadio, ControlCodes::RadioMember, 0, 0},
      {ControlCodes::ModifierPanelRadio, ControlCodes::RadioMember, 0, 0},
      {ControlCodes::OperatorRadio, ControlCodes::RadioMember, 0, 0},
      {ControlCodes::SpareColorUndoButton, ControlCodes::SpareColorUndoButton, 0, 0},
      {ControlCodes::SpareColorUndoButton2, ControlCodes::SpareColorUndoButton2, 0, 0},
      {ControlCodes::RadioMember, ControlCodes::RadioMember, 0, 0},
      {ControlCodes::SpareRedrawRadio, ControlCodes::RadioMember, 0, 0},
  };
  NewApp();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.drawType);
    TMControl c = Synthetic(0, r.drawType, r.type);
    app().PrevDownCtrl = 7;
    app().SelectEnd.col = 1;
    SetPreviewFlags();
    PressLog log(app());
    const int before = RedrawUIs();
    app().MMouseDown(5, 5, 0, 0, 0, &c);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(RedrawUIs() - before, r.redraws);
    EXPECT_EQ(c.bSelected, r.selected);
    EXPECT_EQ(app().PrevDownCtrl, -1);
    EXPECT_EQ(app().SelectEnd.col, 0);
    EXPECT_TRUE(PreviewFlagsCleared());
  }
}

// The behaviour table of press_frame.h, row by row, on the table's controls.
TEST_F(PressFrameTest, BehaviourTableRows) {
  struct Row {
    int id;
    const char* ran;  // commands and kinds
    int joinRedraws;
    bool flagsKept;
  };
  constexpr int kPushButton = ID_EDITOR_EXTRUDE1;
  const Row rows[] = {
      {kPushButton, "", 0, false},
      {ID_VIEWBAR_NUMBERS, "cmd 700 Handled", 1, true},
      {ID_VIEWS_OUTLINE, "cmd 810 Return", 0, true},
      {ID_LIST_STORM_XMOV, "cmd 846 Through; kind 100138", 0, false},
      {ID_EDITOR_PRIM2, "cmd 553 Through; kind 100109", 0, false},
      {ID_EDITOR_MAXIS, "cmd 513 Handled", 1, true},
      {ID_VIEWBAR_FACE_VIEW, "cmd 703 Handled", 1, true},
      {ID_EDITOR_COLOR_TO_CURRENT, "cmd 636 Return", 0, true},
      {ID_TEXTURE_TEXTUREB, "kind 100179", 0, false},
  };
  Start();
  ASSERT_EQ(Ctl(kPushButton).nType, ControlCodes::PushButton);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    SetPreviewFlags();
    PressLog log(app());
    const int before = RedrawUIs();
    PressHook(r.id);
    EXPECT_EQ(log.Text(), r.ran);
    if (r.id == kPushButton) {
      EXPECT_EQ(Ctl(r.id).bSelected, 1);  // the head shows it pressed, with one redraw
      EXPECT_EQ(RedrawUIs() - before, 1);
    }
    const int atCommand = log.RedrawsAt("cmd");
    if (atCommand >= 0 && log.RedrawsAt("kind") < 0) {
      EXPECT_EQ(RedrawUIs() - atCommand, r.joinRedraws);
    }
    EXPECT_EQ(PreviewFlagsKept(), r.flagsKept);
    if (!r.flagsKept) {
      EXPECT_TRUE(PreviewFlagsCleared());
    }
  }
}

// The two tile previews choose the tile an atlas press sets, one redraw each.
TEST_F(PressFrameTest, TileSelectorsChooseTheTile) {
  struct Row {
    int id, textureAB;
  };
  Start();
  for (const Row r : {Row{ID_TEXTURE_TEXTUREB, 1}, Row{ID_TEXTURE_TEXTUREA, 0}, Row{ID_TEXTURE_TEXTUREB, 1}}) {
    SCOPED_TRACE(r.id);
    const int before = RedrawUIs();
    PressHook(r.id);
    EXPECT_EQ(app().TextureAB, r.textureAB);
    EXPECT_EQ(RedrawUIs() - before, 1);
  }
}

}  // namespace
