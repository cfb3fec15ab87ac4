// [SECTION] Object name, level of detail, voxel mode and text guides.
//
//   413 (the name fields of the editor, list and bone panels)  the object's name
//   673..679 level-of-detail toggles "1".."7"   bit (id - 673) of LOD, as its own value
//   909, 907 the two "voxel" tool members       either selected switches gVoxelOn on;
//                                               the pass never switches it off
//   1106..1112 text guide faders                a text object's guide lines, also
//                                               copied into the editor's guide fields;
//                                               other objects leave faders and fields
#include "editor/views/pre_draw_families.h"
#include "framework/control_ids.h"
#include "model/editor_modes.h"

namespace views {
namespace {

struct GuideFader {
  int id;
  int32_t TFontDefine::*value;
  int T3dCore::*kept;
};
constexpr GuideFader kGuides[] = {
    {ID_LIST_FONT_HEIGHT, &TFontDefine::fontXHeight, &T3dCore::fontXHeight},
    {ID_LIST_FONT_ASCEND, &TFontDefine::fontAscender, &T3dCore::fontAscender},
    {ID_LIST_FONT_DESCEND, &TFontDefine::fontDescender, &T3dCore::fontDescender},
    {ID_LIST_FONT_CROSS_1, &TFontDefine::fontCrossline1, &T3dCore::fontCrossline1},
    {ID_LIST_FONT_CROSS_2, &TFontDefine::fontCrossline2, &T3dCore::fontCrossline2},
    {ID_LIST_FONT_WIDTH, &TFontDefine::fontCharWidth, &T3dCore::fontCharWidth},
    {ID_LIST_FONT_CAPSLINE, &TFontDefine::fontCapsline, &T3dCore::fontCapsline},
};

bool IsSelected(const TMControl* c) { return c && c->bSelected != 0; }

}  // namespace

bool PreDrawObject(const PreDrawPass& pass) {
  TMControl& c = pass.control;
  const TModel* m = pass.model;
  if (c.nID >= ID_LIST_OBJECTS_LOD_1 && c.nID <= ID_LIST_OBJECTS_LOD_7) {
    if (m) c.bSelected = m->LOD & (1 << (c.nID - ID_LIST_OBJECTS_LOD_1));
    return true;
  }
  for (const GuideFader& g : kGuides) {
    if (c.nID != g.id) continue;
    if (const TFontDefine* font = m ? m->FontDefs.get() : nullptr) {
      pass.app.*g.kept = font->*g.value;
      c.nPos = font->*g.value;
    }
    return true;
  }
  switch (c.nID) {
    case ID_NAME_FIELD:
      if (m) c.strText = m->name;
      return true;
    case ID_EDITOR_VERTEX_ADD_VOXEL:
    case ID_EDITOR_VERTEX_REMOVE_VOXEL:
      if (IsSelected(pass.Find(ID_EDITOR_VERTEX_ADD_VOXEL)) || IsSelected(pass.Find(ID_EDITOR_VERTEX_REMOVE_VOXEL))) {
        gVoxelOn = 1;
      }
      return true;
    default: return false;
  }
}

}  // namespace views
