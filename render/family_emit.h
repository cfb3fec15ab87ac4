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
#pragma once

#include <cstdint>
#include <span>

#include "render/material_pack.h"
#include "render/position_scratch.h"
#include "render/render_family.h"

class TModel;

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

void DrawFamilyFaces(const TModel& m, const TRenderArgs& a, const TFamilyStyle& style,
                     const TPositions& positions, const TTint& tint);

}  // namespace render
