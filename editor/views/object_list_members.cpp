// [SECTION] Sub-rows of an open pose, key-frame animation, plant or group.
//
//   kind         rows                          highlight when current and  takes clicks
//   pose         its rig (or a hint)           the rig exists              none
//   animation    twelve keys                   key = currentTimelineFrame  none
//   plant        four parts (or hints)         part = treeEdit             none
//   group        one per live slot, then hint  slot = GroupObjectSelect    select (any column), eye
#include <string>

#include "editor/views/list_glyphs.h"
#include "editor/views/object_list_walk.h"
#include "framework/kit_images.h"
#include "model/anim_timeline.h"
#include "model/kind_records.h"
#include "platform/draw2d.h"

namespace views {

namespace {

void Marks(const ListWalk& w, bool last) {
  platform::SetColor(250, 250, 250);
  DrawLink(w.c.nX + 47, w.y, kLinkCell, last ? LINK_LAST : LINK_BRANCH);
  DrawLink(w.c.nX + 64, w.y, kLinkCell, LINK_BOX_LEAD);
}

void Name(const ListWalk& w, const TModel& named) {
  platform::DrawText(named.name, float(w.c.nX + 85), float(w.y));
}

void Icon(const ListWalk& w, const char* strip, int frame) {
  platform::SetAlpha(0.75f);
  MDrawImageFrame(w.c.nX + 32, w.y - 2, 19, 19, strip, frame);
  platform::SetAlpha(1.0f);
}

void MemberIcon(const ListWalk& w, const TModel& member) {
  const int x = w.c.nX + 34, y = w.y - 1;
  switch (member.nType) {
    case ModelType::Voxel: {
      const ByteColor k = VoxelTint(member);
      platform::SetColor(k.r, k.g, k.b);
      MDrawImageFrame(x, y, 16, 16, "icons2.png", 95);
      break;
    }
    case ModelType::Storm: MDrawImageFrame(x, y, 16, 16, "icons2.png", 26); break;
    case ModelType::Polygon: MDrawImageFrame(x, y, 16, 16, "icons.png", 46); break;
    case ModelType::Group: MDrawImageFrame(x, y, 16, 16, "icons.png", 67); break;
    default: break;
  }
}

// A sub-row not painted: what it would have left in effect is Marks' colour.
void Unpainted(ListWalk& w) { w.Skipped(250, 250, 250); }

}  // namespace

void PoseRows(ListWalk& w, int index, const TModel& m) {
  w.Advance();
  if (!w.Paints()) {
    Unpainted(w);
    return;
  }
  const TModel* rig = m.Pose && m.Pose->rig >= 0 ? NamedObject(m.Pose->rig) : nullptr;
  if (index == w.app.CurrentModel && rig) Highlight(w, w.c.nX + 64, 0.35f, 0.15f);
  if (rig) {
    platform::SetColor(250, 250, 250);
    Name(w, *rig);
    Icon(w, "icons2.png", 53);
  } else {
    Hint("<Add visible Rig>", w.c.nX + 107, w.y);  // in the colour in effect
  }
  Marks(w, true);
}

void KeyRows(ListWalk& w, int index, const TModel& m) {
  for (int k = 0; k < TAnimTimeline::kKeys; ++k) {
    w.Advance();
    if (!w.Paints()) {
      Unpainted(w);
      continue;
    }
    if (index == w.app.CurrentModel && k == w.app.currentTimelineFrame) Highlight(w, w.c.nX + 64, 0.35f, 0.15f);
    Marks(w, k == TAnimTimeline::kKeys - 1);
    const TModel* shown = m.TimeLine && m.TimeLine->Model[size_t(k)] >= 0 ? NamedObject(m.TimeLine->Model[size_t(k)])
                                                                         : nullptr;
    if (shown) {
      Name(w, *shown);
      Icon(w, "icons.png", 46);  // whatever the kind of the key's object
    } else {
      Hint("<Add Object or Pose>", w.c.nX + 107, w.y);
    }
  }
}

void PartRows(ListWalk& w, int index, const TModel& m) {
  const bool current = index == w.app.CurrentModel;
  for (int p = 0; p < 4; ++p) {
    w.Advance();
    if (!w.Paints()) {
      Unpainted(w);
      continue;
    }
    if (current && p == w.app.treeEdit) Highlight(w, w.c.nX + 64, 0.35f, 0.15f);
    Marks(w, p == 3);
    const TTreePart* part = m.TreeObject ? m.TreeObject->Part[size_t(p)].get() : nullptr;
    const TModel* made = part ? NamedObject(part->model) : nullptr;
    if (!made) {
      Hint("<Add Visible object>", w.c.nX + 107, w.y);
      continue;
    }
    if (part->visible != 0 && (current || m.Visible != 0)) {
      if (current) {
        platform::SetColor(250, 250, 250);
      } else {
        platform::SetColor(240, 240, 100);
      }
      DrawEye(w.c.nX + 1, w.y, 1, 0);
    }
    platform::SetColor(250, 250, 250);
    Name(w, *made);
    Icon(w, "icons2.png", 59 + p);
  }
}

namespace {

void PaintMemberRow(const ListWalk& w, const TModel& group, const TGroup& slot, int s, bool current) {
  if (current && group.GroupObjectSelect == s) Highlight(w, w.c.nX + 74, 0.35f, 0.15f);
  Marks(w, false);
  // A member naming no object gets a row with no name and no icon.
  if (const TModel* member = NamedObject(slot.Model)) {
    Name(w, *member);
    platform::SetAlpha(0.6f);
    MemberIcon(w, *member);
  }
  if (group.Visible != 0 && !current) {
    platform::SetColor(240, 240, 100);
  } else {
    platform::SetColor(250, 250, 250);
  }
  DrawEye(w.c.nX + 1, w.y, current || group.Visible != 0 ? slot.Visible : 0, 0);
}

}  // namespace

void MemberRows(ListWalk& w, int index, TModel& m) {
  const bool current = index == w.app.CurrentModel;
  w.Advance();
  for (int s = 0; s < TModel::kGroupSlots; ++s) {
    // Read through the const record: an empty table is not made for it.
    const TGroupRef& slot = static_cast<const TModel&>(m).GroupObjects[size_t(s)];
    if (!slot || slot->Deleted != 0) continue;
    if (w.Selected()) m.GroupObjectSelect = s;
    if (w.TakeEye()) slot->Visible = slot->Visible == 0 ? 1 : 0;
    if (w.Paints()) {
      PaintMemberRow(w, m, *slot, s, current);
    } else if (m.Visible != 0 && !current) {
      w.Skipped(240, 240, 100);  // the eye's colour
    } else {
      Unpainted(w);
    }
    w.Advance();
  }
  if (!w.Paints()) {
    Unpainted(w);
    return;
  }
  Marks(w, true);
  Hint("<Add Visible objects>", w.c.nX + 107, w.y + 2);
}

}  // namespace views
