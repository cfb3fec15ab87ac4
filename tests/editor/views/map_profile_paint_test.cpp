// The rig page's bone and pose maps and the plant page's title and profile graph.
#include <memory>
#include <string>
#include <vector>

#include "framework/control_codes.h"
#include "model/store.h"
#include "paint_fixture.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;
namespace K = ControlCodes;

// The tests compare whole lists after each Paint, which relies on every Paint starting a fresh
// recording.
class MapPaintTest : public PaintTest {
 protected:
  // Lists x, width and colour of each filled rectangle; y and height are left out, so these checks
  // say nothing about them.
  Strings Fills() const {
    Strings out;
    for (const auto& d : Of(DrawOp::DrawRect))
      out.push_back(std::to_string(int(d.args[0])) + " " + std::to_string(int(d.args[2])) + " " +
                    std::to_string(d.red) + "," + std::to_string(d.green) + "," + std::to_string(d.blue));
    return out;
  }
  Strings Words() const {
    Strings out;
    for (const auto& t : Of(DrawOp::DrawText))
      if (t.red != 0 || t.green != 0 || t.blue != 0) out.push_back(t.text);  // shadows left out
    return out;
  }
  // Looks for the outline's colour among both lines and rectangles, so it does not depend on how a
  // painter draws its outline.
  bool Hovered() const {
    for (const auto& d : Of(DrawOp::DrawLine))
      if (d.red == 204 && d.green == 204 && d.blue == 84) return true;
    for (const auto& d : Of(DrawOp::DrawRect))
      if (d.red == 204 && d.green == 204 && d.blue == 84) return true;
    return false;
  }
  // CurrentModel must be a valid index here; it is not checked.
  TModel& Current() { return *Models[size_t(app().CurrentModel)]; }
};

TEST_F(MapPaintTest, PoseMapByLinkAndKind) {
  TMControl c = Make(K::PoseMap, 0, 0, 100, 100);
  // The pointer is over the control for the whole test, so a missing outline is due to the object
  // and not to the pointer.
  c.bOver = 1;
  // Neither a pose nor holding one: the dark map alone.
  Paint(c);
  // The two halves of the map: x 0 and x 50, both 50 wide, the right one 5 darker in each channel.
  EXPECT_EQ(Fills(), (Strings{"0 50 55,55,55", "50 50 50,50,50"}));
  EXPECT_TRUE(Words().empty());
  EXPECT_FALSE(Hovered());
  // A pose without a rig: the red map and its hint, no hover outline.
  TModel& pose = Current();
  pose.nType = ModelType::Pose;
  pose.Pose = std::make_shared<TPose>();
  pose.Pose->rig = -1;
  Paint(c);
  EXPECT_EQ(Fills(), (Strings{"0 50 155,55,55", "50 50 150,50,50"}));
  EXPECT_EQ(Words(), Strings{"A Rig needs to be linked"});
  EXPECT_FALSE(Hovered());
  // Linked: the labelled map of the rig, with its hover outline.
  pose.Pose->rig = 0;
  Paint(c);
  EXPECT_EQ(Fills(), (Strings{"0 50 70,70,70", "50 50 60,60,60"}));
  EXPECT_EQ(Words(), (Strings{"Right", "Left"}));
  EXPECT_TRUE(Hovered());
  // The line width is back at 1 once the hover outline has been drawn.
  EXPECT_EQ(platform::Gfx().GetLineWidth(), 1.0f);
}

TEST_F(MapPaintTest, BoneMapOfAnObjectWithoutBonesStillShowsItsFrame) {
  TMControl c = Make(K::BoneMap, 10, 0, 100, 80);
  c.bOver = 1;
  Paint(c);
  // The halves start at the control's own x of 10, and the greys are those of a linked pose map.
  EXPECT_EQ(Fills(), (Strings{"10 50 70,70,70", "60 50 60,60,60"}));
  EXPECT_EQ(Words(), (Strings{"Right", "Left"}));
  EXPECT_TRUE(Hovered());
}

TEST_F(MapPaintTest, PlantTitleNamesThePartBeingEdited) {
  TMControl c = Make(K::PlantPartLabel, 0, 0, 100, 20);
  const std::pair<int, const char*> cases[] = {{0, " Trunk"}, {1, " Branch"}, {2, " Leaf"}, {3, " Flower"}};
  for (const auto& [part, title] : cases) {
    app().treeEdit = part;
    Paint(c);
    EXPECT_EQ(Words(), Strings{title}) << part;
  }
  // One below and one past the four parts: no title at all, rather than a neighbour's.
  for (int part : {-1, 4}) {
    app().treeEdit = part;
    Paint(c);
    EXPECT_TRUE(Of(DrawOp::DrawText).empty()) << part;
  }
}

TEST_F(MapPaintTest, ProfileGraph) {
  TMControl c = Make(K::PlantProfile, 0, 0, 202, 80);  // bands 20 high, s = 2
  c.bOver = 1;
  // Lists the curve's segments in drawing order, which runs from the top band down to the bottom
  // one.
  auto green = [&] {
    Strings out;
    for (const auto& d : Of(DrawOp::DrawLine))
      if (d.red == 0 && d.green == 255)
        out.push_back(std::to_string(int(d.args[0])) + "," + std::to_string(int(d.args[1])) + ">" +
                      std::to_string(int(d.args[2])) + "," + std::to_string(int(d.args[3])));
    return out;
  };
  auto guides = [&] {
    size_t n = 0;
    for (const auto& d : Of(DrawOp::DrawLine)) n += d.red == 70 ? 1 : 0;
    return n;
  };
  // Not a plant: the grid alone, whatever the part.
  app().treeEdit = 1;
  Paint(c);
  EXPECT_EQ(guides(), 3u);
  EXPECT_TRUE(green().empty());
  EXPECT_FALSE(Hovered());

  TModel& plant = Current();
  plant.TreeObject = std::make_shared<TTree>();
  // Every part is created, so the painter finds one whichever part treeEdit selects.
  for (auto& part : plant.TreeObject->Part) part = std::make_shared<TTreePart>();
  // All zeros put the curve on the left edge, and the hundreds below put it at 100 * 2 = 200.
  plant.TreeObject->Part[1]->profile = {0, 0, 0, 0, 0};
  Paint(c);
  EXPECT_EQ(green(), (Strings{"0,20>0,0", "0,40>0,20", "0,60>0,40", "0,80>0,60"}));
  EXPECT_TRUE(Hovered());
  plant.TreeObject->Part[1]->profile = {100, 100, 100, 100, 100};
  Paint(c);
  EXPECT_EQ(green(), (Strings{"200,20>200,0", "200,40>200,20", "200,60>200,40", "200,80>200,60"}));
  // The first profile value belongs to the bottom of the graph and the last to the top: 0 lands at
  // (0, 80), 25 at (50, 60) and 100 at (200, 0).
  plant.TreeObject->Part[2]->profile = {0, 25, 50, 75, 100};
  app().treeEdit = 2;
  Paint(c);
  EXPECT_EQ(green(), (Strings{"150,20>200,0", "100,40>150,20", "50,60>100,40", "0,80>50,60"}));
  // The trunk: grid only, no hover outline.
  app().treeEdit = 0;
  Paint(c);
  EXPECT_EQ(guides(), 3u);
  EXPECT_TRUE(green().empty());
  EXPECT_FALSE(Hovered());
}

}  // namespace
