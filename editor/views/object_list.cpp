// [SECTION] The object list pass and its object rows.
#include "editor/views/object_list.h"

#include "core/voxel_cells.h"
#include "editor/views/list_glyphs.h"
#include "editor/views/object_list_walk.h"
#include "editor/views/painters.h"
#include "editor/views/rig_marks.h"
#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace views {

// [SECTION] Shared helpers

TModel* NamedObject(int index) { return LiveModel(index, WithDeleted::Yes); }

// Draws two bands that meet at x0, the right one at a0 and the indent left of it at a1. For an
// object row x0 is nX + 64, so the indent band is 44 pixels wide.
void Highlight(const ListWalk& w, int x0, float a0, float a1) {
  platform::SetColor(255, 255, 0);
  platform::SetAlpha(a0);
  platform::DrawRect(float(x0), float(w.y), float(w.c.nWidth), 16);
  platform::SetAlpha(a1);
  platform::DrawRect(float(w.c.nX + 20), float(w.y), float(x0 - w.c.nX - 20), 16);
  platform::SetAlpha(1.0f);
}

// Leaves its dark grey as the current colour, so callers set their own before they draw the next
// mark.
void Separator(const ListWalk& w) {
  platform::SetColor(50, 50, 50);
  platform::DrawLine(float(w.c.nX + 20), float(w.y + 16), float(w.c.nX1), float(w.y + 18), true);
}

void Hint(const std::string& text, int x, int y) {
  platform::SetAlpha(0.5f);
  platform::DrawText(text, float(x), float(y));
  platform::SetAlpha(1.0f);
}

ByteColor PaletteBytes(int index, float factor) {
  if (index < 0 || index >= ColorCount || !Colors.InRange(index)) return {};
  const TRGBAColor& e = Colors[index];
  return {TruncPixel(e.r * factor), TruncPixel(e.g * factor), TruncPixel(e.b * factor), TruncPixel(e.a * factor)};
}

ByteColor VoxelTint(const TModel& voxel) {
  const TFaceColor* face = VoxelColourFace(voxel);
  // A voxel without a colour face passes -1, which PaletteBytes turns into the default colour. The
  // factor 225 keeps a full component of 1.0 at 225 instead of 255.
  return PaletteBytes(face ? face->col1 : -1, 225.0f);
}

namespace {

// [SECTION] Kind icons

struct KindIcon {
  const char* strip = nullptr;
  int frame = 0;
};

KindIcon IconOfKind(int kind) {
  switch (kind) {
    case ModelType::Polygon: return {"icons.png", 46};
    case ModelType::Group: return {"icons.png", 67};
    case ModelType::Figure: return {"icons2.png", 20};
    case ModelType::Bone: return {"icons.png", 68};
    case ModelType::Rig: return {"icons2.png", 53};
    case ModelType::IKBone: return {"icons2.png", 54};
    case ModelType::Light: return {"icons2.png", 3};
    case ModelType::Plant: return {"icons2.png", 58};
    case ModelType::Wind: return {"icons2.png", 69};
    case ModelType::Storm: return {"icons2.png", 26};
    case ModelType::Text: return {"icons2.png", 94};
    case ModelType::Voxel: return {"icons2.png", 95};
    case ModelType::Pose: return {"icons2.png", 107};
    case ModelType::Animation: return {"icons2.png", 104};
    default: return {};
  }
}

// SubRows walks nothing for the kinds listed here, so their rows get no open or closed mark. A
// kind that is not listed gets the marks, so a new kind without sub-rows must be added here.
bool HasMarks(int kind) {
  switch (kind) {
    case ModelType::Figure: case ModelType::Bone: case ModelType::Rig: case ModelType::IKBone:
    case ModelType::Light: case ModelType::Wind: case ModelType::Storm: case ModelType::Text:
    case ModelType::Voxel:
      return false;
    default: return true;
  }
}

// On the current object's row, whether drawn or not, a rig, pose or
// key-frame animation becomes the one the animation page goes back to.
void RememberCurrentKind(T3dCore& app, int index, const TModel& m) {
  if (m.nType == ModelType::Rig) app.PreviousRig = index;
  if (m.nType == ModelType::Pose) app.PreviousPose = index;
  if (m.nType == ModelType::Animation) app.PreviousAnimation = index;
}

void KindIconOf(const ListWalk& w, const TModel& m) {
  const KindIcon icon = IconOfKind(m.nType);
  if (!icon.strip) return;
  if (m.nType == ModelType::Voxel) {
    const ByteColor k = VoxelTint(m);
    platform::SetColor(k.r, k.g, k.b);
  }
  MDrawImageFrame(w.c.nX + 32, w.y - 2, 19, 19, icon.strip, icon.frame);
  // Undoes the voxel tint, which would otherwise carry over to the lock or change mark that NameOf
  // draws next.
  platform::SetColor(250, 250, 250);
}

void NameOf(const ListWalk& w, const TModel& m) {
  int x = w.c.nX + 70;
  // The lock outranks the change mark: a locked object that has also changed shows only the lock.
  // Either mark moves the name from nX + 70 to nX + 87 to make room.
  if (m.locked != 0) {
    MDrawImageFrame(w.c.nX + 67, w.y, 13, 15, "icons2.png", 80);
    x = w.c.nX + 87;
  } else if (m.GUID != m.GUIDin) {  // changed since it was saved or loaded
    MDrawImageFrame(w.c.nX + 66, w.y, 16, 16, "icons2.png", 7);
    x = w.c.nX + 87;
  }
  // The dark copy one pixel lower must be drawn first, so that the light name lies on top of its
  // shadow.
  platform::SetColor(30, 30, 30);
  platform::DrawText(m.name, float(x), float(w.y + 1));
  platform::SetColor(250, 250, 250);
  platform::DrawText(m.name, float(x), float(w.y));
}

// [SECTION] Object row

void PaintObjectRow(const ListWalk& w, const TModel& m, bool current) {
  const TMControl& c = w.c;
  if (current) Highlight(w, c.nX + 64, 0.55f, 0.35f);
  Separator(w);
  // The current row draws its eye whatever Visible holds; other rows draw one, in yellow, only
  // while Visible is nonzero.
  if (current || m.Visible != 0) {
    if (current) {
      platform::SetColor(250, 250, 250);
    } else {
      platform::SetColor(240, 240, 100);
    }
    DrawEye(c.nX + 1, w.y, 1, 0);
  }
  platform::SetColor(250, 250, 250);
  if (HasMarks(m.nType)) {
    const bool open = m.ListOpen != 0;
    DrawLink(c.nX + 21, w.y, kLinkCell, open ? LINK_OPEN : LINK_CLOSED);
    DrawLink(c.nX + 47, w.y, kLinkCell, open ? LINK_BOX_STEM : LINK_BOX);
  }
  KindIconOf(w, m);
  NameOf(w, m);
}

// The row of object `index`; false when a select ended the pass.
bool ObjectRow(ListWalk& w, int index, TModel& m) {
  T3dCore& app = w.app;
  w.Advance();
  if (w.Selected()) {
    if (app.ObjectListOpen == 0) {
      // Returning here skips the rest of the row, so this pass does not set ObjectListYPos for the
      // newly chosen object.
      app.CurrentModel = index;
      w.ended = true;
      return false;
    }
    // Walk tests ListOpen after this row returns, so the sub-rows appear or vanish in the same
    // pass.
    m.ListOpen = m.ListOpen == 0 ? 1 : 0;
  }
  const bool current = index == app.CurrentModel;
  // Row tops lie whole lines of 17 from nY, so a walked row gives a multiple of 17, negative above
  // the control, and is never confused with the -1 that means no row. Row 5 at offset 3 gives 34.
  if (current) app.ObjectListYPos = w.y - w.c.nY;
  // Clicks are applied before the Above test and before painting, so a walk that paints nothing
  // changes the same state, and a painted row shows the new one.
  if (w.TakeEye()) m.Visible = m.Visible == 0 ? 1 : 0;
  if (w.Above()) return true;  // neither drawn nor remembered
  if (current) RememberCurrentKind(app, index, m);
  if (w.Paints()) PaintObjectRow(w, m, current);
  return true;
}

void SubRows(ListWalk& w, int index, TModel& m) {
  switch (m.nType) {
    case ModelType::Pose: PoseRows(w, index, m); break;
    case ModelType::Animation: KeyRows(w, index, m); break;
    case ModelType::Plant: PartRows(w, index, m); break;
    case ModelType::Group: MemberRows(w, index, m); break;
    case ModelType::Polygon: FaceRows(w, index, m); break;
    default: break;
  }
}

}  // namespace

// [SECTION] The walk

bool ListWalk::Paints() { return PaintsAt(y); }

// Besides answering, this sets the colour waiting in carried and clears it, so ask only when about
// to draw, and set the row's own colours afterwards. carried packs red, green and blue into one
// number, -1 meaning none: 0xFFFF00 unpacks to 255, 255, 0.
bool ListWalk::PaintsAt(int top) {
  if (!paint || !ShowsAt(top)) return false;
  if (carried >= 0) {
    platform::SetColor(carried >> 16, (carried >> 8) & 255, carried & 255);
    carried = -1;
  }
  return true;
}

namespace {

// Where the current voxel's row would be, while voxels take no rows.
void HiddenVoxelMark(ListWalk& w) {
  // w.y is still the top of the previous row, so the mark goes one line further down. w.y itself
  // is not moved, and the next listed object takes that place.
  const int top = w.y + ListWalk::kLine;
  if (!w.PaintsAt(top)) {
    // The undrawn mark hands over the yellow that drawing it would have left as the current
    // colour.
    w.SkippedAt(top, 255, 255, 0);
    return;
  }
  platform::SetAlpha(0.7f);
  platform::SetColor(255, 255, 0);
  platform::DrawRect(float(w.c.nX + 20), float(top), float(w.c.nWidth), 2);
  platform::SetAlpha(1.0f);
}

// Every row from slot 5 on; false when a select ended it.
bool Walk(ListWalk& w) {
  T3dCore& app = w.app;
  // Starts one line above row 0, because each row advances before it uses y. With nY 100 and
  // offset 3, y starts at 32, row 0 lands at 49 and row 3 at 100.
  w.y = w.c.nY - ListWalk::kLine * app.ObjectListOffset - ListWalk::kLine;
  app.ObjectListYPos = -1;
  for (int i = 5; i < ObjectCount && !w.stop; ++i) {
    TModel* m = LiveModel(i);
    if (!m) continue;
    if (m->nType == ModelType::Voxel && app.ShowVoxelsInList == 0) {
      // A hidden voxel skips ObjectRow, so ObjectListYPos stays -1 when it is the current object.
      if (i == app.CurrentModel) HiddenVoxelMark(w);
    } else if (!ObjectRow(w, i, *m)) {
      return false;
    }
    if (app.currentTimelineFrame < 0) app.currentTimelineFrame = 0;
    if (m->ListOpen != 0) SubRows(w, i, *m);
    // Sub-rows can end the pass too. Leaving here keeps ObjectListEnd and ObjectListSelect as they
    // were.
    if (w.ended) return false;
  }
  app.ObjectListEnd = w.y / ListWalk::kLine;
  // A pass cut short by w.stop also gets here. Without the reset the next pass would apply the
  // same click again and, for example, close the object it had just opened.
  app.ObjectListSelect = -1;
  return true;
}

}  // namespace

// [SECTION] The painter and the walk alone

int DrawObjectList(T3dCore& app, const TMControl& c) {
  platform::SetColor(40, 40, 40);
  platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  platform::SetColor(70, 70, 70);
  platform::DrawRect(float(c.nX), float(c.nY), 20, float(c.nHeight));
  platform::SetAlpha(1.0f);
  platform::SetColor(235, 235, 235);
  ListWalk w{app, c};
  // Walk stands first in the condition so that it runs whether or not bOver is set; the frame is
  // left out when a select ended the pass.
  if (Walk(w) && c.bOver != 0) {
    platform::SetAlpha(0.5f);
    platform::SetColor(254, 254, 84);
    MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  }
  return 0;
}

void PaintObjectList(T3dCore& app, const TMControl& c) { DrawObjectList(app, c); }

void WalkObjectList(T3dCore& app, const TMControl& c) {
  // With paint false, PaintsAt refuses every row before it touches the colour, while clicks and
  // results go through the same code as in a painted pass.
  ListWalk w{app, c, false};
  Walk(w);
}

void WalkShownObjectLists(T3dCore& app) {
  app.ForShownControls(app.CurrentPage, [&app](const TMControl& c) {
    // The lists share the app's fields: the first complete walk clears ObjectListSelect, so a
    // later list does not apply that click again, and the last list walked leaves its
    // ObjectListYPos.
    if (DrawKindOf(c) == ControlCodes::ObjectList) WalkObjectList(app, c);
  });
}

}  // namespace views

int T3dCore::DrawObjectList(const TMControl& control) { return views::DrawObjectList(*this, control); }
