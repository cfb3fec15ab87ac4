/*
 * Draws one complete image of the 3D scene. DrawGL3dEdit settles the wind, clears, aims the camera
 * and sets up the shader, then the model pass draws the shown objects and the gizmos go on top
 * with depth testing off. The zoom s and its inverse k = 5 / s link the steps: the scene is scaled
 * by s, and the handles and corner axes multiply by k to keep their size on screen. The order is
 * fixed, as each step draws with the GL state and matrix left by those before it.
 */
#include "render/frame3d.h"

#include "gltoolkit/gl_api.h"
#include "gltoolkit/wind_gizmo.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "render/background.h"
#include "render/frame_scene.h"
#include "render/frame_shader.h"
#include "render/gizmo_drawers.h"
#include "render/ground_grid.h"
#include "render/model_buffers.h"
#include "render/model_dispatch.h"
#include "render/particle_pass.h"
#include "render/render_state.h"
#include "render/selection_overlay.h"
#include "render/view_camera.h"
#include "render/voxel_runs.h"

namespace {

bool SmallView(int32_t viewType) { return viewType == 0 || viewType == 1; }

void DrawWindGizmo(int32_t wind) {
  if (wind >= 0) {
    const TVertexSel& p = Vertexes[Models[wind]->VertexStart];
    const TVertexSel& q = Vertexes[Models[wind]->VertexStart + 1];
    // The wind globals are already in GL orientation, so z is negated before the wind is
    // subtracted. With p.z = 1, q.z = 3 and power 1, GLWindZ is -2 and the line starts at -3 + 2 =
    // -1, which is p's own GL z; another power lengthens or shortens it.
    GLDrawWindSmall(q.x - GLWindX, q.y - GLWindY, -q.z - GLWindZ, q.x, q.y, -q.z, 1, 0.5f, 0);
    GLDrawWindSmall(p.x, p.y, -p.z, q.x, q.y, -q.z, 0.5f, 0.25f, 0);
  } else if (GLWindX != 0 || GLWindY != 0 || GLWindZ != 0) {
    GLDrawWindSmall(-GLWindX, -GLWindY, -GLWindZ, 0, 0, 0, 1, 0.5f, 0);
  }
}

void DrawModelPass(int32_t current, platform::Canvas* canvas) {
  // The renderers set no culling on entry and each leaves back faces culled,
  // so a draw culls as the one before it left things. The interface draws
  // into the same GL context between two frames and switches culling off:
  // without this the first object of every frame would show its back faces,
  // and how an object looks would hang on what is drawn before it.
  gltk::GLApi& gl = gltk::Gl();
  gl.Enable(gltk::kCullFace);
  gl.CullFace(gltk::kBack);
  // Taken once, so objects added while the pass runs wait for the next frame. Counting starts at 5
  // because models 1 to 4 serve as the axis handles and the pivot.
  const int32_t count = ObjectCount;
  for (int32_t i = 5; i < count;) {
    if (!render::Shown(i, current)) {
      ++i;
      continue;
    }
    DrawGL3dModelGame2Edit(i, canvas, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
    // A renderer leaves its material's set 4 current in GL, so it is replaced here before the
    // selection is drawn.
    gltk::Gl().MultiTexCoord(4, 100, 0, -1, 1);
    DrawGLModelSelect(i, 1.0f, 1);
    // This path has no increment of its own: the returned index is where the loop goes on, so it
    // must be greater than i.
    i = render::DrawVoxelsAfter(i, count, current);  // the voxels that follow, at once
  }
}

void DrawModifierGizmo(int32_t viewType, float k, const TVertex& axis, int32_t selected, const TVertex& centre) {
  gltk::GLApi& gl = gltk::Gl();
  gl.PushMatrix();
  // Moves before scaling, so centre stays in scene units and only the handle's size is affected by
  // k.
  gl.Translate(centre.x, -centre.y, -centre.z);
  gl.Scale(k, k, k);
  // The scene scale s times k is 5, so the handles end at 5 * 0.2 = 1, or 5 * 0.04 = 0.2 in the
  // small views, at any zoom.
  const float f = SmallView(viewType) ? 0.04f : 0.2f;
  gl.Scale(f, f, f);
  if (selected != 0) {
    const float grabbed[3] = {axis.x, axis.y, axis.z};
    const int32_t handles[3] = {3, 2, 1};
    for (int n = 0; n < 3; ++n) {
      if (grabbed[n] == 2.0f) {
        DrawGLModel(handles[n], 1.0f);
      } else {
        DrawGLModelWire(handles[n], 0.5f);
      }
    }
  }
  gl.PopMatrix();
}

void DrawCornerAxes(int32_t viewType, float k) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Viewport(0, 0, 60, 60);
  // Changes the model-view matrix without a push, so whatever is drawn afterwards would inherit
  // these scales and the small viewport; this has to be the last drawing of the frame.
  gl.Scale(k, k, k);
  const float f = SmallView(viewType) ? 0.05f : 0.27f;
  gl.Scale(f, f, f);
  for (const int32_t axis : {1, 2, 3}) DrawGLModelWire(axis, 0.5f);
}

}  // namespace

int DrawGL3dEdit(int32_t current, platform::Canvas* canvas, int32_t viewType, float zoom, const TVertex& axis,
                 int32_t selected, const TVertex& centre) {
  if (GLReloading != 0) return 0;
  gltk::GLApi& gl = gltk::Gl();
  const int32_t w = canvas ? canvas->Width() : 0;
  const int32_t h = canvas ? canvas->Height() : 0;
  // Must run before the shader set-up and the gizmo, since it refreshes the wind globals.
  const int32_t wind = render::FrameWind(current);

  gl.ClearDepth(1.0);
  gl.Clear(gltk::kColorBufferBit | gltk::kDepthBufferBit);
  gl.Viewport(0, 0, w, h);
  DrawGLFadeBG();
  gl.Enable(gltk::kDepthTest);
  gl.Enable(gltk::kNormalize);

  const float s = render::FrameZoom(zoom, viewType);
  render::AimViewCamera(float(w), float(h), viewType, s);
  gl.Scale(s, s, s);
  if (BackgroundGrid != 0) DrawGLGrid(s);
  // Never divides by zero: FrameZoom returns at least 0.1 * 0.2 = 0.02, which gives k = 250.
  const float k = 5 / s;

  const int32_t light = GLLightOn != 0 ? render::FindLight(current) : -1;
  SetGLFrameShader(s, k, light);
  DrawWindGizmo(wind);
  DrawModelPass(current, canvas);
  if (GLShader) GLShader->Disable();
  if (gVoxelOn != 0) DrawGLVoxelWire();
  // From here on the handles, pivot and axes are not hidden by models in front of them.
  gl.Disable(gltk::kDepthTest);

  DrawGLParticles();
  DrawModifierGizmo(viewType, k, axis, selected, centre);
  DrawGLModelWire(4, 0.5f);
  DrawCornerAxes(viewType, k);
  render::EndKeptFrame();
  return 0;
}
