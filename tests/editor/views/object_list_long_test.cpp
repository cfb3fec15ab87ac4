// A list of twenty thousand objects: a pass paints the rows the control
// shows and nothing of the rest, while the walk over every row (its row
// numbers, the clicks it applies, the list's end) is what it always was,
// painted or not.
#include <memory>
#include <string>
#include <vector>

#include "model/anim_timeline.h"
#include "model/kind_records.h"
#include "object_list_fixture.h"

namespace {

using platform::DrawOp;

constexpr int kObjects = 20000;
constexpr int kGroupAt = 15000;  // the open group's row; its 3 members and hint follow
constexpr int kAnimAt = kGroupAt + 5;  // the open animation's row; its 12 keys follow
constexpr int kRows = kObjects + 2 + 3 + 1 + 12;

class LongListTest : public ObjectListTest {
 protected:
  void SetUp() override {
    ObjectListTest::SetUp();
    for (int k = 0; k < kObjects; ++k) {
      if (k == kGroupAt) {
        group_ = AddObject("group", ModelType::Group);
        for (int s : {0, 1, 5}) {
          Models[group_]->GroupObjects[size_t(s)] = std::make_shared<TGroup>();
          Models[group_]->GroupObjects[size_t(s)]->Model = group_ - 1;
        }
        Models[group_]->ListOpen = 1;
        anim_ = AddObject("anim", ModelType::Animation);
        Models[anim_]->TimeLine = std::make_shared<TAnimTimeline>();
        Models[anim_]->TimeLine->Model.fill(-1);
        Models[anim_]->ListOpen = 1;
      }
      objects_.push_back(AddObject("o" + std::to_string(k), ModelType::Light, k % 2 == 0));
    }
    app().CurrentModel = anim_;
  }

  // The window y a recorded call draws at (its second argument), or the
  // top of a kit shape.
  std::vector<float> DrawnYs() const {
    std::vector<float> ys;
    for (const auto& c : recorder_.rec.Calls()) {
      const bool draws = c.op == DrawOp::DrawLine || c.op == DrawOp::DrawRect || c.op == DrawOp::Plot ||
                         c.op == DrawOp::DrawText || c.op == DrawOp::DrawSubImageRect ||
                         c.op == DrawOp::DrawImageRect || c.op == DrawOp::DrawPoly;
      if (draws && c.args.size() >= 2) ys.push_back(c.args[1]);
    }
    for (const KitShape& s : recorder_.shapes) {
      if (!s.vertices.empty()) ys.push_back(s.vertices.front().y);
    }
    return ys;
  }

  int group_ = -1, anim_ = -1;
  std::vector<int> objects_;
};

// Wherever the list is scrolled, what is painted lies within a row of the
// control and is about a row's worth per row shown; the list's end, the
// current row's place and the row remembered for the animation page are
// those of every row walked.
TEST_F(LongListTest, OnlyTheRowsShownArePainted) {
  const struct {
    int offset;
    bool currentAbove;
  } cases[] = {{0, false}, {kGroupAt - 3, false}, {kAnimAt + 4, true}, {kRows - 5, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    app().ObjectListOffset = c.offset;
    app().PreviousAnimation = -1;
    Pass();
    const std::vector<float> ys = DrawnYs();
    ASSERT_FALSE(ys.empty());
    for (float y : ys) {
      EXPECT_GE(y, float(list_.nY - 2 * 17)) << "painted above the control";
      EXPECT_LT(y, float(list_.nY + list_.nHeight + 2 * 17)) << "painted below the control";
    }
    const int shown = list_.nHeight / 17 + 2;
    EXPECT_LE(Of(DrawOp::DrawText).size(), size_t(2 * shown));
    EXPECT_EQ(app().ObjectListEnd, (list_.nY + 17 * (kRows - 1 - c.offset)) / 17);
    EXPECT_EQ(app().ObjectListYPos, 17 * (kAnimAt - c.offset));
    EXPECT_EQ(app().PreviousAnimation, c.currentAbove ? -1 : anim_);
  }
}

// Clicks far down the list, taken by the painter and by the walk alone: the
// same rows take them, the same state follows, and the walk draws nothing.
TEST_F(LongListTest, TheWalkAloneTakesTheClicksThePainterTakes) {
  struct Step {
    int select, eye;
    bool open;
  };
  // Rows below the animation's keys hold o(row - 18) while it is open.
  const int farRow = 19000, far = objects_[size_t(farRow - 18)];
  const Step steps[] = {
      {kAnimAt + 3, -1, false},   // a key row: nothing
      {-1, kGroupAt + 2, false},  // the second member's eye
      {kGroupAt + 1, -1, false},  // the first member is selected
      {-1, farRow, false},        // an object far below the control: its eye
      {-1, kRows + 3, false},     // past the last row: stays pending
      {kAnimAt, -1, true},        // the animation closes: the rows below move up 12
      {kGroupAt + 20, -1, false}, // an object row: it becomes current, the walk ends there
  };
  constexpr int kPendingEye = 4 * 9 + 4;  // step 5's ObjectListEye in the state below
  auto run = [&](bool paint) {
    app().ObjectListOffset = kGroupAt - 2;
    app().CurrentModel = anim_;
    app().ObjectListEnd = -1;
    Models[anim_]->ListOpen = 1;
    Models[group_]->GroupObjectSelect = 5;
    Models[group_]->GroupObjects[1]->Visible = 1;
    Models[far]->Visible = 1;
    std::vector<int> state;
    for (const Step& s : steps) {
      app().ObjectListSelect = s.select;
      app().ObjectListOpen = s.open ? 1 : 0;
      app().ObjectListEye = s.eye;
      recorder_.Forget();
      if (paint) {
        views::DrawObjectList(app(), list_);
      } else {
        views::WalkObjectList(app(), list_);
        EXPECT_TRUE(recorder_.rec.Calls().empty() && recorder_.shapes.empty()) << "the walk alone drew";
      }
      state.insert(state.end(), {app().CurrentModel, app().ObjectListEnd, app().ObjectListYPos,
                                 app().ObjectListSelect, app().ObjectListEye, Models[anim_]->ListOpen,
                                 Models[group_]->GroupObjectSelect, Models[group_]->GroupObjects[1]->Visible,
                                 Models[far]->Visible});
    }
    return state;
  };
  const std::vector<int> painted = run(true);
  EXPECT_EQ(Models[group_]->GroupObjects[1]->Visible, 0);
  EXPECT_EQ(Models[group_]->GroupObjectSelect, 0);
  EXPECT_EQ(Models[far]->Visible, 0);
  EXPECT_EQ(painted[kPendingEye], kRows + 3);
  EXPECT_EQ(Models[anim_]->ListOpen, 0);
  EXPECT_EQ(app().CurrentModel, objects_[size_t(kGroupAt + 20 - 6)]);
  EXPECT_EQ(run(false), painted);
}

}  // namespace
