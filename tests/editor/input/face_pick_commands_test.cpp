// The face commands as a user reaches them: the quad of "Create", face pick
// by the F key, an atlas shown on the quad in the top view ("UV"). Ctrl+A
// selects the quad's vertices and marks no face, so neither the UV buttons
// nor "swapface" find a face to work on; a band over the quad in the top
// view marks both faces, and then each UV button changes the textured top
// view and "swapface" turns the diagonal.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/keys.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"
#include "support/image_fixtures.h"
#include "support/temp_dir.h"

namespace {

class FacePickCommandsTest : public qvtest::EditorTest {
 protected:
  void TearDown() override {
    TextureMapImage.reset();
    TextureMapFilename.clear();
    TextureImageName.clear();
    EditorTest::TearDown();
  }

  void ClickOn(int id) {
    TMControl& c = Ctl(id);
    Output([&] { app().MMouseClicked(2, 2, 0, 0, 0, &c); });
  }

  // The texture coordinates and corners of every face of the object.
  static std::vector<float> Faces(int m) {
    std::vector<float> out;
    for (int f = Models[m]->FaceStart; f <= Models[m]->FaceEnd; ++f) {
      const TFaceVertex& v = FaceVerts[f];
      for (float x : {v.tx1, v.ty1, v.tx2, v.ty2, v.tx3, v.ty3}) out.push_back(x);
      for (int c : {v.v1, v.v2, v.v3}) out.push_back(float(c));
    }
    return out;
  }

  // The vertices the object's first two faces share: their diagonal.
  static std::set<int> SharedCorners(int m) {
    const TFaceVertex& a = FaceVerts[Models[m]->FaceStart];
    const TFaceVertex& b = FaceVerts[Models[m]->FaceStart + 1];
    std::set<int> shared;
    for (int c : {a.v1, a.v2, a.v3}) {
      if (c == b.v1 || c == b.v2 || c == b.v3) shared.insert(c);
    }
    return shared;
  }

  static bool AnyFaceMarked(int m) {
    for (int f = Models[m]->FaceStart; f <= Models[m]->FaceEnd; ++f) {
      if (FaceSelect[f].v1 != 0 || FaceSelect[f].v2 != 0 || FaceSelect[f].v3 != 0) return true;
    }
    return false;
  }

  // The top view as drawn, pixel by pixel.
  std::vector<uint32_t> TopView(const std::string& name) {
    const platform::Pixmap shot = Screenshot(name);
    const TMControl& view = Ctl(ID_VIEWS_TOP);
    std::vector<uint32_t> pixels;
    for (int y = view.nY; y < view.nY + view.nHeight; ++y) {
      for (int x = view.nX; x < view.nX + view.nWidth; ++x) pixels.push_back(shot.ReadPixel(x, y));
    }
    return pixels;
  }

  qvtest::TempDir dir_;
};

TEST_F(FacePickCommandsTest, OnlyFacesMarkedInFacePickModeTakeTheCommands) {
  StartAt(1120, 760);
  const std::string atlas = dir_.path() + "/atlas.png";
  ASSERT_TRUE(qvtest::WritePng(atlas, qvtest::Gradient(8, 8)));
  TextureImageName = atlas;
  Output([&] { Click(ID_EDITOR_PRIM_CREATE); });
  const int quad = app().CurrentModel;
  ASSERT_GE(quad, 6);
  ASSERT_EQ(Models[quad]->FaceEnd - Models[quad]->FaceStart, 1) << "two triangles";
  Output([&] { Click(ID_VIEWBAR_UV); });
  ASSERT_EQ(Current3dView, 3);
  Key('F');
  ASSERT_EQ(CurrentPick, 2);

  // Ctrl+A over the top view, then a press there: every vertex selected,
  // no face marked; the commands change nothing.
  MoveTo(ID_VIEWS_TOP);
  Key('A', platform::kModCommand);
  Output([&] { Click(ID_VIEWS_TOP); });
  ASSERT_EQ(app().CurrentView, ID_VIEWS_TOP);
  for (int v = Models[quad]->VertexStart; v <= Models[quad]->VertexEnd; ++v) EXPECT_EQ(Vertexes[v].sel, 1) << v;
  EXPECT_FALSE(AnyFaceMarked(quad));
  const std::vector<float> created = Faces(quad);
  for (int id : {ID_APPLY_UV, ID_TEXTURE_APPLY_UV_TURNED, ID_TEXTURE_SPHERE_UV, ID_SWAPFACE}) {
    ClickOn(id);
    EXPECT_EQ(Faces(quad), created) << id;
  }

  // A band over the whole top view marks both faces.
  const TMControl& top = Ctl(ID_VIEWS_TOP);
  Press(ID_VIEWS_TOP, 4, 4);
  MoveTo(ID_VIEWS_TOP, top.nWidth - 5, top.nHeight - 5);
  Output([&] { Release(); });
  for (int f = Models[quad]->FaceStart; f <= Models[quad]->FaceEnd; ++f) {
    EXPECT_TRUE(FaceSelect[f].v1 != 0 && FaceSelect[f].v2 != 0 && FaceSelect[f].v3 != 0) << f;
  }

  // Each UV button, and a narrower window, shows in the textured top view.
  struct Step {
    const char* name;
    int id;
    int end;  // UVXEnd and UVYEnd
  };
  const Step steps[] = {{"apply", ID_APPLY_UV, 11},
                        {"turned", ID_TEXTURE_APPLY_UV_TURNED, 11},
                        {"sphere", ID_TEXTURE_SPHERE_UV, 11},
                        {"narrow", ID_APPLY_UV, 6}};
  std::vector<uint32_t> before = TopView("face_pick_uv_created");
  std::vector<float> uv = Faces(quad);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    app().UVXEnd = app().UVYEnd = s.end;
    ClickOn(s.id);
    EXPECT_NE(Faces(quad), uv);
    const std::vector<uint32_t> after = TopView(std::string("face_pick_uv_") + s.name);
    EXPECT_NE(after, before);
    before = after;
    uv = Faces(quad);
  }

  // The same two faces turn their diagonal.
  const std::set<int> diagonal = SharedCorners(quad);
  ASSERT_EQ(diagonal.size(), 2u);
  ClickOn(ID_SWAPFACE);
  EXPECT_EQ(SharedCorners(quad).size(), 2u);
  EXPECT_NE(SharedCorners(quad), diagonal);
}

}  // namespace
