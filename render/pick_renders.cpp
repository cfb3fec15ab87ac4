/*
 * Finds what lies under the pointer by drawing it in colours that stand for numbers and reading
 * one pixel back. Both picks reject unusable input before touching GL, then take the same path:
 * PickCamera clears the canvas, strips colour-changing state and aims the camera, DrawGLColModel
 * sends the coded geometry, and ReadPickPixel fetches the pixel to decode. The face pick
 * recognises an empty pixel by its depth, the gizmo pick by its black colour. Both leave the coded
 * image and the changed GL state behind.
 */
#include "render/pick_renders.h"

#include "core/face_pick.h"
#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/canvas.h"
#include "render/background.h"
#include "render/frame_scene.h"
#include "render/group_walk.h"
#include "render/model_dispatch.h"
#include "render/render_state.h"
#include "render/storm_emit.h"
#include "render/view_camera.h"

namespace {

// Raw capabilities the facade names no constant for.
constexpr gltk::GLEnum kFog = 0x0B60;
constexpr gltk::GLEnum kDither = 0x0BD0;
constexpr gltk::GLEnum kColorSum = 0x8458;
constexpr gltk::GLEnum kColorLogicOp = 0x0BF2;
constexpr gltk::GLEnum kTexture1D = 0x0DE0;
constexpr gltk::GLEnum kTextureCubeMap = 0x8513;
constexpr int kTextureUnits = 8;

// Views 0 and 1 keep their own camera type and get smaller handles; any other value is aimed as
// view 2.
bool SmallView(int32_t viewType) { return viewType == 0 || viewType == 1; }

bool Inside(int32_t x, int32_t y, int32_t w, int32_t h) { return x >= 0 && y >= 0 && x < w && y < h; }

// Whatever the last frame left, nothing between the code colour and the
// colour buffer may alter it: the read-back compares exact bytes.
void PlainColourState() {
  gltk::GLApi& gl = gltk::Gl();
  gl.UseProgram(0);
  // The unit active on entry is put back after the loop, because later texture calls act on
  // whichever unit is current.
  const int unit = gl.ActiveUnit();
  for (int u = 0; u < kTextureUnits; ++u) {
    gl.ActiveTexture(gltk::kTexture0 + u);
    gl.Disable(gltk::kTexture2D);
    gl.Disable(kTexture1D);
    gl.Disable(kTextureCubeMap);
  }
  gl.ActiveTexture(gltk::kTexture0 + unit);
  for (gltk::GLEnum cap : {gltk::kBlend, gltk::kLighting, kFog, kDither, kColorSum, kColorLogicOp}) gl.Disable(cap);
  gl.ColorMask(true, true, true, true);
}

// Canvas, clear, camera and zoom scale as the frame sets them; w and h out.
void PickCamera(platform::Canvas* canvas, int32_t viewType, float zoom, bool background, int32_t& w, int32_t& h) {
  gltk::GLApi& gl = gltk::Gl();
  platform::SetGraphics(canvas);
  w = canvas->Width();
  h = canvas->Height();
  gl.ClearDepth(1.0);
  // Without a background, black has to mean nothing drawn, because DrawGLGroupPick decides by
  // colour alone.
  if (!background) gl.ClearColor(0, 0, 0, 0);
  gl.Clear(gltk::kColorBufferBit | gltk::kDepthBufferBit);
  gl.Viewport(0, 0, w, h);
  if (background) DrawGLFadeBG();
  // Comes after the background, whose drawing may set state of its own, and before any coded
  // geometry.
  PlainColourState();
  gl.Enable(gltk::kDepthTest);
  gl.Enable(gltk::kNormalize);
  const float s = render::FrameZoom(zoom, viewType);
  render::AimViewCamera(float(w), float(h), SmallView(viewType) ? viewType : 2, s);
  gl.Scale(s, s, s);
}

// The codes are negative so that DrawGLColModel paints a whole handle in one colour, and a hit on
// any of its faces names the same axis.
void DrawHandles() {
  DrawGLColModel(3, -10);
  DrawGLColModel(2, -11);
  DrawGLColModel(1, -12);
}

struct TPickPixel {
  float depth = 1.0f;
  uint8_t rgb[3] = {0, 0, 0};
};

TPickPixel ReadPickPixel(int32_t x, int32_t y, bool withDepth) {
  gltk::GLApi& gl = gltk::Gl();
  int viewport[4] = {0, 0, 0, 0};
  gl.GetInteger(gltk::kViewport, viewport);
  // GL counts rows from the bottom, the pointer from the top: in a viewport 600 high, y 0 reads
  // row 599 and y 599 reads row 0.
  const int row = viewport[3] - 1 - y;
  TPickPixel p;
  gl.PixelStore(gltk::kPackAlignment, 1);
  if (withDepth) {
    gl.ReadPixels(x, row, 1, 1, gltk::kDepthComponent, gltk::kFloat, &p.depth);
    // Depth still at the cleared 1.0 means no geometry here, so the colour is not read and rgb
    // stays 0.
    if (p.depth == 1.0f) return p;
  }
  gl.ReadPixels(x, row, 1, 1, gltk::kRGB, gltk::kUnsignedByte, p.rgb);
  return p;
}

}  // namespace

int DrawGLColModel(int32_t model, int32_t code) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  gltk::GLApi& gl = gltk::Gl();
  // The start code goes into red unsplit and carries one step at a time, so a counting code must
  // start within 1..255. From 32, the face at offset 223 gets (255, 0, 0) and the one at 224 gets
  // (0, 1, 0), which decodes as 256.
  int32_t r = code, g = 0, b = 0;
  // One stream for the whole object: a draw per face cost the software
  // renderer far more than the pixels (a big model's pick took a quarter of
  // a second). Triangles of one draw are drawn in order, as the draws were.
  gl.Begin(gltk::kTriangles);
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f) {
    if (code >= 1) {
      // Set once per face, so its three corners share the colour and shading between them cannot
      // blend into another code.
      gl.Color(float(r) / 255, float(g) / 255, float(b) / 255, 1);
      if (++r > 255) {
        r = 0;
        if (++g > 255) g = 0, ++b;
      }
    } else {
      gl.Color(float(-code & 0xff) / 255, 0, 0, 1);
    }
    const TFaceVertex& fv = FaceVerts[f];
    for (const int32_t v : {fv.v1, fv.v2, fv.v3}) gl.Vertex(Vertexes[v].x, Vertexes[v].y, -Vertexes[v].z);
  }
  gl.End();
  return 0;
}

int32_t DrawGL3dPick(int32_t x, int32_t y, int32_t model, platform::Canvas* canvas, int32_t viewType, float, float,
                     float, float, float zoom, const TVertex&, int32_t handles, const TVertex& centre) {
  if (!canvas || !LiveModel(model)) return 0;
  if (!Inside(x, y, canvas->Width(), canvas->Height())) return 0;
  gltk::GLApi& gl = gltk::Gl();
  int32_t w = 0, h = 0;
  PickCamera(canvas, viewType, zoom, true, w, h);
  // Starting at 32 keeps the face codes clear of the handle codes 10 to 12.
  DrawGLColModel(model, 32);
  const float s = render::FrameZoom(zoom, viewType);
  gl.Translate(centre.x, -centre.y, -centre.z);
  // Cancels the zoom s applied by PickCamera, so the handles keep their size while zooming: 5 *
  // 0.04 = 0.2 in views 0 and 1, 5 * 0.2 = 1 in the others. The translation comes before it and is
  // still measured in zoomed units.
  const float k = 5 / s;
  gl.Scale(k, k, k);
  const float f = SmallView(viewType) ? 0.04f : 0.2f;
  gl.Scale(f, f, f);
  if (handles != 0) DrawHandles();
  const TPickPixel p = ReadPickPixel(x, y, true);
  if (p.depth == 1.0f) return 0;
  // Bytes (44, 1, 0) give 44 + 256 = 300, which is face 300 - 32 = 268 counted from FaceStart.
  return int32_t(p.rgb[0]) + 256 * int32_t(p.rgb[1]) + 65536 * int32_t(p.rgb[2]);
}

int32_t DrawGLGroupPick(int32_t x, int32_t y, int32_t group, platform::Canvas* canvas, int32_t viewType, float,
                        float, float, float, float zoom) {
  TModel* m = LiveModel(group);
  if (!canvas || !m || CurrentGroupModifier == 0) return 0;
  if (!Inside(x, y, canvas->Width(), canvas->Height())) return 0;
  const int32_t sel = m->GroupObjectSelect;
  if (sel < 0 || sel > render::kLastGroupSlot) return 0;
  const TGroupRef& slot = m->GroupObjects[size_t(sel)];
  if (!slot || slot->Deleted != 0 || slot->Visible == 0) return 0;
  gltk::GLApi& gl = gltk::Gl();
  int32_t w = 0, h = 0;
  PickCamera(canvas, viewType, zoom, false, w, h);
  gl.PushMatrix();
  render::ApplyMemberPlacement(*slot, render::MemberScale::None);
  gl.Scale(0.5f, 0.5f, 0.5f);
  gl.Disable(gltk::kDepthTest);
  DrawHandles();
  gl.Enable(gltk::kDepthTest);
  gl.PopMatrix();
  // With the depth test off GL writes no depth either, so the buffer says nothing about a handle;
  // only the colour can tell a hit.
  const TPickPixel p = ReadPickPixel(x, y, false);
  if (p.rgb[1] != 0 || p.rgb[2] != 0) return 0;
  // The result is one bit per axis, not the code itself; black falls through to 0.
  switch (p.rgb[0]) {
    case 10: return 1;
    case 11: return 2;
    case 12: return 4;
    default: return 0;
  }
}

int DrawGL3dModel(int32_t model, platform::Canvas* canvas, int32_t, float x, float y, float z, float rotX, float rotY,
                  float scale, float, float, float) {
  // Its pixels are replaced by the redraw that follows; a particle it emitted
  // would stay in the pool at the view's pan.
  render::ScopedDrawWithoutSideEffects quiet;
  DrawGL3dModelGame2Edit(model, canvas, x, y, z, rotX, rotY, 0, scale, scale, 1, 1, 1);
  return 0;
}

void InstallPickRenders() { SetFacePick(&DrawGL3dPick); }
