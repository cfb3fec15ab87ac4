// [SECTION] Face rows of an open polygon model, each followed by its three
// corner rows while the face is open or marked (a corner vertex selected or a
// corner flag set).
//
//   click on      select (ObjectListOpen 0)           open (1)                 eye
//   face row      flips the three corner flags, ends  flips FaceListOpen,      flips FaceVisible
//                 the pass                            shown in this pass
//   corner row    flips the corner flag; the vertex's sel follows it (either)  nothing
//
// The walk stops one face after a row passes the bottom edge, and then no
// later object is visited. Rows above the control are counted, neither drawn
// nor clicked (a corner row still takes a select); a marked face above it
// shows its corner rows only when open.
#include <string>

#include "editor/views/list_glyphs.h"
#include "editor/views/object_list_walk.h"
#include "framework/kit_shapes.h"
#include "model/file_palette.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/draw2d.h"

namespace views {

namespace {

int Flip(int v) { return v == 0 ? 1 : 0; }

int& CornerFlag(TFaceVertex& flags, int corner) { return corner == 0 ? flags.v1 : corner == 1 ? flags.v2 : flags.v3; }
int CornerOf(const TFaceVertex& f, int corner) { return corner == 0 ? f.v1 : corner == 1 ? f.v2 : f.v3; }
int ColorOf(const TFaceColor& f, int corner) { return corner == 0 ? f.col1 : corner == 1 ? f.col2 : f.col3; }

bool VertexSelected(int v) { return Vertexes.InRange(v) && Vertexes[v].sel != 0; }

void ColorBox(int x, int y, int side, int cell, int paletteIndex) {
  const ByteColor k = PaletteBytes(paletteIndex, 255.0f);
  MColorBox(float(x), float(y), float(side), float(side), float(cell), k.r, k.g, k.b, k.a);
}

struct FaceRange {
  int first, last, vertexStart;
};

void PaintFaceRow(const ListWalk& w, int f, const FaceRange& r, bool current, bool open, bool marked) {
  const int x = w.c.nX, t = w.y;
  if (marked) Highlight(w, x + 74, 0.35f, 0.15f);
  DrawEye(x + 1, t, FaceVisible[f] != 0 && current ? 1 : 0, 1);
  Separator(w);
  platform::SetColor(235, 235, 235);
  DrawLink(x + 21, t, kLinkCell, open ? LINK_OPEN : LINK_CLOSED);
  DrawLink(x + 64, t, kLinkCell, open || marked ? LINK_BOX_LEAD_STEM : LINK_BOX_LEAD);
  DrawLink(x + 47, t, kLinkCell, f < r.last ? LINK_BRANCH : LINK_LAST);
  platform::SetAlpha(0.6f);
  DrawFace(x + 37, t + 5);
  const TFaceColor& colors = FaceCols[f];
  for (int k = 0; k < 3; ++k) ColorBox(x + 77 + 17 * k, t + 2, 12, 6, ColorOf(colors, k));
  platform::SetAlpha(1.0f);
  platform::SetColor(235, 235, 235);
  const TFaceVertex& corners = FaceVerts[f];
  const std::string text = "v=" + std::to_string(int64_t(corners.v1) - r.vertexStart) + ", " +
                           std::to_string(int64_t(corners.v2) - r.vertexStart) + ", " +
                           std::to_string(int64_t(corners.v3) - r.vertexStart);
  platform::DrawText(text, float(x + 131), float(t + 2));
}

// Face f's row, not above the control; returns whether its corner rows follow.
bool FaceRow(ListWalk& w, int f, const FaceRange& r, bool current) {
  if (w.Selected()) {
    if (w.app.ObjectListOpen != 0) {
      FaceListOpen[f] = Flip(FaceListOpen[f]);
    } else {
      TFaceVertex& flags = FaceSelect[f];
      flags.v1 = Flip(flags.v1), flags.v2 = Flip(flags.v2), flags.v3 = Flip(flags.v3);
      MarkSelectionChanged();
      w.ended = true;
      return false;
    }
  }
  const bool open = FaceListOpen[f] != 0;
  const TFaceVertex& corners = FaceVerts[f];
  const TFaceVertex& flags = FaceSelect[f];
  const bool marked = VertexSelected(corners.v1) || VertexSelected(corners.v2) || VertexSelected(corners.v3) ||
                      flags.v1 != 0 || flags.v2 != 0 || flags.v3 != 0;
  if (w.TakeEye()) FaceVisible[f] = Flip(FaceVisible[f]);
  if (w.Paints()) PaintFaceRow(w, f, r, current, open, marked);
  return open || marked;  // a marked face shows its corners
}

void PaintCornerRow(const ListWalk& w, int f, const FaceRange& r, int k, int v, int flag) {
  const int x = w.c.nX;
  if (VertexSelected(v) || flag != 0) Highlight(w, x + 91, 0.25f, 0.05f);
  Separator(w);
  platform::SetColor(235, 235, 235);
  // Between the node box (its cell ends at nX + 98) and the number at nX + 121.
  ColorBox(x + 104, w.y + 1, 14, 7, ColorOf(FaceCols[f], k));
  platform::SetAlpha(1.0f);
  platform::SetColor(235, 235, 235);
  if (f < r.last) DrawLink(x + 47, w.y, kLinkCell, LINK_THROUGH);
  DrawLink(x + 64, w.y, kLinkCell, k < 2 ? LINK_BRANCH : LINK_LAST);
  DrawLink(x + 81, w.y, kLinkCell, LINK_BOX_LEAD);
  DrawVertex(x + 37, w.y + 3);
  platform::DrawText(std::to_string(int64_t(v) - r.vertexStart), float(x + 121), float(w.y));
}

void CornerRows(ListWalk& w, int f, const FaceRange& r) {
  for (int k = 0; k < 3; ++k) {
    w.Advance();
    const int v = CornerOf(FaceVerts[f], k);
    int& flag = CornerFlag(FaceSelect[f], k);
    if (w.Selected()) {
      flag = Flip(flag);
      MarkSelectionChanged();
      // The vertex's selection follows its corner.
      if (Vertexes.InRange(v) && (flag == 0) != (Vertexes[v].sel == 0)) Vertexes[v].sel = flag;
    }
    if (!w.Above() && w.Paints()) PaintCornerRow(w, f, r, k, v, flag);
  }
}

}  // namespace

void FaceRows(ListWalk& w, int index, const TModel& /*m*/) {
  FaceRange r{};
  int vertexEnd = 0;
  if (!ObjectGeometry(index, r.vertexStart, vertexEnd, r.first, r.last)) return;
  const bool current = index == w.app.CurrentModel;
  for (int f = r.first; f <= r.last && !w.stop; ++f) {
    if (w.y > w.c.nY1) w.stop = true;  // this face is still walked in full
    w.Advance();
    bool show = FaceListOpen[f] != 0;
    if (!w.Above()) {
      show = FaceRow(w, f, r, current);
      if (w.ended) return;
    }
    if (show) CornerRows(w, f, r);
  }
}

}  // namespace views
