/*
 * Turns one object's faces into an immediate-mode GL batch. DrawFamilyFaces runs the sequence:
 * OpenFamilyDraw sets blending and culling, the material or shadow attributes go out once,
 * EmitFaces sends the corners, and CloseFamilyDraw resets the state. The functions share nothing
 * but GL's current state, so their order matters: the attributes must precede the first vertex,
 * and the state calls must stay outside Begin and End.
 */
#include "render/family_emit.h"

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "render/render_state.h"

namespace render {

const TModel* StartFamilyCall(int32_t model) {
  // The sum is done unsigned so that a counter at its maximum wraps round instead of overflowing a
  // signed integer, which is undefined. It comes before the lookup, so a call whose index names no
  // geometry is counted too.
  GLModelCount = static_cast<int32_t>(static_cast<uint32_t>(GLModelCount) + 1u);
  return GeometryModel(model, WithDeleted::Yes);
}

void OpenFamilyDraw(const TModel& m, const TRenderArgs& a, AlphaBlend blend) {
  gltk::GLApi& gl = gltk::Gl();
  gl.Enable(gltk::kNormalize);
  if (m.alphaOn != 0 || (blend == AlphaBlend::AlphaOnOrMultiplier && a.alpha < 1.0f)) {
    gl.Enable(gltk::kBlend);
    gl.BlendFunc(gltk::kSrcAlpha, gltk::kOneMinusSrcAlpha);
  }
  // Comes after the transparency test because its BlendFunc must replace the one set there: an
  // object with alphaOn and isGlass ends with (SRC_COLOR, DST_COLOR).
  if (a.mat.isFauxLight != 0) {
    gl.Enable(gltk::kBlend);
    gl.Disable(gltk::kCullFace);
    gl.BlendFunc(gltk::kOne, gltk::kOne);
  } else if (a.mat.isGlass != 0) {
    gl.Enable(gltk::kBlend);
    gl.Disable(gltk::kCullFace);
    gl.BlendFunc(gltk::kSrcColor, gltk::kDstColor);
  }
}

void SendMaterialAttributes(const TMaterialAttributes& at) {
  gltk::GLApi& gl = gltk::Gl();
  gl.MultiTexCoord(1, at.set1[0], at.set1[1], at.set1[2], at.set1[3]);
  gl.MultiTexCoord(4, at.set4[0], at.set4[1], at.set4[2], at.set4[3]);
  gl.MultiTexCoord(6, at.set6[0], at.set6[1], at.set6[2], at.set6[3]);
  gl.MultiTexCoord(7, at.set7[0], at.set7[1], at.set7[2], at.set7[3]);
  gl.FogCoord(at.fog);
  gl.Normal(at.normal[0], at.normal[1], at.normal[2]);
}

void SendShadowAttributes() {
  gltk::GLApi& gl = gltk::Gl();
  gl.MultiTexCoord(1, 0, 0, -1, 0);
  gl.Normal(0, 0, 0);
}

void EmitFaces(const TModel& m, const TPositions& positions, const TTint& tint, const TFamilyStyle& style,
               const TColourShift& shift) {
  gltk::GLApi& gl = gltk::Gl();
  ForEachFaceCorner(m, positions, tint, style, shift,
                    [&gl](float s, float t, const TTint& c, float x, float y, float z, int32_t) {
                      // GL takes the current texture coordinate and colour when Vertex is called,
                      // so the vertex has to come last.
                      gl.TexCoord(s, t);
                      gl.Color(c.r, c.g, c.b, c.a);
                      gl.Vertex(x, y, z);
                    });
}

void CloseFamilyDraw() {
  gltk::GLApi& gl = gltk::Gl();
  // Undoes the culling that faux light and glass switch off; without it the next draw would show
  // its back faces.
  gl.Enable(gltk::kCullFace);
  gl.CullFace(gltk::kBack);
  gl.Disable(gltk::kBlend);
}

void DrawFamilyFaces(const TModel& m, const TRenderArgs& a, const TFamilyStyle& style,
                     const TPositions& positions, const TTint& tint) {
  OpenFamilyDraw(m, a, style.blend);
  gltk::GLApi& gl = gltk::Gl();
  gl.Begin(style.lines ? gltk::kLines : gltk::kTriangles);
  if (style.colour == CornerColour::Black) {
    SendShadowAttributes();
  } else {
    SendMaterialAttributes(MaterialAttributes(a.mat, TextureMapImage != nullptr, style.set7q));
  }
  EmitFaces(m, positions.Stored() ? StoredCopyOf(m) : positions, tint, style);
  gl.End();
  CloseFamilyDraw();
}

}  // namespace render
