// What the object list's row drawers share: the pass state and small helpers.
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
  int y = 0;            // top of the row being drawn, window pixels
  int row = -1;         // number of that row
  bool stop = false;    // the face rows passed the bottom edge: no further objects
  bool ended = false;   // a select ended the pass at once

  static constexpr int kLine = T3dCore::ObjectListLine;

  void Advance() {
    y += kLine;
    ++row;
  }
  bool Above() const { return y < c.nY; }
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
