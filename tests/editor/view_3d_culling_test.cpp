// Back faces in the started editor's 3D view, whose frames are drawn
// between the interface's drawings into the same GL context: an object
// shows the faces that turn towards the eye, whatever is drawn before it in
// the frame, and turning a face away hides it.
#include <gtest/gtest.h>

#include <string>

#include "core/view_state.h"
#include "gltoolkit/clock_random.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "platform/draw2d.h"
#include "platform/events.h"
#include "support/editor_fixture.h"
#include "support/image_fixtures.h"

namespace {

class View3dCulling : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    saved_rot_ = nFullrot;
    // The sky that shiny faces mirror shimmers with the clock: hold it.
    gltk::SetClockSource([] { return 4321u; });
  }
  void TearDown() override {
    gltk::SetClockSource(nullptr);
    nFullrot = saved_rot_;
    EditorTest::TearDown();
  }
  // One redraw of the whole interface, the 3D canvas read back.
  platform::Pixmap View() {
    Output([&] { app().RedrawUI(); });
    platform::Canvas* gl = app().AppGlCanvas;
    EXPECT_NE(gl, nullptr);
    if (!gl) return {};
    const platform::Pixmap view = platform::GrabCanvasPixmap(gl, gl->Width(), gl->Height());
    platform::SetGraphics(platform::MainCanvas());
    return view;
  }
  void Save(const std::string& name, const platform::Pixmap& view) {
    qvtest::WritePng((saved_cwd_ / (name + ".png")).string(), view);
  }
  static bool Same(const platform::Pixmap& a, const platform::Pixmap& b, int x, int y) {
    return (a.ReadPixel(x, y) >> 8) == (b.ReadPixel(x, y) >> 8);
  }
  static size_t Differing(const platform::Pixmap& a, const platform::Pixmap& b) {
    size_t n = 0;
    for (int y = 0; y < a.height; ++y) {
      for (int x = 0; x < a.width; ++x) n += !Same(a, b, x, y);
    }
    return n;
  }
  int Create() {
    Output([&] { Click(ID_EDITOR_PRIM_CREATE); });
    return app().CurrentModel;
  }

  TTransform saved_rot_;
};

// A Quad plane inside a Circ tube, seen from above at a slant: on the near
// side the tube turns its outer wall to the eye, on the far side only its
// inner wall, a back face, which is culled. The tube's pixels are the same
// whether the plane is drawn before it or not, except where the plane
// covers them.
TEST_F(View3dCulling, AnObjectLooksTheSameWhateverIsDrawnBeforeIt) {
  StartAt(1120, 760);
  BeginLoop();
  nFullrot.x = -45;
  const int quad = Create();
  Output([&] {
    Click(ID_EDITOR_PRIM_CIRC);
    Click(ID_EDITOR_PRIM_TUBE);
  });
  const int tube = Create();
  ASSERT_NE(quad, tube);
  View();  // the first frame, which loads the programs
  const platform::Pixmap tubeAlone = View();
  Models[quad]->Visible = 1;  // the eye of its row in the object list
  const platform::Pixmap both = View();
  app().CurrentModel = quad;  // the tube is not visible: the plane alone
  const platform::Pixmap quadAlone = View();
  Models[quad]->Deleted = 1;  // nothing drawn
  const platform::Pixmap empty = View();
  Models[quad]->Deleted = 0;
  Save("view_3d_tube_alone", tubeAlone);
  Save("view_3d_tube_and_plane", both);

  EXPECT_GT(Differing(tubeAlone, empty), 2000u) << "the tube is drawn";
  EXPECT_GT(Differing(both, quadAlone), 2000u) << "the tube is drawn beside the plane";
  size_t lost = 0;
  for (int y = 0; y < both.height; ++y) {
    for (int x = 0; x < both.width; ++x) {
      const bool tubeThere = !Same(tubeAlone, empty, x, y), planeThere = !Same(quadAlone, empty, x, y);
      lost += tubeThere && !planeThere && !Same(tubeAlone, both, x, y);
    }
  }
  EXPECT_EQ(lost, 0u) << "pixels of the tube that the plane does not cover changed when the plane was shown";
}

// A Quad plane seen from straight above (the start camera) faces the eye;
// its normals inverted, by the button or by Alt+N, it turns its back and
// is culled; inverted again it shows as before.
TEST_F(View3dCulling, InvertedNormalsTurnAPlaneAway) {
  StartAt(1120, 760);
  BeginLoop();
  Create();
  Output([&] { Key('A', platform::kModCommand); });  // every vertex selected
  View();
  const platform::Pixmap facing = View();
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Alt+N" : "the invert button");
    auto invert = [&] {
      Output([&] { byKey ? Key('N', platform::kModControl) : ClickOn(Ctl(ID_INVERT_FACE_NORMALS, LAYER_EDITOR)); });
    };
    invert();
    const platform::Pixmap away = View();
    Save(std::string("view_3d_plane_inverted_") + (byKey ? "by_key" : "by_button"), away);
    EXPECT_GT(Differing(facing, away), 5000u) << "the plane's faces are culled";
    invert();
    EXPECT_EQ(Differing(facing, View()), 0u) << "and shown again";
  }
}

}  // namespace
