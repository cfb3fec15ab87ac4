// The record a surface command of the texture page writes: the current
// object itself, or for a group the member slot the object list selected.
// TModel and TGroup carry the tile, flag and shine fields under the same
// names, so one generic lambda serves both.
//
//   SelectedMember(m)        the group's selected slot, null when none is
//                            selected (-1), the index is out of range or the
//                            slot is empty
//   ForTileTarget(m, f)      f(record) for a polygon object, or a group's
//                            selected member; false (f not run) otherwise
//   ForFlagTarget(m, f)      likewise, with text and voxel objects also
//                            taking their own flags
#pragma once

#include "model/model_record.h"

namespace cmds {

inline TGroup* SelectedMember(TModel& m) {
  if (m.nType != ModelType::Group || m.GroupObjectSelect < 0 || m.GroupObjectSelect >= TModel::kGroupSlots) {
    return nullptr;
  }
  return m.GroupObjects[size_t(m.GroupObjectSelect)].get();
}

template <class F>
bool ForTileTarget(TModel& m, F&& f) {
  if (m.nType == ModelType::Polygon) {
    f(m);
    return true;
  }
  if (TGroup* member = SelectedMember(m)) {
    f(*member);
    return true;
  }
  return false;
}

template <class F>
bool ForFlagTarget(TModel& m, F&& f) {
  if (m.nType == ModelType::Text || m.nType == ModelType::Voxel) {
    f(m);
    return true;
  }
  return ForTileTarget(m, f);
}

}  // namespace cmds
