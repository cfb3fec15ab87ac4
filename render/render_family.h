// The model renderers: each draws one object's faces (or a voxel's cube)
// into the 3D view under the matrix its caller set, with every corner's
// palette colour times a tint, and hands the object's material values to the
// model shader (material_pack.h). They all run on the one emission core of
// family_emit.h; what each member varies is its style there.
//
// The parameter lists travel as records:
//   TRenderArgs   the renderer parameter list: model, tint red, green, blue, alpha,
//                 x, y, z, yrot, spare (filled by callers, read by no renderer),
//                 then the thirty material values
//   TMemberArgs   a group member's list: the above plus memberYrot, memberXrot,
//                 memberZrot (read by none) and the colour levels red, green,
//                 blueLevel (the tint is multiplied by level / 255)
//   TGlyphArgs    a glyph's list: the above plus boldModel and boldMix
//   TShadowArgs   a shadow's 15 values: model, alpha multiplier, x, y, z, yrot, spare, isLight,
//                 isGlass, isFauxLight, reflect, shine, then three the pass hands on (the first its
//                 plane height); only model, alpha, isGlass and isFauxLight are read
//   TShadowMemberArgs  a member shadow's 18: the 12 first, the member's y, x, z rotation, the 3 last
//
//   member               draws                          corners        set 7 q                 alpha < 1 blends
//   DrawGLModelGame      a polygon object               1 2 3          pack(SSBounce, smooth)  yes
//   DrawGLModelGameInv   the same, both sides           2 1 3, 1 2 3   smooth                  yes
//   DrawGLModelGame2     a group member                 1 2 3          smooth                  yes
//   DrawGLModelGame2Inv  the same, both sides           2 1 3, 1 2 3   smooth                  yes
//   DrawGLModelFont      a glyph, morphed towards bold  1 2 3          pack(SSBounce, smooth)  yes
//   DrawGLModelFontInv   a glyph, both sides, unmorphed 2 1 3, 1 2 3   smooth                  yes
//   DrawGLModelVoxel     a voxel as a cube              two fans       pack(SSBounce, smooth)  no
//   DrawGLModelGameWire  a polygon object's edges       lines 1-2, 2-3, 3-1  pack(SSBounce, smooth)  no
//   DrawGLModelGame2Wire a group member's edges         lines 1-2, 2-3, 3-1  smooth            no
//   DrawGLModelShadow    a polygon object, black        1 2 3          (set 1 blank, normal 0 only)  yes
//   DrawGLModelShadow2   a group member, black          1 2 3          (as the above)           yes
//   BoldVertex(glyph, bold, mix)  the glyph's positions blended towards the bold twin's into
//                        MorphedPositions(); empty when the twin names no object with geometry
//                        or has fewer vertices than the glyph
//
// Polygon objects and group members with `bend` above 0 draw their wind-bent
// positions (wind_bend.h), in every member above that draws them; glyphs and
// voxels never bend. A wireframe draws all three edges of each face, each
// end with its own corner's texture coordinate and colour. A shadow corner is
// (0, 0, 0, palette alpha times the alpha multiplier); a shadow sends set 1
// as (0, 0, -1, 0) even with an atlas loaded and the normal (0, 0, 0), and
// no other attribute. Sets 1, 4, 6 and 7,
// the fog coordinate and the normal are sent once per draw (material_pack.h);
// set 5 is the caller's (rotation_attribute.h).
//
// Every call adds 1 to GLModelCount (wrapping). A call whose object index
// names no object with geometry of its own draws nothing and changes no GL
// state. All return 0.
#pragma once

#include <cstdint>

#include "render/material_pack.h"

namespace render {

struct TRenderArgs {
  int32_t model = -1;
  float red = 1, green = 1, blue = 1, alpha = 1;
  float x = 0, y = 0, z = 0, yrot = 0, spare = 1;
  TMaterialValues mat;
};

struct TMemberArgs {
  TRenderArgs base;
  float memberYrot = 0, memberXrot = 0, memberZrot = 0;
  float redLevel = 255, greenLevel = 255, blueLevel = 255;
};

struct TGlyphArgs {
  TRenderArgs base;
  int32_t boldModel = -1;
  float boldMix = 0;
};

struct TShadowArgs {
  int32_t model = -1;
  float alpha = 1;
  float x = 0, y = 0, z = 0, yrot = 0, spare = 1;
  int32_t isLight = 0, isGlass = 0, isFauxLight = 0, reflect = 0, shine = 0;
  float height = 0, further1 = 0, further2 = 0;
};

struct TShadowMemberArgs {
  TShadowArgs base;
  float memberYrot = 0, memberXrot = 0, memberZrot = 0;
};

}  // namespace render

int DrawGLModelGame(const render::TRenderArgs& a);
int DrawGLModelGameInv(const render::TRenderArgs& a);
int DrawGLModelGame2(const render::TMemberArgs& a);
int DrawGLModelGame2Inv(const render::TMemberArgs& a);
int DrawGLModelFont(const render::TGlyphArgs& a);
int DrawGLModelFontInv(const render::TGlyphArgs& a);
int DrawGLModelVoxel(const render::TRenderArgs& a);
int DrawGLModelGameWire(const render::TRenderArgs& a);
int DrawGLModelGame2Wire(const render::TMemberArgs& a);
int DrawGLModelShadow(const render::TShadowArgs& a);
int DrawGLModelShadow2(const render::TShadowMemberArgs& a);
int BoldVertex(int32_t glyph, int32_t bold, float mix);
