// Sub-rows of open objects: keys, plant parts, pose rigs, group members,
// faces and corners, with the clicks they take.
#include <memory>
#include <string>
#include <vector>

#include "model/anim_timeline.h"
#include "model/kind_records.h"
#include "object_list_fixture.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;

class SubRowsTest : public ObjectListTest {
 protected:
  // How many lines start in the tree-mark cell at nX + offset of a row.
  int LinksAt(int offset, int row) {
    int n = 0;
    for (const auto& l : Of(DrawOp::DrawLine)) {
      const int x = int(l.args[0]) - list_.nX, y = int(l.args[1]) - list_.nY;
      n += x >= offset && x < offset + 17 && y >= 17 * row && y < 17 * row + 17;
    }
    return n;
  }
  // Yellow rectangles (highlights) drawn, by row.
  std::vector<int> HighlightRows() {
    std::vector<int> rows;
    for (const auto& r : Of(DrawOp::DrawRect)) {
      if (r.red == 255 && r.green == 255 && r.blue == 0 && r.args[3] == 16) {
        const int row = (int(r.args[1]) - list_.nY) / 17;
        if (rows.empty() || rows.back() != row) rows.push_back(row);
      }
    }
    return rows;
  }
  int Animation() {
    const int a = AddObject("anim", ModelType::Animation);
    Models[a]->TimeLine = std::make_shared<TAnimTimeline>();
    Models[a]->TimeLine->Model.fill(-1);
    Models[a]->ListOpen = 1;
    return a;
  }
};

TEST_F(SubRowsTest, AnAnimationHasTwelveKeyRows) {
  const int shown = AddObject("shown", ModelType::Polygon);
  const int a = Animation();
  Models[a]->TimeLine->Model[3] = shown;
  Models[a]->TimeLine->Model[4] = 10000;  // names no object: the hint
  app().CurrentModel = a;
  app().currentTimelineFrame = 3;
  Pass();
  const auto rows = RowTexts();
  EXPECT_EQ(rows.at(5), Strings{"shown"});
  EXPECT_EQ(rows.at(6), Strings{"<Add Object or Pose>"});
  EXPECT_EQ(rows.at(13), Strings{"<Add Object or Pose>"});
  EXPECT_EQ(rows.count(14), 0u);
  EXPECT_EQ(HighlightRows(), (std::vector<int>{1, 5}));  // the animation's row and key 3
  EXPECT_EQ(LinksAt(47, 13), 2);  // the last key: the corner
  EXPECT_EQ(LinksAt(47, 12), 2);  // through line and branch
  app().currentTimelineFrame = 12;
  Pass();
  EXPECT_EQ(HighlightRows(), (std::vector<int>{1}));
  app().currentTimelineFrame = -4;
  Pass();
  EXPECT_EQ(app().currentTimelineFrame, 0);
}

TEST_F(SubRowsTest, GroupMemberRowsSkipDeletedSlots) {
  const int member = AddObject("member", ModelType::Polygon);
  const int g = AddObject("group", ModelType::Group);
  AddObject("next", ModelType::Polygon);
  TModel& group = *Models[g];
  for (int s : {0, 1, 2}) {
    group.GroupObjects[size_t(s)] = std::make_shared<TGroup>();
    group.GroupObjects[size_t(s)]->Model = member;
  }
  group.GroupObjects[1]->Deleted = 1;
  group.GroupObjects[2]->Model = 10000;  // names no object: a row with no name and no icon
  group.ListOpen = 1;
  Pass();
  EXPECT_EQ(RowTexts(), (std::map<int, Strings>{{0, {"member"}},
                                                 {1, {"group"}},
                                                 {2, {"member"}},
                                                 {4, {"<Add Visible objects>"}},
                                                 {5, {"next"}}}));
  EXPECT_EQ(LinksAt(47, 3), 2);  // the nameless member still has its marks
  // A select on the second member row, with another object current.
  app().CurrentModel = member;
  Click(3, false);
  Pass();
  EXPECT_EQ(group.GroupObjectSelect, 2);
  EXPECT_EQ(app().CurrentModel, member);
  // An eye click flips the slot's Visible, not the object's.
  EyeClick(2);
  Pass();
  EXPECT_EQ(group.GroupObjects[0]->Visible, 0);
  EXPECT_EQ(Models[member]->Visible, 1);
  EXPECT_EQ(app().ObjectListEye, -1);
}

// A member row's eye: a visible group that is not current shows each
// member's own flag (in yellow); a hidden one only faint eyes; the current
// group its members' own flags in white.
TEST_F(SubRowsTest, MemberEyesFollowTheirOwnFlagWhileTheGroupShows) {
  const int member = AddObject("member", ModelType::Polygon, false);
  const int g = AddObject("group", ModelType::Group);
  const int other = AddObject("other", ModelType::Polygon, false);
  TModel& group = *Models[g];
  for (int s : {0, 1}) {
    group.GroupObjects[size_t(s)] = std::make_shared<TGroup>();
    group.GroupObjects[size_t(s)]->Model = member;
  }
  group.GroupObjects[1]->Visible = 0;
  group.ListOpen = 1;
  // Rows: member 0, group 1, its members 2 and 3 (eyes at y 134 and 151).
  const struct {
    const char* what;
    int current, visible;
    Strings members;
  } cases[] = {
      {"visible, not current", other, 1, {"0@23,138 12x12 240,240,100", "0@21,154 16x16 240,240,100"}},
      {"hidden, not current", other, 0, {"0@21,137 16x16 250,250,250", "0@21,154 16x16 250,250,250"}},
      {"hidden but current", g, 0, {"0@23,138 12x12 250,250,250", "0@21,154 16x16 250,250,250"}},
  };
  for (const auto& c : cases) {
    app().CurrentModel = c.current;
    group.Visible = c.visible;
    Pass();
    Strings eyes;  // those of rows 2 and 3
    for (const std::string& e : Pictures("eye.png")) {
      const int y = std::stoi(e.substr(e.find(',') + 1));
      if (y >= kTop + 2 * 17 && y < kTop + 4 * 17) eyes.push_back(e);
    }
    EXPECT_EQ(eyes, c.members) << c.what;
  }
}

TEST_F(SubRowsTest, PoseAndPlantPlaceholders) {
  const int pose = AddObject("pose", ModelType::Pose);
  Models[pose]->Pose = std::make_shared<TPose>();
  Models[pose]->Pose->rig = 5000;
  Models[pose]->ListOpen = 1;
  const int plant = AddObject("plant", ModelType::Plant);
  Models[plant]->TreeObject = std::make_shared<TTree>();
  Models[plant]->TreeObject->Part[1] = std::make_shared<TTreePart>();
  Models[plant]->TreeObject->Part[1]->model = pose;
  Models[plant]->TreeObject->Part[2] = std::make_shared<TTreePart>();
  Models[plant]->TreeObject->Part[2]->model = -7;
  Models[plant]->ListOpen = 1;
  app().CurrentModel = pose;
  Pass();
  EXPECT_EQ(RowTexts(), (std::map<int, Strings>{{0, {"pose"}},
                                                 {1, {"<Add visible Rig>"}},
                                                 {2, {"plant"}},
                                                 {3, {"<Add Visible object>"}},
                                                 {4, {"pose"}},
                                                 {5, {"<Add Visible object>"}},
                                                 {6, {"<Add Visible object>"}}}));
  EXPECT_EQ(HighlightRows(), (std::vector<int>{0}));  // no rig: no highlight under the pose
}

TEST_F(SubRowsTest, FaceRowsAndTheirClicks) {
  const int m = Build("box", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                      {{0, 1, 2, 0}, {1, 3, 2, 0}});
  Models[m]->ListOpen = 1;
  const int f0 = Models[m]->FaceStart;
  Pass();
  EXPECT_EQ(RowTexts(), (std::map<int, Strings>{{0, {"box"}}, {1, {"v=0, 1, 2"}}, {2, {"v=1, 3, 2"}}}));
  // An open click shows the corner rows in the same drawing.
  Click(1, true);
  Pass();
  EXPECT_EQ(FaceListOpen[f0], 1);
  EXPECT_EQ(RowTexts(), (std::map<int, Strings>{
                            {0, {"box"}}, {1, {"v=0, 1, 2"}}, {2, {"0"}}, {3, {"1"}}, {4, {"2"}}, {5, {"v=1, 3, 2"}}}));
  // A corner click flips its flag; the vertex follows.
  Click(3, false);
  Pass();
  EXPECT_EQ(FaceSelect[f0].v2, 1);
  EXPECT_EQ(Vertexes[Models[m]->VertexStart + 1].sel, 1);
  Click(3, true);  // the open column does the same on a corner
  Pass();
  EXPECT_EQ(FaceSelect[f0].v2, 0);
  EXPECT_EQ(Vertexes[Models[m]->VertexStart + 1].sel, 0);
  // A select on a face flips the three flags apart and ends the pass there.
  FaceListOpen[f0] = 0;
  FaceSelect[f0 + 1] = TFaceVertex{};
  FaceSelect[f0 + 1].v1 = 1;
  Click(2, false);
  Pass();
  EXPECT_EQ((std::vector<int>{FaceSelect[f0 + 1].v1, FaceSelect[f0 + 1].v2, FaceSelect[f0 + 1].v3}),
            (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(RowTexts().count(2), 0u);
  EXPECT_EQ(app().ObjectListSelect, 2);
  FaceSelect[f0 + 1] = TFaceVertex{};
  FaceSelect[f0 + 1].v1 = FaceSelect[f0 + 1].v2 = FaceSelect[f0 + 1].v3 = 0;
}

// A face row's eye is full only while its object is current: a visible
// face of another object shows a faint eye.
TEST_F(SubRowsTest, FaceEyesAreFaintUnlessTheirObjectIsCurrent) {
  const int m = Build("tri", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}});
  const int other = AddObject("other", ModelType::Polygon);
  Models[m]->ListOpen = 1;
  Models[m]->Visible = 1;
  ASSERT_NE(FaceVisible[Models[m]->FaceStart], 0);
  const struct {
    int current;
    std::string faceEye;  // row 1
  } cases[] = {{other, "0@21,120 16x16 235,235,235"}, {m, "0@23,121 12x12 235,235,235"}};
  for (const auto& c : cases) {
    app().CurrentModel = c.current;
    Pass();
    const Strings eyes = Pictures("eye.png");
    ASSERT_GE(eyes.size(), 2u);
    EXPECT_EQ(eyes[1], c.faceEye) << "current " << c.current;
  }
}

TEST_F(SubRowsTest, AMarkedFaceListsItsCornersWhileClosed) {
  const int m = Build("tri", ModelType::Polygon, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}});
  Models[m]->ListOpen = 1;
  Vertexes[Models[m]->VertexStart + 2].sel = 1;
  Pass();
  EXPECT_EQ(RowTexts().size(), 5u);  // the object, the face and three corners
  EXPECT_EQ(FaceListOpen[Models[m]->FaceStart], 0);
  EXPECT_EQ(HighlightRows(), (std::vector<int>{1, 4}));  // the face and its third corner
  // Scrolled so that the face row lies above the control: one row, not four.
  app().ObjectListOffset = 2;
  AddObject("next", ModelType::Polygon);
  Pass();
  EXPECT_EQ(RowTexts(), (std::map<int, Strings>{{0, {"next"}}}));
  Vertexes[Models[m]->VertexStart + 2].sel = 0;
}

TEST_F(SubRowsTest, FaceRowsStopOneFacePastTheBottomEdge) {
  std::vector<std::array<float, 3>> vs;
  std::vector<std::array<int32_t, 4>> fs;
  for (int i = 0; i < 22; ++i) vs.push_back({float(i), float(i % 2), 0});
  for (int i = 0; i < 20; ++i) fs.push_back({i, i + 1, i + 2, 0});
  const int m = Build("strip", ModelType::Polygon, vs, fs);
  Models[m]->ListOpen = 1;
  const int later = AddObject("later", ModelType::Polygon);
  list_ = Make(ControlCodes::ObjectList, 20, 170, 200, 170);
  EyeClick(21);  // the row "later" would take after the 20 faces
  Pass();
  // Face 12, 204 pixels below nY, is the last row walked; face 10, at the
  // bottom edge, the last painted: rows a row past the edge paint nothing.
  EXPECT_EQ(app().ObjectListEnd, 374 / 17);
  EXPECT_EQ(RowTexts().rbegin()->first, 10);
  EXPECT_EQ(app().ObjectListEye, 21);  // "later" was not visited
  EXPECT_EQ(Models[later]->Visible, 1);
}

}  // namespace
