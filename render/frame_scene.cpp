/*
 * Finds what a frame needs from the scene: which objects show, the wind and light sources, and the
 * working zoom. FrameWind and SetWind both write the wind globals, one from an object's first two
 * vertices and the other from angles in degrees. The searches check vertex and face counts, so
 * FrameWind and LightOf can index the records directly.
 */
#include "render/frame_scene.h"

#include <algorithm>
#include <cmath>

#include "model/model_record.h"
#include "model/store.h"
#include "render/render_state.h"

namespace render {

namespace {

constexpr double kDeg = 3.141592653589793 / 180.0;

// The first shown object of a kind that has the vertices and faces it needs.
int32_t FindSource(int32_t current, int32_t kind, int32_t vertices, int32_t faces) {
  for (int32_t i = 5; i < ObjectCount; ++i) {
    if (!Shown(i, current)) continue;
    const TModel* m = GeometryModel(i, WithDeleted::No);
    if (!m || m->nType != kind) continue;
    // The ranges include their end, hence the + 1. A light needs a face because LightOf reads its
    // colour from the first one.
    if (m->VertexEnd - m->VertexStart + 1 < vertices || m->FaceEnd - m->FaceStart + 1 < faces) continue;
    return i;
  }
  return -1;
}

}  // namespace

bool Shown(int32_t i, int32_t current) {
  const TModel* m = LiveModel(i, WithDeleted::No);
  // The current object shows even when its Visible flag is 0.
  return m && (i == current || m->Visible != 0);
}

int32_t FindWind(int32_t current) { return FindSource(current, ModelType::Wind, 2, 0); }

int32_t FindLight(int32_t current) { return FindSource(current, ModelType::Light, 2, 1); }

int32_t FrameWind(int32_t current) {
  const int32_t wind = FindWind(current);
  if (wind < 0) {
    // Angles of 0 still leave a wind of GLWindPower along GL's +z; it vanishes only when the power
    // is 0.
    SetWind(0, 0, GLWindPower);
    return -1;
  }
  const TVertexSel& p = Vertexes[Models[wind]->VertexStart];
  const TVertexSel& q = Vertexes[Models[wind]->VertexStart + 1];
  GLWindX = (q.x - p.x) * GLWindPower;
  GLWindY = (q.y - p.y) * GLWindPower;
  GLWindZ = (p.z - q.z) * GLWindPower;
  // Uses the vertices, not the scaled wind, so the power does not affect the angle: from (0, 0, 0)
  // to (1, 0, 0) gives 90.
  GLWindDir = float(std::atan2(double(q.x - p.x), double(p.z - q.z)) / kDeg);
  GLWindUp = -GLWindY;
  return wind;
}

float FrameZoom(float zoom, int32_t viewType) {
  float s = zoom;
  if (s < 0.1f) s = 0.1f;
  if (s > 16) s = 16;
  // Applied after the clamp: a zoom of 20 in view type 1 becomes 16, then 3.2.
  if (viewType == 0 || viewType == 1) s = s * 0.2f;
  return s;
}

// Expects an index from FindLight, as nothing is checked here but the colour; a colour number
// outside the palette keeps TFrameLight's default.
TFrameLight LightOf(int32_t light) {
  const TModel& m = *Models[light];
  TFrameLight l;
  const TVertexSel& p = Vertexes[m.VertexStart];
  const TVertexSel& q = Vertexes[m.VertexStart + 1];
  l.p = TVertex(p.x, p.y, p.z);
  l.q = TVertex(q.x, q.y, q.z);
  const int32_t c = FaceCols[m.FaceStart].col1;
  if (c >= 0 && c < ColorCount) l.colour = Colors[c];
  return l;
}

}  // namespace render

int SetWind(float direction, float elevation, float power) {
  GLWindDir = direction;
  GLWindUp = elevation;
  GLWindX = float(power * std::sin(direction * render::kDeg));
  GLWindZ = float(power * std::cos(direction * render::kDeg));
  // Elevation does not shorten the horizontal part: direction 90, elevation 30 and power 2 give X
  // = 2 and Y = 1.
  GLWindY = float(power * std::sin(elevation * render::kDeg));
  return 0;
}
