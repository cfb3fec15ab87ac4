// The editor core's start values, its colour tables, the data set-up on the
// real control list, the material record and ReloadMaterials.
#include <gtest/gtest.h>

#include <tuple>

#include "core/color_picker.h"
#include "core_fixture.h"
#include "framework/control_ids.h"

namespace {

using Rgbals = std::tuple<int, int, int, int, int, int>;
// Flattens a colour into a tuple in the order r, g, b, a, l, s, so that one comparison covers all
// six fields.
Rgbals Of(const TRGBALColor& c) { return {c.r, c.g, c.b, c.a, c.l, c.s}; }

class CoreStartTest : public CorePanelTest {
 protected:
  // The colour tables are set up first and outside the capture, so the returned text is what
  // InitData alone printed.
  std::string StartUp() {
    core->InitColors();
    testing::internal::CaptureStdout();
    core->InitData();
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(CoreStartTest, StartValuesAfterConstructorColoursAndDataSetUp) {
  const std::string out = StartUp();
  EXPECT_EQ(core->CurrentModel, 5);
  EXPECT_EQ(core->CurrentView, 101);
  EXPECT_EQ(core->CurrentShape, 1);
  EXPECT_EQ(core->CurrentCloudModifier, 6);
  EXPECT_EQ(core->createVertexFace, -1);
  EXPECT_EQ(std::tuple(core->UVXStart, core->UVXEnd, core->UVYStart, core->UVYEnd), std::tuple(1, 11, 1, 11));
  EXPECT_EQ(std::tuple(core->ModifierAxis.x, core->ModifierAxis.y, core->ModifierAxis.z), std::tuple(1.0f, 1.0f, 1.0f));
  EXPECT_EQ(std::tuple(nFullrot.scale, nFullrot.x, nFullrot.y, nFullrot.z), std::tuple(1.0f, 0.0f, 315.0f, 0.0f));
  EXPECT_EQ(std::tuple(nFullxy.scale, nFullxy.x, nFullxy.y, nFullxy.z), std::tuple(2.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(std::tuple(core->nFront.scale, core->nFront.y), std::tuple(1.0f, 130.0f));
  // The file part keeps its own current object number, which has to agree with the core's.
  EXPECT_EQ(core->ModelFiles.CurrentModel, 5);

  // The primitive panel shows its first page only.
  const std::vector<int> panel = RunShown(ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_PRIM_CREATE);
  // Both runs end at the same control, so this one is the tail of the whole panel.
  const std::vector<int> first = RunShown(ID_EDITOR_PRIM_TRI, ID_EDITOR_PRIM_CREATE);
  // This must hold before the subtraction below: the sizes are unsigned, and a shorter panel would
  // wrap round to a huge count.
  ASSERT_GT(panel.size(), first.size());
  // Everything ahead of the tail has to be hidden. With 10 controls and a tail of 4, the first 6
  // would be compared with six zeros.
  EXPECT_EQ(std::vector<int>(panel.begin(), panel.end() - long(first.size())),
            std::vector<int>(panel.size() - first.size(), 0));
  EXPECT_EQ(first, std::vector<int>(first.size(), 3));
  // Three stretches start hidden.
  for (auto [first, last] : {std::pair(ID_EDITOR_COLOR_SPREAD, ID_EDITOR_COLOR_TO_CURRENT),
                             std::pair(ID_TEXTURE_TEXTUREMAP, ID_APPLY_UV),
                             std::pair(ID_TEXTURE_LIST_MATERIAL_PREVIEW, ID_TEXTURE_LIST_OBJECT_LIST)}) {
    const std::vector<int> shown = RunShown(first, last);
    // RunShown returns an empty list when the first control is not found, and the loop below would
    // then pass without checking anything.
    EXPECT_GE(shown.size(), 2u) << first;
    for (int s : shown) EXPECT_EQ(s, 0) << first;
  }

  for (const TRGBALColor& c : core->ColSRGB) EXPECT_EQ(Of(c), Rgbals(255, 0, 0, 255, 255, 255));
  EXPECT_EQ(Of(core->ColorGroup[6][62]), Rgbals(255, 0, 0, 255, 255, 255));
  EXPECT_EQ(Of(core->ColorCopy), Rgbals(0, 0, 0, 255, 255, 255));

  // The particle atlas of the build's resources, and the reference images' transforms.
  EXPECT_EQ(out, "particlemapname=" + AppResourceDir + "particles.jpg\n");
  EXPECT_NE(ParticleMapImage, nullptr);
  for (const TBlueprint* b : {&core->BlueprintFront, &core->BlueprintTop, &core->BlueprintSide}) {
    ASSERT_NE(b->Transform, nullptr);
    EXPECT_EQ(std::tuple(b->Transform->scale, b->Transform->x, b->Transform->y, b->Transform->z),
              std::tuple(1.0f, 0.0f, 0.0f, 0.0f));
  }
}

TEST_F(CoreStartTest, MissingParticleMapIsPrintedAndLeavesTheImageNull) {
  // The fixture has already put the usual name in place, so it is replaced here, before the set-up
  // reads it. The next test's SetUp restores it.
  ParticleMapName = "no-such-particles.jpg";
  const std::string out = StartUp();
  EXPECT_EQ(out, "particlemapname=" + AppResourceDir + "no-such-particles.jpg\n");
  // The fixture cleared the image before the test, so null means that no load took its place.
  EXPECT_EQ(ParticleMapImage, nullptr);
  // The set-up went on past the missing file.
  EXPECT_EQ(core->BlueprintSide.Transform->y, 0.0f);
  for (int shown : RunShown(ID_EDITOR_COLOR_SPREAD, ID_EDITOR_COLOR_TO_CURRENT)) EXPECT_EQ(shown, 0);
}

// The lightness runs from 0, which gives black, over 255 and 256, which both leave the colour as
// it is, to 511, which gives white. Above 256 the excess is added to each channel and capped at
// 255: at 300 it is 44, so 200 becomes 244, 10 becomes 54 and 255 stays.
TEST(CoreColorPicker, LightnessOfTheShownColour) {
  struct Case {
    int r, g, b, l;
    int er, eg, eb;
  };
  const Case cases[] = {
      {255, 0, 0, 128, 128, 0, 0},        {255, 255, 255, 254, 254, 254, 254},
      {255, 200, 10, 300, 255, 244, 54},  {90, 10, 250, 0, 0, 0, 0},
      {90, 10, 250, 255, 90, 10, 250},    {90, 10, 250, 256, 90, 10, 250},
      {90, 10, 250, 511, 255, 255, 255},
  };
  for (const Case& c : cases) {
    T3dCore core;
    core.ColRGB.r = c.r;
    core.ColRGB.g = c.g;
    core.ColRGB.b = c.b;
    core.ColRGB.l = c.l;
    // An alpha that no case computes, so that a write to it would be noticed.
    core.ColLRGB.a = 7;
    core.GetLCol();
    EXPECT_EQ(std::tuple(core.ColLRGB.r, core.ColLRGB.g, core.ColLRGB.b), std::tuple(c.er, c.eg, c.eb)) << c.l;
    EXPECT_EQ(std::tuple(core.ColLRGB.a, core.ColLRGB.l), std::tuple(7, 255));  // only r, g, b change
  }
}

TEST(CoreMaterial, CopyPasteSetAndReset) {
  TMaterial m;
  EXPECT_EQ(std::tuple(m.kind, m.bump, m.red, m.green, m.blue, m.red2, m.green2, m.blue2, m.name),
            std::tuple(0, 0, 255, 0, 0, 255, 255, 255, std::string()));
  // The arguments count up from 1, so each field's value tells which place it was filled from:
  // invert is the 11th argument, bump the 17th and blue2 the 23rd.
  m.Set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23);
  EXPECT_EQ(std::tuple(m.kind, m.alphaOn, m.invert, m.raise, m.bump, m.red, m.blue2), std::tuple(1, 2, 11, 12, 17, 18, 23));

  TMaterial copy;
  copy.name = "keep";
  // Without a source nothing is taken, not even the name and colours passed alongside it.
  copy.Copy(nullptr, "x", 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(std::tuple(copy.kind, copy.name, copy.red), std::tuple(0, std::string("keep"), 255));
  // The render values come from the source, the name and both colours from the arguments: bump is
  // 17 as in m, but red is 200 and not m's 18.
  copy.Copy(&m, "brass", 200, 150, 50, 1, 2, 3);
  EXPECT_EQ(std::tuple(copy.kind, copy.bump, copy.name, copy.red, copy.blue2), std::tuple(1, 17, std::string("brass"), 200, 3));

  TMaterial pasted;
  pasted.Paste(nullptr);
  EXPECT_EQ(pasted.kind, 0);
  // Paste takes the name and the colours from the source too, where Copy has them passed in.
  pasted.Paste(&copy);
  EXPECT_EQ(std::tuple(pasted.kind, pasted.name, pasted.red, pasted.blue2), std::tuple(1, std::string("brass"), 200, 3));
  // Reset goes back to the values a new material starts with, checked at the top of this test.
  pasted.Reset();
  EXPECT_EQ(std::tuple(pasted.kind, pasted.name, pasted.red, pasted.blue2), std::tuple(0, std::string(), 255, 255));
}

class ReloadMaterialsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The first 17 numbers are the render values, nearly all distinct so that swapped fields show.
    // The last six are the first colour (200, 150, 50) and the second (10, 20, 30).
    core->currentMaterial.Set(3, 1, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 200, 150, 50, 10, 20, 30);
    core->ColorSelector = 1;
    core->ColRGB.l = 100;
    core->ColRGB.s = 9;
  }
  // The 17 render values of an object or member, in material order.
  template <class T>
  static std::vector<int> Values(const T& t, int raise) {
    // Objects and group members name these fields alike except for raise, which a member spells
    // Raise, so the caller passes that one in.
    return {t.material, t.alphaOn, t.data1, t.data2, t.data3, t.data4, t.fade, t.smooth, t.reflect,
            t.shine, t.Invert, raise, t.SAlpha, t.SSS, t.SSScatter, t.SSBounce, t.bump};
  }
  // Only slot 2 holds a member. Its alphaOn of 5 differs from the material's 1, so an overwrite
  // would be seen.
  int Group(int select) {
    const int g = Build("group", ModelType::Group, {}, {});
    Models[g]->GroupObjects[2] = std::make_shared<TGroup>();
    Models[g]->GroupObjects[2]->alphaOn = 5;
    Models[g]->GroupObjectSelect = select;
    return g;
  }
};

TEST_F(ReloadMaterialsTest, ObjectMemberAndPickerAsOneTable) {
  const std::vector<int> all = {3, 1, 11, 12, 13, 14, 21, 22, 23, 24, 25, 26, 31, 32, 33, 34, 35};
  std::vector<int> memberTakes = all;
  memberTakes[1] = 5;  // the member keeps its own alphaOn
  struct Case {
    const char* what;
    int select;  // GroupObjectSelect of a group; -2: a polygon object instead
    bool memberChanged;
  };
  const Case cases[] = {
      {"polygon", -2, false},
      {"group, member 2 selected", 2, true},
      {"group, nothing selected", -1, false},
      {"group, empty slot selected", 7, false},
      {"group, slot past the end selected", 131, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int m = c.select == -2 ? Build("poly", 0, {{0, 0, 0}}, {}) : Group(c.select);
    core->CurrentModel = m;
    // ReloadMaterials itself sets the selector to 0 and the lightness to 255, so each round has to
    // move them away again or the later cases would prove nothing.
    core->ColorSelector = 1;
    core->ColRGB.l = 100;
    core->ReloadMaterials();
    // The object takes all 17 values in every case, also when it is a group with a member
    // selected.
    EXPECT_EQ(Values(*Models[m], Models[m]->raise), all);
    if (c.select != -2) {
      const TGroup& member = *Models[m]->GroupObjects[2];
      // A member that is not selected keeps what it was built with: zeros, and the 5 in place 1.
      std::vector<int> expect = c.memberChanged ? memberTakes : std::vector<int>(17, 0);
      if (!c.memberChanged) expect[1] = 5;
      EXPECT_EQ(Values(member, member.Raise), expect);
    }
    EXPECT_EQ(core->ColorSelector, 0);
    EXPECT_EQ(Of(core->ColRGB), Rgbals(200, 150, 50, 255, 255, 255));
    EXPECT_EQ(std::tuple(core->ColSRGB[0].r, core->ColSRGB[0].g, core->ColSRGB[0].b), std::tuple(200, 150, 50));
    EXPECT_EQ(std::tuple(core->ColSRGB[1].r, core->ColSRGB[1].g, core->ColSRGB[1].b), std::tuple(10, 20, 30));
    // The lightness is back at 255, where the shown colour equals the picked one. With the old
    // value of 100 it would come out darker.
    EXPECT_EQ(std::tuple(core->ColLRGB.r, core->ColLRGB.g, core->ColLRGB.b), std::tuple(200, 150, 50));
  }
}

// The picker is loaded from the current material, not from an object, so it must be filled for a
// negative number, for a number nothing was built under and for a deleted object.
TEST_F(ReloadMaterialsTest, NoCurrentObjectStillLoadsThePicker) {
  for (int current : {-1, 40, 6}) {
    if (current == 6) {
      // The test counts on the first object built in a fresh store landing in slot 6.
      Build("gone", 0, {{0, 0, 0}}, {});
      Models[6]->Deleted = 1;
      Models[6]->Visible = 0;
    }
    core->CurrentModel = current;
    core->ColorSelector = 1;
    core->ReloadMaterials();
    EXPECT_EQ(core->ColorSelector, 0);
    EXPECT_EQ(Of(core->ColRGB), Rgbals(200, 150, 50, 255, 255, 255));
  }
  EXPECT_EQ(Models[6]->material, 0);  // the deleted object took nothing
}

}  // namespace
