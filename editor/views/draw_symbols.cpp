/*
 * Draws small symbols for lights, wind, voxels and storms, and gives other view code the function
 * that turns projected vertices into window positions. A symbol first checks that the object owns
 * the vertices and faces it will read, then places its vertices in AVertexes, then draws. The
 * colour and alpha left behind differ by symbol, so later drawing has to set its own.
 */
#include "editor/views/draw_symbols.h"

#include "framework/kit_shapes.h"
#include "gltoolkit/particle_pools.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace {

// The object when it owns at least `vertices` vertices and `faces` faces.
const TModel* Symbol(int32_t model, int32_t vertices, int32_t faces) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return nullptr;
  // Both ends of a range count: 10 to 11 is 2 vertices.
  if (m->VertexEnd - m->VertexStart + 1 < vertices || m->FaceEnd - m->FaceStart + 1 < faces) return nullptr;
  return m;
}

const TVertex& A(int32_t v) { return AVertexes[v]; }

void SetPalette(int32_t palette, float scale) {
  const TRGBAColor& c = Colors[palette];
  platform::SetColor(int(c.r * scale), int(c.g * scale), int(c.b * scale));
}

}  // namespace

// Plane 2 flips z, so that a larger z lies higher: cy = 200 and z = 30 give y = 170. The other
// planes add y as it stands, so RVertexes must already hold it pointing down the window.
void PlaceVertex(int32_t v, int32_t plane, int32_t cx, int32_t cy) {
  const TVertex& r = RVertexes[v];
  TVertex& a = AVertexes[v];
  a.x = float(cx) + (plane == 3 ? r.z : r.x);
  a.y = plane == 2 ? float(cy) - r.z : float(cy) + r.y;
}

namespace {

// Places the first two vertices; the first one's window position.
const TVertex& PlaceTwo(const TModel& m, int32_t plane, int32_t cx, int32_t cy) {
  PlaceVertex(m.VertexStart, plane, cx, cy);
  PlaceVertex(m.VertexStart + 1, plane, cx, cy);
  return A(m.VertexStart);
}

}  // namespace

int32_t DrawLight(int32_t model, int32_t plane, int32_t, int32_t cx, int32_t cy, float) {
  const TModel* m = Symbol(model, 2, 1);
  if (!m) return 0;
  const TVertex &a = PlaceTwo(*m, plane, cx, cy), &b = A(m->VertexStart + 1);
  platform::SetColor(255, 255, 255);
  platform::DrawLine(a.x, a.y, b.x, b.y);
  MFrame(b.x - 4, b.y - 4, 8, 8);
  platform::DrawLine(a.x - 8, a.y, a.x + 8, a.y);
  platform::DrawLine(a.x, a.y - 8, a.x, a.y + 8);
  platform::DrawLine(a.x - 5, a.y - 5, a.x + 5, a.y + 5);
  platform::DrawLine(a.x + 5, a.y - 5, a.x - 5, a.y + 5);
  MFrame(a.x + 8, a.y - 8, 14, 14);
  // The swatch stays opaque, also when the light is dimmed as a non-current object.
  platform::SetAlpha(1.0f);
  SetPalette(FaceCols[m->FaceStart].col2, 255.0f);
  // 12 wide and inset by 1, this fills the inside of the 14 wide frame.
  platform::DrawRect(a.x + 9, a.y - 7, 12, 12);
  return 0;
}

int32_t DrawWind(int32_t model, int32_t plane, int32_t, int32_t cx, int32_t cy, float) {
  const TModel* m = Symbol(model, 2, 0);
  if (!m) return 0;
  const TVertex &a = PlaceTwo(*m, plane, cx, cy), &b = A(m->VertexStart + 1);
  platform::SetColor(255, 155, 0);
  platform::DrawLine(a.x, a.y, b.x, b.y);
  MFrame(b.x - 2, b.y - 2, 4, 4);
  MFrame(a.x - 4, a.y - 4, 8, 8);
  // Leaves opaque white, not the symbol's orange, for whatever is drawn next.
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 255);
  return 0;
}

int32_t DrawVoxel(int32_t model, int32_t plane, int32_t mode, int32_t cx, int32_t cy, float scale) {
  const TModel* m = Symbol(model, 1, 1);
  if (!m) return 0;
  // 0.1 model units in pixels: a scale of 50 gives a cell of 5.
  const float s = scale * 0.1f;
  SetPalette(FaceCols[m->FaceStart].col1, 225.0f);
  const int32_t va = m->VertexStart;
  PlaceVertex(va, plane, cx, cy);
  AVertexes[va].y -= s;  // the cell's upper-left corner: it extends right and up
  const TVertex& a = A(va);
  if (mode == 0 || mode == 1) {
    MFrame(a.x, a.y, s, s);
  } else if (mode == 2 || mode == 3) {
    platform::SetAlpha(0.5f);
    platform::DrawRect(a.x, a.y, s, s);
  }
  return 0;
}

int32_t DrawStorm(int32_t model, int32_t plane, int32_t, int32_t cx, int32_t cy, float scale) {
  const TModel* m = Symbol(model, 1, 0);
  if (!m) return 0;
  const int32_t va = m->VertexStart;
  PlaceVertex(va, plane, cx, cy);
  const TVertex& a = A(va);
  const TStormDefine defaults;
  // A storm without definitions of its own is drawn in the default colours.
  const TStormDefine& d = m->StormDefs ? *m->StormDefs : defaults;
  platform::SetColor(int(d.colARed * 255.0f), int(d.colAGreen * 255.0f), int(d.colABlue * 255.0f));
  MFrame(a.x - 4, a.y - 4, 8, 8);
  // Particles hold scene positions, so they are projected from the view's
  // origin, not from the storm's own position.
  const int32_t view = plane == 1 ? 0 : plane == 2 ? 1 : 2;
  for (int pool = 0; pool < 2; ++pool) {
    TStorm* s = Storm[pool].get();
    if (!s || s->Head < 0) continue;
    // Held for the whole walk; an early exit added to the loop must still reach Unlock.
    s->Lock();
    const int32_t n = int32_t(s->particle.size());
    // Bounded by the pool size, so a damaged list cannot loop for ever.
    for (int32_t i = s->Head, steps = 0; i >= 0 && i < n && steps <= n; ++steps) {
      // Read before Draw2d, so the walk does not depend on the particle's link afterwards.
      const int32_t next = s->particle[size_t(i)].nxt;
      s->particle[size_t(i)].Draw2d(float(cx), float(cy), scale, view);
      i = next;
    }
    s->Unlock();
  }
  platform::SetColor(0, 250, 250);
  platform::DrawText(m->name, a.x - 14, a.y + 4);
  return 0;
}
