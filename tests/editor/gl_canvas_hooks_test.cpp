// The 3D canvas's hooks in the started editor: the frame on the canvas,
// what the hook prints, and screenshots of the started editor and of a
// built scene for a person to look at.
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/view_state.h"
#include "editor/views/view_layouts.h"
#include "gltoolkit/gl_api.h"
#include "gltoolkit/particle_pools.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/events.h"
#include "platform/window.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"
#include "support/image_fixtures.h"

namespace {

// How many times `what` appears in `out`.
size_t Count(const std::string& out, const std::string& what) {
  size_t n = 0;
  for (size_t at = out.find(what); at != std::string::npos; at = out.find(what, at + 1)) ++n;
  return n;
}

class GLCanvasHooks : public qvtest::EditorTest {
 protected:
  void TearDown() override {
    CurrentPick = 0;
    GLReloading = 0;
    TextureMapFilename.clear();
    GLimage1.reset();
    EditorTest::TearDown();
  }

  // The UI canvas with the 3D canvas laid over it where the window shows it.
  platform::Pixmap Composite() {
    platform::SetGraphics(platform::MainCanvas());
    platform::Pixmap shot = platform::GrabPixmap(0, 0, platform::WindowWidth(), platform::WindowHeight());
    platform::Canvas* gl = app().AppGlCanvas;
    if (!gl) return shot;
    const platform::Pixmap view = platform::GrabCanvasPixmap(gl, gl->Width(), gl->Height());
    for (int y = 0; y < view.height && gl->Y() + y < shot.height; ++y) {
      for (int x = 0; x < view.width && gl->X() + x < shot.width; ++x) {
        const uint8_t* from = view.Row(y) + size_t(x) * 4;
        uint8_t* to = shot.Row(gl->Y() + y) + size_t(gl->X() + x) * 4;
        for (int k = 0; k < 3; ++k) to[k] = from[k];
        to[3] = 255;
      }
    }
    platform::SetGraphics(platform::MainCanvas());
    return shot;
  }
  // Pixels (x, y, 0xRRGGBB) of the 3D canvas for which `counts` holds.
  template <class Counts>
  size_t Count3d(Counts counts) {
    platform::Canvas* gl = app().AppGlCanvas;
    if (!gl) return 0;
    const platform::Pixmap view = platform::GrabCanvasPixmap(gl, gl->Width(), gl->Height());
    platform::SetGraphics(platform::MainCanvas());
    size_t n = 0;
    for (int y = 0; y < view.height; ++y) {
      for (int x = 0; x < view.width; ++x) n += counts(x, view.height - 1 - y, view.ReadPixel(x, y) >> 8);
    }
    return n;
  }
  // Pixels of a strong red outside the corner axes (60 x 60 at the bottom
  // left): the gizmo's x handle.
  size_t Red() {
    return Count3d([](int x, int up, uint32_t p) {
      return (x >= 60 || up >= 60) && (p >> 16) > 180 && ((p >> 8) & 255) < 60 && (p & 255) < 60;
    });
  }
  // Pixels that are not near black.
  size_t Lit() {
    return Count3d([](int, int, uint32_t p) { return p > 0x101010u; });
  }
  std::string RedrawOutput() {
    return Output([&] { app().RedrawUI(); });
  }
  void Save(const std::string& name, const platform::Pixmap& shot) {
    qvtest::WritePng((saved_cwd_ / (name + ".png")).string(), shot);
  }
  // A box of side 2h about (x, y, z), every face in one palette colour.
  static int32_t Box(float x, float y, float z, float h, int32_t colour, int32_t kind = 0) {
    std::vector<std::array<float, 3>> v;
    for (int k = 0; k < 8; ++k) v.push_back({x + ((k & 1) ? h : -h), y + ((k & 2) ? h : -h), z + ((k & 4) ? h : -h)});
    const int32_t q[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    std::vector<std::array<int32_t, 4>> f;
    for (const auto& s : q) {
      f.push_back({s[0], s[1], s[2], colour});
      f.push_back({s[0], s[2], s[3], colour});
    }
    const int32_t slot = Build("box", kind, v, f);
    Models[slot]->is2Sided = 1;
    Models[slot]->bend = 0;
    return slot;
  }
};

TEST_F(GLCanvasHooks, TheStartedEditorDrawsItsThreeDView) {
  Start();
  BeginLoop();
  const std::string out = RedrawOutput();
  ASSERT_NE(app().AppGlCanvas, nullptr);
  EXPECT_EQ(Count(out, "RESET FBO"), 0u) << "the first redraw loaded the program already";
  ASSERT_TRUE(GLShader);
  EXPECT_EQ(GLShader->Error, 0) << GLShader->ErrorMessage;
  const platform::Pixmap shot = Composite();
  Save("editor_3d_view", shot);
  EXPECT_GT(Lit(), size_t(app().AppGlCanvas->Width()) * app().AppGlCanvas->Height() / 2) << "not black";
  // Preset 0's gradient: grey 0.3 at the bottom of the view (the corner axes stand at the left).
  platform::Canvas* gl = app().AppGlCanvas;
  const platform::Pixmap view = platform::GrabCanvasPixmap(gl, gl->Width(), gl->Height());
  platform::SetGraphics(platform::MainCanvas());
  const uint32_t bottom = view.ReadPixel(view.width - 2, view.height - 1) >> 8;
  EXPECT_NEAR(double(bottom >> 16), 0.3 * 255, 3) << std::hex << bottom;
}

TEST_F(GLCanvasHooks, ResetLineOncePerProgramLoadAndTheHookGuards) {
  Start();
  const std::string first = Output([&] { app().ProgMainBegin(); });
  EXPECT_EQ(Count(first, "RESET FBO"), 1u) << first;
  EXPECT_EQ(Count(first, " >> MGLResize ctrl"), 1u) << first;
  EXPECT_NE(first.find("> Load shader\n"), std::string::npos);
  EXPECT_EQ(Count(RedrawOutput(), "RESET FBO"), 0u);
  GLShader.reset();  // as the layout switch and the page buttons do
  EXPECT_EQ(Count(RedrawOutput(), "RESET FBO"), 1u);
  EXPECT_EQ(Count(RedrawOutput(), "RESET FBO"), 0u);

  // While a program loads the hook draws and prints nothing.
  GLShader.reset();
  GLReloading = 1;
  EXPECT_EQ(Output([&] { app().RedrawGL(); }), "");
  GLReloading = 0;

  // A texture map file that does not load is reported once and forgotten.
  TextureMapFilename = "no-such-atlas.png";
  const std::string bad = Output([&] { app().RedrawGL(); });
  EXPECT_EQ(Count(bad, "ERROR WITH TEXTURE IMAGE NAME\n"), 1u) << bad;
  EXPECT_EQ(TextureMapFilename, "");
  EXPECT_EQ(Count(Output([&] { app().RedrawGL(); }), "ERROR WITH TEXTURE"), 0u);

  EXPECT_EQ(Output([&] { app().MGLResize(nullptr); }), " >> MGLResize ctrl\n");
}

// The 3D view drawn alone (no 2D view drawn since the selection changed)
// shows the gizmo's handles as the state places them: with the current
// object selected in vertex or edge pick, none in face pick.
TEST_F(GLCanvasHooks, TheHookAloneDrawsTheHandlesOfTheSelectionAsItIs) {
  Start();
  BeginLoop();
  RedrawOutput();
  const TModel& m = *Models[size_t(app().CurrentModel)];
  for (const auto& [pick, selected, handles] :
       {std::tuple(0, false, false), std::tuple(2, true, false), std::tuple(0, true, true), std::tuple(1, true, true)}) {
    SCOPED_TRACE(testing::Message() << "pick " << pick << (selected ? ", selected" : ""));
    CurrentPick = pick;
    for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) Vertexes[v].sel = selected ? 1 : 0;
    MarkSelectionChanged();
    Output([&] { app().RedrawGL(); });
    EXPECT_EQ(Red() > 50, handles) << Red();
  }
}

TEST_F(GLCanvasHooks, AFrameLeavesTheInterfaceAsItWas) {
  Start();
  BeginLoop();
  platform::SetGraphics(platform::MainCanvas());
  const platform::Pixmap before = platform::GrabPixmap(0, 0, platform::WindowWidth(), platform::WindowHeight());
  RedrawOutput();  // the interface drawn after a frame
  platform::SetGraphics(platform::MainCanvas());
  const platform::Pixmap after = platform::GrabPixmap(0, 0, platform::WindowWidth(), platform::WindowHeight());
  ASSERT_EQ(before.pixels.size(), after.pixels.size());
  size_t differ = 0;
  for (size_t i = 0; i < before.pixels.size(); ++i) differ += before.pixels[i] != after.pixels[i];
  EXPECT_EQ(differ, 0u);
}

TEST_F(GLCanvasHooks, ABuiltSceneInTheThreeDView) {
  Start();
  BeginLoop();
  const int32_t red = AddColor(220, 60, 40, 255);
  const int32_t blue = AddColor(60, 90, 230, 255);
  const int32_t green = AddColor(70, 200, 90, 255);
  const int32_t yellow = AddColor(240, 220, 60, 255);
  const int32_t white = AddColor(255, 255, 255, 255);
  const int32_t box = Box(-0.6f, 0.3f, 0, 0.3f, red);
  Box(0.5f, 0.2f, 0.4f, 0.2f, blue);
  for (int k = 0; k < 4; ++k) {
    const int32_t voxel = Build("voxel", 12, {{0.2f + 0.1f * k, 0, -0.6f}}, {{0, 0, 0, k % 2 ? yellow : green}});
    Models[voxel]->bend = 0;
  }
  const int32_t member = Box(0, 0, 0, 0.15f, green);
  Models[member]->Visible = 0;
  const int32_t group = Build("group", 1, {}, {});
  for (int s = 0; s < 3; ++s) {
    auto slot = std::make_shared<TGroup>();
    slot->Model = member;
    slot->Scale = TVertex(1, 1, 1);
    slot->Rotate = TVertex(0, float(30 * s), 0);
    slot->BRotate = TVertex(0, 0, 0);
    slot->Move = TVertex(-0.9f + 0.45f * s, 0.15f, 0.9f);
    Models[group]->GroupObjects[size_t(s)] = slot;
  }
  Build("light", 7, {{1.5f, 2, 1}, {0, 0, 0}, {1.5f, 2.1f, 1}}, {{0, 1, 2, white}});
  Build("wind", 9, {{-1, 1, 0}, {-0.5f, 1, 0}}, {});
  const int32_t storm = Build("storm", 10, {{0.6f, 0.6f, -0.4f}}, {});
  Models[storm]->StormDefs->Emit = 0;
  Models[storm]->StormDefs->ymov = 0.0005f;
  Models[storm]->StormDefs->xmovrand = 0.0003f;
  GLWindPower = 1;
  // The red box selected: its corners marked, the gizmo at its centre.
  app().CurrentModel = box;
  CurrentPick = 0;
  for (int32_t v = Models[box]->VertexStart; v <= Models[box]->VertexEnd; ++v) Vertexes[v].sel = 1;
  MarkSelectionChanged();
  nFullrot.x = -25;
  nFullrot.y = 30;
  nFullxy.scale = 1.0f;
  for (int i = 0; i < 25; ++i) {
    platform::Delay(4);
    RedrawOutput();  // the storm emits at every draw; the camera takes the angles from the second
  }
  EXPECT_GT(Storm[1] ? Storm[1]->ParticleCount : 0, 0);
  const platform::Pixmap shot = Composite();
  Save("editor_3d_scene", shot);
  EXPECT_GT(Lit(), 1000u);
  GLWindPower = 0;
  nFullrot = TTransform();
  nFullxy = TTransform();
}

// Names of GL objects a session has made and not deleted, and the next name
// GL gives out of each kind (the probe's own name given back).
struct GLNames {
  int programs = 0, textures = 0;
  uint32_t next_program = 0, next_texture = 0, next_buffer = 0;
};

GLNames LiveNames() {
  gltk::GLApi& gl = gltk::Gl();
  GLNames n;
  n.next_program = gl.CreateProgram();
  gl.DeleteObject(n.next_program);
  n.next_texture = gl.GenTexture();
  gl.DeleteTexture(n.next_texture);
  n.next_buffer = gl.GenBuffer();
  gl.DeleteBuffer(n.next_buffer);
  for (uint32_t name = 1; name < n.next_program; ++name) n.programs += gl.IsProgram(name) ? 1 : 0;
  for (uint32_t name = 1; name < n.next_texture; ++name) n.textures += gl.IsTexture(name) ? 1 : 0;
  return n;
}

// After the resizes whose output is `out`: nothing was loaded or linked
// again, the 3D view keeps the programs it had (`model`, `particles`), and
// the session holds no more GL objects than `before`.
void ExpectProgramsKept(const std::string& out, int32_t model, int32_t particles, const GLNames& before) {
  EXPECT_EQ(Count(out, "Load shader"), 0u) << out.substr(0, 2000);
  EXPECT_EQ(Count(out, "Shader linked OK"), 0u);
  ASSERT_TRUE(GLShader && ParticleShader);
  EXPECT_EQ(GLShader->ProgramObject, model);
  EXPECT_EQ(ParticleShader->ProgramObject, particles);
  const GLNames after = LiveNames();
  EXPECT_EQ(after.programs, before.programs);
  EXPECT_EQ(after.textures, before.textures);
  // The probes themselves use one program and one buffer name each time.
  EXPECT_LE(after.next_program, before.next_program + 1);
  EXPECT_LE(after.next_buffer, before.next_buffer + 1);
}

// Switching layouts and pages makes the 3D canvas again at each one's size
// (a resize: " >> MGLResize ctrl" each time). The programs linked by the
// first frame stay: nothing is loaded or linked again, no program name is
// used up, and the session holds no more GL objects after thirty resizes
// than after the first.
TEST_F(GLCanvasHooks, ResizingTheCanvasKeepsItsProgramsAndLeavesNoObjectsBehind) {
  Start();
  BeginLoop();
  RedrawOutput();
  ASSERT_TRUE(GLShader && ParticleShader);
  const int32_t model = GLShader->ProgramObject, particles = ParticleShader->ProgramObject;
  app().CurrentView = 104;  // the 3D view: every layout shows it
  SwitchView(app(), 1);
  RedrawOutput();
  const GLNames before = LiveNames();
  std::string out;
  std::vector<std::pair<int, int>> sizes;
  constexpr int kResizes = 30;
  for (int i = 0; i < kResizes; ++i) {
    out += Output([&] {
      SwitchView(app(), (i + 2) % 3);
      app().RedrawUI();
    });
    ASSERT_NE(app().AppGlCanvas, nullptr);
    sizes.emplace_back(app().AppGlCanvas->Width(), app().AppGlCanvas->Height());
  }
  EXPECT_EQ(Count(out, " >> MGLResize ctrl"), size_t(kResizes));
  EXPECT_NE(sizes[0], sizes[1]);
  ExpectProgramsKept(out, model, particles, before);
}

// A window resize reaches the 3D canvas through the loop as the window's own
// event: the interface laid out at the new size (its font at the size class
// of each), the canvas made again at its new size. Across sizes of all three
// classes, twelve times over, the programs stay and the session holds no more
// GL objects than after the first.
TEST_F(GLCanvasHooks, ResizingTheWindowKeepsTheProgramsAndLeavesNoObjectsBehind) {
  StartAt(1000, 700);
  BeginLoop();
  RedrawOutput();
  ASSERT_TRUE(GLShader && ParticleShader);
  const int32_t model = GLShader->ProgramObject, particles = ParticleShader->ProgramObject;
  const std::pair<int, int> shapes[] = {{1200, 900}, {1270, 1000}, {1000, 700}};
  auto resize = [&](std::pair<int, int> shape) {
    platform::SetWindowShape(0, 0, shape.first, shape.second);
    return Output([&] {
      HandlePending();  // the server's own answers first
      platform::PostEvent({platform::kEventWindowSize, nullptr, 0, 0, shape.first, shape.second});
      HandlePending();
    });
  };
  for (const auto& shape : shapes) resize(shape);  // every font size made once
  const GLNames before = LiveNames();
  std::string out;
  std::vector<std::pair<int, int>> sizes;
  constexpr int kRounds = 5;
  for (int i = 0; i < kRounds; ++i) {
    for (const auto& shape : shapes) {
      out += resize(shape);
      ASSERT_EQ(app().AppWidth, shape.first);
      ASSERT_NE(app().AppGlCanvas, nullptr);
      sizes.emplace_back(app().AppGlCanvas->Width(), app().AppGlCanvas->Height());
    }
  }
  EXPECT_GE(Count(out, " >> MGLResize ctrl"), std::size(shapes) * kRounds);
  EXPECT_NE(sizes[0], sizes[1]);
  EXPECT_NE(sizes[1], sizes[2]);
  ExpectProgramsKept(out, model, particles, before);
}

}  // namespace
