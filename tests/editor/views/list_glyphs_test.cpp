// The object list's glyphs, as recorded lines, dots and images.
#include <string>
#include <vector>

#include "editor/views/list_glyphs.h"
#include "framework/kit_images.h"
#include "paint_fixture.h"

namespace {

using platform::DrawOp;
using Strings = std::vector<std::string>;

class ListGlyphsTest : public PaintTest {
 protected:
  // Writes each line as start-end in whole pixels; the casts drop any fraction, so a shift of less
  // than a pixel can go unnoticed.
  Strings Lines() {
    Strings out;
    for (const auto& l : Of(DrawOp::DrawLine)) {
      out.push_back(std::to_string(int(l.args[0])) + "," + std::to_string(int(l.args[1])) + "-" +
                    std::to_string(int(l.args[2])) + "," + std::to_string(int(l.args[3])));
    }
    return out;
  }
};

TEST_F(ListGlyphsTest, LinkShapes) {
  // The small box around (8, 7) that several codes share. Its four sides stop short of each other,
  // which leaves the corners open.
  const Strings box = {"7,9-9,9", "6,8-6,6", "7,5-9,5", "10,8-10,6"};
  auto with_box = [&](Strings more) {
    Strings all = box;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  struct Case {
    int code;
    Strings lines;
  };
  // In a 17 pixel cell the stem runs down x 8 and branches run along y 7. Codes 10 and 11 are
  // triangles pointing down and right; the codes at the end of the table draw nothing and still
  // return 0.
  const Case cases[] = {
      {0, with_box({"8,9-8,17"})},
      {1, {"8,0-8,17"}},
      {2, {"8,0-8,7", "8,7-17,7"}},
      {3, {"8,0-8,17", "8,7-17,7"}},
      {4, with_box({"8,9-8,17", "0,7-6,7"})},
      {5, with_box({"0,7-6,7"})},
      {7, box},
      {10, {"5,5-11,5", "5,5-8,8", "11,5-8,8"}},
      {11, {"5,5-5,11", "5,5-8,8", "5,11-8,8"}},
      {8, {}},
      {9, {}},
      {12, {}},
      {-1, {}},
  };
  for (const Case& k : cases) {
    recorder_.Forget();
    EXPECT_EQ(views::DrawLink(0, 0, 17, k.code), 0);
    EXPECT_EQ(Lines(), k.lines) << k.code;
    // The glyph sets neither colour nor alpha, so it appears in whatever the caller has set.
    EXPECT_TRUE(Of(DrawOp::SetColor).empty() && Of(DrawOp::SetAlpha).empty()) << k.code;
  }
  // The next column's lead-in continues a branch on the same pixel row.
  recorder_.Forget();
  views::DrawLink(17, 0, 17, 5);
  EXPECT_EQ(Lines().back(), "17,7-23,7");
}

TEST_F(ListGlyphsTest, VertexDotsFallOnTheFaceCorners) {
  views::DrawFace(30, 40);
  views::DrawVertex(30, 40);
  std::vector<std::string> corners, dots;
  // The start point of each of the face's three lines is one corner, so the starts alone give all
  // the corners, in the order in which the dots are plotted.
  for (const auto& l : Of(DrawOp::DrawLine)) corners.push_back(std::to_string(int(l.args[0])) + "," + std::to_string(int(l.args[1])));
  for (const auto& p : Of(DrawOp::Plot)) dots.push_back(std::to_string(int(p.args[0])) + "," + std::to_string(int(p.args[1])));
  EXPECT_EQ(corners, (Strings{"34,40", "30,43", "37,45"}));
  EXPECT_EQ(dots, corners);
}

TEST_F(ListGlyphsTest, EyeSizesAlphasAndColour) {
  struct Case {
    int on, faceRow;
    std::vector<float> rect;
    float alpha;
    int red;
  };
  // An eye that is on is 12 pixels wide and opaque; one that is off is 16 wide at alpha 0.1 and
  // starts 2 pixels further left and 1 higher. On a face row red becomes 235, otherwise the
  // caller's 17 is kept.
  const Case cases[] = {
      {1, 0, {12, 24, 12, 12}, 1.0f, 17},
      {0, 0, {10, 23, 16, 16}, 0.1f, 17},
      {1, 1, {12, 24, 12, 12}, 1.0f, 235},
      {0, 1, {10, 23, 16, 16}, 0.1f, 235},
  };
  for (const Case& k : cases) {
    recorder_.Forget();
    platform::SetColor(17, 18, 19);
    // An alpha that no case expects, so an eye that merely inherited the caller's alpha would
    // fail.
    platform::SetAlpha(0.4f);
    EXPECT_EQ(views::DrawEye(10, 20, k.on, k.faceRow), 0);
    const auto images = Of(DrawOp::DrawSubImageRect);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].image, Images->Image[MGetImage("eye.png", -1)].get());
    EXPECT_EQ(std::vector<float>(images[0].args.begin(), images[0].args.begin() + 4), k.rect) << k.on;
    EXPECT_FLOAT_EQ(images[0].alpha, k.alpha);
    EXPECT_EQ(images[0].red, k.red);
    EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f);  // left at 1
    EXPECT_EQ(recorder_.rec.Calls().back().red, k.red);  // the colour stays as the eye drew
  }
}

}  // namespace
