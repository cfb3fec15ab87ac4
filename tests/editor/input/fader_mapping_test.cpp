// The slider table forward (position to parameter) and back through the
// pre-draw pass; the slider press and drag; the arrow step.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "editor/input/fader_mapping.h"
#include "editor/input/fader_rows.h"
#include "editor/views/pre_draw.h"
#include "framework/kit_slider.h"
#include "model/bone.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/keys.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"

namespace {

constexpr int kKept = INT_MIN;  // the read-back leaves the slider where the row put it

class FaderMappingTest : public qvtest::EditorTest {
 protected:
  // A polygon object carrying every record a row can write: storm, font,
  // plant with its four parts, current bone and timeline.
  int AddFullObject() {
    const int slot = AddObject("all", ModelType::Polygon);
    TModel& m = *Models[slot];
    m.StormDefs = std::make_shared<TStormDefine>();
    m.FontDefs = std::make_shared<TFontDefine>();
    m.TreeObject = std::make_shared<TTree>();
    for (auto& part : m.TreeObject->Part) part = std::make_shared<TTreePart>();
    m.CurrentBone = std::make_shared<TBone>();
    m.TimeLine = std::make_shared<TAnimTimeline>();
    m.GUID = m.GUIDin = "loaded";
    return slot;
  }

  // A group of two members with the second slot selected.
  int AddGroup(int selected) {
    const int member = AddObject("member", ModelType::Polygon);
    const int group = AddObject("group", ModelType::Group);
    TModel& g = *Models[group];
    for (int k : {0, 5}) {
      g.GroupObjects[size_t(k)] = std::make_shared<TGroup>();
      g.GroupObjects[size_t(k)]->Model = member;
    }
    g.GroupObjectSelect = selected;
    g.GUID = g.GUIDin = "loaded";
    return group;
  }

  TModel& Current() { return *Models[size_t(app().CurrentModel)]; }

  // The slider at P through the row, then shown again by the pre-draw pass.
  int ApplyAndShow(int id, int p) {
    TMControl& c = Ctl(id);
    c.nPos = p;
    cmds::ApplyFaderRow(app(), id, p);
    views::PreDraw(app(), c);
    return c.nPos;
  }
};

// [SECTION] Position from the pointer

TEST_F(FaderMappingTest, PositionFollowsTheTrack) {
  TMControl wide;  // 120 px, 0..99: the track starts 40 px in and is 73 px long
  wide.nX = 200, wide.nWidth = 120, wide.nX1 = 320, wide.nMin = 0, wide.nMax = 99;
  TMControl taper = wide;  // a range across zero truncates toward zero
  taper.nMin = -100, taper.nMax = 100;
  TMControl none = wide;  // no track at all
  none.nWidth = 0, none.nX1 = 200, none.nMin = 3, none.nMax = 9;
  struct Case {
    const TMControl* slider;
    int x, position;
  } const cases[] = {
      {&wide, -30, 0},   {&wide, 40, 0},   {&wide, 76, 48},    {&wide, 112, 97}, {&wide, 113, 99},
      {&wide, 400, 99},  {&taper, 76, -1}, {&taper, 74, -6},   {&taper, 58, -50}, {&taper, 77, 1},
      {&none, -5, 3},    {&none, 0, 3},    {&none, 50, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cmds::FaderPosition(*c.slider, c.x), c.position) << "x " << c.x << " on " << c.slider->nMin;
  }
}

// [SECTION] Rows forward and back

// Each row on an object that has every record: the value written, whether
// the object's identity is renewed, and what the pre-draw pass then shows
// (the Part's read-back column; kKept where a row has none). The pass
// truncates single-precision products, so a value stored as P x 0.01 and
// read x 100 may come back one less ("one less" below); rows 839 and
// 846-848, 818 read by other factors on purpose.
TEST_F(FaderMappingTest, RowsWriteTheirParameterAndReadBack) {
  using Read = double (*)(const TModel&, const T3dCore&);
  struct Case {
    int id, p;
    Read read;
    double want;
    bool guid;
    int shown;
    int mode = 0;  // StormMode
  };
  // clang-format off
  const Case cases[] = {
      {1139, 150, [](const TModel& m, const T3dCore&) { return double(m.TimeLine->Time); }, 1500, false, kKept},
      {1143, 50, [](const TModel&, const T3dCore& c) { return double(c.TimelineSpeed); }, 50 * 0.01f, false, kKept},
      {741, 250, [](const TModel& m, const T3dCore&) { return double(m.AnimModel[0]->fSpeed); }, 2.5f, true, 250},
      {742, 37, [](const TModel& m, const T3dCore&) { return double(m.AnimModel[0]->scale); }, 37 / 100.0f, true, 37},
      {746, -40, [](const TModel& m, const T3dCore&) { return double(m.AnimModel[0]->offset); }, -40 / 100.0f, true, -40},
      {745, 300, [](const TModel&, const T3dCore&) { return double(gRunTime); }, 300, false, kKept},
      {757, 250, [](const TModel& m, const T3dCore&) { return double(m.bend); }, 250 * 0.01f, true, 250},
      {775, 30, [](const TModel& m, const T3dCore&) { return double(m.bendjitter); }, 30 * 0.01f, true, 29},  // single precision: one less
      {776, 400, [](const TModel& m, const T3dCore&) { return double(m.bendjitterspeed); }, 600 * 0.01f, true, 400},
      {532, 40, [](const TModel&, const T3dCore&) { return double(GLWindPower); }, 40 * 0.01f, false, kKept},
      {824, 3, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->emitrate); }, 333, true, 3},
      {835, 20, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->EmitRandom); }, 100, true, 20},
      {838, 25, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->life); }, 2500, true, 25},
      {839, 10, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->lifeRandom); }, 30, true, 10},
      {839, 100, [](const TModel&, const T3dCore& c) { return double(c.StormLifeRandom); }, 300, true, 102},
      {846, 99, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->xmov); }, 99 * 0.000031f, true, 95},
      {847, -50, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->ymov); }, -50 * 0.000031f, true, -48},
      {848, 10, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->zmov); }, -10 * 0.000031f, true, 9},
      {827, 7, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->gravity); }, 7 * 0.0000001f, true, 7},
      {828, 5, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->windfx); }, 5 * 0.0001f, true, 4},  // one less
      {821, 33, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->xmovrand); }, 33 * 0.00001f, true, 32},  // one less
      {822, 61, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->ymovrand); }, 61 * 0.00001f, true, 61},
      {823, 99, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->zmovrand); }, 99 * 0.00001f, true, 99},
      {820, 7, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->scalekind); }, 7, false, 7, 4},
      {820, 9, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->ABMix); }, 9, false, 9, 3},
      {820, 11, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->alphakind); }, 11, false, 11, -21},
      {820, 13, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->rotatekind); }, 13, false, 13, 5},
      {820, 15, [](const TModel&, const T3dCore& c) { return double(c.StormMix); }, 15, false, 15, 5},
      {818, 99, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->ScaleRandom); }, 99 * 0.0031f, false, 95, 4},
      {818, 50, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->ABRandom); }, 50 * 0.0031f, false, 48, 3},
      {818, 20, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->alphaRandom); }, 20 * 0.0031f, false, 19, -21},
      {818, 40, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->rotateRandom); }, 40 * 0.3f, false, kKept, 5},
      {818, 40, [](const TModel& m, const T3dCore&) { return double(m.StormDefs->colARandom); }, 40 * 0.01f, false, kKept, 2},
      {1106, 50, [](const TModel& m, const T3dCore& c) { return double(m.FontDefs->fontXHeight + c.fontXHeight); }, 100, false, 50},
      {1107, 25, [](const TModel& m, const T3dCore& c) { return double(m.FontDefs->fontAscender + c.fontAscender); }, 50, false, 25},
      {1108, 5, [](const TModel& m, const T3dCore& c) { return double(m.FontDefs->fontDescender + c.fontDescender); }, 10, false, 5},
      {1109, 44, [](const TModel& m, const T3dCore& c) { return double(m.FontDefs->fontCrossline1 + c.fontCrossline1); }, 88, false, 44},
      {1110, 33, [](const TModel& m, const T3dCore& c) { return double(m.FontDefs->fontCrossline2 + c.fontCrossline2); }, 66, false, 33},
      {1111, 70, [](const TModel& m, const T3dCore& c) { return double(m.FontDefs->fontCharWidth + c.fontCharWidth); }, 140, false, 70},
      {1112, 12, [](const TModel& m, const T3dCore& c) { return double(m.FontDefs->fontCapsline + c.fontCapsline); }, 24, false, 12},
      {1115, 150, [](const TModel&, const T3dCore&) { return double(gFontMix); }, 150 * 0.01f, false, kKept},
      {934, 150, [](const TModel& m, const T3dCore&) { return double(m.CurrentBone->scalex); }, 150 * 0.01f, false, 150},
      {935, 70, [](const TModel& m, const T3dCore&) { return double(m.CurrentBone->scaley); }, 70 * 0.01f, false, 70},
      {939, 190, [](const TModel& m, const T3dCore&) { return double(m.CurrentBone->scalez); }, 190 * 0.01f, false, 190},
      {936, -45, [](const TModel& m, const T3dCore&) { return double(m.CurrentBone->rotx); }, -45, false, -45},
      {937, 300, [](const TModel& m, const T3dCore&) { return double(m.CurrentBone->roty); }, 300, false, 300},
      {938, -360, [](const TModel& m, const T3dCore&) { return double(m.CurrentBone->rotz); }, -360, false, -360},
      {340, 30, [](const TModel&, const T3dCore&) { return double(TextureMapXRes); }, 30, false, 30},
      {341, 12, [](const TModel&, const T3dCore&) { return double(TextureMapYRes); }, 12, false, 12},
      {347, 3, [](const TModel&, const T3dCore& c) { return double(c.UVXStart); }, 3, false, kKept},
      {348, 9, [](const TModel&, const T3dCore& c) { return double(c.UVXEnd); }, 9, false, kKept},
      {349, 4, [](const TModel&, const T3dCore& c) { return double(c.UVYStart); }, 4, false, kKept},
      {350, 8, [](const TModel&, const T3dCore& c) { return double(c.UVYEnd); }, 8, false, kKept},
      {357, 3, [](const TModel& m, const T3dCore& c) { return double(m.image1width * 10 + c.TextureTileWidth); }, 33, true, 3},
      {358, 4, [](const TModel& m, const T3dCore& c) { return double(m.image1height * 10 + c.TextureTileHeight); }, 44, true, 4},
      {365, 5, [](const TModel& m, const T3dCore& c) { return double(m.image2width * 10 + c.TextureTile2Width); }, 55, true, 5},
      {366, 0, [](const TModel& m, const T3dCore& c) { return double(m.image2height * 10 + c.TextureTile2Height); }, 0, true, 0},
      {857, 60, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->age); }, 60, false, 60},
      {858, 120, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->ysizefrom); }, 120, false, 120},
      {859, 150, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->ysizeto); }, 150, false, 150},
      {870, 20, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->xzsizefrom); }, 20, false, 20},
      {871, 90, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->xzsizeto); }, 90, false, 90},
      {880, 9, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->rndFactor); }, 9, false, 9},
      {872, -30, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->xbend); }, -30, false, -30},
      {873, 31, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->zbend); }, 31, false, 31},
      {882, 22, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->ybendstart); }, 22, false, 22},
      {883, 40, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->ybendend); }, 40, false, 40},
      {874, -99, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->twist); }, -99, false, -99},
      {875, 16, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->count); }, 16, false, 16},
      {876, 250, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->ystart); }, 250, false, 250},
      {877, 999, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->yEnd); }, 999, false, 999},
      {884, 29, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->red); }, 29 * 0.01f, false, 29},
      {885, 50, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->green); }, 50 * 0.01f, false, 50},
      {886, 99, [](const TModel& m, const T3dCore&) { return double(m.TreeObject->Part[1]->blue); }, 99 * 0.01f, false, 98},  // one less
      {332, 31, [](const TModel& m, const T3dCore& c) { return double(m.material + c.currentMaterial.kind); }, 62, true, 31},
      {333, 45, [](const TModel& m, const T3dCore& c) { return double(m.data1 + c.currentMaterial.data1); }, 90, true, 45},
      {334, 45, [](const TModel& m, const T3dCore& c) { return double(m.data2 + c.currentMaterial.data2); }, 90, true, 45},
      {335, 45, [](const TModel& m, const T3dCore& c) { return double(m.data3 + c.currentMaterial.data3); }, 90, true, 45},
      {364, 45, [](const TModel& m, const T3dCore& c) { return double(m.data4 + c.currentMaterial.data4); }, 90, true, 45},
      {336, 45, [](const TModel& m, const T3dCore& c) { return double(m.fade + c.currentMaterial.fade); }, 90, true, 45},
      {342, 45, [](const TModel& m, const T3dCore& c) { return double(m.smooth + c.currentMaterial.smooth); }, 90, true, 45},
      {330, 45, [](const TModel& m, const T3dCore& c) { return double(m.reflect + c.currentMaterial.reflect); }, 90, true, 45},
      {331, 45, [](const TModel& m, const T3dCore& c) { return double(m.shine + c.currentMaterial.shine); }, 90, true, 45},
      {339, 45, [](const TModel& m, const T3dCore& c) { return double(m.bump + c.currentMaterial.bump); }, 90, true, 45},
      {337, 45, [](const TModel& m, const T3dCore& c) { return double(m.Invert + c.currentMaterial.invert); }, 90, true, 45},
      {338, 45, [](const TModel& m, const T3dCore& c) { return double(m.raise + c.currentMaterial.raise); }, 90, true, 45},
      {360, 45, [](const TModel& m, const T3dCore& c) { return double(m.SSS + c.currentMaterial.SSS); }, 90, true, 45},
      {361, 45, [](const TModel& m, const T3dCore& c) { return double(m.SSScatter + c.currentMaterial.SSScatter); }, 90, true, 45},
      {362, 45, [](const TModel& m, const T3dCore& c) { return double(m.SSBounce + c.currentMaterial.SSBounce); }, 90, true, 45},
      {363, 45, [](const TModel& m, const T3dCore& c) { return double(m.SAlpha + c.currentMaterial.SAlpha); }, 90, true, 45},
      {430, 9, [](const TModel&, const T3dCore& c) { return double(c.CustomSides * 10 + c.CustomPrimitive); }, 91, false, kKept},
      {431, 5, [](const TModel&, const T3dCore& c) { return double(c.CustomHeight * 10 + c.CustomPrimitive); }, 51, false, kKept},
      {432, -7, [](const TModel&, const T3dCore& c) { return double(c.CustomTaper * 10 - c.CustomPrimitive); }, -71, false, kKept},
      {433, 8, [](const TModel&, const T3dCore& c) { return double(c.CustomBulge * 10 + c.CustomPrimitive); }, 81, false, kKept},
      {434, 2, [](const TModel&, const T3dCore& c) { return double(c.CustomStar * 10 + c.CustomPrimitive); }, 21, false, kKept},
      {470, 6, [](const TModel&, const T3dCore& c) { return double(c.CustomGridWidth * 10 + c.CustomGrid); }, 61, false, kKept},
      {471, 7, [](const TModel&, const T3dCore& c) { return double(c.CustomGridHeight * 10 + c.CustomGrid); }, 71, false, kKept},
      {472, 1, [](const TModel&, const T3dCore& c) { return double(c.CustomGridTop * 10 + c.CustomGrid); }, 11, false, kKept},
      {473, 2, [](const TModel&, const T3dCore& c) { return double(c.CustomGridBottom * 10 + c.CustomGrid); }, 21, false, kKept},
      {474, 3, [](const TModel&, const T3dCore& c) { return double(c.CustomGridLeft * 10 + c.CustomGrid); }, 31, false, kKept},
      {475, 4, [](const TModel&, const T3dCore& c) { return double(c.CustomGridRight * 10 + c.CustomGrid); }, 41, false, kKept},
      {485, 3, [](const TModel&, const T3dCore&) { return double(CurrentVertexWeight); }, 3, false, kKept},
  };
  // clang-format on
  StartAt(1120, 760);
  app().CurrentModel = AddFullObject();
  app().treeEdit = 1;  // a branch: the rows the trunk disables are shown
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "slider " << c.id << " at " << c.p << " mode " << c.mode);
    app().StormMode = c.mode;
    app().CustomPrimitive = app().CustomGrid = 0;
    Current().GUID = "before";
    const int shown = ApplyAndShow(c.id, c.p);
    EXPECT_EQ(c.read(Current(), app()), c.want);
    EXPECT_EQ(Current().GUID != "before", c.guid);
    EXPECT_EQ(shown, c.shown == kKept ? c.p : c.shown);
  }
}

TEST_F(FaderMappingTest, EmitIntervals) {
  StartAt(1120, 760);
  app().CurrentModel = AddFullObject();
  const struct {
    int p, rate;
  } cases[] = {{3, 333}, {1, 1000}, {100, 10}, {-1, 1500}, {-10, 6000}, {0, INT_MIN}};
  for (const auto& c : cases) {
    cmds::ApplyFaderRow(app(), ID_LIST_STORM_EMIT, c.p);
    EXPECT_EQ(Current().StormDefs->emitrate, c.rate) << "emit " << c.p;
    EXPECT_EQ(Current().StormDefs->Emit, c.p);
  }
}

// The channel rows write the object's channel and the selected member's,
// each negated by its own reverse flag; a member's missing channels are made.
TEST_F(FaderMappingTest, ChannelRowsWriteTheSelectedMember) {
  StartAt(1120, 760);
  app().CurrentModel = AddGroup(5);
  app().currentAnimControl = 2;
  TGroup& member = *Current().GroupObjects[5];
  ASSERT_FALSE(member.AnimGroup[2]);
  cmds::ApplyFaderRow(app(), ID_LIST_ANIM_CHANNEL_SPEED, 300);
  ASSERT_TRUE(member.AnimGroup[2]);
  EXPECT_EQ(member.AnimGroup[2]->speed, 300);
  EXPECT_EQ(Current().AnimModel[2]->fSpeed, 3.0f);
  member.AnimGroup[2]->reverse = 1;
  cmds::ApplyFaderRow(app(), ID_LIST_ANIM_CHANNEL_SPEED, 200);
  EXPECT_EQ(member.AnimGroup[2]->fSpeed, -2.0f);
  EXPECT_EQ(Current().AnimModel[2]->fSpeed, 2.0f);
  cmds::ApplyFaderRow(app(), ID_LIST_ANIM_OFFSET, -25);
  EXPECT_EQ(member.AnimGroup[2]->offset, -0.25f);
  EXPECT_EQ(Current().AnimModel[2]->offset, -0.25f);
  EXPECT_NE(Current().GUID, "loaded");
  // The pre-draw pass shows the member's channel.
  member.AnimGroup[2]->speed = 77;
  Current().AnimModel[2]->speed = 11;
  views::PreDraw(app(), Ctl(ID_LIST_ANIM_CHANNEL_SPEED));
  EXPECT_EQ(Ctl(ID_LIST_ANIM_CHANNEL_SPEED).nPos, 77);
}

// Material and tile rows on a group: with a member selected both the group
// and the member (material) or only the member (tiles, identity kept); with
// none, the group's own field and currentMaterial, the slider disabled.
TEST_F(FaderMappingTest, MaterialAndTileRowsOnGroups) {
  StartAt(1120, 760);
  app().CurrentModel = AddGroup(5);
  TGroup& member = *Current().GroupObjects[5];
  TGroup& other = *Current().GroupObjects[0];
  EXPECT_EQ(ApplyAndShow(ID_TEXTURE_SHINE, 66), 66);
  EXPECT_EQ(member.shine, 66);
  EXPECT_EQ(Current().shine, 66);
  EXPECT_EQ(app().currentMaterial.shine, 66);
  EXPECT_EQ(other.shine, 0);
  EXPECT_EQ(Ctl(ID_TEXTURE_SHINE).bEnabled, 1);
  EXPECT_NE(Current().GUID, "loaded");

  Current().GUID = "kept";
  EXPECT_EQ(ApplyAndShow(ID_TEXTURE_CUTOFF, 12), 12);
  EXPECT_EQ(member.Raise, 12);
  EXPECT_EQ(Current().raise, 12);
  Current().GUID = "kept";
  EXPECT_EQ(ApplyAndShow(ID_TEXTURE_DECAL_ROWS, 4), 4);
  EXPECT_EQ(member.image2width, 4);
  EXPECT_EQ(Current().image2width, 0);
  EXPECT_EQ(Current().GUID, "kept");

  Current().GroupObjectSelect = -1;
  ApplyAndShow(ID_TEXTURE_SHINE, 20);
  EXPECT_EQ(Current().shine, 20);
  EXPECT_EQ(app().currentMaterial.shine, 20);
  EXPECT_EQ(member.shine, 66);
  EXPECT_EQ(Ctl(ID_TEXTURE_SHINE).bEnabled, 0);
  ApplyAndShow(ID_TEXTURE_DECAL_ROWS, 7);
  EXPECT_EQ(member.image2width, 4);
  EXPECT_EQ(app().TextureTile2Width, 7);
}

// A tile row writes the object only while both main tile sizes are set; the
// read-back restores the editor's size from the object.
TEST_F(FaderMappingTest, TileRowsNeedBothMainSizes) {
  StartAt(1120, 760);
  app().CurrentModel = AddFullObject();
  Current().image1width = 2, Current().image1height = 2;
  app().TextureTileWidth = app().TextureTileHeight = 2;
  Current().GUID = "kept";
  EXPECT_EQ(ApplyAndShow(ID_TEXTURE_TILE_ROWS, 0), 2);  // shown from the object again
  EXPECT_EQ(Current().image1width, 2);
  EXPECT_EQ(app().TextureTileWidth, 2);
  EXPECT_EQ(Current().GUID, "kept");
  app().TextureTileWidth = 0;
  cmds::ApplyFaderRow(app(), ID_TEXTURE_DECAL_ROWS, 6);
  EXPECT_EQ(Current().image2width, 0);
  EXPECT_EQ(app().TextureTile2Width, 6);
}

// Without the record a row writes nothing, not even its editor copy, and
// renews no identity; every row also runs with no current object at all.
TEST_F(FaderMappingTest, MissingRecordsWriteNothing) {
  StartAt(1120, 760);
  app().CurrentModel = AddObject("bare", ModelType::Polygon);
  Current().GUID = "kept";
  app().StormMode = 4;
  const int ids[] = {1139, 824, 835, 839, 846, 818, 820, 1106, 1112, 934, 938, 857, 858, 886};
  for (int id : ids) cmds::ApplyFaderRow(app(), id, 9);
  EXPECT_EQ(Current().GUID, "kept");
  EXPECT_EQ(app().fontXHeight, 40);
  EXPECT_EQ(app().fontCapsline, 5);
  EXPECT_EQ(app().StormMix, 2);
  EXPECT_EQ(app().StormLifeRandom, 0);

  // A plant without the edited part: the age still writes, the parts do not.
  Current().TreeObject = std::make_shared<TTree>();
  app().treeEdit = 2;
  cmds::ApplyFaderRow(app(), ID_LIST_PLANT_AGE, 12);
  cmds::ApplyFaderRow(app(), ID_LIST_PLANT_COUNT, 4);
  EXPECT_EQ(Current().TreeObject->age, 12);
  EXPECT_FALSE(Current().TreeObject->Part[2]);

  const cmds::fader::Rows rows = cmds::fader::AllRows();
  for (int current : {-1, 9999}) {
    app().CurrentModel = current;
    for (int k = 0; k < rows.count; ++k) cmds::ApplyFaderRow(app(), rows.first[k].id, 1);
  }
  cmds::ApplyFaderRow(app(), ID_NAME_FIELD, 1);  // no row: nothing
}

// [SECTION] The arrow step

TEST_F(FaderMappingTest, ArrowStepAppliesTheRowEvenAtTheEnds) {
  StartAt(1120, 760);
  app().CurrentModel = AddFullObject();
  TMControl& bend = Ctl(ID_LIST_ANIM_BEND);  // 0..500
  struct Case {
    int from, step, to;
  } const cases[] = {
      {500, +1, 500}, {0, -1, 0}, {250, +1, 251}, {250, -1, 249},
      {502, -1, 500}, {502, +1, 500}, {-3, +1, 0}, {-3, -1, 0},  // out of range: back to the range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " step " << c.step);
    Current().GUID = "before";
    Current().bend = -1;
    const int redraws = RedrawUIs();
    bend.nPos = c.from;
    cmds::StepFader(app(), bend, c.step);
    EXPECT_EQ(bend.nPos, c.to);
    EXPECT_EQ(Current().bend, c.to * 0.01f);
    EXPECT_NE(Current().GUID, "before");
    EXPECT_EQ(RedrawUIs(), redraws + 1);
  }
}

// Life randomness reads back at x 0.34: the arrows move the slider unevenly.
TEST_F(FaderMappingTest, LifeRandomStepsAndReadBack) {
  StartAt(1120, 760);
  app().CurrentModel = AddFullObject();
  TMControl& rnd = Ctl(ID_LIST_STORM_RND);
  const struct {
    int from, step, to, lifeRandom, shown;
  } cases[] = {{10, +1, 11, 33, 11}, {60, -1, 59, 177, 60}, {100, +1, 100, 300, 102}, {102, +1, 100, 300, 102}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " step " << c.step);
    rnd.nPos = c.from;
    cmds::StepFader(app(), rnd, c.step);
    EXPECT_EQ(rnd.nPos, c.to);
    EXPECT_EQ(Current().StormDefs->lifeRandom, c.lifeRandom);
    views::PreDraw(app(), rnd);
    EXPECT_EQ(rnd.nPos, c.shown);
  }
}

// [SECTION] Press and drag

// A press through the platform's events moves the slider to the pointer and
// applies the row; a press at the current position does nothing and asks
// for no redraw; a drag (the move hook with the button held, called here
// directly: a shared display's own pointer events would mix in) applies the
// row once past either end.
TEST_F(FaderMappingTest, PressAndDragOnASlider) {
  StartAt(1120, 760);
  BeginLoop();
  app().CurrentModel = AddFullObject();
  ShowMainPage(ID_TOOLBAR_TEXTURE);
  TMControl& smooth = Ctl(ID_TEXTURE_SMOOTH);  // 0..99
  const int third = smooth.nWidth / 3;
  const int track = smooth.nX1 - 6 - (smooth.nX + third + 1);
  const int halfway = third + track / 2 + 1;  // off the exact steps
  const int want = cmds::FaderPosition(smooth, halfway);
  ASSERT_GT(want, 10);
  ASSERT_LT(want, 90);

  Press(ID_TEXTURE_SMOOTH, halfway, 3);
  EXPECT_EQ(smooth.nPos, want);
  EXPECT_EQ(Current().smooth, want);
  Release();

  Current().GUID = "kept";
  const int redraws = RedrawUIs();
  PressHook(ID_TEXTURE_SMOOTH, halfway, 3);
  EXPECT_EQ(RedrawUIs(), redraws);
  EXPECT_EQ(Current().GUID, "kept");

  // Drag: past the right end, further still, then past the left end.
  app().CurrentDownCtrl = smooth.nArrayPos;
  auto drag = [&](int x) { app().MMouseMove(x, 3, 0, 0, 0, 1, &smooth); };
  drag(smooth.nWidth + 5);
  EXPECT_EQ(smooth.nPos, 99);
  EXPECT_EQ(Current().smooth, 99);
  Current().smooth = -1;  // a second application would write 99 again
  drag(smooth.nWidth + 40);
  EXPECT_EQ(Current().smooth, -1);
  drag(-20);
  EXPECT_EQ(smooth.nPos, 0);
  EXPECT_EQ(Current().smooth, 0);
  Current().smooth = -1;
  drag(-60);
  EXPECT_EQ(Current().smooth, -1);
  app().CurrentDownCtrl = -1;
}

// The UV window's end sliders on the texture page, clicked and stepped as a
// user does. The track begins a third of the way in, right of the value
// box: a click where 5 would sit were the box part of the track lands at
// the track's origin and gives 1, the minimum.
TEST_F(FaderMappingTest, UVEndSlidersFollowTheTrackRightOfTheValueBox) {
  StartAt(1120, 760);
  BeginLoop();
  app().CurrentModel = AddFullObject();
  Click(ID_TOOLBAR_TEXTURE);
  Click(ID_TEXTURE_UV_TEXTURE);  // the texture map panel in place of the material browser
  const struct {
    int id;
    int T3dCore::*field;
  } sliders[] = {{ID_TEXTURE_UV_X_END, &T3dCore::UVXEnd}, {ID_TEXTURE_UV_Y_END, &T3dCore::UVYEnd}};
  for (const auto& s : sliders) {
    SCOPED_TRACE(s.id);
    const TMControl& c = Ctl(s.id);
    ASSERT_EQ(c.nPos, 10);
    const int y = c.nHeight / 2;
    const int five = GetHFaderPos(c.nX + c.nWidth / 3 + 1, c.nX1 - 6, c.nMin, c.nMax, 5) - c.nX + 1;
    Click(s.id, five, y);
    EXPECT_EQ(c.nPos, 5);
    EXPECT_EQ(app().*s.field, 5);
    Key(platform::kKeyRight);
    EXPECT_EQ(c.nPos, 6);
    EXPECT_EQ(app().*s.field, 6);
    Click(s.id, (5 - c.nMin) * c.nWidth / (c.nMax - c.nMin), y);
    EXPECT_EQ(c.nPos, 1);
    EXPECT_EQ(app().*s.field, 1);
  }
}

// Presses on the custom primitive's sliders: the frame clears the preview
// flag, a changed position sets it again, an unchanged one leaves it clear.
TEST_F(FaderMappingTest, CustomPrimitiveFlagFollowsThePress) {
  StartAt(1120, 760);
  TMControl& sides = Ctl(ID_EDITOR_CUSTOM_SIDES);
  sides.nPos = 1;
  app().CustomPrimitive = 1;
  PressHook(ID_EDITOR_CUSTOM_SIDES, 0, 3);  // left of the track: the minimum, unchanged
  EXPECT_EQ(app().CustomPrimitive, 0);
  PressHook(ID_EDITOR_CUSTOM_SIDES, sides.nWidth, 3);
  EXPECT_EQ(sides.nPos, 64);
  EXPECT_EQ(app().CustomSides, 64);
  EXPECT_EQ(app().CustomPrimitive, 1);
}

}  // namespace
