// The 93 rows of the slider table, by panel. The kinds of row are described
// in fader_rows.h; what a row does when its record is missing, in
// fader_mapping.h.
#include "editor/input/fader_rows.h"

#include <array>

#include "framework/control_ids.h"
#include "model/editor_modes.h"
#include "render/render_state.h"

namespace cmds::fader {
namespace {

using C = T3dCore;
using M = TModel;
using G = TGroup;
using Mat = TMaterial;
using S = TStormDefine;
using F = TFontDefine;
using P = TTreePart;
using B = TBone;

// The follow-up for rows whose write renews the current object's identity. ApplyFaderRow calls
// SetGuid on the object without a null test, so an Apply overload behind such a row may answer
// true only when there is an object. The answer can also be false with an object present: a tile
// row that writes a group's slot leaves the identity alone. Storm curve, font, plant, bone and
// timeline length rows name no follow-up, although their Apply answers true after a write. Every
// entry below has to be spelled Row, since the array takes its element type and length from the
// list.
constexpr Then kGuid = Then::SetGuid;

// clang-format off
constexpr std::array kRows = {
    // [SECTION] Timeline
    Row{ID_BONE_ANIM_LENGTH, TimelineLength{}},
    Row{ID_BONE_ANIM_SPEED, EditorFloat{&C::TimelineSpeed, 0.01f}},

    // [SECTION] Animation channel
    Row{ID_LIST_ANIM_CHANNEL_SPEED, ChannelSpeed{}, kGuid},
    Row{ID_LIST_ANIM_SCALE, ChannelFloat{&TAnim::scale}, kGuid},
    Row{ID_LIST_ANIM_OFFSET, ChannelFloat{&TAnim::offset}, kGuid},
    Row{ID_LIST_ANIM_POSITION, RunPosition{}},

    // [SECTION] Wind
    Row{ID_LIST_ANIM_BEND, ObjectFloat{&M::bend, 0.01f}, kGuid},
    Row{ID_LIST_ANIM_JITTER, ObjectFloat{&M::bendjitter, 0.01f}, kGuid},
    Row{ID_LIST_ANIM_WIND_SPEED, ObjectFloat{&M::bendjitterspeed, 0.01f, 1000, -1}, kGuid},
    Row{ID_EDITOR_WIND, GlobalFloat{&GLWindPower, 0.01f}},

    // [SECTION] Particle storm
    Row{ID_LIST_STORM_EMIT, StormEmit{}, kGuid},
    Row{ID_LIST_STORM_EMIT_RND, StormInt{&S::EmitRandom, 5}, kGuid},
    Row{ID_LIST_STORM_TIME, StormInt{&S::life, 100}, kGuid},
    Row{ID_LIST_STORM_RND, StormInt{&S::lifeRandom, 3, &C::StormLifeRandom}, kGuid},
    Row{ID_LIST_STORM_XMOV, StormFloat{&S::xmov, 0.000031f}, kGuid},
    Row{ID_LIST_STORM_YMOV, StormFloat{&S::ymov, 0.000031f}, kGuid},
    Row{ID_LIST_STORM_ZMOV, StormFloat{&S::zmov, 0.000031f, -1}, kGuid},
    Row{ID_LIST_STORM_GRAVITY, StormFloat{&S::gravity, 0.0000001f}, kGuid},
    Row{ID_LIST_STORM_WINDFX, StormFloat{&S::windfx, 0.0001f}, kGuid},
    Row{ID_LIST_STORM_XRAND, StormFloat{&S::xmovrand, 0.00001f}, kGuid},
    Row{ID_LIST_STORM_YRAND, StormFloat{&S::ymovrand, 0.00001f}, kGuid},
    Row{ID_LIST_STORM_ZRAND, StormFloat{&S::zmovrand, 0.00001f}, kGuid},
    Row{ID_LIST_STORM_KIND, StormCurveKind{}},
    Row{ID_LIST_STORM_RANDOM, StormCurveRandom{}},

    // [SECTION] Text font
    Row{ID_LIST_FONT_HEIGHT, FontMetric{&F::fontXHeight, &C::fontXHeight}},
    Row{ID_LIST_FONT_ASCEND, FontMetric{&F::fontAscender, &C::fontAscender}},
    Row{ID_LIST_FONT_DESCEND, FontMetric{&F::fontDescender, &C::fontDescender}},
    Row{ID_LIST_FONT_CROSS_1, FontMetric{&F::fontCrossline1, &C::fontCrossline1}},
    Row{ID_LIST_FONT_CROSS_2, FontMetric{&F::fontCrossline2, &C::fontCrossline2}},
    Row{ID_LIST_FONT_WIDTH, FontMetric{&F::fontCharWidth, &C::fontCharWidth}},
    Row{ID_LIST_FONT_CAPSLINE, FontMetric{&F::fontCapsline, &C::fontCapsline}},
    Row{ID_LIST_FONT_MIX, GlobalFloat{&gFontMix, 0.01f}},

    // [SECTION] Bone
    Row{ID_BONE_PART_SCALE, BoneFloat{&B::scalex, 0.01f}},
    Row{ID_BONE_PART_XZSCALE, BoneFloat{&B::scaley, 0.01f}},
    Row{ID_BONE_PART_ZYSCALE, BoneFloat{&B::scalez, 0.01f}},
    Row{ID_BONE_PART_XROT, BoneFloat{&B::rotx, 1.0f}},
    Row{ID_BONE_PART_YROT, BoneFloat{&B::roty, 1.0f}},
    Row{ID_BONE_PART_ZROT, BoneFloat{&B::rotz, 1.0f}},

    // [SECTION] Texture atlas and tiles
    Row{ID_TEXTURE_X_RES, GlobalInt{&TextureMapXRes}},
    Row{ID_TEXTURE_Y_RES, GlobalInt{&TextureMapYRes}},
    Row{ID_TEXTURE_UV_X, EditorInt{&C::UVXStart}},
    Row{ID_TEXTURE_UV_X_END, EditorInt{&C::UVXEnd}},
    Row{ID_TEXTURE_UV_Y, EditorInt{&C::UVYStart}},
    Row{ID_TEXTURE_UV_Y_END, EditorInt{&C::UVYEnd}},
    Row{ID_TEXTURE_TILE_ROWS, TileField{&C::TextureTileWidth, &M::image1width, &G::image1width}, kGuid},
    Row{ID_TEXTURE_TILE_COLUMNS, TileField{&C::TextureTileHeight, &M::image1height, &G::image1height}, kGuid},
    Row{ID_TEXTURE_DECAL_ROWS, TileField{&C::TextureTile2Width, &M::image2width, &G::image2width}, kGuid},
    Row{ID_TEXTURE_DECAL_COLUMNS, TileField{&C::TextureTile2Height, &M::image2height, &G::image2height}, kGuid},

    // [SECTION] Plant
    Row{ID_LIST_PLANT_AGE, PlantAge{}},
    Row{ID_LIST_PLANT_LENGTH_MIN, PartInt{&P::ysizefrom}},
    Row{ID_LIST_PLANT_LENGTH_MAX, PartInt{&P::ysizeto}},
    Row{ID_LIST_PLANT_WIDTH_MIN, PartInt{&P::xzsizefrom}},
    Row{ID_LIST_PLANT_WIDTH_MAX, PartInt{&P::xzsizeto}},
    Row{ID_LIST_PLANT_RAND, PartInt{&P::rndFactor}},
    Row{ID_LIST_PLANT_XBEND, PartInt{&P::xbend}},
    Row{ID_LIST_PLANT_ZBEND, PartInt{&P::zbend}},
    Row{ID_LIST_PLANT_ZBEND_START_AGE, PartInt{&P::ybendstart}},
    Row{ID_LIST_PLANT_ZBEND_END_AGE, PartInt{&P::ybendend}},
    Row{ID_LIST_PLANT_TWIST, PartInt{&P::twist}},
    Row{ID_LIST_PLANT_COUNT, PartInt{&P::count}},
    Row{ID_LIST_PLANT_TWIST_START, PartInt{&P::ystart}},
    Row{ID_LIST_PLANT_TWIST_END, PartInt{&P::yEnd}},
    Row{ID_LIST_PLANT_RED, PartFloat{&P::red}},
    Row{ID_LIST_PLANT_GREEN, PartFloat{&P::green}},
    Row{ID_LIST_PLANT_BLUE, PartFloat{&P::blue}},

    // [SECTION] Material
    Row{ID_TEXTURE_TYPE, MaterialField{&M::material, &Mat::kind, &G::material}, kGuid},
    Row{ID_TEXTURE_DATA1, MaterialField{&M::data1, &Mat::data1, &G::data1}, kGuid},
    Row{ID_TEXTURE_DATA2, MaterialField{&M::data2, &Mat::data2, &G::data2}, kGuid},
    Row{ID_TEXTURE_DATA3, MaterialField{&M::data3, &Mat::data3, &G::data3}, kGuid},
    Row{ID_TEXTURE_DATA4, MaterialField{&M::data4, &Mat::data4, &G::data4}, kGuid},
    Row{ID_TEXTURE_FADE, MaterialField{&M::fade, &Mat::fade, &G::fade}, kGuid},
    Row{ID_TEXTURE_SMOOTH, MaterialField{&M::smooth, &Mat::smooth, &G::smooth}, kGuid},
    Row{ID_TEXTURE_REFLECT, MaterialField{&M::reflect, &Mat::reflect, &G::reflect}, kGuid},
    Row{ID_TEXTURE_SHINE, MaterialField{&M::shine, &Mat::shine, &G::shine}, kGuid},
    Row{ID_TEXTURE_BUMP, MaterialField{&M::bump, &Mat::bump, &G::bump}, kGuid},
    Row{ID_TEXTURE_INVERT, MaterialField{&M::Invert, &Mat::invert, &G::Invert}, kGuid},
    Row{ID_TEXTURE_CUTOFF, MaterialField{&M::raise, &Mat::raise, &G::Raise}, kGuid},
    Row{ID_TEXTURE_SSS, MaterialField{&M::SSS, &Mat::SSS, &G::SSS}, kGuid},
    Row{ID_TEXTURE_THICK, MaterialField{&M::SSScatter, &Mat::SSScatter, &G::SSScatter}, kGuid},
    Row{ID_TEXTURE_BOUNCE, MaterialField{&M::SSBounce, &Mat::SSBounce, &G::SSBounce}, kGuid},
    Row{ID_TEXTURE_SALPHA, MaterialField{&M::SAlpha, &Mat::SAlpha, &G::SAlpha}, kGuid},

    // [SECTION] Custom primitive and custom grid
    Row{ID_EDITOR_CUSTOM_SIDES, EditorInt{&C::CustomSides}, Then::CustomPrimitive},
    Row{ID_EDITOR_CUSTOM_HEIGHT, EditorInt{&C::CustomHeight}, Then::CustomPrimitive},
    Row{ID_EDITOR_CUSTOM_VTAPER, EditorInt{&C::CustomTaper}, Then::CustomPrimitive},
    Row{ID_EDITOR_CUSTOM_VBULGE, EditorInt{&C::CustomBulge}, Then::CustomPrimitive},
    Row{ID_EDITOR_CUSTOM_STAR, EditorInt{&C::CustomStar}, Then::CustomPrimitive},
    Row{ID_EDITOR_GRID_WIDTH, EditorInt{&C::CustomGridWidth}, Then::CustomGrid},
    Row{ID_EDITOR_GRID_HEIGHT, EditorInt{&C::CustomGridHeight}, Then::CustomGrid},
    Row{ID_EDITOR_GRID_TOP, EditorInt{&C::CustomGridTop}, Then::CustomGrid},
    Row{ID_EDITOR_GRID_BOTTOM, EditorInt{&C::CustomGridBottom}, Then::CustomGrid},
    Row{ID_EDITOR_GRID_LEFT, EditorInt{&C::CustomGridLeft}, Then::CustomGrid},
    Row{ID_EDITOR_GRID_RIGHT, EditorInt{&C::CustomGridRight}, Then::CustomGrid},

    // [SECTION] Selection weight
    Row{ID_EDITOR_SELECTION_RANGE, GlobalInt{&CurrentVertexWeight}, Then::Weights},
};
// clang-format on

}  // namespace

// Finds a slider's row by walking the table from the top. The pointer leads into the constant
// table, so it stays valid for the whole run and the caller frees nothing. Control numbers have to
// be unique here: with two rows for one number the first would win and the second would never be
// applied, though AllRows would still hand it out. The order of the rows has no other effect on
// the lookup, so a new row can go into the panel section it belongs to.
const Row* RowFor(int id) {
  // The loop variable has to stay a reference. A copy would live only for one pass, and the
  // address returned below would then point at a dead object instead of the table's entry.
  for (const Row& r : kRows) {
    // For example, ID_EDITOR_WIND matches at the tenth entry, after the two timeline, four channel
    // and three other wind rows. Its GlobalFloat row with factor 0.01 then turns position 50 into
    // a GLWindPower of 0.5, with or without a current object.
    if (r.id == id) return &r;
  }
  // Null is an ordinary answer, not an error. HasFaderRow turns it into false, and ApplyFaderRow
  // returns before it reads the current object. StepFader does not ask beforehand, so a slider
  // without a row still has its nPos moved and the views redrawn, while no parameter changes.
  return nullptr;
}

// Hands out the table itself as a start pointer and a count, not a copy, in the order written
// above. The count comes from the array, so adding or removing a row needs no change here. The
// entries are constant: a caller can read which field a row edits and with what factor, but cannot
// alter the mapping.
Rows AllRows() { return {kRows.data(), int(kRows.size())}; }

}  // namespace cmds::fader
