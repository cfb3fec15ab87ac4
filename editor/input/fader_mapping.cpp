// Carrying out the slider table's rows (fader_mapping.h), one Apply overload
// per kind of row (fader_rows.h). Each answers whether it changed the
// current object or its member slot, which is when a SetGuid row renews the
// object's identity.
#include "editor/input/fader_mapping.h"

#include <climits>
#include <cstdint>
#include <memory>

#include "editor/input/fader_rows.h"
#include "framework/kit_slider.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "render/render_state.h"

namespace cmds {
namespace fader {
namespace {

// StormMode values that give the curve rows something to edit.
constexpr int kModeColour = 2, kModeMix = 3, kModeScale = 4, kModeRotate = 5, kModeAlpha = -21;
constexpr int kChannels = 5;

struct Target {
  T3dCore& core;
  TModel* model;  // the current object, null when there is none
};

// The selected member slot of a group, null unless one is selected and filled.
TGroup* SelectedSlot(TModel* m) {
  if (!m || m->nType != ModelType::Group) return nullptr;
  if (m->GroupObjectSelect < 0 || m->GroupObjectSelect >= TModel::kGroupSlots) return nullptr;
  return m->GroupObjects[size_t(m->GroupObjectSelect)].get();
}

TStormDefine* Storm(const Target& t) { return t.model ? t.model->StormDefs.get() : nullptr; }

TTreePart* EditedPart(const Target& t) {
  TTree* tree = t.model ? t.model->TreeObject.get() : nullptr;
  const int part = t.core.treeEdit;
  if (!tree || part < 0 || part >= TTree::kParts) return nullptr;
  return tree->Part[size_t(part)].get();
}

// The channel being edited of the object (null when it has none) and of the
// selected slot, whose missing channels are made first.
TAnim* ObjectChannel(const Target& t) {
  const int k = t.core.currentAnimControl;
  if (!t.model || k < 0 || k >= kChannels) return nullptr;
  return t.model->AnimModel[size_t(k)].get();
}
TAnim* SlotChannel(const Target& t) {
  const int k = t.core.currentAnimControl;
  TGroup* slot = SelectedSlot(t.model);
  if (!slot || k < 0 || k >= kChannels) return nullptr;
  for (TAnimRef& a : slot->AnimGroup) {
    if (!a) a = std::make_shared<TAnim>();
  }
  return slot->AnimGroup[size_t(k)].get();
}

float Scaled(int v, float factor) { return float(v) * factor; }

// [SECTION] Editor fields and process-wide variables

bool Apply(const Target& t, const EditorInt& w, int p) {
  t.core.*w.field = p;
  return false;
}
bool Apply(const Target& t, const EditorFloat& w, int p) {
  t.core.*w.field = Scaled(p, w.factor);
  return false;
}
bool Apply(const Target&, const GlobalInt& w, int p) {
  *w.variable = p;
  return false;
}
bool Apply(const Target&, const GlobalFloat& w, int p) {
  *w.variable = Scaled(p, w.factor);
  return false;
}
bool Apply(const Target&, const RunPosition&, int p) {
  if (gAnimRun == 0) gRunTime = p;
  return false;
}

// [SECTION] The object, its material and tiles, its channels

bool Apply(const Target& t, const ObjectFloat& w, int p) {
  if (!t.model) return false;
  t.model->*w.field = Scaled(w.from + w.sign * p, w.factor);
  return true;
}

bool Apply(const Target& t, const MaterialField& w, int p) {
  t.core.currentMaterial.*w.kept = p;
  if (!t.model) return false;
  t.model->*w.object = p;
  if (TGroup* slot = SelectedSlot(t.model)) slot->*w.slot = p;
  return true;
}

// Only the polygon object's write counts as a change of the object: a
// slot's tile write leaves the group's identity alone.
bool Apply(const Target& t, const TileField& w, int p) {
  t.core.*w.kept = p;
  if (t.core.TextureTileWidth == 0 || t.core.TextureTileHeight == 0 || !t.model) return false;
  if (t.model->nType == ModelType::Polygon) {
    t.model->*w.object = p;
    return true;
  }
  if (TGroup* slot = SelectedSlot(t.model)) slot->*w.slot = p;
  return false;
}

void SetSpeed(TAnim& a, int p) {
  a.speed = p;
  const float speed = Scaled(p, 1.0f) / 100.0f;
  a.fSpeed = a.reverse != 0 ? -speed : speed;
}
bool Apply(const Target& t, const ChannelSpeed&, int p) {
  if (TAnim* a = ObjectChannel(t)) SetSpeed(*a, p);
  if (TAnim* a = SlotChannel(t)) SetSpeed(*a, p);
  return t.model != nullptr;
}
bool Apply(const Target& t, const ChannelFloat& w, int p) {
  const float value = Scaled(p, 1.0f) / 100.0f;
  if (TAnim* a = ObjectChannel(t)) a->*w.field = value;
  if (TAnim* a = SlotChannel(t)) a->*w.field = value;
  return t.model != nullptr;
}

// [SECTION] Storm

bool Apply(const Target& t, const StormInt& w, int p) {
  TStormDefine* s = Storm(t);
  if (!s) return false;
  s->*w.field = p * w.factor;
  if (w.kept) t.core.*w.kept = p * w.factor;
  return true;
}
bool Apply(const Target& t, const StormFloat& w, int p) {
  TStormDefine* s = Storm(t);
  if (!s) return false;
  s->*w.field = Scaled(w.sign * p, w.factor);
  return true;
}
bool Apply(const Target& t, const StormEmit&, int p) {
  TStormDefine* s = Storm(t);
  if (!s) return false;
  s->Emit = p;
  if (p == 0) {
    s->emitrate = INT32_MIN;  // emit 0 sends one particle per frame and reads no interval
  } else {
    // Widened: the table's range is -10..100, a direct call may pass more.
    const int64_t rate = p > 0 ? 1000 / p : 1000 + 500 * -int64_t(p);
    s->emitrate = int32_t(rate > INT32_MAX ? INT32_MAX : rate);
  }
  return true;
}
bool Apply(const Target& t, const StormCurveKind&, int p) {
  TStormDefine* s = Storm(t);
  if (!s) return false;
  switch (t.core.StormMode) {
    case kModeMix: s->ABMix = p; break;
    case kModeAlpha: s->alphakind = p; break;
    case kModeScale: s->scalekind = p; break;
    case kModeRotate: s->rotatekind = p; break;
    default: return false;
  }
  t.core.StormMix = p;
  return true;
}
float* ColourRandom(TStormDefine& s, int colour) {
  switch (colour) {
    case 0: return &s.colARandom;
    case 1: return &s.colBRandom;
    case 2: return &s.colCRandom;
    default: return nullptr;
  }
}
bool Apply(const Target& t, const StormCurveRandom&, int p) {
  TStormDefine* s = Storm(t);
  if (!s) return false;
  float* random = nullptr;
  float factor = 0.0031f;
  switch (t.core.StormMode) {
    case kModeColour: random = ColourRandom(*s, t.core.StormColSelect), factor = 0.01f; break;
    case kModeMix: random = &s->ABRandom; break;
    case kModeAlpha: random = &s->alphaRandom; break;
    case kModeScale: random = &s->ScaleRandom; break;
    case kModeRotate: random = &s->rotateRandom, factor = 0.3f; break;
    default: break;
  }
  if (!random) return false;
  *random = Scaled(p, factor);
  return true;
}

// [SECTION] Font, plant, bone, timeline

bool Apply(const Target& t, const FontMetric& w, int p) {
  TFontDefine* font = t.model ? t.model->FontDefs.get() : nullptr;
  if (!font) return false;
  t.core.*w.kept = p;
  font->*w.font = p;
  return true;
}
bool Apply(const Target& t, const PlantAge&, int p) {
  TTree* tree = t.model ? t.model->TreeObject.get() : nullptr;
  if (!tree) return false;
  tree->age = p;
  return true;
}
bool Apply(const Target& t, const PartInt& w, int p) {
  TTreePart* part = EditedPart(t);
  if (!part) return false;
  part->*w.field = p;
  return true;
}
bool Apply(const Target& t, const PartFloat& w, int p) {
  TTreePart* part = EditedPart(t);
  if (!part) return false;
  part->*w.field = Scaled(p, 0.01f);
  return true;
}
bool Apply(const Target& t, const BoneFloat& w, int p) {
  TBone* bone = t.model ? t.model->CurrentBone.get() : nullptr;
  if (!bone) return false;
  bone->*w.field = Scaled(p, w.factor);
  return true;
}
bool Apply(const Target& t, const TimelineLength&, int p) {
  TAnimTimeline* timeline = t.model ? t.model->TimeLine.get() : nullptr;
  if (!timeline) return false;
  timeline->Time = p * 10;
  if (t.core.TimelineScale != 0) timeline->ReScale();
  return true;
}

}  // namespace
}  // namespace fader

void ApplyFaderRow(T3dCore& core, int id, int p) {
  const fader::Row* row = fader::RowFor(id);
  if (!row) return;
  const fader::Target target{core, LiveModel(core.CurrentModel)};
  const bool changed = std::visit([&](const auto& w) { return fader::Apply(target, w, p); }, row->write);
  switch (row->then) {
    case fader::Then::Nothing: break;
    case fader::Then::SetGuid:
      if (changed) target.model->SetGuid();
      break;
    case fader::Then::CustomPrimitive: core.CustomPrimitive = 1; break;
    case fader::Then::CustomGrid: core.CustomGrid = 1; break;
    case fader::Then::Weights: core.GetVertexWeight(core.CurrentModel); break;
  }
}

void StepFader(T3dCore& core, TMControl& slider, int step) {
  // Widened: a read-back may have left nPos at either end of the int range.
  int64_t p = int64_t(slider.nPos) + step;
  if (p < slider.nMin) p = slider.nMin;
  if (p > slider.nMax) p = slider.nMax;
  slider.nPos = int(p);
  ApplyFaderRow(core, slider.nID, slider.nPos);
  core.RedrawUI();
}

// The track runs from a third of the way in to 6 pixels before the right
// edge; the label sits in the first third. A slider too narrow for a track
// stays at its minimum.
int FaderPosition(const TMControl& slider, int x) {
  const int third = slider.nWidth / 3;
  const int left = slider.nX + third + 1, right = slider.nX1 - 6;
  if (right <= left) return slider.nMin;
  return GetHFaderFromMouse(x - third, left, right, float(slider.nMin), float(slider.nMax));
}

bool HasFaderRow(int id) { return fader::RowFor(id) != nullptr; }

}  // namespace cmds
