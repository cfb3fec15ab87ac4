// Particle storms: the storm panel's New, Duplicate and its blend and facing
// switches (clicks), and the mode selector above the storm editor (presses).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "command_fixture.h"
#include "editor/input/fader_mapping.h"
#include "model/palette.h"

namespace {

class StormCommandsTest : public qvtest::CommandTest {
 protected:
  TModel& Current() { return *Models[size_t(app().CurrentModel)]; }
  TStormDefine& Storm() { return *Current().StormDefs; }
  void NewStorm() { ClickOn(ID_LIST_STORM_NEW); }
};

// A new storm record as built, field by field in declaration order.
TEST_F(StormCommandsTest, NewStormHoldsTheConstructionValues) {
  NewStorm();
  ASSERT_TRUE(Current().StormDefs);
  const TStormDefine& s = Storm();
  struct Field {
    const char* name;
    double value, expected;
  };
  auto F = [](const char* name, double value, double expected) { return Field{name, value, expected}; };
  const Field fields[] = {
      F("Emit", s.Emit, 1), F("EmitRandom", s.EmitRandom, 0), F("emitrate", s.emitrate, 1000),
      F("LastEmit", s.LastEmit, 0), F("FlatFacing", s.FlatFacing, 0), F("ParticleA", s.ParticleA, 0),
      F("ParticleB", s.ParticleB, 1), F("ABMix", s.ABMix, 2), F("ABTime", s.ABTime, 1),
      F("ABStart", s.ABStart, 0), F("ABRotStart", s.ABRotStart, 0), F("ABEnd", s.ABEnd, 1),
      F("ABWidth", s.ABWidth, 1), F("ABRandom", s.ABRandom, 0), F("life", s.life, 1000),
      F("lifeRandom", s.lifeRandom, 0), F("gravity", s.gravity, 0), F("windfx", s.windfx, 0),
      F("scalekind", s.scalekind, 2), F("scaleTime", s.scaleTime, 1), F("scaleStart", s.scaleStart, 0),
      F("scaleRotStart", s.scaleRotStart, 0), F("scaleEnd", s.scaleEnd, 1), F("scaleWidth", s.scaleWidth, 1),
      F("ScaleRandom", s.ScaleRandom, 0), F("alphakind", s.alphakind, 2), F("alphaTime", s.alphaTime, 1),
      F("alphaStart", s.alphaStart, 0), F("alphaRotStart", s.alphaRotStart, 0), F("alphaEnd", s.alphaEnd, 1),
      F("alphaWidth", s.alphaWidth, 1), F("alphaRandom", s.alphaRandom, 0), F("rotatekind", s.rotatekind, 2),
      F("rotateTime", s.rotateTime, 1), F("rotateStart", s.rotateStart, 0),
      F("rotateRotStart", s.rotateRotStart, 0), F("rotateEnd", s.rotateEnd, 1),
      F("rotateWidth", s.rotateWidth, 1), F("rotateRandom", s.rotateRandom, 0), F("Additive", s.Additive, 0),
      F("xmov", s.xmov, 0), F("ymov", s.ymov, 0), F("zmov", s.zmov, 0), F("xmovrand", s.xmovrand, 0),
      F("ymovrand", s.ymovrand, 0), F("zmovrand", s.zmovrand, 0), F("colMiddle", s.colMiddle, 0.25),
      F("colMiddle2", s.colMiddle2, 0.75), F("colARed", s.colARed, 1), F("colAGreen", s.colAGreen, 0),
      F("colABlue", s.colABlue, 0), F("colARandom", s.colARandom, 0), F("colArDiff", s.colArDiff, -1),
      F("colAgDiff", s.colAgDiff, 1), F("colAbDiff", s.colAbDiff, 0), F("colBRed", s.colBRed, 0),
      F("colBGreen", s.colBGreen, 1), F("colBBlue", s.colBBlue, 0), F("colBRandom", s.colBRandom, 0),
      F("colBrDiff", s.colBrDiff, 0), F("colBgDiff", s.colBgDiff, -1), F("colBbDiff", s.colBbDiff, 1),
      F("colCRed", s.colCRed, 0), F("colCGreen", s.colCGreen, 0), F("colCBlue", s.colCBlue, 1),
      F("colCRandom", s.colCRandom, 0),
  };
  for (const Field& f : fields) EXPECT_FLOAT_EQ(f.value, f.expected) << f.name;
}

// Two New: two objects "Storm" of kind 10, each with its own record, the
// second current; each a marker face on its two vertices (corners 0, 1, 0)
// whose corners share one palette entry (0, 200, 200, 255).
TEST_F(StormCommandsTest, TwoNewStormsShareThePaletteEntry) {
  const int first = ModelData.ModelPtr - 1;
  NewStorm();
  NewStorm();
  ASSERT_EQ(app().CurrentModel, first + 1);
  EXPECT_EQ(ModelData.ModelPtr - 1, first + 2);
  const TModel& a = *Models[size_t(first)];
  const TModel& b = *Models[size_t(first + 1)];
  EXPECT_NE(a.StormDefs, b.StormDefs);
  const int entry = AddColor(0, 200, 200, 255);
  for (const TModel* m : {&a, &b}) {
    EXPECT_EQ(m->name, "Storm");
    EXPECT_EQ(m->nType, ModelType::Storm);
    ASSERT_TRUE(m->StormDefs);
    EXPECT_EQ(m->VertexEnd - m->VertexStart, 1);
    ASSERT_EQ(m->FaceStart, m->FaceEnd);
    const TFaceVertex& f = FaceVerts[m->FaceStart];
    EXPECT_EQ(f.v1, m->VertexStart);
    EXPECT_EQ(f.v2, m->VertexStart + 1);
    EXPECT_EQ(f.v3, m->VertexStart);
    const TFaceColor& c = FaceCols[m->FaceStart];
    EXPECT_EQ(c.col1, entry);
    EXPECT_EQ(c.col2, entry);
    EXPECT_EQ(c.col3, entry);
  }
}

// "Add" writes the toggle's new state and renews the identity; a storm
// duplicated afterwards keeps it.
TEST_F(StormCommandsTest, AddWritesAdditiveFromTheToggle) {
  NewStorm();
  const int storm = app().CurrentModel;
  for (int on : {1, 0, 1}) {
    const std::string guid = Current().GUID;
    const int redraws = RedrawUIs();
    ToggleTo(ID_LIST_STORM_ADD, on);
    EXPECT_EQ(Storm().Additive, on);
    EXPECT_NE(Current().GUID, guid);
    EXPECT_EQ(RedrawUIs(), redraws + 1);
  }
  ClickOn(ID_LIST_STORM_DUPLICATE);
  ASSERT_NE(app().CurrentModel, storm);
  EXPECT_EQ(Current().name, "Storm copy");
  EXPECT_EQ(Storm().Additive, 1);
}

// Facing and Flat: each darkens the other by its place in the control list
// and sets FlatFacing; clicking the lit one keeps its value.
TEST_F(StormCommandsTest, FacingAndFlatSwitchEachOther) {
  NewStorm();
  TMControl& facing = Ctl(ID_LIST_STORM_FACING);
  TMControl& flat = Ctl(ID_LIST_STORM_FLAT);
  ASSERT_EQ(flat.nArrayPos, facing.nArrayPos + 1);
  struct Row {
    int id, flatFacing;
  };
  for (const Row& r : {Row{ID_LIST_STORM_FLAT, 1}, Row{ID_LIST_STORM_FLAT, 1}, Row{ID_LIST_STORM_FACING, 0},
                       Row{ID_LIST_STORM_FACING, 0}}) {
    facing.bSelected = flat.bSelected = 1;
    const std::string guid = Current().GUID;
    ClickOn(r.id);
    EXPECT_EQ(Storm().FlatFacing, r.flatFacing);
    EXPECT_EQ(facing.bSelected, r.id == ID_LIST_STORM_FACING ? 1 : 0) << r.id;
    EXPECT_EQ(flat.bSelected, r.id == ID_LIST_STORM_FLAT ? 1 : 0) << r.id;
    EXPECT_NE(Current().GUID, guid);
  }
}

// Without a storm record (no object, a polygon model, a deleted storm) the
// toggles and Duplicate change nothing.
TEST_F(StormCommandsTest, WithoutAStormRecordNothingChanges) {
  NewStorm();
  const int storm = app().CurrentModel;
  const int polygon = AddObject("box", ModelType::Polygon);
  Models[size_t(storm)]->Deleted = 1;
  for (int current : {-1, polygon, storm}) {
    app().CurrentModel = current;
    const int objects = ObjectCount, redraws = RedrawUIs();
    Ctl(ID_LIST_STORM_FACING).bSelected = 1;
    ToggleTo(ID_LIST_STORM_ADD, 1);
    ClickOn(ID_LIST_STORM_FLAT);
    ClickOn(ID_LIST_STORM_DUPLICATE);
    EXPECT_EQ(ObjectCount, objects) << current;
    EXPECT_EQ(RedrawUIs(), redraws) << current;
    EXPECT_EQ(Ctl(ID_LIST_STORM_FACING).bSelected, 1) << current;
    EXPECT_EQ(app().CurrentModel, current);
  }
  EXPECT_EQ(Models[size_t(storm)]->StormDefs->Additive, 0);
  EXPECT_EQ(Models[size_t(storm)]->StormDefs->FlatFacing, 0);
}

class StormModeSelectorTest : public StormCommandsTest {
 protected:
  static constexpr int kSelectors[] = {ID_LIST_STORM_PARTICLE_A, ID_LIST_STORM_PARTICLE_B, ID_LIST_STORM_COLOR,
                                       ID_LIST_STORM_AB_MIX,     ID_LIST_STORM_SCALE,      ID_LIST_STORM_ROT,
                                       ID_LIST_STORM_ALPHA};
  std::vector<int> Lit() {
    std::vector<int> lit;
    for (int id : kSelectors) {
      if (Ctl(id).bSelected) lit.push_back(id);
    }
    return lit;
  }
};

// Each of the ten numbers: the mode and the selectors lit afterwards; the
// movement sliders leave none lit, and the press goes on to the slider.
TEST_F(StormModeSelectorTest, EachNumberSetsItsModeAndLightsOnlyItself) {
  NewStorm();
  EXPECT_EQ(Lit(), std::vector<int>{ID_LIST_STORM_PARTICLE_A});
  EXPECT_EQ(app().StormMode, 0);
  struct Row {
    int id, mode;
    bool selector;
  };
  const Row rows[] = {
      {ID_LIST_STORM_AB_MIX, 3, true},      {ID_LIST_STORM_ALPHA, -21, true},
      {ID_LIST_STORM_PARTICLE_B, 1, true},  {ID_LIST_STORM_COLOR, 2, true},
      {ID_LIST_STORM_SCALE, 4, true},       {ID_LIST_STORM_ROT, 5, true},
      {ID_LIST_STORM_PARTICLE_A, 0, true},  {ID_LIST_STORM_XMOV, 6, false},
      {ID_LIST_STORM_YMOV, 7, false},       {ID_LIST_STORM_ZMOV, 8, false},
  };
  for (const Row& r : rows) {
    for (int id : kSelectors) Ctl(id).bSelected = 1;
    const int redraws = RedrawUIs();
    PressAt(Ctl(r.id), 5, 5);
    EXPECT_EQ(app().StormMode, r.mode) << r.id;
    EXPECT_EQ(Lit(), r.selector ? std::vector<int>{r.id} : std::vector<int>{}) << r.id;
    EXPECT_GE(RedrawUIs(), redraws + 1) << r.id;
  }
}

// After "ymov" the storm editor edits nothing and "kind" and "random" write
// nothing; "rot" brings the rotation curve back.
TEST_F(StormModeSelectorTest, AMovementSliderLeavesTheCurveSlidersWithoutAField) {
  NewStorm();
  PressAt(Ctl(ID_LIST_STORM_YMOV), Ctl(ID_LIST_STORM_YMOV).nWidth - 2, 2);
  ASSERT_EQ(app().StormMode, 7);
  EXPECT_GT(Storm().ymov, 0.0f);
  const TStormDefine before = Storm();
  cmds::ApplyFaderRow(app(), ID_LIST_STORM_KIND, 7);
  cmds::ApplyFaderRow(app(), ID_LIST_STORM_RANDOM, 200);
  TMControl& editor = Ctl(ID_LIST_STORM_EDITOR);
  PressAt(editor, 2, 2);
  PressAt(editor, editor.nWidth - 2, editor.nHeight - 2);
  EXPECT_EQ(std::memcmp(&before, &Storm(), sizeof before), 0);
  PressAt(Ctl(ID_LIST_STORM_ROT), 5, 5);
  cmds::ApplyFaderRow(app(), ID_LIST_STORM_KIND, 7);
  EXPECT_EQ(Storm().rotatekind, 7);
}

// A table without control 840 darkens nothing but still sets the mode.
TEST_F(StormModeSelectorTest, AMissingFirstSelectorIsNeverUsedAsAPosition) {
  TMControl& first = Ctl(ID_LIST_STORM_PARTICLE_A);
  first.nID = -12345;
  for (int id : kSelectors) {
    if (id != ID_LIST_STORM_PARTICLE_A) Ctl(id).bSelected = 1;
  }
  PressAt(Ctl(ID_LIST_STORM_SCALE), 5, 5);
  first.nID = ID_LIST_STORM_PARTICLE_A;
  EXPECT_EQ(app().StormMode, 4);
  EXPECT_EQ(Lit().size(), 7u);  // none darkened
}

}  // namespace
