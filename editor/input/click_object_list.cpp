// Clicks on the object list. The click records the row and column; the
// list's walk (object_list.h) goes over the rows and applies them: a select
// at once (the walk alone, drawing nothing, inside the click), an eye or an
// open/close at the redraw that ends the click (or, when the next input
// comes before that redraw is drawn, at the pre-draw pass that stands in for
// it: PaintedState).
//
// [SECTION] Row and column of a click at (x, y) in the list
//   row = ObjectListOffset + y div 17
//   x 0..21    eye column:  ObjectListEye = row (the object's, member's or face's
//                           visibility flips at the next drawing)
//   x 22..66   open column: ObjectListSelect = row, ObjectListOpen 1 (an object
//                           opens or closes, a member becomes the selected one, a
//                           face opens or closes, a corner flips)
//   x 67..     name column: a locked polygon object that is current is unlocked
//                           while x < 85; ObjectListSelect = row, the list walked
//                           at once (an object row becomes current), then -1
//
// [SECTION] Follow-ups by the kind of the object current afterwards; p is
// (y - ObjectListYPos - 17) / 17 truncated: the row offset below its row
//   animation  x > 21 and a timeline: currentTimelineFrame = p, when 0..11
//              (a key row exists only there; other values leave it)
//   plant      p 0..3: x < 21 on a filled part flips the part's visibility,
//              else treeEdit = p and the part radio p lit (853..856)
//   polygon    the second swatch takes red2, green2, blue2
//   group      the second swatch takes the last live, visible member's tint
// then, with the second swatch active, the picked colour follows it; the
// channel controls show the current object's channel, and the page redraws.
#include "editor/input/click_object_list.h"

#include "core/core3d.h"
#include "editor/input/control_runs.h"
#include "editor/views/object_list.h"
#include "framework/control_ids.h"
#include "model/model_record.h"

namespace cmds {

namespace {

constexpr int kLine = T3dCore::ObjectListLine;
constexpr int kEyeColumnEnd = 22;    // x below: the eye column
constexpr int kOpenColumnEnd = 67;   // x below: the open column
constexpr int kUnlockEnd = 85;       // x below: a name-column click unlocks
constexpr int kPartToggleEnd = 21;   // x below: a part row's visibility
constexpr int kKeys = 12;            // keys of a timeline
constexpr int kMaterialSwatch = 1;

void NameColumn(T3dCore& core, const Click& k) {
  TModel* before = CurrentObject(core);
  if (before && before->nType == ModelType::Polygon && k.x < kUnlockEnd && before->locked != 0) before->locked = 0;
  core.ObjectListOpen = 0;
  views::WalkObjectList(core, k.control);
  core.ObjectListSelect = -1;
}

void KeyFollowUp(T3dCore& core, const Click& k, const TModel& m) {
  if (k.x < kEyeColumnEnd || !m.TimeLine) return;
  const int key = (k.y - core.ObjectListYPos - kLine) / kLine;
  if (key >= 0 && key < kKeys) core.currentTimelineFrame = key;
}

void PartFollowUp(T3dCore& core, const Click& k, TModel& m) {
  const int p = (k.y - core.ObjectListYPos - kLine) / kLine;
  if (p < 0 || p >= TTree::kParts) return;
  TTreePart* part = m.TreeObject ? m.TreeObject->Part[size_t(p)].get() : nullptr;
  if (part && k.x < kPartToggleEnd) {
    part->visible = part->visible == 0 ? 1 : 0;
    return;
  }
  core.treeEdit = p;
  LightRun(core, ID_LIST_PLANT_TRUNK, TTree::kParts, p);
}

void TakeTint(TRGBALColor& swatch, int r, int g, int b) {
  swatch.r = r;
  swatch.g = g;
  swatch.b = b;
}

void GroupTint(T3dCore& core, const TModel& group) {
  for (const TGroupRef& member : group.GroupObjects) {
    if (member && member->Deleted == 0 && member->Visible != 0) {
      TakeTint(core.ColSRGB[kMaterialSwatch], member->red2, member->green2, member->blue2);
    }
  }
}

void FollowUp(T3dCore& core, const Click& k) {
  TModel* m = CurrentObject(core);
  if (!m) return;
  switch (m->nType) {
    case ModelType::Animation: KeyFollowUp(core, k, *m); break;
    case ModelType::Plant: PartFollowUp(core, k, *m); break;
    case ModelType::Polygon: TakeTint(core.ColSRGB[kMaterialSwatch], m->red2, m->green2, m->blue2); break;
    case ModelType::Group: GroupTint(core, *m); break;
    default: break;
  }
}

}  // namespace

void VoxelRowsSwitch(T3dCore& core, const Click& k) {
  core.ShowVoxelsInList = core.ShowVoxelsInList == 0 ? 1 : 0;
  core.ObjectListYPos = -1;
  core.ObjectListOffset = 0;
  k.control.bSelected = core.ShowVoxelsInList;
  core.RedrawUI();
}

void ObjectListClick(T3dCore& core, const Click& k) {
  const int row = core.ObjectListOffset + k.y / kLine;
  core.ObjectListSelect = row;
  core.ObjectListOpen = 0;
  core.ObjectListEye = -1;
  if (k.x < kEyeColumnEnd) {
    core.ObjectListEye = row;
    core.ObjectListSelect = -1;
  } else if (k.x < kOpenColumnEnd) {
    core.ObjectListOpen = 1;
  } else {
    NameColumn(core, k);
  }
  FollowUp(core, k);
  if (core.ColorSelector == kMaterialSwatch) PickSwatchColour(core, kMaterialSwatch);
  core.RedrawAnimControl();
  core.RedrawUI();
}

}  // namespace cmds
