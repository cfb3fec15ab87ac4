// The control-table reader on small tables of the same layout.
#include "framework/control_table_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/control_codes.h"

namespace {

namespace cc = ControlCodes;
using control_table::I;
using control_table::N;
using control_table::T;

// A record holds code, number, x, width, y, height, indent, text and help, then any extras. A
// visibility marker of 0 does not touch bShown; it moves the following controls 500 columns left,
// so x 0 becomes -500, until a marker of 1 ends the run.
TEST(ControlTableReader, MarkersSetLayerAndVisibilityOfTheControlsAfterThem) {
  const std::vector<TControlValue> table = {
      I(cc::Label), I(0), I(3), I(1), I(2), I(1), I(0), T(" Back"), T(""),
      I(cc::LayerMarker), I(LAYER_BONE), I(cc::VisibilityMarker), I(0),
      I(cc::Label), I(7), I(0), N(2.5f), I(1), I(1), I(2), T("x"), T("help"),
      I(cc::View2D), I(101), I(0), I(21), I(3), I(18), I(0), T("9"), T(""),
      I(cc::VisibilityMarker), I(1),
      I(cc::Label), I(0), N(9.5f), I(1), I(1), I(1), I(0), T(""), T(""),
      I(cc::EndMarker),
      I(cc::Label), I(0), I(0), I(1), I(0), I(1), I(0), T("after the end"), T(""),
  };
  T3dData app;
  app.SetGrid(56, 40);
  app.ReadControlTable(table);
  // Four controls were read, and ControlCount holds the last index. The record behind the end
  // marker must not add a fifth.
  ASSERT_EQ(app.ControlCount, 3);
  EXPECT_EQ(app.Control(0)->bShown, 1);  // before any layer record
  EXPECT_EQ(app.Control(0)->bXPos, 3.0f);
  EXPECT_EQ(app.Control(0)->strText, " Back");
  EXPECT_EQ(app.Control(1)->bShown, LAYER_BONE);
  EXPECT_EQ(app.Control(1)->bXPos, -500.0f);
  EXPECT_EQ(app.Control(1)->bXCount, 2.5f);
  EXPECT_EQ(app.Control(1)->strTipText, "help");
  EXPECT_EQ(app.Control(2)->nRange, -500);  // the view's copy is taken after the shift
  EXPECT_EQ(app.Control(2)->nMin, 21);
  EXPECT_EQ(app.Control(3)->bXPos, 9.5f);
  EXPECT_EQ(app.IsDataVisible, 1);
  EXPECT_EQ(app.Layer, LAYER_BONE);
  // Four control records of 9 values, three markers of 2 and the end record of 1 make 36 + 6 + 1 =
  // 43.
  EXPECT_EQ(app.TableCursor(), 43u);  // just past the end record
}

// The code alone tells the reader how many extras follow the help text. A wrong number would make
// it take an extra for the next code, so the last button arriving with its own text shows that it
// kept step.
TEST(ControlTableReader, ExtrasAreReadByCode) {
  const std::vector<TControlValue> table = {
      I(cc::LevelOfDetailToggle), I(673), I(0), I(1), I(0), I(1), I(0), T("a"), T(""), I(1),
      I(cc::HorizontalFader), I(934), I(0), I(1), I(0), I(1), I(0), T("b"), T(""), I(10), I(200),
      I(100),
      I(cc::RadioMember), I(5), I(0), I(1), I(0), I(1), I(0), T("c"), T(""), I(5), I(6), I(1),
      I(cc::TextRadioButton), I(760), I(0), I(1), I(0), I(1), I(0), T("d"), T(""), I(760),
      I(774), I(1),
      I(cc::ColorPasteButton), I(1), I(0), I(1), I(0), I(1), I(0), T("e"), T(""),
      I(cc::EndMarker),
  };
  T3dData app;
  app.ReadControlTable(table);
  ASSERT_EQ(app.ControlCount, 4);
  const TMControl& lod = *app.Control(0);
  EXPECT_EQ(lod.bSelected, 1);
  EXPECT_EQ(lod.nType, cc::LevelOfDetailToggle);
  EXPECT_EQ(lod.nDrawType, cc::LevelOfDetailToggle);
  const TMControl& fader = *app.Control(1);
  EXPECT_EQ(fader.nMin, 10);
  EXPECT_EQ(fader.nMax, 200);
  EXPECT_EQ(fader.nPos, 100);
  // The limits come from the extras, and nRange stays 0 here, unlike after an AddControl call that
  // is given the limits directly.
  EXPECT_EQ(fader.nRange, 0);
  EXPECT_EQ(app.Control(2)->nType, cc::RadioMember);
  EXPECT_EQ(app.Control(2)->bCheck, 1);
  EXPECT_EQ(app.Control(2)->nMax, 6);
  EXPECT_EQ(app.Control(3)->nType, cc::RadioMember);
  EXPECT_EQ(app.Control(3)->nDrawType, cc::TextRadioButton);
  EXPECT_EQ(app.Control(3)->bCheck, 0);  // became a radio member after it was added
  EXPECT_EQ(app.Control(3)->nPos, 0);
  EXPECT_EQ(app.Control(4)->nType, cc::PushButton);
  EXPECT_EQ(app.Control(4)->strText, "e");
}

TEST(ControlTableReader, ATableCutShortStopsAtItsEnd) {
  // No end record, and the last record breaks off inside its extras.
  const std::vector<TControlValue> table = {
      I(cc::Label), I(0), I(0), I(1), I(0), I(1), I(0), T("a"), T(""),
      I(cc::ModifierButton), I(930), I(15), I(2), I(0), I(2), I(1), T("Move"), T(""), I(930),
  };
  T3dData app;
  app.ReadControlTable(table);
  ASSERT_EQ(app.ControlCount, 1);
  // The one extra present is stored and the missing ones read as 0; the control itself is kept.
  EXPECT_EQ(app.Control(1)->nMin, 930);
  EXPECT_EQ(app.Control(1)->nMax, 0);
  EXPECT_EQ(app.TableCursor(), table.size());

  T3dData empty;
  // An empty table leaves no control, hence -1, but page 0 still has its layer mask.
  empty.ReadControlTable({});
  EXPECT_EQ(empty.ControlCount, -1);
  EXPECT_EQ(empty.PageLayer[0], 259);
}

// A value of the wrong type still uses up one place, so the fields after it stay aligned.
// Fractions are cut, 7.9 to 7 and 2.5 to 2; text read as a number gives 0, and a number read as
// text gives an empty string.
TEST(ControlTableReader, ValuesOfTheWrongTypeReadAsTheNearestRightOne) {
  const std::vector<TControlValue> table = {
      I(cc::Label), N(7.9f), T("x"), I(1), I(0), I(1), N(2.5f), I(4), T("help"),
      I(cc::EndMarker),
  };
  T3dData app;
  app.ReadControlTable(table);
  ASSERT_EQ(app.ControlCount, 0);
  EXPECT_EQ(app.Control(0)->nID, 7);
  EXPECT_EQ(app.Control(0)->bXPos, 0.0f);
  EXPECT_EQ(app.Control(0)->bIndent, 2);
  EXPECT_EQ(app.Control(0)->strText, "");
  EXPECT_EQ(app.Control(0)->strTipText, "help");
}

}  // namespace
