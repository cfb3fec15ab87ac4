// The one emission core of the model renderers (render_family.h). Every
// member of the family is this core with a style; a member never copies
// these steps.
//
// One draw, in this order (the GL state it leaves is part of the contract):
//   1. GL_NORMALIZE on.
//   2. Blending for transparency: the object's alphaOn, or (where the style
//      says so) an alpha multiplier below 1, enables blending with
//      (SRC_ALPHA, ONE_MINUS_SRC_ALPHA); otherwise blending is left as found.
//   3. isFauxLight: blending on, culling off, (ONE, ONE); else isGlass:
//      blending on, culling off, (SRC_COLOR, DST_COLOR). Faux light wins.
//   4. Begin triangles (lines for wireframes); sets 1, 4, 6, 7, the fog
//      coordinate and the normal (material_pack.h) before the first vertex
//      (shadows: set 1 and the normal only, both blank).
//   5. Per face FaceStart..FaceEnd, the style's corners, each as texture
//      coordinate, colour ((palette + shift) times the tint, alpha times the
//      alpha multiplier; the shift is 0 but for plant instances; shadows
//      black with the palette alpha times the multiplier), vertex
//      (x, y, -z), or (x, y, z) for a style whose positions are already in
//      GL orientation (the plant parts).
//   6. End; culling on for back faces; blending off.
// Culling is never set on entry: a draw inherits the previous draw's.
//
// [SECTION] Extension point: adding a member
//   - Face-emitting members call DrawFamilyFaces with their style: the
//     alpha rule, what set 7's fourth value carries, the corner order (a
//     two-sided member lists each face twice) and a position source
//     (stored positions, or a displaced copy in the renderers' own buffers,
//     position_scratch.h). A member whose corners differ in another way
//     (a colour offset, positions already z-negated, lines instead of
//     triangles) adds a field to TFamilyStyle and its case to EmitFaces.
//   - Members with geometry of their own (the voxel cube) run the steps
//     alone: OpenFamilyDraw, SendMaterialAttributes, their vertices,
//     CloseFamilyDraw. The plant parts do the same with one EmitFaces per
//     grown instance inside their one batch (plant_renderers.h).
//   - Every member starts with StartFamilyCall, which counts the call and
//     answers the object only when the index names one with geometry.
//   - ForEachFaceCorner walks the corners in EmitFaces' order and hands each
//     to a callback instead of GL: EmitFaces and the kept buffers
//     (model_buffers.h) are that one walk, so the two never part.
#pragma once

#include <cstdint>
#include <span>

#include "model/store.h"
#include "render/material_pack.h"
#include "render/position_scratch.h"
#include "render/render_family.h"

namespace render {

enum class AlphaBlend {
  AlphaOnOrMultiplier,  // alphaOn, or an alpha multiplier below 1
  AlphaOnOnly,          // alphaOn alone (the voxel cube)
};

inline constexpr uint8_t kOneSidedCorners[] = {0, 1, 2};
inline constexpr uint8_t kTwoSidedCorners[] = {1, 0, 2, 0, 1, 2};

inline constexpr uint8_t kWireCorners[] = {0, 1, 1, 2, 2, 0};  // the three edges, as line pairs
inline constexpr uint8_t kPlantTwoSidedCorners[] = {0, 1, 2, 1, 0, 2};  // leaves, flowers, branches
inline constexpr uint8_t kTrunkTwoSidedCorners[] = {0, 1, 2, 0, 2, 1};

enum class CornerColour {
  Tinted,  // (palette + shift) times the tint, alpha times the alpha multiplier
  Black,   // (0, 0, 0, palette alpha times the alpha multiplier): shadows
};

struct TFamilyStyle {
  AlphaBlend blend = AlphaBlend::AlphaOnOrMultiplier;
  Set7Q set7q = Set7Q::PackedBounceSmooth;
  std::span<const uint8_t> corners = kOneSidedCorners;  // corner numbers 0..2, three per primitive
  bool negateZ = true;  // false: the positions are already in GL orientation
  bool lines = false;   // GL_LINES, the corners taken in pairs
  CornerColour colour = CornerColour::Tinted;
};

// The styles of the members so far.
inline constexpr TFamilyStyle kPackedOneSided{};  // polygon objects, glyphs
inline constexpr TFamilyStyle kSmoothOneSided{AlphaBlend::AlphaOnOrMultiplier, Set7Q::Smooth,
                                              kOneSidedCorners};  // group members
inline constexpr TFamilyStyle kSmoothTwoSided{AlphaBlend::AlphaOnOrMultiplier, Set7Q::Smooth,
                                              kTwoSidedCorners};  // every two-sided member
// Wireframes: every edge of every face, each end with its corner's colour; only alphaOn blends.
inline constexpr TFamilyStyle kWireOneSided{AlphaBlend::AlphaOnOnly, Set7Q::PackedBounceSmooth, kWireCorners,
                                            true, true};
inline constexpr TFamilyStyle kWireMember{AlphaBlend::AlphaOnOnly, Set7Q::Smooth, kWireCorners, true, true};
// Shadows: black faces; the attributes are set 1 and the normal only (SendShadowAttributes).
inline constexpr TFamilyStyle kShadowFaces{AlphaBlend::AlphaOnOrMultiplier, Set7Q::Smooth, kOneSidedCorners,
                                           true, false, CornerColour::Black};
// Plant parts: shaped positions are already z-negated; only alphaOn blends.
inline constexpr TFamilyStyle kPlantOneSided{AlphaBlend::AlphaOnOnly, Set7Q::PackedBounceSmooth,
                                             kOneSidedCorners, false};
inline constexpr TFamilyStyle kPlantTwoSided{AlphaBlend::AlphaOnOnly, Set7Q::PackedBounceSmooth,
                                             kPlantTwoSidedCorners, true};
inline constexpr TFamilyStyle kTrunkTwoSided{AlphaBlend::AlphaOnOnly, Set7Q::PackedBounceSmooth,
                                             kTrunkTwoSidedCorners, false};

struct TTint {
  float r = 1, g = 1, b = 1, a = 1;
};

inline TTint TintOf(const TRenderArgs& a) { return {a.red, a.green, a.blue, a.alpha}; }

// Added to every corner's palette colour before the tint (a plant instance's colour shift).
struct TColourShift {
  float r = 0, g = 0, b = 0;
};

const TModel* StartFamilyCall(int32_t model);
void OpenFamilyDraw(const TModel& m, const TRenderArgs& a, AlphaBlend blend);
void SendMaterialAttributes(const TMaterialAttributes& at);
void SendShadowAttributes();  // set 1 = (0, 0, -1, 0) whatever the atlas, normal (0, 0, 0)
void EmitFaces(const TModel& m, const TPositions& positions, const TTint& tint, const TFamilyStyle& style,
               const TColourShift& shift = {});
void CloseFamilyDraw();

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

// What EmitFaces sends, corner by corner, handed to
// corner(s, t, colour, x, y, z, paletteIndex) instead of GL: the emitter and
// the kept buffers (model_buffers.h) share one walk.
template <class Corner>
void ForEachFaceCorner(const TModel& m, const TPositions& positions, const TTint& tint, const TFamilyStyle& style,
                       const TColourShift& shift, Corner&& corner) {
  TCornerColours colours(tint, style, shift);
  // The face arrays walked in step, not indexed: see StoreArray::Walk.
  auto fvAt = FaceVerts.Walk(m.FaceStart, m.FaceEnd);
  auto fcAt = FaceCols.Walk(m.FaceStart, m.FaceEnd);
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f, ++fvAt, ++fcAt) {
    const TFaceVertex& fv = *fvAt;
    const TFaceColor& fc = *fcAt;
    const int32_t vertex[3] = {fv.v1, fv.v2, fv.v3};
    const float uv[3][2] = {{fv.tx1, fv.ty1}, {fv.tx2, fv.ty2}, {fv.tx3, fv.ty3}};
    const int32_t palette[3] = {fc.col1, fc.col2, fc.col3};
    const TTint colour[3] = {colours.Of(fc.col1), colours.Of(fc.col2), colours.Of(fc.col3)};
    for (const uint8_t c : style.corners) {
      const gltk::Vec3 v = positions.At(vertex[c]);
      corner(uv[c][0], uv[c][1], colour[c], v.x, v.y, style.negateZ ? -v.z : v.z, palette[c]);
    }
  }
}

void DrawFamilyFaces(const TModel& m, const TRenderArgs& a, const TFamilyStyle& style,
                     const TPositions& positions, const TTint& tint);

}  // namespace render
