// What each kind of object draws in the three 2D views.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "draw2d_fixture.h"
#include "editor/views/draw_by_kind.h"
#include "editor/views/part_draw.h"
#include "framework/kit_images.h"
#include "model/bone.h"
#include "platform/app_resource_dir.h"
#include "support/temp_dir.h"

namespace {

using platform::DrawCall;
using platform::DrawOp;
using Drawer = std::function<int32_t(int32_t, int32_t, int32_t, int32_t, int32_t, float)>;

const Drawer kFront = DrawModelFront, kLeft = DrawModelLeft, kTop = DrawModelTop;

class ByKindTest : public Draw2DTest {
 protected:
  int32_t Triangle(const std::string& name, int32_t col, float x = 0) {
    return Build(name, ModelType::Polygon, {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}}, {{0, 1, 2, col}});
  }
  std::vector<DrawCall> LinesIn(const std::vector<int>& rgb) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : Lines())
      if (Rgb(c) == rgb) out.push_back(c);
    return out;
  }
};

TEST_F(ByKindTest, KindsThatDrawNothing) {
  for (int32_t kind : {ModelType::Bone, ModelType::IKBone, ModelType::Animation, 6, 99}) {
    const int32_t m = Build("k", kind, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, Palette(1, 1, 1, 1)}});
    TransformModel(m, 0, 0, 0, G, G);
    for (const Drawer& d : {kFront, kLeft, kTop}) d(m, cx, cy, 1, 1, G);
  }
  DrawModelFront(-1, cx, cy, 1, 1, G);
  EXPECT_TRUE(rec.Calls().empty());
}

// Numbers only on the object being edited: every vertex's, then the
// selected ones again in yellow at alpha 1.
TEST_F(ByKindTest, VertexNumbersOnlyOnTheCurrentPolygonModel) {
  const int32_t m = Triangle("tri", Palette(1, 1, 1, 1));
  Vertexes[Models[m]->VertexStart + 2].sel = 1;
  TransformModel(m, 0, 0, 0, G, G);
  ShowVertexNumbers = 1;
  DrawModelLeft(m, cx, cy, 0, 1, G);
  EXPECT_EQ(rec.Count(DrawOp::DrawText), 0u);
  platform::SetColor(200, 200, 200);  // as the view drawer sets it for the object being edited
  DrawModelFront(m, cx, cy, 1, 1, G);
  const auto texts = rec.Of(DrawOp::DrawText);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].text, "0");
  EXPECT_EQ(Rgb(texts[0]), (std::vector<int>{200, 200, 200}));
  EXPECT_EQ(texts[3].text, "2");
  EXPECT_EQ(Rgb(texts[3]), (std::vector<int>{255, 255, 0}));
  EXPECT_EQ(texts[3].args, (std::vector<float>{cx, cy - 10.0f}));
  ShowVertexNumbers = 0;
}

// The selected member is a yellow outline in the left and top views and an
// ordinary member in the front view; deleted and hidden slots are skipped,
// and a slot naming no object draws nothing.
TEST_F(ByKindTest, GroupMembers) {
  const int32_t red = Triangle("red", Palette(1, 0, 0, 1)), blue = Triangle("blue", Palette(0, 0, 1, 1));
  const int32_t g = Build("group", ModelType::Group, {}, {});
  const auto slot = [&](int s, int32_t member) {
    auto t = std::make_shared<TGroup>();
    t->Model = member;
    t->Move = t->Rotate = t->BRotate = TVertex(0, 0, 0);
    t->Scale = TVertex(1, 1, 1);
    Models[g]->GroupObjects[size_t(s)] = t;
    return t;
  };
  slot(0, red);
  slot(1, blue);
  slot(2, red)->Deleted = 1;
  slot(3, blue)->Visible = 0;
  slot(4, 9999);
  slot(5, g);  // a group is not walked as geometry
  Models[g]->GroupObjectSelect = 1;
  const struct {
    const char* view;
    Drawer draw;
    size_t blue225, yellow;
  } cases[] = {{"front", kFront, 3, 0}, {"left", kLeft, 0, 3}, {"top", kTop, 0, 3}};
  for (const auto& c : cases) {
    rec.Clear();
    c.draw(g, cx, cy, 1, 2, G);
    EXPECT_EQ(shapes.size() + LinesIn({0, 0, 225}).size(), c.blue225 ? 2u : 1u) << c.view;
    EXPECT_EQ(LinesIn({255, 255, 0}).size(), c.yellow) << c.view;
    shapes.clear();
  }
  // In mode 1 the member shows its edges at the caller's alpha.
  rec.Clear();
  platform::SetAlpha(0.5f);
  DrawModelTop(g, cx, cy, 0, 1, G);
  ASSERT_EQ(LinesIn({225, 0, 0}).size(), 3u);
  ASSERT_EQ(LinesIn({255, 255, 0}).size(), 3u);
  EXPECT_FLOAT_EQ(LinesIn({255, 255, 0})[0].alpha, 0.5f);
  // Placed by its slot: the member sits where RotateScaleGroupModel puts it.
  const int32_t v0 = Models[blue]->VertexStart;
  EXPECT_FLOAT_EQ(AVertexes[v0].x, cx + RVertexes[v0].x);
  EXPECT_FLOAT_EQ(AVertexes[v0].y, cy - RVertexes[v0].z);
}

// Only selected characters draw, the regular glyph before the bold one; a
// glyph index naming no object draws nothing.
TEST_F(ByKindTest, TextDrawsItsSelectedCharacters) {
  const int32_t regular = Triangle("a", Palette(1, 0, 0, 1)), bold = Triangle("A", Palette(0, 1, 0, 1), 2);
  const int32_t t = Build("text", ModelType::Text, {}, {});
  Models[t]->FontDefs = std::make_shared<TFontDefine>();
  TFontDefine& f = *Models[t]->FontDefs;
  f.Init();
  f.model[33] = regular;
  f.boldModel[33] = bold;
  f.model[34] = regular;  // not selected
  f.selection[33] = 1;
  f.selection[40] = 1;  // selected, no glyphs
  f.model[41] = 5000;
  f.selection[41] = 1;
  DrawModelFront(t, cx, cy, 1, 1, G);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(Rgb(lines[0]), (std::vector<int>{225, 0, 0}));
  EXPECT_EQ(Rgb(lines[3]), (std::vector<int>{0, 225, 0}));
  EXPECT_NEAR(lines[3].args[0], cx + 2 * G, 1e-3);  // where the bold glyph is stored
  Models[t]->FontDefs.reset();
  rec.Clear();
  DrawModelFront(t, cx, cy, 1, 1, G);
  EXPECT_TRUE(rec.Calls().empty());
}

// Plant parts: the current flag reaches them in the front view only.
TEST_F(ByKindTest, PlantPartsAndTheirCurrentFlag) {
  const int32_t part = Triangle("part", Palette(1, 1, 1, 1));
  const int32_t p = Build("plant", ModelType::Plant, {}, {});
  Models[p]->TreeObject = std::make_shared<TTree>();
  Models[p]->TreeObject->Part[0] = std::make_shared<TTreePart>();
  Models[p]->TreeObject->Part[0]->model = part;
  Models[p]->TreeObject->Part[1] = std::make_shared<TTreePart>();
  Models[p]->TreeObject->Part[1]->model = part;
  Models[p]->TreeObject->Part[1]->visible = 0;
  Models[p]->TreeObject->Part[2] = std::make_shared<TTreePart>();
  Models[p]->TreeObject->Part[2]->model = 7777;
  ShowVertexNumbers = 1;
  const struct {
    Drawer draw;
    size_t dots;
  } cases[] = {{kFront, 3}, {kLeft, 0}, {kTop, 0}};
  for (const auto& c : cases) {
    rec.Clear();
    c.draw(p, cx, cy, 1, 1, G);
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_EQ(rec.Count(DrawOp::Plot), c.dots);
    EXPECT_EQ(rec.Count(DrawOp::DrawText), 0u);
  }
  ShowVertexNumbers = 0;
}

// The reference figure as created: front half 0.40 x 0.62 units in the front
// view, the mirrored side half 0.20 wide in the left view, nothing on top.
TEST_F(ByKindTest, ReferenceFigure) {
  const int32_t fig = Build("figure", ModelType::Figure,
                            {{-0.11f, 0.62f, 0}, {0.29f, 0.62f, 0}, {0.29f, 0, 0}, {0, 0.62f, -0.15f},
                             {0, 0.62f, 0.05f}, {0, 0, -0.15f}},
                            {{0, 1, 2, 0}, {3, 4, 5, 0}});
  constexpr float g = 100;
  TransformModel(fig, 0, 0, 0, g, g);
  const struct {
    const char* view;
    Drawer draw;
    std::vector<std::vector<float>> rects;  // x, y, w, h, source x, y, w, h
  } cases[] = {
      {"front", kFront,
       {{cx - 11.0f, cy - 62.0f, 40, 62, 0, 0, 1035, 1552}, {cx, cy - 62.0f, 0, 62, 1036, 0, 421, 1552}}},
      {"left", kLeft,
       {{cx + 5.0f, cy - 62.0f, -20, 62, 1036, 0, 421, 1552}, {cx, cy - 62.0f, 0, 62, 0, 0, 1035, 1552}}},
      {"top", kTop, {}},
  };
  for (const auto& c : cases) {
    rec.Clear();
    c.draw(fig, cx, cy, 0, 1, g);
    const auto subs = rec.Of(DrawOp::DrawSubImageRect);
    ASSERT_EQ(subs.size(), c.rects.size()) << c.view;
    for (size_t i = 0; i < subs.size(); ++i) {
      EXPECT_EQ(std::vector<float>(subs[i].args.begin(), subs[i].args.begin() + 8), c.rects[i]) << c.view;
      EXPECT_EQ(Rgb(subs[i]), (std::vector<int>{180, 205, 235}));
      EXPECT_FLOAT_EQ(subs[i].alpha, 0.75f);
    }
  }
}

TEST_F(ByKindTest, ReferenceFigureWithoutItsPictureDrawsNothing) {
  const int32_t fig = Build("figure", ModelType::Figure, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 0}},
                            {{0, 1, 2, 0}, {3, 4, 5, 0}});
  TransformModel(fig, 0, 0, 0, G, G);
  qvtest::TempDir empty;
  const auto cwd = std::filesystem::current_path();
  const std::string resources = AppResourceDir;
  std::filesystem::current_path(empty.path());
  AppResourceDir = empty.path() + "/";
  MGetImage("nothing.png", -1);  // makes the cache
  Images->Init();
  DrawModelFront(fig, cx, cy, 0, 1, G);
  DrawModelLeft(fig, cx, cy, 0, 1, G);
  AppResourceDir = resources;
  std::filesystem::current_path(cwd);
  Images->Init();
  EXPECT_EQ(rec.Count(DrawOp::DrawSubImageRect), 0u);
}

// A pose draws only with a rig; a rig bone's attached polygon model is drawn
// by the views' own DrawModel once the views installed it.
TEST_F(ByKindTest, RigPartsDrawWithTheViewsDrawModel) {
  const int32_t rig = Build("Rig", ModelType::Rig, {{0, 0, 0}, {0, 0.34f, -0.03f}}, {{0, 1, 0, 0}});
  auto root = std::make_shared<TBone>();
  root->refNumber = 1;
  root->kind = 1;
  auto child = std::make_shared<TBone>();
  child->refNumber = 2;
  child->kind = 4;
  child->parent = root;
  root->child = child;
  Models[rig]->BoneSystem = root;
  Models[rig]->CurrentBone = root;
  Models[rig]->CurrentBoneRef = 1;
  child->Part = Triangle("part", Palette(1, 0, 0, 1));
  TransformModel(rig, 0, 0, 0, G, G);
  InstallViewPartDrawers();
  DrawModelFront(rig, cx, cy, 1, 1, G);
  EXPECT_EQ(LinesIn({225, 0, 0}).size(), 3u);
  SetPartDrawers(nullptr, nullptr);

  const int32_t pose = Build("pose", ModelType::Pose, {}, {});
  rec.Clear();
  DrawModelFront(pose, cx, cy, 1, 1, G);
  Models[pose]->Pose = std::make_shared<TPose>();
  DrawModelFront(pose, cx, cy, 1, 1, G);  // rig -1
  EXPECT_TRUE(rec.Calls().empty());
  Models[pose]->Pose->rig = rig;
  DrawModelFront(pose, cx, cy, 1, 1, G);
  EXPECT_FALSE(rec.Calls().empty());
}

}  // namespace
