// The information panel: identity, counts and the colour list.
#include <memory>
#include <string>
#include <vector>

#include "editor/views/object_info.h"
#include "framework/control_codes.h"
#include "model/file_palette.h"
#include "model/kind_records.h"
#include "model/palette.h"
#include "paint_fixture.h"

namespace {

using platform::DrawOp;
namespace K = ControlCodes;

// Paints a single information control through the recording painter and reads back what it drew,
// so each test only has to set up the objects and CurrentModel before it asks.
class ObjectInfoTest : public PaintTest {
 protected:
  std::string Shown(int kind) {
    TMControl c = Make(kind, 60, 80, 120, 17);
    Paint(c);
    const auto texts = Of(DrawOp::DrawText);
    // The "(none)" keeps a control that drew no text apart from one that drew an empty string,
    // which several tests expect.
    return texts.empty() ? "(none)" : texts.back().text;
  }
};

TEST_F(ObjectInfoTest, IdentityFollowsTheKind) {
  const int box = AddObject("box", ModelType::Polygon);
  Models[box]->GUID = "box-id";
  const int g = AddObject("group", ModelType::Group);
  Models[g]->GUID = "group-id";
  const int plant = AddObject("plant", ModelType::Plant);
  Models[plant]->GUID = "plant-id";
  app().CurrentModel = box;
  EXPECT_EQ(Shown(K::IdentityText), "box-id");
  app().CurrentModel = g;
  // With no member selected a group shows nothing, although it has a GUID of its own.
  EXPECT_EQ(Shown(K::IdentityText), "");
  Models[g]->GroupObjects[3] = std::make_shared<TGroup>();
  // The member only refers to the box by its index in Models; the identity shown is looked up
  // through that index.
  Models[g]->GroupObjects[3]->Model = box;
  Models[g]->GroupObjectSelect = 3;
  EXPECT_EQ(Shown(K::IdentityText), "box-id");
  for (int wrong : {2, 131, 1 << 30}) {  // an empty slot, past the slots
    Models[g]->GroupObjectSelect = wrong;
    EXPECT_EQ(Shown(K::IdentityText), "") << wrong;
  }
  Models[g]->GroupObjectSelect = 3;
  Models[g]->GroupObjects[3]->Model = 10000;  // names no object
  EXPECT_EQ(Shown(K::IdentityText), "");
  app().CurrentModel = plant;
  // A plant has a GUID set above and still shows none, while its number is shown.
  EXPECT_EQ(Shown(K::IdentityText), "");
  EXPECT_EQ(Shown(K::CurrentObjectNumber), std::to_string(plant));
}

TEST_F(ObjectInfoTest, CountsOfObjectsWithAndWithoutGeometry) {
  // The fourth number of a face is its colour, not a corner: the faces use colours 3 and 4, which
  // gives the count of 2.
  const int m = Build("quad", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                      {{0, 1, 2, 3}, {1, 3, 2, 4}});
  app().CurrentModel = m;
  EXPECT_EQ(Shown(K::VertexCount), "4");
  EXPECT_EQ(Shown(K::FaceCount), "2");
  EXPECT_EQ(Shown(K::ColorCount), "2");
  // A group's ranges would name the built-in "axis": nothing of its own.
  app().CurrentModel = AddObject("group", ModelType::Group);
  EXPECT_EQ(Shown(K::VertexCount), "0");
  EXPECT_EQ(Shown(K::FaceCount), "0");
  EXPECT_EQ(Shown(K::ColorCount), "0");
  // With no current object the count is 0 rather than a lookup at index -1.
  app().CurrentModel = -1;
  EXPECT_EQ(Shown(K::ColorCount), "0");
}

// The four sides fit a square root rounded down, with 2 as the least: 45 x 45 = 2025 lies below
// 2100 and 46 x 46 = 2116 above it.
TEST_F(ObjectInfoTest, ColourListSideAndCells) {
  EXPECT_EQ(views::ColorListSide(0), 2);
  EXPECT_EQ(views::ColorListSide(10), 3);
  EXPECT_EQ(views::ColorListSide(16), 4);
  EXPECT_EQ(views::ColorListSide(2100), 45);
  // 3 x 3 cells of 20 fill a 60 x 60 list; a 65-wide one still fits 3 across.
  for (int w : {60, 65}) {
    std::vector<std::string> cells;
    // Each entry reads index@x,y/cell. Index 4 is the second column of the second row: 10 + 20 =
    // 30 and 20 + 20 = 40. Ten colours on a side of 3 leave the tenth without a cell.
    views::WalkColorCells(Make(K::ColorList, 10, 20, w, 60), 10, [&](int k, int x, int y, int cell) {
      cells.push_back(std::to_string(k) + "@" + std::to_string(x) + "," + std::to_string(y) + "/" + std::to_string(cell));
    });
    EXPECT_EQ(cells, (std::vector<std::string>{"0@10,20/20", "1@30,20/20", "2@50,20/20", "3@10,40/20", "4@30,40/20",
                                               "5@50,40/20", "6@10,60/20", "7@30,60/20", "8@50,60/20"}))
        << w;
  }
  int visits = 0;
  // Four colours need a side of 2, and a height of 1 divided by 2 leaves no whole pixel.
  views::WalkColorCells(Make(K::ColorList, 0, 0, 60, 1), 4, [&](int, int, int, int) { ++visits; });
  EXPECT_EQ(visits, 0);  // cells below a pixel: nothing
}

TEST_F(ObjectInfoTest, ColourListOrderIsTheWritersPaletteOrder) {
  const int c1 = AddColor(10, 0, 0, 255), c2 = AddColor(20, 0, 0, 255), c3 = AddColor(30, 0, 0, 255);
  // The third colour is used by two faces but may take only one place, that of its first use.
  const int m = Build("three", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                      {{0, 1, 2, c3}, {1, 3, 2, c1}, {0, 3, 2, c3}, {0, 1, 3, c2}});
  app().CurrentModel = m;
  FilePalette writer;
  writer.AddObjectColors(m);
  // Three colours give a side of 2, hence cells of 60 / 2 = 30 pixels, one of them empty.
  TMControl c = Make(K::ColorList, 10, 20, 60, 60);
  Paint(c);
  std::vector<int> shown;
  for (const auto& r : Of(DrawOp::DrawRect)) {
    // The opaque swatch inside each 30-pixel cell (empty cells draw a faint box).
    if (r.args[2] == 30 - 6 && r.alpha > 0.99f) shown.push_back(r.red);
  }
  std::vector<int> expected;
  // Palette reds are fractions of 1, so they are scaled to the 0 to 255 range of the recorded
  // drawing calls before comparing.
  for (int k = 0; k < writer.Count(); ++k) expected.push_back(int(Colors[writer.SceneIndex(k)].r * 255.0f));
  EXPECT_EQ(shown, expected);
  ASSERT_EQ(expected.size(), 3u);  // first use: the third colour, then the first, then the second
  // The reds were added as 30, 10 and 20 in order of use, so the first is the largest and the
  // second the smallest.
  EXPECT_GT(expected[0], expected[2]);
  EXPECT_GT(expected[2], expected[1]);
}

TEST_F(ObjectInfoTest, AnObjectOfTwoThousandColoursDrawsCleanly) {
  std::vector<std::array<float, 3>> vs = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  std::vector<std::array<int32_t, 4>> fs;
  // Red and green together number the colours without repeats: i = 2099 gives red 51 and green 8.
  for (int i = 0; i < 2100; ++i) fs.push_back({0, 1, 2, AddColor(i % 256, i / 256, 7, 255)});
  app().CurrentModel = Build("many", ModelType::Polygon, vs, fs);
  EXPECT_EQ(Shown(K::ColorCount), "2100");
  // A side of 45 in 200 pixels leaves cells of 4 whole pixels, and the list must still draw
  // something.
  TMControl c = Make(K::ColorList, 10, 20, 200, 200);
  Paint(c);
  EXPECT_FALSE(Of(DrawOp::DrawRect).empty());
}

}  // namespace
