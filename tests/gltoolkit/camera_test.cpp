// The orbit camera: its placements and clamps as tables, the matrices it
// loads (read from a recorder), and the input pumps on posted events.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gltoolkit/camera.h"
#include "gltoolkit/gl_recorder.h"
#include "platform/events.h"

namespace {

// Checks how the camera keeps an eye and a look-at point in step while it is placed, turned,
// zoomed, moved and dragged. Most tests begin from the same placement, call one operation and
// compare positions and angles with values worked out by hand. The view test reads the loaded
// matrices back from a recorder, and the input tests post events that a pump call then takes from
// the queue.
const float kR = std::sqrt(18.0f);  // the eye's distance after SetCamView(2, 3)

// The eye lands at (0, 3, 3) with the look-at point at the origin and all four angles at 45, the
// base for the numbers in later tests.
TGLCamera Started() {
  TGLCamera c;
  c.SetCamView(2, 3);
  return c;
}

TEST(GltoolkitCamera, StartsAndPlacesTheEyePerView) {
  TGLCamera c = Started();
  EXPECT_EQ(c.EyePosX, 0);
  EXPECT_EQ(c.EyePosY, 3);
  EXPECT_EQ(c.EyePosZ, 3);
  EXPECT_EQ(c.LookatPosX + c.LookatPosY + c.LookatPosZ, 0);
  EXPECT_EQ(c.ViewType, 2);
  for (float a : {c.CameraXRot, c.CameraYRot, c.LookatXRot, c.LookatYRot}) EXPECT_EQ(a, 45);
  struct Case {
    int view, distance;
    float at;
  };
  // View 0 doubles the distance, view 1 takes it five times and the others use it as given. A
  // negative distance keeps its sign: -2 in view 0 gives -4. The x of 7 shows that placing leaves
  // EyePosX alone.
  for (const Case& k : {Case{0, 3, 6}, Case{1, 3, 15}, Case{2, 3, 3}, Case{5, 3, 3}, Case{0, -2, -4}}) {
    TGLCamera v;
    v.EyePosX = 7;
    v.SetCamView(k.view, k.distance);
    EXPECT_EQ(v.EyePosY, k.at) << k.view;
    EXPECT_EQ(v.EyePosZ, k.at) << k.view;
    EXPECT_EQ(v.EyePosX, 7);
  }
}

TEST(GltoolkitCamera, LookatRotationClampsAndPlacesTheEye) {
  struct Case {
    int viewType;
    float x, y;
    float pitch;         // LookatXRot after
    float eyeX, eyeY, eyeZ;
  };
  const float s30 = 0.5f, c30 = std::sqrt(3.0f) / 2;
  const float s1 = std::sin(1.0f * float(M_PI) / 180), c1 = std::cos(1.0f * float(M_PI) / 180);
  const float s55 = std::sin(55.0f * float(M_PI) / 180), c55 = std::cos(55.0f * float(M_PI) / 180);
  // The eye sits at kR * (sin pitch * sin yaw, cos pitch, sin pitch * cos yaw). View type 2 holds
  // the pitch within 1 to 179, so 200 becomes 179, whose sine is s1 and whose cosine is -c1. View
  // type 0 raises 10 to 55.
  const Case cases[] = {
      {2, 90, 0, 90, 0, 0, kR},
      {2, 90, 90, 90, kR, 0, 0},
      {2, 0, 0, 1, 0, kR * c1, kR * s1},
      {2, 200, 30, 179, kR * s1 * s30, -kR * c1, kR * s1 * c30},
      {0, 10, 30, 55, kR * s55 * s30, kR * c55, kR * s55 * c30},
  };
  for (const Case& k : cases) {
    TGLCamera c = Started();
    c.ViewType = k.viewType;
    c.LookatXYRotate(k.x, k.y);
    const std::string what = std::to_string(k.x) + ", " + std::to_string(k.y);
    EXPECT_EQ(c.LookatXRot, k.pitch) << what;
    EXPECT_EQ(c.LookatYRot, k.y) << what;
    // The camera angles mirror the clamped pitch, not the requested one: 200 is held at 179, which
    // leaves 1 here.
    EXPECT_EQ(c.CameraXRot, 180 - k.pitch) << what;
    EXPECT_EQ(c.CameraYRot, -k.y) << what;
    EXPECT_NEAR(c.EyePosX, k.eyeX, 1e-5) << what;
    EXPECT_NEAR(c.EyePosY, k.eyeY, 1e-5) << what;
    EXPECT_NEAR(c.EyePosZ, k.eyeZ, 1e-5) << what;
  }
  TGLCamera t0 = Started();
  t0.ViewType = 0;
  t0.LookatXYRotate(10, 30);
  EXPECT_EQ(t0.CameraXRot, 125);
}

// The perspective GLU gives for these values, worked out here independently.
gltk::Mat4 Perspective(double fovy, double aspect, double n, double f) {
  gltk::Mat4 m;
  const double cot = 1 / std::tan(fovy / 2 * M_PI / 180);
  m.m[0] = float(cot / aspect);
  m.m[5] = float(cot);
  m.m[10] = float(-(f + n) / (f - n));
  m.m[11] = -1;
  m.m[14] = float(-2 * n * f / (f - n));
  return m;
}

TEST(GltoolkitCamera, SetViewLoadsThePerspectiveOfItsTypeAndTheLookAt) {
  struct Case {
    int type;
    float w, h;
    double fovy;
  };
  // Types 0 and 1 use a narrow 8 degree field of view, types 2 and 5 use 45. A height of 0 counts
  // as 1, so the last row has an aspect of 200 instead of a division by zero.
  for (const Case& k : {Case{1, 960, 640, 8}, Case{0, 400, 300, 8}, Case{5, 960, 640, 45}, Case{2, 200, 0, 45}}) {
    gltk::RecordingGL rec;
    gltk::ScopedGl use(rec);
    TGLCamera c = Started();
    c.near = 99, c.far = 100;  // not used by SetView
    c.OffsetY = 0.5f;
    c.SetView(k.w, k.h, k.type);
    EXPECT_EQ(c.ViewType, k.type);
    EXPECT_EQ(rec.CurrentMatrixMode(), gltk::kModelView);
    const gltk::Mat4& p = rec.Matrix(gltk::kProjection);
    const gltk::Mat4 want = Perspective(k.fovy, k.w / (k.h == 0 ? 1 : k.h), double(0.1f), 40000);
    for (int i = 0; i < 16; ++i) {
      EXPECT_TRUE(std::isfinite(p.m[size_t(i)])) << k.type;
      // The tolerance grows with the expected entry, since float error does too.
      EXPECT_NEAR(p.m[size_t(i)], want.m[size_t(i)], 1e-4 * (1 + std::abs(want.m[size_t(i)]))) << k.type << " " << i;
    }
    // The look-at point, raised by the offset, lands straight ahead.
    const gltk::Vec3 at = gltk::Transform(rec.Matrix(gltk::kModelView), 0, 0.5f, 0);
    EXPECT_NEAR(at.x, 0, 1e-5);
    EXPECT_NEAR(at.y, 0, 1e-5);
    // The distance is still kR, so OffsetY lifts the eye and the look-at point together and does
    // not tilt the view.
    EXPECT_NEAR(at.z, -kR, 1e-5);
  }
}

TEST(GltoolkitCamera, ZoomAndMovesKeepTheLine) {
  TGLCamera c;
  c.EyePosX = 6, c.EyePosY = 0, c.EyePosZ = 8;  // 10 from the origin
  c.Zoom(0.9f);
  EXPECT_FLOAT_EQ(c.EyePosX, 5.4f);
  EXPECT_FLOAT_EQ(c.EyePosZ, 7.2f);
  EXPECT_NEAR(c.GetLength(), 9, 1e-5);
  // A factor of 0 is ignored; applied, it would drop the eye onto the look-at point and lose the
  // direction.
  c.Zoom(0);
  EXPECT_FLOAT_EQ(c.EyePosX, 5.4f);
  // The distance is 9, so 4.5 is half the line: x goes from 5.4 to 2.7, and the look-at point
  // shifts by the same -2.7.
  c.MoveForward(4.5f);  // halfway to the look-at point, which moves along
  EXPECT_NEAR(c.EyePosX, 2.7f, 1e-5);
  EXPECT_NEAR(c.LookatPosX, -2.7f, 1e-5);
  TGLCamera same;
  same.EyePosZ = 0;  // eye on the look-at point: nothing moves
  same.Zoom(2);
  same.MoveForward(1);
  // A division by the zero length would give NaN, which also fails this comparison.
  EXPECT_EQ(same.EyePosX + same.EyePosY + same.EyePosZ + same.LookatPosZ, 0);
}

TEST(GltoolkitCamera, CameraRotationSwingsTheLookAtPointAboutTheEye) {
  TGLCamera c = Started();
  c.CameraXYRotate(90, 0);  // level, looking along -z from (0, 3, 3)
  EXPECT_EQ(c.EyePosY, 3);
  EXPECT_NEAR(c.LookatPosY, 3, 1e-5);
  EXPECT_NEAR(c.LookatPosZ, 3 - kR, 1e-5);
  // The two pitches add up to 180, and the look-at point stays kR away from the eye.
  EXPECT_EQ(c.LookatXRot, 90);
  c.ViewType = 0;
  c.LookLeft(10);  // nothing in view type 0
  EXPECT_EQ(c.CameraYRot, 0);
}

class GltoolkitCameraInput : public ::testing::Test {
 protected:
  // The event queue is shared by the whole process, so it is emptied on both sides of a test to
  // keep leftovers out of the next one.
  void SetUp() override { platform::FlushEvents(); }
  void TearDown() override { platform::FlushEvents(); }
  void Post(uint32_t id, int data = 0, int x = 0, int y = 0, int mods = 0) {
    platform::Event e;
    e.id = id, e.data = data, e.x = x, e.y = y, e.mods = mods;
    platform::PostEvent(e);
  }
};

TEST_F(GltoolkitCameraInput, KeysZoomAndPointerEventsNeedTheirSwitch) {
  TGLCamera c = Started();
  // The first argument of UserInput admits pointer events, the second admits keys.
  Post(platform::kEventMouseDown, platform::kMouseLeft, 50, 60);
  c.UserInput(0, 1);
  EXPECT_EQ(c.xdown, 0);  // ignored: no StoreCamera
  Post(platform::kEventKeyDown, 97);
  c.UserInput(0, 1);
  // Key 97 zooms by 0.9, and the later checks expect this length to stay.
  EXPECT_NEAR(c.GetLength(), kR * 0.9f, 1e-5);
  Post(platform::kEventKeyDown, 98);
  c.UserInput(1, 0);  // keys switched off
  EXPECT_NEAR(c.GetLength(), kR * 0.9f, 1e-5);
  Post(platform::kEventKeyDown, 98);
  c.UserRotateInput();  // the rotate pump reads no keys
  EXPECT_NEAR(c.GetLength(), kR * 0.9f, 1e-5);
  c.UserInput(1, 1);  // an empty queue changes nothing
  EXPECT_EQ(c.GetAppQuit(), 0);
  Post(platform::kEventWindowClose);
  c.UserRotateInput();
  EXPECT_EQ(c.GetAppQuit(), 1);
}

TEST_F(GltoolkitCameraInput, DragTurnsByAFifthOfADegreePerPixelOrPansWithCommand) {
  TGLCamera c = Started();
  Post(platform::kEventMouseDown, platform::kMouseLeft, 100, 100);
  c.UserInput(1, 1);
  EXPECT_EQ(c.xdown, 100);
  // Angles are measured from the press at (100, 100), not from the previous event.
  Post(platform::kEventMouseMove, 0, 90, 110);
  c.UserInput(1, 1);
  EXPECT_FLOAT_EQ(c.LookatXRot, 45 - 2);  // (100 - 110) * 0.2
  EXPECT_FLOAT_EQ(c.LookatYRot, 45 + 2);  // (100 - 90) * 0.2
  // With the command key the drag pans from the stored start.
  Post(platform::kEventMouseMove, 0, 80, 100, platform::kModCommand);
  c.UserInput(1, 1);
  // Dragging 20 pixels left shifts eye and look-at point alike by 0.2 along x.
  EXPECT_NEAR(c.EyePosX, c.StoreEyeX + 0.2f, 1e-6);
  EXPECT_NEAR(c.LookatPosX, 0.2f, 1e-6);
  Post(platform::kEventMouseUp, platform::kMouseLeft, 80, 100);
  c.UserInput(1, 1);
  Post(platform::kEventMouseMove, 0, 10, 10);  // button up: a new drag start
  c.UserInput(1, 1);
  EXPECT_EQ(c.xdown, 10);
}

TEST(GltoolkitCamera, HemisphereDragNeverPassesNinetyDegrees) {
  for (int dy : {-1000, -300, -1, 0, 1, 300}) {
    TGLCamera c = Started();
    c.StoreCamera(0, 0);
    c.MouseMoveHemisphere(5, dy);
    EXPECT_LE(c.LookatXRot, 90) << dy;
    // At 90 degrees the eye is level with the look-at point; the float cosine there can fall just
    // below 0, hence the small allowance.
    EXPECT_GE(c.EyePosY, -1e-5) << dy;
  }
}

}  // namespace
