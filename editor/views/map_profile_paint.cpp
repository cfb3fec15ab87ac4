// [SECTION] Bone and pose maps, and the plant page's part title and profile graph.
#include "core/core3d.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "framework/kit_text.h"
#include "model/store.h"
#include "platform/draw2d.h"

namespace views {

namespace {

struct Rgb { int r, g, b; };

// The right half starts at nXMid, and the outline comes last so that neither fill covers it.
void MapFrame(const TMControl& c, Rgb left, Rgb right, Rgb outline) {
  platform::SetColor(left.r, left.g, left.b);
  platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth) * 0.5f, float(c.nHeight));
  platform::SetColor(right.r, right.g, right.b);
  platform::DrawRect(float(c.nXMid), float(c.nY), float(c.nWidth) * 0.5f, float(c.nHeight));
  platform::SetColor(outline.r, outline.g, outline.b);
  MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
}

// The map is 50 by 50 units whatever the control's size.
void LabelledMap(T3dCore& app, const TMControl& c, const TBoneRef& root, int selected) {
  MapFrame(c, {70, 70, 70}, {60, 60, 60}, {0, 0, 0});
  MText(c.nX, c.nY, int(float(c.nWidth) * 0.5f), c.nHeight, 2049, 0x22, "Right");
  MText(c.nXMid, c.nY, int(float(c.nWidth) * 0.5f), c.nHeight, 2049, 0x22, "Left");
  // Each axis is scaled on its own, so the map stretches with the control: 200 pixels of width
  // give sx = 4, and unit 25 lands at the middle, 100.
  const float sx = float(c.nWidth) / 50.0f, sy = float(c.nHeight) / 50.0f;
  app.DrawBone(root, selected, c, sx, sy);
  // The links are drawn over the bones at double width; the width returns to 1 before the hover
  // outline.
  platform::SetLineWidth(2.0f);
  app.DrawBoneLink(root, c, sx, sy);
  platform::SetLineWidth(1.0f);
  HoverOutline(c);
}

// Indexed by treeEdit, so the order must follow its values 0 to 3.
const char* const kPartTitles[] = {" Trunk", " Branch", " Leaf", " Flower"};

}  // namespace

// Without a live object the root is null and the captioned map is still painted.
void PaintBoneMap(T3dCore& app, const TMControl& c) {
  const TModel* m = LiveModel(app.CurrentModel);
  LabelledMap(app, c, m ? m->BoneSystem : nullptr, m ? m->CurrentBoneRef : 0);
}

// Three cases are told apart: a pose with a linked rig shows that rig's bones, a pose without one
// shows the red request, and anything else gets a plain grey map. A linked rig that is no longer
// live takes the first case with a null root, not the request.
void PaintPoseMap(T3dCore& app, const TMControl& c) {
  const TModel* m = LiveModel(app.CurrentModel);
  if (m && m->Pose && m->Pose->rig >= 0) {
    // The selection lives in the rig, so the rig and pose pages frame the same bone.
    const TModel* rig = LiveModel(m->Pose->rig);
    LabelledMap(app, c, rig ? rig->BoneSystem : nullptr, rig ? rig->CurrentBoneRef : 0);
  } else if (m && m->nType == ModelType::Pose) {
    MapFrame(c, {155, 55, 55}, {150, 50, 50}, {10, 0, 0});
    MText(c.nX, c.nY, c.nWidth, c.nHeight, 34817, 0x12, "A Rig needs to be linked");
  } else {
    MapFrame(c, {55, 55, 55}, {50, 50, 50}, {0, 0, 0});
  }
}

void PaintPlantTitle(T3dCore& app, const TMControl& c) {
  // The range check also guards the index into kPartTitles.
  if (app.treeEdit < 0 || app.treeEdit > 3) return;
  MText(c.nX, c.nY, c.nWidth, c.nHeight, 1, 0x24, kPartTitles[app.treeEdit]);
}

void PaintPlantProfile(T3dCore& app, const TMControl& c) {
  const float h = float(c.nHeight) / 4.0f;
  platform::SetColor(30, 30, 30);
  platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  platform::SetColor(70, 70, 70);
  // Each line is cut to a whole pixel before the next quarter is added: from nY 0 with a height of
  // 90, h is 22.5 and the lines fall at 22, 44 and 66.
  float y = float(int(float(c.nY) + h));
  for (int i = 0; i < 3; ++i) {
    platform::DrawLine(float(c.nX), y, float(c.nX1), y, true);
    y = float(int(y + h));
  }
  // The trunk has no profile to edit: its graph stays an empty grid.
  const TModel* m = LiveModel(app.CurrentModel);
  // Leaving here also omits the hover outline.
  if (!m || !m->TreeObject || app.treeEdit < 1 || app.treeEdit > 3) return;
  const auto& part = m->TreeObject->Part[size_t(app.treeEdit)];
  if (!part) return;
  // Dividing by 101 keeps a value of 100 inside the right edge: in a control 202 wide it lies at
  // 200.
  const float s = float(c.nWidth) / 101.0f;
  const auto& p = part->profile;
  platform::SetColor(0, 255, 0);
  y = float(c.nY);
  // Five profile values make four segments, drawn from the top down: the first joins value 4 at
  // the top edge to value 3 a quarter lower, and the last ends at value 0 at the bottom.
  for (int i = 3; i >= 0; --i) {
    platform::DrawLine(float(c.nX) + s * float(p[size_t(i)]), y + h, float(c.nX) + s * float(p[size_t(i) + 1]), y, true);
    y = float(int(y + h));
  }
  HoverOutline(c);
}

}  // namespace views
