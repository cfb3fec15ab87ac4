// The texture page's tiles: apply and clear, the rectangle copy buffer, the
// atlas press, the UV projections and the material switches. Clicks and
// presses go to the hooks directly on controls of the right numbers.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <tuple>

#include "model/editor_modes.h"
#include "model/store.h"
#include "support/editor_fixture.h"

namespace {

namespace cc = ControlCodes;

using Tiles = std::array<int, 8>;

template <class Record>
Tiles TilesOf(const Record& r) {
  return {r.image1x, r.image1y, r.image1width, r.image1height, r.image2x, r.image2y, r.image2width, r.image2height};
}

template <class Record>
void SetTiles(Record& r, const Tiles& t) {
  r.image1x = t[0], r.image1y = t[1], r.image1width = t[2], r.image1height = t[3];
  r.image2x = t[4], r.image2y = t[5], r.image2width = t[6], r.image2height = t[7];
}

class TextureTileTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    NewApp();
    SetClock(5000);
    box_ = AddObject("box", ModelType::Polygon);
    group_ = AddObject("group", ModelType::Group);
    Models[group_]->GroupObjects[2] = std::make_shared<TGroup>();
    app().CurrentModel = box_;
  }
  void ClickOn(int id) {
    TMControl c;
    c.nID = id, c.nType = c.nDrawType = cc::PushButton;
    app().MMouseClicked(2, 2, 0, 0, 0, &c);
  }
  void PressOn(int id) {
    TMControl c;
    c.nID = id, c.nType = cc::PushButton, c.nDrawType = cc::PictureButton;
    app().MMouseDown(2, 2, 0, 0, 0, &c);
  }
  // The identity before a command, with the clock moved on so that a renewal shows.
  std::string Guid(int object) {
    AdvanceClock(10);
    return Models[object]->GUID;
  }
  TGroup& Member() { return *Models[group_]->GroupObjects[2]; }
  int box_ = -1, group_ = -1;
};

// [SECTION] Apply and clear

TEST_F(TextureTileTest, ZeroSizesApplyAsTwoAndAnUnpickedDecalLandsAtTheOrigin) {
  T3dCore& a = app();
  TextureMapX = 5, TextureMapY = 6;
  a.TextureTileWidth = 0, a.TextureTileHeight = 5;
  const std::string guid = Guid(box_);
  ClickOn(ID_TEXTURE_APPLY_TILE);
  EXPECT_EQ(TilesOf(*Models[box_]), (Tiles{5, 6, 2, 2, 99, 99, 0, 0}));
  EXPECT_EQ(std::tuple(a.TextureTileWidth, a.TextureTileHeight), std::tuple(2, 2));
  EXPECT_NE(Models[box_]->GUID, guid);

  a.TextureMapX2 = 99, a.TextureMapY2 = 3, a.TextureTile2Width = 4, a.TextureTile2Height = 0;
  ClickOn(ID_TEXTURE_APPLY_DECAL);
  EXPECT_EQ(TilesOf(*Models[box_]), (Tiles{5, 6, 2, 2, 0, 0, 2, 2}));
  EXPECT_EQ(std::tuple(a.TextureMapX2, a.TextureMapY2), std::tuple(0, 0));

  // Clear keeps the positions (texture) and the size (decal).
  ClickOn(ID_TEXTURE_CLEAR_TILE);
  ClickOn(ID_TEXTURE_CLEAR_DECAL);
  EXPECT_EQ(TilesOf(*Models[box_]), (Tiles{5, 6, 0, 0, 99, 99, 2, 2}));
  EXPECT_EQ(std::tuple(a.TextureTileWidth, a.TextureTileHeight, a.TextureMapX2, a.TextureMapY2, a.TextureTile2Width),
            std::tuple(0, 0, 99, 99, 0));
}

TEST_F(TextureTileTest, TilesOfAGroupGoToItsSelectedMemberOnly) {
  app().CurrentModel = group_;
  TextureMapX = 1, TextureMapY = 2;
  ClickOn(ID_TEXTURE_APPLY_TILE);  // no member selected: nothing, no slot -1 read
  EXPECT_EQ(TilesOf(Member()), (Tiles{0, 0, 0, 0, 99, 99, 0, 0}));
  Models[group_]->GroupObjectSelect = 2;
  const std::string guid = Guid(group_);
  ClickOn(ID_TEXTURE_APPLY_TILE);
  EXPECT_EQ(TilesOf(Member()), (Tiles{1, 2, 1, 1, 99, 99, 0, 0}));
  EXPECT_EQ(TilesOf(*Models[group_]), (Tiles{0, 0, 0, 0, 99, 99, 0, 0}));
  EXPECT_NE(Models[group_]->GUID, guid);
}

TEST_F(TextureTileTest, ClearOfTheTextureTileZeroesTheTwoSlidersBeforeIt) {
  StartAt(1120, 760);
  app().CurrentModel = box_;
  TMControl& clear = Ctl(ID_TEXTURE_CLEAR_TILE);
  Ctl(ID_TEXTURE_TILE_ROWS).nPos = Ctl(ID_TEXTURE_TILE_COLUMNS).nPos = 3;
  app().MMouseClicked(2, 2, 0, 0, 0, &clear);
  EXPECT_EQ(std::tuple(Ctl(ID_TEXTURE_TILE_ROWS).nPos, Ctl(ID_TEXTURE_TILE_COLUMNS).nPos), std::tuple(0, 0));
}

// [SECTION] Copy and paste of the eight fields

TEST_F(TextureTileTest, RectanglesCopyAndPasteBetweenObjectsAndMembers) {
  PressOn(ID_TEXTURE_PASTE);  // before any copy: a new object's values
  EXPECT_EQ(TilesOf(*Models[box_]), (Tiles{0, 0, 0, 0, 99, 99, 0, 0}));

  SetTiles(*Models[box_], {1, 2, 3, 4, 5, 6, 7, 8});
  PressOn(ID_TEXTURE_COPY);
  app().CurrentModel = group_;
  Models[group_]->GroupObjectSelect = 2;
  const std::string groupGuid = Guid(group_);
  const int redraws = RedrawUIs();
  PressOn(ID_TEXTURE_PASTE);
  EXPECT_EQ(TilesOf(Member()), (Tiles{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(TilesOf(*Models[group_]), (Tiles{0, 0, 0, 0, 99, 99, 0, 0}));
  EXPECT_EQ(Models[group_]->GUID, groupGuid);
  EXPECT_EQ(RedrawUIs(), redraws + 2);  // the push button's, the paste's

  // From the member into another polygon object, which counts as changed.
  SetTiles(Member(), {9, 9, 1, 1, 0, 0, 2, 2});
  PressOn(ID_TEXTURE_COPY);
  const int other = AddObject("other", ModelType::Polygon);
  app().CurrentModel = other;
  const std::string guid = Guid(other);
  PressOn(ID_TEXTURE_PASTE);
  EXPECT_EQ(TilesOf(*Models[other]), (Tiles{9, 9, 1, 1, 0, 0, 2, 2}));
  EXPECT_NE(Models[other]->GUID, guid);

  // A group with no member selected, or a light: neither side moves.
  Models[group_]->GroupObjectSelect = -1;
  app().CurrentModel = group_;
  PressOn(ID_TEXTURE_COPY);
  app().CurrentModel = AddObject("lamp", ModelType::Light);
  PressOn(ID_TEXTURE_COPY);
  app().CurrentModel = box_;
  PressOn(ID_TEXTURE_PASTE);
  EXPECT_EQ(TilesOf(*Models[box_]), (Tiles{9, 9, 1, 1, 0, 0, 2, 2}));
}

// [SECTION] Atlas press

TEST_F(TextureTileTest, AtlasPressesWriteTheObjectOnlyWhileTheTileHasASize) {
  TMControl atlas;
  atlas.nID = ID_TEXTURE_TEXTUREMAP, atlas.nDrawType = atlas.nType = cc::TextureMap;
  atlas.nWidth = 420, atlas.nHeight = 270;  // with 42 by 27 tiles, cells of 10
  T3dCore& a = app();
  const std::string guid = Guid(box_);
  a.MMouseDown(125, 39, 0, 0, 0, &atlas);
  EXPECT_EQ(std::tuple(TextureMapX, TextureMapY), std::tuple(12, 3));
  EXPECT_EQ(TilesOf(*Models[box_]), (Tiles{12, 3, 0, 0, 99, 99, 0, 0}));

  a.TextureAB = 1;
  a.MMouseDown(420, 270, 0, 0, 0, &atlas);  // the far edges: not clamped
  EXPECT_EQ(std::tuple(a.TextureMapX2, a.TextureMapY2), std::tuple(42, 27));
  EXPECT_EQ(TilesOf(*Models[box_]), (Tiles{12, 3, 0, 0, 42, 27, 0, 0}));

  for (auto [w, h] : {std::pair(0, 1), std::pair(1, 0)}) {
    a.TextureTileWidth = w, a.TextureTileHeight = h;
    a.MMouseDown(5, 5, 0, 0, 0, &atlas);
    EXPECT_EQ(std::tuple(a.TextureMapX2, a.TextureMapY2), std::tuple(0, 0));
    EXPECT_EQ(TilesOf(*Models[box_]), (Tiles{12, 3, 0, 0, 42, 27, 0, 0}));
  }
  EXPECT_EQ(Models[box_]->GUID, guid);

  // A group without a selected member changes only the editor's fields.
  a.TextureTileWidth = a.TextureTileHeight = 1, a.TextureAB = 0;
  a.CurrentModel = group_;
  a.MMouseDown(55, 55, 0, 0, 0, &atlas);
  EXPECT_EQ(std::tuple(TextureMapX, TextureMapY), std::tuple(5, 5));
  EXPECT_EQ(TilesOf(Member()), (Tiles{0, 0, 0, 0, 99, 99, 0, 0}));
}

// [SECTION] UV projections

TEST_F(TextureTileTest, ApplyUVFromTheThreeDViewChangesNoCoordinate) {
  const int face = Models[box_]->FaceStart;
  FaceSelect[face].v1 = FaceSelect[face].v2 = FaceSelect[face].v3 = 1;
  CurrentPick = 2;
  TFaceVertex& corners = FaceVerts[face];
  corners.tx1 = corners.ty1 = corners.tx2 = corners.ty2 = corners.tx3 = corners.ty3 = 0.5f;  // no projection gives this
  auto uv = [face] {
    const TFaceVertex& f = FaceVerts[face];
    return std::array<float, 6>{f.tx1, f.ty1, f.tx2, f.ty2, f.tx3, f.ty3};
  };
  const auto before = uv();
  app().CurrentView = 104;
  for (int id : {ID_APPLY_UV, ID_TEXTURE_APPLY_UV_TURNED}) {
    const std::string guid = Guid(box_);
    ClickOn(id);
    EXPECT_EQ(uv(), before) << id;
    EXPECT_NE(Models[box_]->GUID, guid) << id;
  }
  app().CurrentView = 101;  // the front view projects
  ClickOn(ID_APPLY_UV);
  EXPECT_NE(uv(), before);
}

// Each UV button runs its own projection: "Apply UV" and "Apply UV -90" in
// the view last pressed, "Sphere UV" whatever the view. On a tilted triangle
// (fractions along x 0, 1, 0.25; y 0, 1, 0.75; z 1, 0, 0.25) every button
// and view gives other coordinates, so a button wired to another projection
// or to a fixed view fails its row.
TEST_F(TextureTileTest, EachUVButtonProjectsItsOwnWayInTheViewItUses) {
  const int m = Build("tilted", ModelType::Polygon, {{0, 0, 4}, {2, 1, 0}, {0.5f, 0.75f, 1}}, {{0, 1, 2, 0}});
  const int face = Models[m]->FaceStart;
  app().CurrentModel = m;
  CurrentPick = 2;
  using UV = std::array<float, 6>;
  // Around the vertical axis: x 0, z 4 lies on the seam (u 1); v = 1 - y
  // fraction, held below 1.
  const UV sphere = {1, 0.999f, 0.75f, 0, 0.926208f, 0.25f};
  struct Row {
    int id, view;
    UV uv;
  };
  const Row rows[] = {
      {ID_APPLY_UV, 101, {0, 1, 1, 0, 0.25f, 0.25f}},                 // u x, v 1 - y
      {ID_APPLY_UV, 102, {0, 0, 1, 1, 0.25f, 0.75f}},                 // u x, v 1 - z
      {ID_APPLY_UV, 103, {1, 1, 0, 0, 0.25f, 0.25f}},                 // u z, v 1 - y
      {ID_TEXTURE_APPLY_UV_TURNED, 101, {0, 0, 1, 1, 0.75f, 0.25f}},  // u y, v x
      {ID_TEXTURE_APPLY_UV_TURNED, 102, {1, 0, 0, 1, 0.25f, 0.25f}},  // u z, v x
      {ID_TEXTURE_APPLY_UV_TURNED, 103, {0, 1, 1, 0, 0.75f, 0.25f}},  // u y, v z
      {ID_TEXTURE_SPHERE_UV, 102, sphere},
      {ID_TEXTURE_SPHERE_UV, 104, sphere},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.id << " in view " << r.view);
    TFaceVertex& f = FaceVerts[face];
    f.tx1 = f.ty1 = f.tx2 = f.ty2 = f.tx3 = f.ty3 = 0.5f;
    FaceSelect[face] = TFaceVertex{1, 1, 1};
    app().CurrentView = r.view;
    Output([&] { ClickOn(r.id); });
    const UV got = {f.tx1, f.ty1, f.tx2, f.ty2, f.tx3, f.ty3};
    for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], r.uv[k], 1e-5) << "value " << k;
  }
}

// [SECTION] Material switches

TEST_F(TextureTileTest, SwitchesFlipTheirFlagOnTheObjectOrTheSelectedMember) {
  struct Switch {
    int id;
    int32_t TModel::*object;
    int32_t TGroup::*member;
  };
  const Switch switches[] = {{ID_TEXTURE_ALPHA_ON, &TModel::alphaOn, &TGroup::alphaOn},
                             {ID_TEXTURE_ISLIGHT, &TModel::isLight, &TGroup::isLight},
                             {ID_TEXTURE_ISFAUX, &TModel::isFauxLight, &TGroup::isFauxLight},
                             {ID_TEXTURE_ISGLASS, &TModel::isGlass, &TGroup::isGlass},
                             {ID_TEXTURE_IS2SIDED, &TModel::is2Sided, &TGroup::is2Sided},
                             {ID_TEXTURE_CASTSHADOW, &TModel::castShadow, &TGroup::castShadow}};
  const int text = AddObject("text", ModelType::Text), voxel = AddObject("voxel", ModelType::Voxel);
  Models[group_]->GroupObjectSelect = 2;
  for (const Switch& s : switches) {
    SCOPED_TRACE(s.id);
    for (int object : {box_, text, voxel}) {
      app().CurrentModel = object;
      (*Models[object]).*s.object = 2;
      const std::string guid = Guid(object);
      ClickOn(s.id);
      EXPECT_EQ((*Models[object]).*s.object, 0);
      ClickOn(s.id);
      EXPECT_EQ((*Models[object]).*s.object, 1);
      EXPECT_NE(Models[object]->GUID, guid);
    }
    app().CurrentModel = group_;
    Member().*s.member = 2;
    const int own = (*Models[group_]).*s.object;
    ClickOn(s.id);
    EXPECT_EQ(std::tuple(Member().*s.member, (*Models[group_]).*s.object), std::tuple(0, own));
  }
  // No member selected, or a light: no flag moves, the identity is renewed, the panel redrawn.
  Models[group_]->GroupObjectSelect = -1;
  const int lamp = AddObject("lamp", ModelType::Light);
  for (int object : {group_, lamp}) {
    app().CurrentModel = object;
    const std::string guid = Guid(object);
    const int redraws = RedrawUIs();
    const int alpha = Models[object]->alphaOn;
    ClickOn(ID_TEXTURE_ALPHA_ON);
    EXPECT_EQ(std::tuple(Models[object]->alphaOn, RedrawUIs()), std::tuple(alpha, redraws + 1));
    EXPECT_NE(Models[object]->GUID, guid);
  }
  // A locked object keeps its identity.
  app().CurrentModel = box_;
  Models[box_]->locked = 1;
  const std::string guid = Guid(box_);
  ClickOn(ID_TEXTURE_ISGLASS);
  EXPECT_EQ(Models[box_]->GUID, guid);
}

}  // namespace
