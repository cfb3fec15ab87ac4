// Text in seven weights: the weight each entry point leaves, and the layout.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "render/rotation_attribute.h"
#include "render/text_weights.h"
#include "render_fixture.h"

namespace {

using gltk::GLOp;
using rendertest::RenderTest;

// Each test starts with a text object that has no vertices or faces of its own and an initialised
// font record, so what is drawn comes from the glyphs the test registers.
class RenderTextWeights : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    colour_ = Colour(255, 255, 255);
    text_ = Object(11, {}, {});
    Models[text_]->FontDefs = std::make_shared<TFontDefine>();
    Models[text_]->FontDefs->Init();
  }
  // The slot is the character code less 32, so 'A' (65) lands in slot 33, and c must not be below
  // 32. A second call for the same character makes a new object and replaces the slot.
  int32_t Glyph(char c, float x = 0) {
    const int32_t g = Object(0, {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}}, {{0, 1, 2, colour_, colour_, colour_}});
    Models[text_]->FontDefs->model[size_t(c - 32)] = g;
    return g;
  }
  // The glyph origins drawn: every Translate after the text's own.
  std::vector<std::vector<float>> Pens() const {
    auto t = ArgsOf(GLOp::Translate);
    if (!t.empty()) t.erase(t.begin());
    return t;
  }
  int32_t text_ = 0, colour_ = 0;
};

TEST_F(RenderTextWeights, EachEntryPointLeavesItsWeight) {
  const int32_t a = Glyph('A');
  // The twin's second corner is at x 3 and the glyph's at x 1, so the mix gives 1 + 2 * weight: 0
  // at -0.5, and 4 at 1.5, which is beyond the twin.
  const int32_t bold = Object(0, {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}}, {});
  Models[text_]->FontDefs->boldModel[size_t('A' - 32)] = bold;
  const struct {
    int (*draw)(int32_t, const std::string&, const TTextLayout&);
    float weight;
  } rows[] = {{DrawGL3dModelTextThiner, -0.5f}, {DrawGL3dModelTextThin, -0.25f}, {DrawGL3dModelText, 0},
              {DrawGL3dModelTextBold, 0.25f},   {DrawGL3dModelTextBolder, 0.5f}, {DrawGL3dModelTextBoldest, 1.0f},
              {DrawGL3dModelTextHeavy, 1.5f}};
  for (const auto& row : rows) {
    // No row has weight 7, so the check after the draw passes only if the entry point itself set
    // the weight.
    gFontMix = 7;
    gl_.Clear();
    row.draw(text_, "A", {});
    EXPECT_EQ(gFontMix, row.weight);
    // The second corner (1, 0, 0) moves towards the twin's (3, 0, 0) by the weight.
    EXPECT_FLOAT_EQ(gl_.Vertices().at(1).x, 1 + 2 * row.weight) << row.weight;
    gl_.Clear();
    row.draw(-1, "A", {});
    row.draw(a, "A", {});  // an object without a font record
    EXPECT_EQ(gFontMix, row.weight) << "unchanged";
    EXPECT_TRUE(gl_.Calls().empty());
  }
}

TEST_F(RenderTextWeights, Layout) {
  Glyph('A');
  Glyph('B');
  Glyph('/');
  TTextLayout l;
  // The two steps differ, so a pen moved along the wrong axis or by the wrong step shows up in the
  // expected origins.
  l.advance = 2, l.lineAdvance = 3;
  using PenRows = std::vector<std::vector<float>>;
  const struct {
    std::string text;
    // A space moves the pen on before its glyph is looked up. In "A B" the pen is at 2 after A and
    // at 4 after the space; with a space glyph that is drawn at 4 and moves the pen again, which
    // puts B at 6.
    bool spaceGlyph, lowerB;
    PenRows pens;
  } rows[] = {
      {"AB", false, false, {{0, 0, 0}, {2, 0, 0}}},
      {"A/nB", false, false, {{0, 0, 0}, {0, -3, 0}}},
      {"A B", false, false, {{0, 0, 0}, {4, 0, 0}}},
      {"A B", true, false, {{0, 0, 0}, {4, 0, 0}, {6, 0, 0}}},
      {"AcB", false, false, {{0, 0, 0}, {2, 0, 0}}},   // no c and no C: the pen stays
      {"Ab", false, false, {{0, 0, 0}, {2, 0, 0}}},    // b borrows B
      {"Ab", false, true, {{0, 0, 0}, {2, 0, 0}}},     // b's own glyph
      {"//nA", false, false, {{0, 0, 0}, {0, -3, 0}}}, // a slash, then the break
      {"/NA", false, false, {{0, 0, 0}, {2, 0, 0}}},   // no break: / drawn, N has none
      {"A/", false, false, {{0, 0, 0}, {2, 0, 0}}},    // a trailing slash is drawn
      {"A/n", false, false, {{0, 0, 0}}},              // a trailing break draws nothing
      {"\xc3\xa9" "A\x01", false, false, {{0, 0, 0}}}, // UTF-8 bytes and control bytes: skipped, pen stays
      {"", false, false, {}},
  };
  for (const auto& row : rows) {
    TFontDefine& font = *Models[text_]->FontDefs;
    // The rows share one font, so both optional slots are set again for every row; -1 means the
    // character has no glyph.
    font.model[0] = row.spaceGlyph ? Glyph(' ') : -1;
    font.model[size_t('b' - 32)] = row.lowerB ? Glyph('b') : -1;
    gl_.Clear();
    DrawGL3dModelText(text_, row.text, l);
    EXPECT_EQ(Pens(), row.pens) << '"' << row.text << '"';
    // The matrix stack must be back at its base depth for every text, including the empty one and
    // those ending in a break.
    EXPECT_EQ(gl_.StackDepth(gltk::kModelView), 1) << row.text;
  }
}

TEST_F(RenderTextWeights, TintMaterialAndPlacement) {
  const int32_t a = Glyph('A');
  // The glyph and the text get different reflect values, so the packed number checked below tells
  // whose was used: the glyph's 9 would give 10409 instead of 10402.
  Models[a]->shine = 4, Models[a]->reflect = 9, Models[a]->is2Sided = 1;
  Models[text_]->reflect = 2, Models[text_]->is2Sided = 1;
  TTextLayout l;
  l.x = 1, l.y = 2, l.z = 3, l.xrot = 10, l.yrot = 20, l.zrot = 30, l.scale = 2, l.ystretch = 3;
  l.red = -0.5f, l.green = 2, l.blue = 0.5f, l.alpha = 2;
  DrawGL3dModelText(text_, "A", l);
  EXPECT_EQ(ArgsOf(GLOp::Translate).front(), (std::vector<float>{1, 2, 3}));
  // The height is scale times ystretch, 2 * 3 = 6; width and depth take the scale alone.
  EXPECT_EQ(ArgsOf(GLOp::Scale).front(), (std::vector<float>{2, 6, 2}));
  EXPECT_EQ(ArgsOf(GLOp::Rotate), (std::vector<std::vector<float>>{{20, 0, 1, 0}, {10, 1, 0, 0}, {30, 0, 0, 1}}));
  // The tint is capped at 1 but has no floor: green and alpha drop from 2 to 1, while red stays at
  // -0.5.
  EXPECT_EQ(ArgsOf(GLOp::Color).front(), (std::vector<float>{-0.5f, 1, 0.5f, 1}));
  EXPECT_EQ(gl_.Count(GLOp::Vertex), 3u) << "one-sided whatever is2Sided";
  EXPECT_EQ(SetSends(4).front().at(0), 10000.0f + 2 + 400) << "the text's reflect, the glyph's shine";
  const auto set5 = render::RotationAttribute(10, 20, 30);
  EXPECT_EQ(SetSends(5), (std::vector<std::vector<float>>{{set5.begin(), set5.end()}}));
}

TEST_F(RenderTextWeights, AShortBoldTwinLeavesTheGlyphUnmorphed) {
  Glyph('A');
  const int32_t twin = Object(0, {{5, 5, 5}}, {});
  Models[text_]->FontDefs->boldModel[size_t('A' - 32)] = twin;
  // The twin has one vertex and the glyph three, so there is no partner for the later corners.
  // Even at weight 1.5 the second corner stays at (1, 0, 0).
  DrawGL3dModelTextHeavy(text_, "A", {});
  EXPECT_EQ(gl_.Vertices().at(1), (gltk::Vec3{1, 0, 0}));
}

}  // namespace
