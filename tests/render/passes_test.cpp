// The passes nothing in the editor calls: shadow, group range, wireframe, a
// single member frame and a member morph, on the recorder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "render/passes.h"
#include "render/rotation_attribute.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using gltk::Vec3;
using rendertest::Face;
using rendertest::RenderTest;
using RenderPasses = RenderTest;

using Rows = std::vector<std::vector<float>>;

// A colour channel worth `value` (stopped at gRunTime 0: scale 0, offset value).
void ColourChannel(TAnimChannels& channels, float value) {
  // Entry 0 is replaced outright, so a channel set earlier does not linger. The draws below that
  // honour it multiply red, green and blue by the value and leave alpha as it was.
  channels[0] = std::make_shared<TAnim>();
  channels[0]->send = 11;
  channels[0]->scale = 0;
  channels[0]->offset = value;
}

TEST_F(RenderPasses, ShadowOfAPolygonLiesFlatAndBlack) {
  const int32_t c = Colour(255, 128, 51, 200);
  const int32_t o = Triangle(c);
  ColourChannel(Models[o]->AnimModel, 0.5f);
  DrawGL3dModelShadow(o, nullptr, 2, 7, 3, 10, 20, 30, 1, 0.25f, 9, 9);
  // The y of 7 gives way to the 0.25 passed after the size, so the shadow lies at that height; the
  // zero y in the scale below then flattens it.
  EXPECT_EQ(ArgsOf(GLOp::Translate), (Rows{{2, 0.25f, 3}}));
  // The turns are recorded in the order y, x, z, not in the order of the arguments. Turns do not
  // commute, so the row order matters.
  EXPECT_EQ(ArgsOf(GLOp::Rotate), (Rows{{20, 0, 1, 0}, {10, 1, 0, 0}, {30, 0, 0, 1}}));
  // The 0.1 is added to the size, not multiplied in: size 1 gives 1.1 here, and size 2 gives 2.1
  // rather than 2.2 in the group test below.
  EXPECT_EQ(ArgsOf(GLOp::Scale), (Rows{{1.1f, 0, 1.1f}}));
  // The z turn of 30 reaches the matrix but not set 5, which is built with 0 in its place.
  const auto set5 = render::RotationAttribute(10, 20, 0);
  EXPECT_EQ(SetSends(5), (Rows{{set5.begin(), set5.end()}}));
  const float alpha = Colors[c].a * 0.3f;
  EXPECT_EQ(ArgsOf(GLOp::Color), (Rows{{0, 0, 0, alpha}, {0, 0, 0, alpha}, {0, 0, 0, alpha}}))
      << "black at 0.3 of the palette alpha; the colour channel changes nothing";
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);

  // What draws nothing: no record, a hidden level of detail (no GL call at all); other kinds (push, pop).
  const struct {
    const char* what;
    int32_t model, kind, lod;
    // Expected number of recorded calls: 0 when the draw leaves before its push, 2 when just the
    // push and its pop remain.
    size_t calls;
  } rows[] = {{"index -1", -1, 0, 127, 0},  {"beyond the store", 1 << 28, 0, 127, 0}, {"level of detail", o, 0, 0, 0},
              {"storm", o, 10, 127, 2},     {"rig", o, 4, 127, 2},                   {"plant", o, 8, 127, 2}};
  // Every row writes both kind and LOD to the same object, so nothing carries over from the row
  // before.
  for (const auto& row : rows) {
    gl_.Clear();
    Models[o]->nType = row.kind;
    Models[o]->LOD = row.lod;
    DrawGL3dModelShadow(row.model, nullptr, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(gl_.Calls().size(), row.calls) << row.what;
  }
}

TEST_F(RenderPasses, ShadowOfAGroupWalksItsMembers) {
  const int32_t c = Colour(255, 255, 255);
  const int32_t member = Triangle(c);
  const int32_t g = Group();
  TGroup& slot = Slot(g, 4, member);
  slot.Move = TVertex(1, 0, 0);
  slot.is2Sided = 1;
  // This slot names the same member but is hidden; if it were drawn, the Begin count below would
  // be 2.
  Slot(g, 5, member).Visible = 0;
  DrawGL3dModelShadow(g, nullptr, 0, 0, 0, 0, 0, 0, 2, 0.5f, 0, 0);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 1u) << "one member, by the shadow renderer whatever is2Sided";
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 3u);
  // One push on entry, one for each of the slots 0 to 130 even when empty or hidden, and one more
  // for the single member drawn.
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 1u + 131u + 1u);
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
  // A member without any turn still gets -90 about y in set 5, unlike a polygon drawn directly,
  // which gets its plain x and y angles.
  const auto set5 = render::RotationAttribute(0, -90, 0);
  EXPECT_EQ(SetSends(5), (Rows{{set5.begin(), set5.end()}}));
  EXPECT_EQ(ArgsOf(GLOp::Scale).front(), (std::vector<float>{2.1f, 0, 2.1f}));
}

TEST_F(RenderPasses, GroupPassDrawsARangeOfSlots) {
  const int32_t c = Colour(200, 100, 50);
  const int32_t member = Triangle(c);
  const int32_t g = Group();
  for (int32_t s : {0, 1, 2, 9}) Slot(g, s, member);
  ColourChannel(Models[g]->GroupObjects[1]->AnimGroup, 0.5f);
  Models[g]->GroupObjects[2]->is2Sided = 1;

  // Slots 0 to 2 inclusive at (1, 2, 3). The last three arguments are the tint: red 2, green 0.5,
  // blue 1.
  DrawGL3dModelGroup(g, 0, 2, 1, 2, 3, 0, 0, 0, 1, 1, 2.0f, 0.5f, 1);
  EXPECT_EQ(ArgsOf(GLOp::Translate).front(), (std::vector<float>{1, 2, 3}));
  const auto colours = ArgsOf(GLOp::Color);
  // A triangle sends one colour per corner, so slots 0 and 1 give 3 each and the two-sided slot 2
  // gives 6.
  ASSERT_EQ(colours.size(), 3u + 3u + 6u) << "slot 9 is outside the range; slot 2 two-sided";
  const TRGBAColor& p = Colors[c];
  EXPECT_EQ(colours[0], (std::vector<float>{p.r, p.g * 0.5f, p.b, p.a})) << "red 2 drawn as 1";
  // The tint is capped at 1 before the channel multiplies it: red goes 2, 1, 0.5. Capping after
  // the channel would give 2 * 0.5 = 1 and leave red at the full palette value. Green is 0.5 * 0.5
  // = 0.25.
  EXPECT_EQ(colours[3], (std::vector<float>{p.r * 0.5f, p.g * 0.25f, p.b * 0.5f, p.a})) << "slot 1's channel";
  EXPECT_EQ(colours[6], colours[0]) << "slot 2 starts again from the pass's tint";
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);

  // A first slot above the last: push, place, pop. A slot number outside 0..130 or a non-group: nothing at all.
  gl_.Clear();
  DrawGL3dModelGroup(g, 5, 4, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(Ops(), (std::vector<GLOp>{GLOp::PushMatrix, GLOp::Translate, GLOp::Rotate, GLOp::Rotate, GLOp::Rotate,
                                      GLOp::Scale, GLOp::PopMatrix}));
  // Slots 0 and 130 are the valid ends, so -1 and 131 each fall one step outside. The last two
  // rows have a valid range but an index that is not a group.
  for (const auto& [model, first, last] : {std::tuple{g, -1, 3}, {g, 0, 131}, {member, 0, 130}, {-1, 0, 130}}) {
    gl_.Clear();
    DrawGL3dModelGroup(model, first, last, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
    EXPECT_TRUE(gl_.Calls().empty()) << model << " " << first << ".." << last;
  }
  // A member whose level of detail is hidden is skipped.
  Models[member]->LOD = 2;
  gLevelOfDetail = 1;
  gl_.Clear();
  DrawGL3dModelGroup(g, 0, 130, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 0u);
  // The level is a global that outlives this test, so it is put back for the draws that follow.
  gLevelOfDetail = 127;
}

// Over slots 0 to 130 the group pass records what the 3D view's group walk
// records (both hand alpha 1), once its own translation is left out.
TEST_F(RenderPasses, GroupPassWalksAsTheViewsGroupBranch) {
  const int32_t c = Colour(200, 100, 50);
  const int32_t member = Triangle(c);
  const int32_t g = Group();
  // Slot 0 carries distinct values in its move and in both rotations, so a swapped axis or a
  // changed order of steps would alter the recorded lines. Together with slots 60 and 130 it
  // covers both ends of the walk and its middle.
  TGroup& a = Slot(g, 0, member);
  a.Move = TVertex(1, 2, 3), a.BRotate = TVertex(10, 20, 30), a.Rotate = TVertex(5, 6, 7), a.Scale = TVertex(2, 1, 1);
  ColourChannel(a.AnimGroup, 0.5f);
  Slot(g, 60, member).is2Sided = 1;
  Slot(g, 130, member).red3 = 0.25f;
  DrawGL3dModelGame2Edit(g, nullptr, 0, 0, 0, 10, 20, 30, 2, 3, 1, 0.5f, 1);
  const std::vector<std::string> view = gl_.Lines();
  gl_.Clear();
  DrawGL3dModelGroup(g, 0, 130, 0, 0, 0, 10, 20, 30, 2, 3, 1, 0.5f, 1);
  std::vector<std::string> pass = gl_.Lines();
  // The erase below needs an element at index 1, so a shorter recording has to stop the test here.
  ASSERT_GT(pass.size(), 2u);
  pass.erase(pass.begin() + 1);  // Translate(0, 0, 0)
  EXPECT_EQ(pass, view);
}

TEST_F(RenderPasses, WireframePass) {
  const int32_t c = Colour(255, 255, 255);
  const int32_t o = Triangle(c);
  Models[o]->is2Sided = 1;
  ColourChannel(Models[o]->AnimModel, 2);
  DrawGL3dModelGame2Wire(o, nullptr, 0, 0, 0, 0, 0, 30, 1, 1, 1.5f, 0.5f, -0.2f);
  EXPECT_EQ(ArgsOf(GLOp::Begin), (Rows{{float(gltk::kLines)}})) << "the wire renderer whatever is2Sided";
  // The tint is capped from above only, and before the channel of 2 is applied: 1.5 becomes 1 and
  // then 2, 0.5 becomes 1, and -0.2 becomes -0.4. The product itself is not capped.
  EXPECT_EQ(ArgsOf(GLOp::Color).front(), (std::vector<float>{2.0f, 1.0f, -0.4f, 1.0f}));
  EXPECT_EQ(SetSends(5).front().at(3), 0.0f) << "turned about z, set 5 carries 0";
  EXPECT_EQ(ArgsOf(GLOp::Rotate).at(2), (std::vector<float>{30, 0, 0, 1}));

  // Group members: each from the pass's tint; storms, rigs and plants push and pop only.
  const int32_t g = Group();
  Slot(g, 3, o);
  Slot(g, 4, o);
  ColourChannel(Models[g]->GroupObjects[3]->AnimGroup, 0.5f);
  gl_.Clear();
  DrawGL3dModelGame2Wire(g, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
  const auto colours = ArgsOf(GLOp::Color);
  // Each triangle is drawn as three separate lines with a colour at both ends, which makes 6
  // colours per member and 12 for the two slots.
  ASSERT_EQ(colours.size(), 12u);
  // The member's own channel, still 2 from above, is not applied inside a group; with it, this
  // would be 1 and the next slot 2. The slot's channel is the one that counts.
  EXPECT_EQ(colours[0].at(0), 0.5f);
  EXPECT_EQ(colours[6].at(0), 1.0f);
  // -1.5707964 is -90 degrees in radians, the y turn that group members get.
  EXPECT_EQ(SetSends(5).front(), (std::vector<float>{0, -1.5707964f, -1, 0}));
  for (const int32_t kind : {10, 4, 8}) {
    const int32_t other = Triangle(c, kind);
    gl_.Clear();
    DrawGL3dModelGame2Wire(other, nullptr, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
    EXPECT_EQ(Ops(), (std::vector<GLOp>{GLOp::PushMatrix, GLOp::PopMatrix})) << "kind " << kind;
  }
}

TEST_F(RenderPasses, MemberFrame) {
  const int32_t c = Colour(255, 255, 255);
  const int32_t member = Triangle(c);
  const int32_t g = Group();
  TGroup& slot = Slot(g, 7, member);
  slot.Visible = 0;
  slot.is2Sided = 1;
  ColourChannel(slot.AnimGroup, 0.5f);
  DrawGL3dModelFrame(g, 7, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2);
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 3u) << "hidden slot drawn, one-sided, once";
  EXPECT_EQ(ArgsOf(GLOp::Color).front(), (std::vector<float>{1, 1, 1, 1})) << "no channels; alpha 2 drawn as 1";
  // Entry, slot and drawn member push once each. The empty slot below stops at 2 because it has no
  // member to draw.
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 3u);
  EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);

  // An empty or deleted slot is balanced and draws nothing; a bad slot number, a
  // non-group or an index naming nothing makes no GL call.
  gl_.Clear();
  DrawGL3dModelFrame(g, 8, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(gl_.Count(GLOp::PushMatrix), 2u);
  EXPECT_EQ(gl_.Count(GLOp::Begin), 0u);
  for (const auto& [model, s] : {std::pair{g, -1}, {g, 131}, {member, 7}, {1 << 28, 7}}) {
    gl_.Clear();
    DrawGL3dModelFrame(model, s, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1);
    EXPECT_TRUE(gl_.Calls().empty()) << model << " slot " << s;
  }
}

// Slot 3 morphs towards slot 9. Positions come from both members, everything
// else from slot 3 and its member; A has two faces and B one.
class RenderMemberMorph : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    red_ = Colour(255, 0, 0, 200);
    const int32_t white = Colour(255, 255, 255);
    a_ = Object(0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                {Face{0, 1, 2, red_, red_, red_}, Face{1, 3, 2, red_, red_, red_}});
    b_ = Object(0, {{0, 0, 2}, {3, 0, 0}, {0, 5, 0}}, {Face{0, 1, 2, white, white, white}});
    g_ = Group();
    Fill();
  }
  // Both slots as new: slot A hidden, two-sided, with a colour channel, none of which counts.
  void Fill() {
    // Rows of the table test empty, delete or redirect slots, so this runs again before each of
    // them. It resets the slots but not the objects they name.
    TGroup& a = Slot(g_, 3, a_);
    a.Move = TVertex(10, 20, 30), a.Rotate = TVertex(4, 5, 6);
    a.red3 = 0.5f, a.smooth = 7;
    a.Visible = 0, a.is2Sided = 1;
    ColourChannel(a.AnimGroup, 0.25f);
    TGroup& b = Slot(g_, 9, b_);
    b.Move = TVertex(-1, -1, -1), b.red3 = 0.1f, b.smooth = 9;
  }
  // Dereferences the slot's pointer, so it must not be called while the slot is empty.
  TGroup& SlotA() const { return *Models[g_]->GroupObjects[3]; }
  TGroup& SlotB() const { return *Models[g_]->GroupObjects[9]; }
  // Fixes the position at (1, 2, 3), the tint at red 2 and the alpha at 0.5, so callers vary just
  // the group, the two slots and the mix.
  static void Morph(int32_t model, int32_t a, int32_t b, float mix) {
    DrawGL3dModelSmoothGroup(model, a, b, mix, 1, 2, 3, 0, 0, 0, 1, 1, 2, 1, 1, 0.5f);
  }

  int32_t red_ = 0, a_ = 0, b_ = 0, g_ = 0;
};

TEST_F(RenderMemberMorph, MorphsSlotAsMemberTowardsSlotBs) {
  for (const float t : {0.0f, 0.5f, 1.0f}) {
    gl_.Clear();
    Morph(g_, 3, 9, t);
    // At mix 0.5 the second corner's x is 1 + (3 - 1) * 0.5 = 2, the third's y is 1 + (5 - 1) *
    // 0.5 = 3, and the first's z of 1 is sent as -1.
    EXPECT_EQ(gl_.Vertices(), (std::vector<Vec3>{{0, 0, -2 * t}, {1 + 2 * t, 0, 0}, {0, 1 + 4 * t, 0}}))
        << "mix " << t << ": A's first face alone, towards B's, z sent negated";
    const TRGBAColor& p = Colors[red_];
    EXPECT_EQ(ArgsOf(GLOp::Color).front(), (std::vector<float>{p.r * 0.5f, p.g, p.b, p.a * 0.5f}))
        << "A's palette times slot A's red3 and the tint, red 2 drawn as 1; no channel";
    EXPECT_EQ(SetSends(7).at(0).at(3), 7.0f) << "slot A's material";
    // The pass's own position goes out unchanged, while the slot's move has y and z negated: (10,
    // 20, 30) becomes (10, -20, -30).
    EXPECT_EQ(ArgsOf(GLOp::Translate), (Rows{{1, 2, 3}, {10, -20, -30}})) << "slot A's placement";
    // Built from slot A's rotation (4, 5, 6): x stays 4, y is 5 - 90 = -85, and z changes sign to
    // -6.
    const auto set5 = render::RotationAttribute(4, -85, -6);
    EXPECT_EQ(SetSends(5), (Rows{{set5.begin(), set5.end()}}));
    EXPECT_EQ(gl_.Count(GLOp::Begin), 1u) << "hidden, two-sided slot A drawn once, one-sided";
    EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1);
  }
  gl_.Clear();
  // With the slots swapped, mix 1 lands exactly on A's positions, but the faces now come from B,
  // which has one.
  Morph(g_, 9, 3, 1);
  EXPECT_EQ(gl_.Vertices(), (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})) << "B's first face only";
}

// What is drawn, what is balanced and draws nothing, and what makes no GL call at all.
TEST_F(RenderMemberMorph, SlotsThatDrawNothing) {
  // NoCall leaves the recording empty, Nothing records calls that balance but no vertex, and Drawn
  // gives the three vertices of one face.
  enum class Out { NoCall, Nothing, Drawn };
  const int32_t plant = Triangle(red_, ModelType::Plant), text = Triangle(red_, ModelType::Text);
  const struct Row {
    const char* what;
    std::function<void()> change;
    int32_t model = 0, a = 3, b = 9;
    Out out;
  } rows[] = {
      {"slot A -1", [] {}, g_, -1, 9, Out::NoCall},
      {"slot A 131", [] {}, g_, 131, 9, Out::NoCall},
      {"slot B -1", [] {}, g_, 3, -1, Out::NoCall},
      {"slot B 131", [] {}, g_, 3, 131, Out::NoCall},
      {"a polygon object", [] {}, a_, 3, 9, Out::NoCall},
      {"index -1", [] {}, -1, 3, 9, Out::NoCall},
      {"index beyond the store", [] {}, 1 << 28, 3, 9, Out::NoCall},
      {"slot A empty", [&] { Models[g_]->GroupObjects[3].reset(); }, g_, 3, 9, Out::Nothing},
      {"slot B empty", [&] { Models[g_]->GroupObjects[9].reset(); }, g_, 3, 9, Out::Nothing},
      {"slot B naming no object", [&] { SlotB().Model = 1 << 28; }, g_, 3, 9, Out::Nothing},
      {"slot A deleted", [&] { SlotA().Deleted = 1; }, g_, 3, 9, Out::Nothing},
      {"A's level of detail hidden", [&] { Models[a_]->LOD = 2; }, g_, 3, 9, Out::Nothing},
      {"slot B deleted", [&] { SlotB().Deleted = 1; }, g_, 3, 9, Out::Drawn},
      {"B's level of detail hidden", [&] { Models[b_]->LOD = 2; }, g_, 3, 9, Out::Drawn},
      {"A a plant", [&] { SlotA().Model = plant; }, g_, 3, 9, Out::Nothing},
      {"B a text object", [&] { SlotB().Model = text; }, g_, 3, 9, Out::Nothing},
      {"B a group", [&] { SlotB().Model = g_; }, g_, 3, 9, Out::Nothing},
  };
  gLevelOfDetail = 1;
  for (const Row& r : rows) {
    Fill();
    // Some rows change LOD on the objects themselves, which Fill does not touch, so both are set
    // back to 1, a value that draws at level 1.
    Models[a_]->LOD = Models[b_]->LOD = 1;
    r.change();
    gl_.Clear();
    Morph(r.model, r.a, r.b, 0.5f);
    EXPECT_EQ(gl_.Calls().empty(), r.out == Out::NoCall) << r.what;
    EXPECT_EQ(gl_.Count(GLOp::Vertex), r.out == Out::Drawn ? 3u : 0u) << r.what;
    EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1) << r.what;
    // Depth alone would miss a transform applied outside a push, so the base matrix is checked as
    // well.
    EXPECT_EQ(gl_.Matrix(gltk::kModelView), gltk::Mat4::Identity()) << r.what;
  }
  gLevelOfDetail = 127;
}

}  // namespace
