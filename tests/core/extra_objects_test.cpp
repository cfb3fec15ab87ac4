// The extras page's reference figure, light and wind.
#include <gtest/gtest.h>

#include "core_fixture.h"
#include "model/palette.h"
#include "object_readback.h"

namespace {

using ExtrasTest = CoreTest;

// Builds the three extras in turn and compares the stored object with literal values. Positions
// are compared exactly, without a tolerance. The light and the wind share one two-vertex shape,
// whose single face 0, 1, 0 names a vertex twice and so has no area.
TEST_F(ExtrasTest, FigureLightAndWind) {
  core->ColRGB = TRGBALColor{10, 200, 30, 255, 255, 255};  // the picker plays no part
  const std::vector<P3> handle = {{1.5f, 1.5f, -1.5f}, {0, 0, 0}};
  struct Case {
    int which;
    const char* name;
    int kind;
    std::vector<P3> vertices;
    std::vector<I3> faces;
    int r, g, b;  // the corner colour's palette entry
  };
  const Case cases[] = {
      {0, "Quor", 2,
       {{-0.11f, 0.62f, 0}, {0.29f, 0.62f, 0}, {0.29f, 0, 0}, {0, 0.62f, -0.15f}, {0, 0.62f, 0.05f}, {0, 0, -0.15f}},
       {{0, 1, 2}, {3, 4, 5}},
       255, 0, 0},
      {1, "Light", 7, handle, {{0, 1, 0}}, 255, 255, 255},
      {2, "Wind", 9, handle, {{0, 1, 0}}, 255, 155, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    core->ExtrasPrimitive = c.which;
    // Capturing starts right before the call and is read right after it, so the text holds this
    // call's output alone.
    testing::internal::CaptureStdout();
    EXPECT_EQ(core->CreateExtrasPrimitive(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "createextrasprimitive = " + std::to_string(c.which) + "\n");
    const int32_t slot = core->CurrentModel;
    // Stops here if nothing was built, because the checks below read the object through this slot.
    ASSERT_EQ(slot, ObjectCount - 1);
    const TModel& m = *Models[slot];
    EXPECT_EQ(std::tuple(m.name, m.nType, m.reflect, m.GUID, m.Visible), std::tuple(std::string(c.name), c.kind, 0, std::string(), 0));
    EXPECT_EQ(VerticesOf(slot), c.vertices);
    EXPECT_EQ(FacesOf(slot), c.faces);
    // One corner stands for the object: the loop at the end demands the same index at each corner
    // of each face.
    const int32_t colour = FaceCols[m.FaceStart].col1;
    if (c.which == 0) {
      // The colour bytes alone would also accept a second red entry elsewhere in the palette.
      EXPECT_EQ(colour, 0);  // palette index 0 itself
    }
    EXPECT_EQ(std::tuple(ColorByte(Colors[colour].r), ColorByte(Colors[colour].g), ColorByte(Colors[colour].b),
                         ColorByte(Colors[colour].a)),
              std::tuple(c.r, c.g, c.b, 255));
    for (const I3& f : ColoursOf(slot)) EXPECT_EQ(f, (I3{colour, colour, colour}));
  }
}

// One capture spans all three calls, so the expected text also fixes their order and shows that
// the unknown kind 3 still prints its line.
TEST_F(ExtrasTest, TwoLightsShareTheirColourAndEachCallPrintsOneLine) {
  core->ExtrasPrimitive = 1;
  testing::internal::CaptureStdout();
  core->CreateExtrasPrimitive();
  const int32_t first = core->CurrentModel;
  // Counted after the first light, which may itself add an entry. The second must reuse it, so the
  // count stays the same.
  const int32_t colours = ColorCount;
  core->CreateExtrasPrimitive();
  const int32_t second = core->CurrentModel;
  core->ExtrasPrimitive = 3;  // no such object: the line, and nothing built
  core->CreateExtrasPrimitive();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "createextrasprimitive = 1\ncreateextrasprimitive = 1\ncreateextrasprimitive = 3\n");
  EXPECT_EQ(second, first + 1);
  // An unknown kind leaves the last built object current instead of clearing the selection of it.
  EXPECT_EQ(core->CurrentModel, second);
  EXPECT_EQ(ObjectCount, second + 1);
  EXPECT_EQ(Models[second]->name, "Light");
  EXPECT_EQ(FaceCols[Models[second]->FaceStart].col1, FaceCols[Models[first]->FaceStart].col1);
  EXPECT_EQ(ColorCount, colours);
}

}  // namespace
