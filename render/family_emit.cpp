#include "render/family_emit.h"

#include <array>

#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "render/render_state.h"

namespace render {

const TModel* StartFamilyCall(int32_t model) {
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

namespace {

// Corner colours by palette index, the last one asked for kept: neighbouring
// faces mostly share their colours, and each palette read is a store lookup.
class TCornerColours {
 public:
  TCornerColours(const TTint& tint, const TFamilyStyle& style, const TColourShift& shift)
      : tint_(tint), black_(style.colour == CornerColour::Black), shift_(shift) {}

  TTint Of(int32_t index) {
    if (index != index_ || !known_) {
      const TRGBAColor& p = Colors[index];
      colour_ = black_ ? TTint{0, 0, 0, p.a * tint_.a}
                       : TTint{(p.r + shift_.r) * tint_.r, (p.g + shift_.g) * tint_.g, (p.b + shift_.b) * tint_.b,
                               p.a * tint_.a};
      index_ = index;
      known_ = true;
    }
    return colour_;
  }

 private:
  TTint tint_;
  bool black_;
  TColourShift shift_;
  bool known_ = false;
  int32_t index_ = 0;
  TTint colour_;
};

}  // namespace

void EmitFaces(const TModel& m, const TPositions& positions, const TTint& tint, const TFamilyStyle& style,
               const TColourShift& shift) {
  gltk::GLApi& gl = gltk::Gl();
  TCornerColours colours(tint, style, shift);
  // The face arrays walked in step, not indexed: see StoreArray::Walk.
  auto fvAt = FaceVerts.Walk(m.FaceStart, m.FaceEnd);
  auto fcAt = FaceCols.Walk(m.FaceStart, m.FaceEnd);
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f, ++fvAt, ++fcAt) {
    const TFaceVertex& fv = *fvAt;
    const TFaceColor& fc = *fcAt;
    const std::array<int32_t, 3> vertex = {fv.v1, fv.v2, fv.v3};
    const std::array<std::array<float, 2>, 3> uv = {{{fv.tx1, fv.ty1}, {fv.tx2, fv.ty2}, {fv.tx3, fv.ty3}}};
    const std::array<TTint, 3> colour = {colours.Of(fc.col1), colours.Of(fc.col2), colours.Of(fc.col3)};
    for (const uint8_t c : style.corners) {
      const gltk::Vec3 v = positions.At(vertex[c]);
      gl.TexCoord(uv[c][0], uv[c][1]);
      gl.Color(colour[c].r, colour[c].g, colour[c].b, colour[c].a);
      gl.Vertex(v.x, v.y, style.negateZ ? -v.z : v.z);
    }
  }
}

void CloseFamilyDraw() {
  gltk::GLApi& gl = gltk::Gl();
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
