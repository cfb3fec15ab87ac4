// What the object list's row drawers share: the walk's state and small helpers.
//
// One walk serves the painter and the input handlers alike: it numbers the
// rows, applies the pending clicks and leaves the results (object_list.h)
// whether or not it paints. Painting is the only part that looks at where
// a row lies: a row paints only while it can put a pixel inside the
// control (ShowsAt), so rows far above or below cost their walk alone.
#pragma once

#include <string>

#include "core/core3d.h"
#include "framework/control.h"
#include "model/model_record.h"

namespace views {

constexpr int kLinkCell = T3dCore::ObjectListLine;  // side of a tree-mark cell

struct ListWalk {
  T3dCore& app;
  const TMControl& c;
  bool paint = true;    // false: the walk alone, nothing drawn
  int y = 0;            // top of the row being walked, window pixels
  int row = -1;         // number of that row
  bool stop = false;    // the face rows passed the bottom edge: no further objects
  bool ended = false;   // a select ended the pass at once
  // The colour the sub-rows skipped above the control would have left in
  // effect (a pose's hint is drawn in it); -1 none.
  int carried = -1;

  static constexpr int kLine = T3dCore::ObjectListLine;

  void Advance() {
    y += kLine;
    ++row;
  }
  bool Above() const { return y < c.nY; }
  // A row reaches from 2 pixels above its top (the icons) to 19 below it
  // (the faint eye), and rows lie 17 apart from the control's top: the row
  // just above the control and those that start above its bottom edge can
  // show. Every row within a row of the edges is painted, so the picture is
  // the one painting every row gives.
  bool ShowsAt(int top) const { return top > c.nY - 2 * kLine && top < c.nY1 + kLine; }
  // Whether the row (the one at top) paints; the first row painted first
  // takes the colour the sub-rows skipped above it would have left.
  bool Paints();
  bool PaintsAt(int top);
  // A sub-row that would leave (r, g, b) in effect was not painted: above
  // the control, what it leaves is what the first row painted would find.
  void Skipped(int r, int g, int b) { SkippedAt(y, r, g, b); }
  void SkippedAt(int top, int r, int g, int b) {
    if (paint && top < c.nY) carried = (r << 16) | (g << 8) | b;
  }
  bool Selected() const { return app.ObjectListSelect == row; }
  // Takes a pending eye click on this row.
  bool TakeEye() {
    if (app.ObjectListEye != row) return false;
    app.ObjectListEye = -1;
    return true;
  }
};

// The object an index read from a record names, deleted ones included; null
// for an index past the objects or on an empty slot.
TModel* NamedObject(int index);

// Yellow row highlight: a wide part from x0 at alpha a0 (as wide as the
// control, clipped at its edge) and a left part from nX + 20 to x0 at a1.
void Highlight(const ListWalk& w, int x0, float a0, float a1);

// The row separator, falling 2 pixels from left to right.
void Separator(const ListWalk& w);

// Text at alpha 0.5, then alpha 1.
void Hint(const std::string& text, int x, int y);

// Byte colour of a palette entry x factor, truncated; 0 for an index outside the palette.
struct ByteColor {
  int r = 0, g = 0, b = 0, a = 0;
};
ByteColor PaletteBytes(int index, float factor);
// A voxel's icon colour: its face's first corner colour x 225 (not 255).
ByteColor VoxelTint(const TModel& voxel);

// Sub-rows of an open object (object_list_members.cpp, object_list_faces.cpp).
void PoseRows(ListWalk& w, int index, const TModel& m);
void KeyRows(ListWalk& w, int index, const TModel& m);
void PartRows(ListWalk& w, int index, const TModel& m);
void MemberRows(ListWalk& w, int index, TModel& m);
void FaceRows(ListWalk& w, int index, const TModel& m);

}  // namespace views
