/*
 * Draws an object's triangles from window positions already stored in AVertexes, so the caller has
 * to place the vertices first. The draw mode picks coloured edges with corner marks, plain
 * coloured edges or filled triangles with an optional texture. Colour and alpha are global drawing
 * state that carries over between steps, which makes the order of calls matter. The texture image
 * is kept between calls and reloaded on a change of name.
 */
#include "editor/views/draw_model.h"

#include <algorithm>
#include <vector>

#include "framework/kit_gl.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"
#include "platform/image.h"

namespace {

// Counts load attempts, failed ones included, and is never reset.
int32_t g_loads = 0;

// A palette colour scaled to 225, as face edges are drawn.
void SetEdgeColor(int32_t palette) {
  const TRGBAColor& c = Colors[palette];
  platform::SetColor(int(c.r * 225.0f), int(c.g * 225.0f), int(c.b * 225.0f));
}

const TVertex& At(int32_t v) { return AVertexes[v]; }

void Edge(int32_t a, int32_t b) { platform::DrawLine(At(a).x, At(a).y, At(b).x, At(b).y); }

void Outline(const TFaceVertex& f) {
  Edge(f.v1, f.v2);
  Edge(f.v2, f.v3);
  Edge(f.v3, f.v1);
}

// Each edge in the colour of the corner it starts from.
void ColouredEdges(const TFaceVertex& fv, const TFaceColor& fc) {
  SetEdgeColor(fc.col1);
  Edge(fv.v1, fv.v2);
  SetEdgeColor(fc.col2);
  Edge(fv.v2, fv.v3);
  SetEdgeColor(fc.col3);
  Edge(fv.v3, fv.v1);
}

void Mark(int32_t v, int32_t size) { PlotVertex(int32_t(At(v).x), int32_t(At(v).y), size); }

// Black at 0 through red at 0.5 to yellow from 1.0 on.
void BendMark(int32_t v) {
  const float w = BendVertexes[v];
  // Written as a negation so that a NaN weight is skipped along with zero and below.
  if (!(w > 0.0f)) return;
  // 0.25 gives red 128, and 0.75 gives red 255 with green 128; the cap at 255 catches 0.5 and 1.0,
  // which reach 256.
  if (w > 0.5f) {
    platform::SetColor(255, std::min(255, int((w - 0.5f) * 512.0f)), 0);
  } else {
    platform::SetColor(std::min(255, int(w * 512.0f)), 0, 0);
  }
  // Two nested squares, just outside the size 2 corner mark.
  Mark(v, 3);
  Mark(v, 4);
}

uint8_t Byte(float unit) { return uint8_t(std::clamp(int(unit * 255.0f), 0, 255)); }

// Corner k of face f: its position, its palette colour at half alpha and its UV.
KitVertex Corner(int32_t f, int k) {
  const TFaceVertex& fv = FaceVerts[f];
  const TFaceColor& fc = FaceCols[f];
  const int32_t v = k == 0 ? fv.v1 : k == 1 ? fv.v2 : fv.v3;
  const TRGBAColor& c = Colors[k == 0 ? fc.col1 : k == 1 ? fc.col2 : fc.col3];
  KitVertex out;
  out.x = At(v).x;
  out.y = At(v).y;
  out.r = Byte(c.r);
  out.g = Byte(c.g);
  out.b = Byte(c.b);
  // Truncated, so an opaque palette colour ends up at 127.
  out.a = Byte(c.a * 0.5f);
  out.u = k == 0 ? fv.tx1 : k == 1 ? fv.tx2 : fv.tx3;
  out.v = k == 0 ? fv.ty1 : k == 1 ? fv.ty2 : fv.ty3;
  return out;
}

// The texture-map image for mode 3, loaded when the wanted name changed.
const platform::ImageRef& TextureMap() {
  if (TextureImageName != TextureMapFilename) {
    TextureMapImage = platform::LoadImage(TextureImageName);
    // Stored even when the load fails, so a missing image is not read again on each draw.
    TextureMapFilename = TextureImageName;
    ++g_loads;
  }
  return TextureMapImage;
}

void DrawFaces(const TModel& m, int32_t mode) {
  const platform::ImageRef* texture = nullptr;
  if (mode == 3 && TextureMap()) texture = &TextureMapImage;
  for (int32_t f = m.FaceStart; f <= m.FaceEnd; ++f) {
    if (FaceVisible[f] == 0) continue;
    const TFaceVertex& fv = FaceVerts[f];
    const TFaceColor& fc = FaceCols[f];
    switch (mode) {
      case 0:
        // Set for each face, since the marks of the previous one leave alpha at 1.
        platform::SetAlpha(0.4f);
        ColouredEdges(fv, fc);
        // All three marks in the third edge's colour, as the program has it.
        platform::SetAlpha(1.0f);
        Mark(fv.v1, 2);
        Mark(fv.v2, 2);
        Mark(fv.v3, 2);
        // Bend marks change the colour, so they follow all three corner marks.
        BendMark(fv.v1);
        BendMark(fv.v2);
        BendMark(fv.v3);
        break;
      case 1:
        ColouredEdges(fv, fc);
        break;
      case 2:
      case 3:
        KitPrimitive(KitPrim::Polygon, {Corner(f, 0), Corner(f, 1), Corner(f, 2)}, false,
                     texture ? *texture : nullptr);
        break;
      default:
        return;
    }
  }
}

}  // namespace

int32_t DrawModel(int32_t model, int32_t current, int32_t mode) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  DrawFaces(*m, mode);
  if (ShowVertexNumbers != 0 && current != 0) {
    platform::SetAlpha(1.0f);
    platform::SetColor(205, 205, 205);
    // Drawn after the faces so that the dots lie on top of them.
    for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) platform::Plot(At(v).x, At(v).y);
  }
  return 0;
}

int32_t DrawModelLine(int32_t model, int32_t red, int32_t green, int32_t blue) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return 0;
  // Only red is tested: with -1 there, green and blue are ignored.
  if (red == -1) {
    platform::SetColor(255, 255, 0);
  } else {
    platform::SetColor(red, green, blue);
  }
  for (int32_t f = m->FaceStart; f <= m->FaceEnd; ++f)
    if (FaceVisible[f] != 0) Outline(FaceVerts[f]);
  return 0;
}

int32_t PlotVertex(int32_t x, int32_t y, int32_t size) {
  // Size 2 at (10, 10) runs from 8 to 12 on both axes.
  const float l = float(x - size), r = float(x + size), t = float(y - size), b = float(y + size);
  platform::DrawLine(l, t, r, t);
  platform::DrawLine(r, t, r, b);
  platform::DrawLine(r, b, l, b);
  platform::DrawLine(l, b, l, t);
  return 0;
}

int32_t TextureMapLoads() { return g_loads; }
