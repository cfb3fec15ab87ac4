// The particle storm panel read back from the current storm's record.
#include <cmath>
#include <functional>
#include <vector>

#include "pre_draw_fixture.h"

namespace {

using StormReadbackTest = PreDrawTest;

// Each row writes one field into a default record and names the number the fader takes from it.
// Products are cut toward zero, neither rounded nor floored: 14 x 0.2 is 2.8 and shows 2, and the
// small positive zmov, about -4.7 once scaled and negated, shows -4 rather than -5.
TEST_F(StormReadbackTest, FadersShowTheRecordTruncatedAndUnclamped) {
  struct Row {
    const char* what;
    std::function<void(TStormDefine&)> set;
    int id;
    int shown;
  };
  // The last rows guard the float to int conversion, which C++ leaves undefined for NaN and for
  // values that do not fit: they must come out as 0 or as an end of the int range. The smallest
  // int is spelled as a subtraction because 2147483648 does not fit an int.
  const Row rows[] = {
      {"emit beyond the -10..100 fader", [](TStormDefine& s) { s.Emit = 250; }, ID_LIST_STORM_EMIT, 250},
      {"negative product truncates toward zero", [](TStormDefine& s) { s.zmov = 0.0001516f; }, ID_LIST_STORM_ZMOV, -4},
      {"z is shown negated", [](TStormDefine& s) { s.zmov = -0.001f; }, ID_LIST_STORM_ZMOV, 31},
      {"x is not", [](TStormDefine& s) { s.xmov = -0.001f; }, ID_LIST_STORM_XMOV, -31},
      {"wind effect 5.7", [](TStormDefine& s) { s.windfx = 0.00057f; }, ID_LIST_STORM_WINDFX, 5},
      {"life randomness x 0.34", [](TStormDefine& s) { s.lifeRandom = 153; }, ID_LIST_STORM_RND, 52},
      {"life randomness x 0.34 again", [](TStormDefine& s) { s.lifeRandom = 177; }, ID_LIST_STORM_RND, 60},
      {"emission randomness x 0.2", [](TStormDefine& s) { s.EmitRandom = 14; }, ID_LIST_STORM_EMIT_RND, 2},
      {"life in tenths of a second", [](TStormDefine& s) { s.life = 2590; }, ID_LIST_STORM_TIME, 25},
      {"z randomness", [](TStormDefine& s) { s.zmovrand = 0.0005f; }, ID_LIST_STORM_ZRAND, 50},
      // A loaded value far outside any fader stops at the int range's ends.
      {"huge gravity", [](TStormDefine& s) { s.gravity = 1000.0f; }, ID_LIST_STORM_GRAVITY, 2147483647},
      {"huge negative x", [](TStormDefine& s) { s.xmov = -1e30f; }, ID_LIST_STORM_XMOV, -2147483647 - 1},
      {"not a number", [](TStormDefine& s) { s.windfx = std::nanf(""); }, ID_LIST_STORM_WINDFX, 0},
  };
  TModel& storm = MakeCurrent(ModelType::Storm, "storm");
  for (const Row& row : rows) {
    *storm.StormDefs = TStormDefine();
    row.set(*storm.StormDefs);
    EXPECT_EQ(Pass(row.id).nPos, row.shown) << row.what;
  }
}

TEST_F(StormReadbackTest, TogglesShowFacingFlatAndAdditive) {
  TStormDefine& s = *MakeCurrent(ModelType::Storm).StormDefs;
  s.FlatFacing = 0;
  s.Additive = 1;
  // Facing is the inverse of FlatFacing, while the flat toggle takes the field's raw value, so the
  // 4 below stays 4 and is not reduced to 1.
  EXPECT_EQ(Pass(ID_LIST_STORM_FACING).bSelected, 1);
  EXPECT_EQ(Pass(ID_LIST_STORM_FLAT).bSelected, 0);
  EXPECT_EQ(Pass(ID_LIST_STORM_ADD).bSelected, 1);
  s.FlatFacing = 4;
  EXPECT_EQ(Pass(ID_LIST_STORM_FACING).bSelected, 0);
  EXPECT_EQ(Pass(ID_LIST_STORM_FLAT).bSelected, 4);
}

TEST_F(StormReadbackTest, CurveControlsFollowTheModeTheEditorShows) {
  TStormDefine& s = *MakeCurrent(ModelType::Storm).StormDefs;
  s.ABMix = 7, s.ABRandom = 0.1f, s.ABStart = 0.505f, s.ABEnd = 0.75f, s.ABTime = 0.5f;
  s.rotatekind = 9, s.rotateStart = 0.25f;
  TMControl& kind = Ctl(ID_LIST_STORM_KIND);
  TMControl& random = Ctl(ID_LIST_STORM_RANDOM);
  // The -5 marks both faders as untouched, so a pass that leaves them alone can be told from one
  // that writes.
  kind.nPos = random.nPos = -5;

  app().StormMode = 2;  // colours: no curve
  Pass(ID_LIST_STORM_KIND), Pass(ID_LIST_STORM_RANDOM), Pass(ID_LIST_STORM_EDITOR);
  EXPECT_EQ(std::tuple(kind.nPos, random.nPos, app().StormMix, app().StormMin), std::tuple(-5, -5, 2, 50.0f));

  app().StormMode = 3;  // picture mix
  Pass(ID_LIST_STORM_KIND), Pass(ID_LIST_STORM_RANDOM), Pass(ID_LIST_STORM_EDITOR);
  EXPECT_EQ(std::tuple(kind.nPos, random.nPos, app().StormMix), std::tuple(7, 31, 7));
  // Start, end and time are fractions in the record and percentages here, kept as floats: 0.505
  // gives 50.5.
  EXPECT_EQ(std::tuple(app().StormMin, app().StormMax, app().StormTime), std::tuple(50.5f, 75.0f, 50.0f));

  app().StormMode = 5;  // rotation has a kind but no randomness on the panel
  Pass(ID_LIST_STORM_KIND), Pass(ID_LIST_STORM_RANDOM), Pass(ID_LIST_STORM_EDITOR);
  // The 31 is what mode 3 left in the fader; these passes do not write it.
  EXPECT_EQ(std::tuple(kind.nPos, random.nPos, app().StormMix, app().StormMin), std::tuple(9, 31, 9, 25.0f));

  s.ParticleA = 12, s.ParticleB = 40;
  app().StormMode = 0;
  Pass(ID_LIST_STORM_EDITOR);
  // The editor's pass in mode 0 takes over ParticleA only; the 40 reaches StormParticleB in the
  // pass of B's own control.
  EXPECT_EQ(std::tuple(app().StormParticleA, app().StormParticleB), std::tuple(12, 1));
  Pass(ID_LIST_STORM_PARTICLE_B);
  EXPECT_EQ(app().StormParticleB, 40);
}

TEST_F(StormReadbackTest, EmitFaderEnablesExactlyThePanelsTwentyFiveControls) {
  const int first = Pos(ID_LIST_STORM_EMIT);
  // List positions, counted from "emit", of the controls whose bEnabled is on.
  auto enabledAt = [&](int on) {
    std::vector<int> at;
    // ControlCount is the last valid index here, hence the <=.
    for (int i = 0; i <= app().ControlCount; ++i) {
      if ((app().Control(i)->bEnabled != 0) == (on != 0)) at.push_back(i - first);
    }
    return at;
  };
  auto setAll = [&](int on) {
    for (int i = 0; i <= app().ControlCount; ++i) app().Control(i)->bEnabled = on;
  };
  std::vector<int> panel;
  for (int k = 0; k < 25; ++k) panel.push_back(k);
  EXPECT_EQ(Ctl(ID_LIST_STORM_ROT).nArrayPos, first + 24);  // the last of them

  MakeCurrent(ModelType::Storm);
  // With everything off first, the positions found on afterwards are those this single pass turned
  // on, so a control outside the panel would show up too.
  setAll(0);
  Pass(ID_LIST_STORM_EMIT);
  EXPECT_EQ(enabledAt(1), panel);

  TMControl& emit = Ctl(ID_LIST_STORM_EMIT);
  const int kept = emit.nPos = 33;
  MakeCurrent(ModelType::Polygon);
  setAll(1);
  Pass(ID_LIST_STORM_EMIT);
  EXPECT_EQ(enabledAt(0), panel);
  EXPECT_EQ(emit.nPos, kept);  // values stay as the last storm left them
}

}  // namespace
