/*
 * Paints the view's gradient backdrop and sets up viewports, cameras and model transforms for
 * several fixed views. The backdrop and the selection frame both reset the matrices through
 * IdentityMatrices and draw directly in normalised device coordinates. DrawGLPickAxis chains the
 * others: it clears, sets the camera through SetupGLView, places the group through SetupGLModel,
 * then draws handles at each shown member. GL state and the shared Camera are changed in place, so
 * the order of calls decides what later drawing sees.
 */
#include "render/background.h"

#include "core/view_state.h"
#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/quat.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "render/gizmo_drawers.h"
#include "render/render_state.h"

namespace render {

std::optional<TBackgroundPreset> BackgroundPreset(int32_t n) {
  switch (n) {
    case 0: return TBackgroundPreset{{0.3f, 0.3f, 0.3f}, {0.1f, 0.1f, 0.1f}, 1};
    case 1: return TBackgroundPreset{{0.15f, 0.15f, 0.15f}, {0.4f, 0.45f, 0.5f}, 1};
    case 2: return TBackgroundPreset{{0.55f, 0.5f, 0.3f}, {0.4f, 0.5f, 0.6f}, 1};
    case 3: return TBackgroundPreset{{0.1f, 0.2f, 0.3f}, {0.1f, 0.1f, 0.1f}, 1};
    case 4: return TBackgroundPreset{{0.8f, 0.8f, 0.8f}, {0.4f, 0.5f, 0.6f}, 1};
    case 5: return TBackgroundPreset{{1.0f, 0.7f, 0.5f}, {0.9f, 0.85f, 0.7f}, 1};
    case 7: return TBackgroundPreset{{1.0f, 1.0f, 1.0f}, {0.4f, 0.45f, 0.5f}, 1};
    case 8: return TBackgroundPreset{{0.3f, 0.3f, 0.3f}, {0.0f, 0.0f, 0.0f}, 0};
    default: return std::nullopt;
  }
}

namespace {

void IdentityMatrices() {
  gltk::GLApi& gl = gltk::Gl();
  gl.MatrixMode(gltk::kProjection);
  gl.LoadIdentity();
  // Model-view comes last so that it stays selected; later transforms then leave the projection
  // alone.
  gl.MatrixMode(gltk::kModelView);
  gl.LoadIdentity();
}

}  // namespace

}  // namespace render

int DrawGLFadeBG() {
  gltk::GLApi& gl = gltk::Gl();
  // With the depth test off GL writes no depth either, so the backdrop can't hide anything drawn
  // after it.
  gl.Disable(gltk::kDepthTest);
  render::IdentityMatrices();
  gl.Disable(gltk::kLighting);
  gl.Disable(gltk::kAlphaTest);
  gl.BlendFunc(gltk::kSrcAlpha, gltk::kOneMinusSrcAlpha);
  gl.Enable(gltk::kAlphaTest);
  gl.Begin(gltk::kQuads);
  if (const auto p = render::BackgroundPreset(BackgroundCol)) {
    const float* lo = p->bottom;
    const float* hi = p->top;
    // Colour is set per vertex, and GL blends between the bottom and top pairs to make the
    // gradient.
    gl.Color(lo[0], lo[1], lo[2], 1);
    gl.Vertex(1, -1, 0);
    gl.Color(hi[0], hi[1], hi[2], 1);
    gl.Vertex(1, p->topY, 0);
    gl.Color(hi[0], hi[1], hi[2], 1);
    gl.Vertex(-1, p->topY, 0);
    gl.Color(lo[0], lo[1], lo[2], 1);
    gl.Vertex(-1, -1, 0);
  }
  gl.End();
  return 0;
}

int SetupGLRotView(int32_t width, int32_t height, int32_t viewType, float yRot) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Viewport(0, 0, width, height);
  // Height must not be zero. An 800 by 400 view gives 2, so the orthographic width runs from -20
  // to 20 while the height stays -10 to 10.
  const float aspect = float(width) / float(height);
  gl.MatrixMode(gltk::kProjection);
  gl.LoadIdentity();
  if (viewType == 0 || viewType == 2) {
    if (viewType == 0) {
      gl.Ortho(-10.0 * aspect, 10.0 * aspect, -10, 10, -50, 120);
    } else {
      gl.Perspective(45, aspect, 1, 500);
    }
    // The camera's tilt and turn go into the projection matrix, which leaves model-view at
    // identity for the caller's own transforms. A yRot of 45 cancels the fixed -45 turn.
    gl.Translate(0, -0.1f, -5);
    gl.Rotate(25.264f, 1, 0, 0);
    gl.Rotate(-45 + yRot, 0, 1, 0);
    if (viewType == 0) {
      gl.Scale(2.2f, 2.6f, 2.2f);
    } else {
      gl.Scale(0.5f, 0.5f, 0.5f);
    }
    gl.MatrixMode(gltk::kModelView);
    gl.LoadIdentity();
  } else if (viewType == 1) {
    gl.MatrixMode(gltk::kModelView);
    gl.LoadIdentity();
    gl.Scale(0.2f, 0.2f, -0.2f);
  }
  return 0;
}

int SetupGLView(int32_t width, int32_t height, int32_t viewType) {
  // A type outside 0 to 2 keeps the view already held in CamView, and the camera calls below use
  // that one.
  if (viewType >= 0 && viewType <= 2) CamView = viewType;
  Camera.SetView(float(width), float(height), CamView);
  Camera.SetCamView(CamView, 3);
  Camera.LookatXYRotate(nFullrot.x, nFullrot.y);
  return 0;
}

int SetupGLModel(float x, float y, float z, float rx, float ry, float, float sx, float sy, float sz) {
  gltk::GLApi& gl = gltk::Gl();
  // GL applies the last call to a vertex first: the model is scaled, turned about y, then about x,
  // and moved last. Negating y and z converts the caller's place to drawing axes.
  gl.Translate(x, -y, -z);
  gl.Rotate(rx, 1, 0, 0);
  gl.Rotate(ry, 0, 1, 0);
  gl.Scale(sx, sy, sz);
  return 0;
}

int DrawGLSelect(int32_t, int32_t half, int32_t full) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Disable(gltk::kDepthTest);
  render::IdentityMatrices();
  gl.Disable(gltk::kLighting);
  gl.Disable(gltk::kAlphaTest);
  float alpha = 0.0f;
  if (half != 0) alpha = 0.5f;
  // Tested after half, so full wins when both are set. No blend function is chosen here; the alpha
  // acts through whichever one is in force.
  if (full != 0) alpha = 1.0f;
  gl.Enable(gltk::kBlend);
  gl.Color(1, 1, 0, alpha);
  gl.LineWidth(2.0f);
  gl.Begin(gltk::kLines);
  gl.Vertex(0.9999f, -0.999f, 0);
  gl.Vertex(0.9999f, 0.999f, 0);
  gl.Vertex(-1, 0.999f, 0);
  gl.Vertex(-1, -0.999f, 0);
  gl.Vertex(0.9999f, -0.999f, 0);
  gl.Vertex(-1, -0.999f, 0);
  gl.Vertex(0.9999f, 0.999f, 0);
  gl.Vertex(-1, 0.999f, 0);
  gl.End();
  return 0;
}

int DrawGLPickAxis(int32_t model, platform::Canvas* canvas, int32_t viewType, float x, float y, float rx, float ry,
                   float scale) {
  gltk::GLApi& gl = gltk::Gl();
  const int32_t w = canvas ? canvas->Width() : 0;
  const int32_t h = canvas ? canvas->Height() : 0;
  gl.ClearColor(0, 0, 0, 0);
  gl.ClearDepth(1.0);
  gl.Clear(gltk::kColorBufferBit | gltk::kDepthBufferBit);
  gl.Viewport(0, 0, w, h);
  SetupGLView(w, h, viewType);
  if (viewType == 0) rx = 0;
  SetupGLModel(x, y, 0, rx, ry, 0, scale, scale, scale);
  // A group that isn't found leaves the canvas cleared and the camera set. Deleted groups are
  // accepted here, while deleted or hidden members are skipped below.
  const TModel* group = LiveModel(model, WithDeleted::Yes);
  if (!group) return 0;
  for (size_t s = 0; s < TGroupSlots::kSlots; ++s) {
    gl.PushMatrix();
    const TGroup* slot = group->GroupObjects[s].get();
    if (slot && slot->Deleted == 0 && slot->Visible != 0) {
      // BRotate comes before the move, so it swings the member's offset about the group's origin;
      // Rotate comes after and turns the handles in place.
      QRotate(slot->BRotate.x, slot->BRotate.y, slot->BRotate.z);
      gl.Translate(slot->Move.x, -slot->Move.y, -slot->Move.z);
      QRotate(slot->Rotate.x, slot->Rotate.y, slot->Rotate.z);
      // Cancels the group scale so handles keep one size: at scale 5, k is 0.5 and the product is
      // 2.5. Scale must not be zero.
      const float k = 2.5f / scale;
      gl.Scale(k, k, k);
      for (const int32_t handle : {3, 2, 1}) DrawGLModel(handle, 1.0f);
    }
    gl.PopMatrix();
  }
  return 0;
}
