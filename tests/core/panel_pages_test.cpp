// The tool panel pages on the real control list: bone-page sub-pages,
// primitive pages, the animation channel controls, the group tool radios and
// the grid sliders.
#include <gtest/gtest.h>

#include <functional>

#include "core_fixture.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"

namespace {

// Indexed by the page number given to ShowAnimationUI. Each entry is the control where that
// sub-page's run starts; the run is read up to ID_OBJECT_LIST.
constexpr int kSubPages[] = {ID_BONE_RIG_BONES, ID_BONE_PART_PART, ID_BONE_POSE_POSE, ID_BONE_ANIM_ANIMATE,
                             ID_BONE_BLEND_BLEND};

// The helpers reduce the control list to small integer vectors: SubPageMasks gives one mask per
// sub-page, Selected gives the flags of neighbouring controls, and OneOf builds the expected
// vector. A whole page or radio group can then be compared in one expectation.
class PanelPagesTest : public CorePanelTest {
 protected:
  // The mask every control of a sub-page carries, -1 when they differ.
  int SubPageMask(int page) {
    // The run must not be empty, since its front is read without a check.
    const std::vector<int> shown = RunShown(kSubPages[page], ID_OBJECT_LIST);
    for (int s : shown) {
      if (s != shown.front()) return -1;
    }
    return shown.front();
  }
  // A sub-page with mixed masks gives -1, which matches neither the 0 nor the 1 in the expected
  // vectors, so a half-hidden page fails the comparison.
  std::vector<int> SubPageMasks() {
    std::vector<int> masks;
    for (int p = 0; p < 5; ++p) masks.push_back(SubPageMask(p));
    return masks;
  }
  int Object(int kind) { return Build("o", kind, {{0, 0, 0}, {0, 1, 0}}, {}); }
  // Selected flags of n controls from the one with the given number.
  std::vector<int> Selected(int first, int n) {
    std::vector<int> flags;
    // Only the first control is looked up by number. The rest are taken from the following array
    // positions, so the group must be contiguous in the control list.
    const int i = core->FindControl(core->CurrentPage, first);
    for (int k = 0; k < n; ++k) flags.push_back(core->Control(i + k)->bSelected);
    return flags;
  }
  // A negative position gives all zeros, which is how the tables say that nothing is shown or
  // selected; otherwise it must be below n.
  static std::vector<int> OneOf(int n, int at) {
    std::vector<int> v(size_t(n), 0);
    if (at >= 0) v[size_t(at)] = 1;
    return v;
  }
};

TEST_F(PanelPagesTest, BoneSubPages) {
  const int rig = Object(ModelType::Rig), pose = Object(ModelType::Pose), anim = Object(ModelType::Animation);
  const int poly = Object(ModelType::Polygon);
  struct Case {
    const char* what;
    std::function<void(T3dCore&)> setUp;
    int page;
    int expectPage;
    int expectCurrent;
    int shown;  // sub-page shown with mask 1, -1 none
  };
  // In the rows expecting current object 5 the call selects nothing new: the remembered slot is
  // absent, past the array, deleted or of the wrong kind, or the page selects no object. Page 7
  // stands for the stored page, so with AnimationPage 2 it opens the pose page and takes the
  // previous pose.
  const Case cases[] = {
      {"-1 hides all and changes nothing", [](T3dCore& c) { c.AnimationPage = 3; }, -1, 3, 5, -1},
      {"rig page takes the previous rig", [&](T3dCore& c) { c.PreviousRig = rig; }, 0, 0, rig, 0},
      {"skin page takes the previous rig", [&](T3dCore& c) { c.PreviousRig = rig; }, 1, 1, rig, 1},
      {"no previous rig", [](T3dCore& c) { c.PreviousRig = -1; }, 0, 0, 5, 0},
      {"previous rig slot now another kind", [&](T3dCore& c) { c.PreviousRig = poly; }, 0, 0, 5, 0},
      {"previous rig slot past the array", [](T3dCore& c) { c.PreviousRig = 100000; }, 1, 1, 5, 1},
      {"previous rig deleted", [&](T3dCore& c) {
         c.PreviousRig = rig;
         Models[rig]->Deleted = 1;
       }, 0, 0, 5, 0},
      {"7 shows the stored pose page again", [&](T3dCore& c) {
         c.AnimationPage = 2;
         c.PreviousPose = pose;
       }, 7, 2, pose, 2},
      {"animate page", [&](T3dCore& c) { c.PreviousAnimation = anim; }, 3, 3, anim, 3},
      {"animate page, previous is a pose", [&](T3dCore& c) { c.PreviousAnimation = pose; }, 3, 3, 5, 3},
      {"blend page changes no object", [&](T3dCore& c) { c.PreviousRig = rig; }, 4, 4, 5, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every row starts from a fresh fixture. The objects are rebuilt in the same order because the
    // table already holds their slot numbers, and the assertion below confirms that they match.
    SetUp();
    const int rig2 = Object(ModelType::Rig), pose2 = Object(ModelType::Pose), anim2 = Object(ModelType::Animation);
    Object(ModelType::Polygon);
    ASSERT_EQ(std::tuple(rig2, pose2, anim2), std::tuple(rig, pose, anim));
    // All five sub-pages are shown first, so a page found hidden afterwards was hidden by the call
    // itself.
    for (int p = 0; p < 5; ++p) core->ShowPrimitiveUI(kSubPages[p], ID_OBJECT_LIST, 1);
    c.setUp(*core);
    core->ShowAnimationUI(c.page);
    EXPECT_EQ(core->AnimationPage, c.expectPage);
    EXPECT_EQ(core->CurrentModel, c.expectCurrent);
    EXPECT_EQ(SubPageMasks(), OneOf(5, c.shown));
    Models[rig]->Deleted = 0;
  }
}

TEST_F(PanelPagesTest, LaterSubPagesComeOnScreenWhenFirstShown) {
  // A negative x position means off screen; pages 1 to 4 start there and are moved in when first
  // shown.
  for (int p = 1; p < 5; ++p) EXPECT_LT(Ctl(kSubPages[p]).bXPos, 0) << p;
  const float rigColumn = Ctl(ID_BONE_RIG_BONES).bXPos;
  // Going down from 4 shows that a page does not depend on the lower ones having been opened
  // before it. The rig page comes last and must not move at all.
  for (int p = 4; p >= 0; --p) core->ShowAnimationUI(p);
  for (int p = 1; p < 5; ++p) EXPECT_GE(Ctl(kSubPages[p]).bXPos, 0) << p;
  EXPECT_EQ(Ctl(ID_BONE_RIG_BONES).bXPos, rigColumn);
  // Shown again, they stay where they are.
  const float skinColumn = Ctl(ID_BONE_PART_PART).bXPos;
  // A second showing must not shift the page again, so the move happens once per page.
  core->ShowAnimationUI(1);
  EXPECT_EQ(Ctl(ID_BONE_PART_PART).bXPos, skinColumn);
}

TEST_F(PanelPagesTest, PrimitivePages) {
  struct Case {
    int page;
    int selectedTool;  // vertex-page radio to select first, 0 none
    int first, last;   // run expected shown with mask 3, 0 none
    int createVertexFace;
  };
  // The create mode is 1 or 0 only on page 3 with the face or the vertex radio selected. Page 4
  // with the vertex radio still selected gives -1, as do the other rows.
  const Case cases[] = {
      {0, 0, ID_EDITOR_PRIM_TRI, ID_EDITOR_PRIM_CREATE, -1},
      {1, 0, ID_EDITOR_CUSTOM_SIDES_LABEL, ID_EDITOR_CUSTOM_CREATE, -1},
      {2, 0, ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_GRID_CREATE, -1},
      {3, ID_EDITOR_VERTEX_VERTEXCLOUD, ID_EDITOR_VERTEX_VERTEX, ID_EDITOR_VERTEX_CREATE, -1},
      {3, ID_EDITOR_VERTEX_FACE, ID_EDITOR_VERTEX_VERTEX, ID_EDITOR_VERTEX_CREATE, 1},
      {3, ID_EDITOR_VERTEX_VERTEX, ID_EDITOR_VERTEX_VERTEX, ID_EDITOR_VERTEX_CREATE, 0},
      {4, ID_EDITOR_VERTEX_VERTEX, ID_EDITOR_EXTRAS_QUOR, ID_EDITOR_EXTRAS_CREATE, -1},
      {5, ID_EDITOR_VERTEX_VERTEX, 0, 0, -1},
      {-1, ID_EDITOR_VERTEX_FACE, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    // The whole panel is shown with mask 3 first, so the call has to hide every control outside
    // the chosen page.
    core->ShowPrimitiveUI(ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_PRIM_CREATE, 3);
    if (c.selectedTool != 0) {
      // The radios are cleared before one is set, leaving a single selected tool for the page to
      // read.
      for (int id = ID_EDITOR_VERTEX_VERTEX; id <= ID_EDITOR_VERTEX_ADD_VOXEL; ++id) Ctl(id).bSelected = 0;
      Ctl(c.selectedTool).bSelected = 1;
    }
    // No row expects 7, so a call that left the mode unwritten would fail.
    core->createVertexFace = 7;
    core->SetPrimitiveUI(c.page);
    EXPECT_EQ(core->createVertexFace, c.createVertexFace);
    const std::vector<int> panel = RunShown(ID_EDITOR_GRID_WIDTH_LABEL, ID_EDITOR_PRIM_CREATE);
    const int shown = int(std::count(panel.begin(), panel.end(), 3));
    // Each control of the panel must have mask 3 or 0, with no other value left behind.
    EXPECT_EQ(shown + std::count(panel.begin(), panel.end(), 0), long(panel.size()));
    if (c.first == 0) {
      EXPECT_EQ(shown, 0);
    } else {
      const std::vector<int> page = RunShown(c.first, c.last);
      EXPECT_EQ(page, std::vector<int>(page.size(), 3));
      // The page's run is fully shown, and the panel has no more shown controls than that run, so
      // nothing outside the page is visible.
      EXPECT_EQ(shown, int(page.size()));
    }
  }
}

TEST_F(PanelPagesTest, ChannelControls) {
  const int poly = Object(ModelType::Polygon);
  const int group = Build("g", ModelType::Group, {}, {});
  // The member in slot 3 starts without channels; slot 8 is left empty for the row that falls back
  // to the group's own channel.
  Models[group]->GroupObjects[3] = std::make_shared<TGroup>();
  auto channel = [](int speed, int wave, int reverse, int send) {
    auto a = std::make_shared<TAnim>();
    a->speed = speed;
    a->wave = wave;
    a->reverse = reverse;
    a->send = send;
    return a;
  };
  struct Case {
    const char* what;
    int model;
    int channel;
    std::function<void()> setUp;
    int speed, wave, reverse, send;  // shown; speed -2: no control touched
  };
  // Rows build on earlier ones: the row with member slot 500 sets no channel and shows the 50, 1,
  // 1, 5 stored by the row before it. A missing object channel shows speed -1 with the first wave
  // and target, while a wave of 7 or a target of 20 selects no radio.
  const Case cases[] = {
      {"object's channel", poly, 1, [&] { Models[poly]->AnimModel[1] = channel(25, 2, 1, 13); }, 25, 2, 1, 13},
      {"object lacks the channel", poly, 2, [&] { Models[poly]->AnimModel[2].reset(); }, -1, 0, 0, 0},
      {"wave and target out of range from a file", poly, 1,
       [&] { Models[poly]->AnimModel[1] = channel(9, 7, 0, 20); }, 9, -1, 0, -1},
      {"negative wave and target", poly, 1, [&] { Models[poly]->AnimModel[1] = channel(9, -1, 0, -3); }, 9, -1, 0, -1},
      {"member lacking the channel gets five", group, 4, [&] {
         Models[group]->AnimModel[4] = channel(50, 1, 1, 5);
         Models[group]->GroupObjectSelect = 3;
       }, 0, 0, 0, 0},
      {"member's own channel wins", group, 4, [&] {
         Models[group]->GroupObjects[3]->AnimGroup[4] = channel(70, 3, 0, 14);
         Models[group]->GroupObjectSelect = 3;
       }, 70, 3, 0, 14},
      {"empty member slot: the group's own", group, 4, [&] {
         Models[group]->AnimModel[4] = channel(50, 1, 1, 5);
         Models[group]->GroupObjectSelect = 8;
       }, 50, 1, 1, 5},
      {"member slot past the end: the group's own", group, 4, [&] { Models[group]->GroupObjectSelect = 500; },
       50, 1, 1, 5},
      {"no current object", -1, 1, [] {}, -2, 0, 0, 0},
      {"deleted current object", poly, 1, [&] { Models[poly]->Deleted = 1; }, -2, 0, 0, 0},
      {"channel past the five", poly, 5, [] {}, -2, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The controls start in a recognisable state, speed 123, all five wave flags on and only the
    // last target on, so rows expecting no change can verify that nothing was written.
    Ctl(ID_LIST_ANIM_CHANNEL_SPEED).nPos = 123;
    for (int k = 0; k < 5; ++k) core->Control(Ctl(ID_LIST_ANIM_SAWUP).nArrayPos + k)->bSelected = 1;
    for (int k = 0; k < 15; ++k) core->Control(Ctl(ID_LIST_ANIM_OFF).nArrayPos + k)->bSelected = k == 14;
    core->redraws = 0;
    core->CurrentModel = c.model;
    core->currentAnimControl = c.channel;
    // Runs after the model and channel are set and just before the redraw, so the redraw sees the
    // row's data.
    c.setUp();
    core->RedrawAnimControl();
    if (c.speed == -2) {
      EXPECT_EQ(Ctl(ID_LIST_ANIM_CHANNEL_SPEED).nPos, 123);
      EXPECT_EQ(Selected(ID_LIST_ANIM_SAWUP, 5), std::vector<int>(5, 1));
      EXPECT_EQ(Selected(ID_LIST_ANIM_OFF, 15), OneOf(15, 14));
      EXPECT_EQ(core->redraws, 0);
    } else {
      EXPECT_EQ(Ctl(ID_LIST_ANIM_CHANNEL_SPEED).nPos, c.speed);
      // The first four flags are the wave radios and the fifth is the separate reverse switch:
      // wave 2 with reverse 1 gives 0, 0, 1, 0, 1.
      std::vector<int> wave = OneOf(4, c.wave);
      wave.push_back(c.reverse);
      EXPECT_EQ(Selected(ID_LIST_ANIM_SAWUP, 5), wave);
      EXPECT_EQ(Selected(ID_LIST_ANIM_OFF, 15), OneOf(15, c.send));
      EXPECT_EQ(core->redraws, 1);
    }
    // Undoes the row that deletes the polygon, so that later rows see it alive.
    Models[poly]->Deleted = 0;
  }
  // Showing a channel the member lacked filled all of its channel slots, not just number 4.
  for (const TAnimRef& a : Models[group]->GroupObjects[3]->AnimGroup) EXPECT_NE(a, nullptr);
}

TEST_F(PanelPagesTest, GroupToolRadiosAndGridSliders) {
  // Starts with the scale radio selected and a modifier of 2, so the reset has to change both:
  // back to the arrow and to 0, without a redraw.
  for (int id = ID_LIST_GROUPS_ARROW; id <= ID_LIST_GROUPS_BROTATE; ++id) Ctl(id).bSelected = id == ID_LIST_GROUPS_SCALE;
  CurrentGroupModifier = 2;
  core->ResetGroupModifier();
  EXPECT_EQ(Selected(ID_LIST_GROUPS_ARROW, 5), OneOf(5, 0));
  EXPECT_EQ(CurrentGroupModifier, 0);
  EXPECT_EQ(core->redraws, 0);

  const int first = Ctl(ID_EDITOR_GRID_WIDTH).nArrayPos;
  std::vector<int> labels;
  // The labels sit at odd offsets from the width slider, 1, 3, 5, 7 and 9. Their positions are
  // saved because setting the sliders must leave them alone.
  for (int k = 0; k < 5; ++k) labels.push_back(core->Control(first + 2 * k + 1)->nPos);
  core->SetCustomGrid(2, 3, 1, 0, 0, 0);
  const std::vector<int> sliders = {Ctl(ID_EDITOR_GRID_WIDTH).nPos, Ctl(ID_EDITOR_GRID_HEIGHT).nPos,
                                    Ctl(ID_EDITOR_GRID_TOP).nPos, Ctl(ID_EDITOR_GRID_BOTTOM).nPos,
                                    Ctl(ID_EDITOR_GRID_LEFT).nPos, Ctl(ID_EDITOR_GRID_RIGHT).nPos};
  EXPECT_EQ(sliders, (std::vector<int>{2, 3, 1, 0, 0, 0}));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(core->Control(first + 2 * k + 1)->nPos, labels[size_t(k)]);
  // The arguments go to width, height, top, bottom, left and right in that order, in the fields as
  // well as the sliders, and CustomGrid is 1 afterwards.
  EXPECT_EQ(std::tuple(core->CustomGridWidth, core->CustomGridHeight, core->CustomGridTop, core->CustomGridBottom,
                       core->CustomGridLeft, core->CustomGridRight, core->CustomGrid),
            std::tuple(2, 3, 1, 0, 0, 0, 1));
  EXPECT_EQ(core->redraws, 0);
}

}  // namespace
