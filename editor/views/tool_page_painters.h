// Painters of the tool pages' own panels (the rig and animation page, the
// object page's font grid, ...), reached through FindPainter (custom_paint.h).
// They only read the current object and the editor fields, except where a
// line below says otherwise.
#pragma once

#include <string>

class T3dCore;
class TMControl;

namespace views {

// [SECTION] Key-frame animation (timeline_paint.cpp)
void PaintPlayheadTime(T3dCore& app, const TMControl& c);  // "0s:ff:ss" of TimeLinePlayhead
void PaintTimeline(T3dCore& app, const TMControl& c);      // ruler, keys and playhead
void PaintFrameSlots(T3dCore& app, const TMControl& c);    // the twelve key slots
std::string PlayheadText(int milliseconds);

// [SECTION] Font grid (font_grid_paint.cpp)
void PaintFontGrid(T3dCore& app, const TMControl& c);   // the 96 characters
void PaintGlyphName(T3dCore& app, const TMControl& c);  // regular or bold glyph of the chosen character

// The outline every tool-page panel shows while the pointer is over it.
void HoverOutline(const TMControl& c);

}  // namespace views

namespace views {

// [SECTION] Rig maps and plant profile (map_profile_paint.cpp)
void PaintBoneMap(T3dCore& app, const TMControl& c);     // the current rig's bones
void PaintPoseMap(T3dCore& app, const TMControl& c);     // the bones of the pose's rig
void PaintPlantTitle(T3dCore& app, const TMControl& c);  // name of the part being edited
void PaintPlantProfile(T3dCore& app, const TMControl& c);

}  // namespace views

namespace views {

// [SECTION] Materials (material_paint.cpp, material_labels.cpp)
void PaintMaterialBrowser(T3dCore& app, const TMControl& c);  // four folders, then the open folder's slots
void PaintMaterialPreview(T3dCore& app, const TMControl& c);  // from the kind and shine faders
void PaintEyePicture(T3dCore& app, const TMControl& c);
void PaintMaterialLabel(T3dCore& app, const TMControl& c);    // kind name or a data fader's meaning
bool UntintedMaterial(int kind);                              // its picture is drawn in its own colours
const char* MaterialLabel(int kind, int column);              // column 0 the name, 1..4 data1..data4

}  // namespace views

namespace views {

// [SECTION] Particle storm panel (storm_editor_paint.cpp, storm_preview_paint.cpp)
void PaintStormEditor(T3dCore& app, const TMControl& c);     // picture, colour or curve view by StormMode
void PaintStormPicture(T3dCore& app, const TMControl& c);    // particle A or B preview
void PaintStormCurve(T3dCore& app, const TMControl& c);      // one property's curve in miniature
void PaintStormColorBand(T3dCore& app, const TMControl& c);  // the three life colours

}  // namespace views

namespace views {

// [SECTION] Texture atlas (atlas_paint.cpp). The three atlas painters load the
// atlas when TextureDir + TextureMap differs from TextureMapFilename, and set
// TextureMapFilename and TextureImageName to it (a failed load too, so a bad
// file is not read again; only the atlas view says "LOAD TEXTURE"). Which
// tile they frame is AtlasEditsDecal's answer, the one the atlas's presses
// and arrows read too: the decal while TextureAB is nonzero, but TextureAB
// goes back to 0 (the main tile) while an atlas is loaded and no decal cell
// is set (the atlas loaded quietly first when its path changed). A choice of
// the decal with nothing drawn since edits what the previews then show.
bool AtlasEditsDecal(T3dCore& app);
void PaintAtlas(T3dCore& app, const TMControl& c);      // the whole atlas, its grid and the chosen tile
void PaintMainTile(T3dCore& app, const TMControl& c);   // the main tile, enlarged
void PaintDecalTile(T3dCore& app, const TMControl& c);  // the decal tile, or "No Decal"
void PaintUVGrid(T3dCore& app, const TMControl& c);     // 10 x 10 cells, outside the UV range darkened

}  // namespace views
