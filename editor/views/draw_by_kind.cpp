/*
 * Draws one object in the front, left or top view by choosing a routine from its kind. Three
 * public entry points fix the view and share one dispatcher. Polygons and figures rely on vertices
 * the caller has already projected, while groups, texts and plants project each component
 * themselves. In either case the vertices are placed in the window first and drawn second, through
 * the shared AVertexes table, so that order must hold. Symbols, rigs and poses are passed on with
 * the plane number.
 */
#include "editor/views/draw_by_kind.h"

#include <string>

#include "editor/views/bone_draw.h"
#include "editor/views/draw_model.h"
#include "editor/views/draw_symbols.h"
#include "editor/views/part_draw.h"
#include "editor/views/pose_draw.h"
#include "framework/kit_images.h"
#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace {

// [SECTION] The three views: plane number and what differs by view
enum class View { Front, Left, Top };

// Not the enum's order: Left maps to 3 and Top to 2, so a cast plus one would swap them.
int32_t Plane(View v) { return v == View::Front ? 1 : v == View::Top ? 2 : 3; }

// Places an object's own vertices; nothing for one without geometry.
void Place(int32_t model, View view, int32_t cx, int32_t cy) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return;
  for (int32_t v = m->VertexStart; v <= m->VertexEnd; ++v) PlaceVertex(v, Plane(view), cx, cy);
}

// [SECTION] Polygon models
void Numbers(const TModel& m, bool selectedOnly) {
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) {
    if (selectedOnly && Vertexes[v].sel == 0) continue;
    // Numbers count from the object's own first vertex: with VertexStart 100, vertex 120 shows as
    // 20.
    platform::DrawText(std::to_string(v - m.VertexStart), AVertexes[v].x, AVertexes[v].y);
  }
}

// The first pass of numbers lies under the faces, in the colour the caller left. The selected ones
// are drawn again last, with colour and alpha set afresh because DrawModel changes both.
void Polygon(int32_t model, View view, int32_t cx, int32_t cy, int32_t current, int32_t mode) {
  const TModel* m = GeometryModel(model, WithDeleted::Yes);
  if (!m) return;
  const bool numbers = ShowVertexNumbers != 0 && current != 0;
  Place(model, view, cx, cy);
  if (numbers) Numbers(*m, false);
  DrawModel(model, current, mode);
  if (!numbers) return;
  platform::SetAlpha(1.0f);
  platform::SetColor(255, 255, 0);
  Numbers(*m, true);
}

// [SECTION] Objects made of other objects
void Group(const TModel& g, View view, int32_t cx, int32_t cy, int32_t mode, float scale) {
  for (size_t s = 0; s < g.GroupObjects.size(); ++s) {
    const TGroup* slot = g.GroupObjects[s].get();
    if (!slot || slot->Deleted != 0 || slot->Visible == 0) continue;
    const int32_t member = slot->Model;
    if (!ModelOwnsGeometry(member, WithDeleted::Yes)) continue;
    RotateScaleGroupModel(member, slot->Move.x, slot->Move.y, slot->Move.z, slot->Rotate.x, slot->Rotate.y,
                          slot->Rotate.z, slot->BRotate.x, slot->BRotate.y, slot->BRotate.z, slot->Scale.x,
                          slot->Scale.y, slot->Scale.z, scale);
    Place(member, view, cx, cy);
    if (view != View::Front && int32_t(s) == g.GroupObjectSelect) {
      DrawModelLine(member, -1, -1, -1);
    } else {
      // Members are drawn with current 0, so they get no vertex dots.
      DrawModel(member, 0, mode);
    }
  }
}

// An index below zero counts as no glyph. The zero offsets and unit scales leave only the view's
// own scale to act.
void Glyph(int32_t glyph, View view, int32_t cx, int32_t cy, int32_t mode, float scale) {
  if (glyph < 0 || !ModelOwnsGeometry(glyph, WithDeleted::Yes)) return;
  RotateScaleGroupModel(glyph, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, scale);
  Place(glyph, view, cx, cy);
  DrawModel(glyph, 0, mode);
}

void Text(const TModel& t, View view, int32_t cx, int32_t cy, int32_t mode, float scale) {
  if (!t.FontDefs) return;
  const TFontDefine& f = *t.FontDefs;
  for (int32_t c = 0; c < TFontDefine::kGlyphs; ++c) {
    if (f.selection[size_t(c)] == 0) continue;
    Glyph(f.model[size_t(c)], view, cx, cy, mode, scale);
    Glyph(f.boldModel[size_t(c)], view, cx, cy, mode, scale);
  }
}

void Plant(const TModel& p, View view, int32_t cx, int32_t cy, int32_t current, int32_t mode, float scale) {
  if (!p.TreeObject) return;
  for (const auto& part : p.TreeObject->Part) {
    if (!part || part->visible == 0 || !ModelOwnsGeometry(part->model, WithDeleted::Yes)) continue;
    TransformModel(part->model, 0, 0, 0, scale, scale);
    Place(part->model, view, cx, cy);
    DrawModel(part->model, view == View::Front ? current : 0, mode);
  }
}

// [SECTION] Reference figure
constexpr float kFrontSrc[4] = {0, 0, 1035, 1552};
constexpr float kSideSrc[4] = {1036, 0, 421, 1552};

void Half(const platform::ImageRef& image, float x, float y, int w, int h, const float (&src)[4]) {
  Images->MDrawSubImageRect(image, x, y, float(w), float(h), src[0], src[1], src[2], src[3], 0, 0, 0);
}

// Two faces are needed, one for each half. The vertices are placed before the image is looked up,
// so their window positions are current even when no image can be drawn.
void Figure(int32_t model, const TModel& m, View view, int32_t cx, int32_t cy) {
  if (view == View::Top || m.FaceEnd < m.FaceStart + 1) return;
  Place(model, view, cx, cy);
  const int slot = MGetImage("ergo.png", -1);
  if (slot < 0 || !Images || !Images->Drawable(slot)) return;
  const platform::ImageRef& image = Images->Image[slot];
  platform::SetAlpha(0.75f);
  platform::SetColor(180, 205, 235);
  const TFaceVertex& f0 = FaceVerts[m.FaceStart];
  const TFaceVertex& f1 = FaceVerts[m.FaceStart + 1];
  const auto A = [](int32_t v) -> const TVertex& { return AVertexes[v]; };
  if (view == View::Front) {
    const int w = int(A(f0.v3).x - A(f0.v1).x), h = int(A(f0.v3).y - A(f0.v1).y);
    Half(image, A(f0.v1).x, A(f0.v1).y, w, h, kFrontSrc);
    const int w2 = int(A(f1.v2).x - A(f1.v1).x);
    // A negative width draws the half backwards from v2 to v1: with v1.x = 100 and v2.x = 160 it
    // starts at 160 with width -60.
    Half(image, A(f1.v2).x, A(f1.v1).y, -w2, h, kSideSrc);
  } else {
    const int w = int(A(f1.v2).x - A(f1.v1).x), h = int(A(f1.v3).y - A(f1.v1).y);
    Half(image, A(f1.v2).x, A(f1.v1).y, -w, h, kSideSrc);
    const int w2 = int(A(f0.v2).x - A(f0.v1).x);
    Half(image, A(f0.v1).x, A(f0.v1).y, w2, h, kFrontSrc);
  }
}

// [SECTION] Dispatch
int32_t DrawByKind(View view, int32_t model, int32_t cx, int32_t cy, int32_t current, int32_t mode, float scale) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  if (!m) return 0;
  const int32_t plane = Plane(view);
  switch (m->nType) {
    case ModelType::Voxel: return DrawVoxel(model, plane, mode, cx, cy, scale);
    case ModelType::Storm: return DrawStorm(model, plane, mode, cx, cy, scale);
    case ModelType::Wind: return DrawWind(model, plane, mode, cx, cy, scale);
    case ModelType::Light: return DrawLight(model, plane, mode, cx, cy, scale);
    case ModelType::Pose:
      if (m->Pose && m->Pose->rig >= 0) DrawPoseRoot(model, plane, mode, cx, cy, scale);
      return 0;
    case ModelType::Rig: return DrawRoot(model, plane, mode, cx, cy, scale);
    case ModelType::Text: Text(*m, view, cx, cy, mode, scale); return 0;
    case ModelType::Polygon: Polygon(model, view, cx, cy, current, mode); return 0;
    case ModelType::Group: Group(*m, view, cx, cy, mode, scale); return 0;
    case ModelType::Figure: Figure(model, *m, view, cx, cy); return 0;
    case ModelType::Plant: Plant(*m, view, cx, cy, current, mode, scale); return 0;
    default: return 0;
  }
}

}  // namespace

int32_t DrawModelFront(int32_t model, int32_t cx, int32_t cy, int32_t current, int32_t mode, float scale) {
  return DrawByKind(View::Front, model, cx, cy, current, mode, scale);
}

int32_t DrawModelLeft(int32_t model, int32_t cx, int32_t cy, int32_t current, int32_t mode, float scale) {
  return DrawByKind(View::Left, model, cx, cy, current, mode, scale);
}

int32_t DrawModelTop(int32_t model, int32_t cx, int32_t cy, int32_t current, int32_t mode, float scale) {
  return DrawByKind(View::Top, model, cx, cy, current, mode, scale);
}

// The two functions are handed over as pointers, so a change to the parameters of DrawModel or
// DrawModelLine has to be matched in what SetPartDrawers accepts.
void InstallViewPartDrawers() { SetPartDrawers(&DrawModel, &DrawModelLine); }
