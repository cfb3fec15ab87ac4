// [SECTION] Particle storm panel: enabled exactly for an object with a storm
// record, its faders and toggles showing the record, and the storm editor's
// curve fields (StormParticleA/B, StormMix, StormMin/Max/Time) kept in step.
//
// Without a storm record every control is left as it was, except that the
// "emit" fader (824), the first of the panel's 25 controls in table order,
// disables all 25. The others come after it, so they show the change in the
// same redraw; "kind" and "random" come before the storm editor, and the
// editor before the previews, so the editor fields are set before the
// painters that read them draw.
//
// The factors are the panel's own and not always the inverses of the
// sliders' (the "rnd" fader reads lifeRandom x 0.34).
#include "editor/views/pre_draw_families.h"
#include "framework/control_ids.h"

namespace views {
namespace {

constexpr int kStormPanelControls = 25;  // "emit" to "rot", in table order

// StormMode values: which property the storm editor shows.
constexpr int kModeParticleA = 0, kModeParticleB = 1, kModeMix = 3, kModeScale = 4, kModeRotate = 5,
              kModeAlpha = -21;

void EnablePanel(const PreDrawPass& pass, bool on) {
  for (int k = 0; k < kStormPanelControls; ++k) {
    TMControl* c = pass.At(k);
    if (!c) break;
    c->bEnabled = on ? 1 : 0;
  }
}

// The curve kind shown by "kind"; false for modes without a curve.
bool CurveKind(const TStormDefine& s, int mode, int* kind) {
  switch (mode) {
    case kModeMix: *kind = s.ABMix; return true;
    case kModeAlpha: *kind = s.alphakind; return true;
    case kModeScale: *kind = s.scalekind; return true;
    case kModeRotate: *kind = s.rotatekind; return true;
    default: return false;
  }
}

// The randomness shown by "random"; false for modes without one (rotation too).
bool CurveRandom(const TStormDefine& s, int mode, float* random) {
  switch (mode) {
    case kModeMix: *random = s.ABRandom; return true;
    case kModeAlpha: *random = s.alphaRandom; return true;
    case kModeScale: *random = s.ScaleRandom; return true;
    default: return false;
  }
}

// The storm editor: the picture or the curve of the property shown.
void TakeEditorFields(T3dCore& app, const TStormDefine& s) {
  auto curve = [&app](float start, float end, float time) {
    app.StormMin = start * 100.0f;  // kept as floats: 0.505 gives 50.5
    app.StormMax = end * 100.0f;
    app.StormTime = time * 100.0f;
  };
  switch (app.StormMode) {
    case kModeParticleA: app.StormParticleA = s.ParticleA; break;
    case kModeParticleB: app.StormParticleB = s.ParticleB; break;
    case kModeMix: curve(s.ABStart, s.ABEnd, s.ABTime); break;
    case kModeAlpha: curve(s.alphaStart, s.alphaEnd, s.alphaTime); break;
    case kModeScale: curve(s.scaleStart, s.scaleEnd, s.scaleTime); break;
    case kModeRotate: curve(s.rotateStart, s.rotateEnd, s.rotateTime); break;
    default: break;
  }
}

// The controls that show the record's values.
bool ShowRecord(const PreDrawPass& pass, const TStormDefine* s) {
  TMControl& c = pass.control;
  T3dCore& app = pass.app;
  int kind = 0;
  float random = 0;
  switch (c.nID) {
    case ID_LIST_STORM_EMIT: c.nPos = s->Emit; break;
    case ID_LIST_STORM_EMIT_RND: c.nPos = Scaled(float(s->EmitRandom), 0.2f); break;
    case ID_LIST_STORM_FACING: c.bSelected = s->FlatFacing == 0 ? 1 : 0; break;
    case ID_LIST_STORM_FLAT: c.bSelected = s->FlatFacing; break;
    case ID_LIST_STORM_TIME: c.nPos = Scaled(float(s->life), 0.01f); break;
    case ID_LIST_STORM_RND: c.nPos = Scaled(float(s->lifeRandom), 0.34f); break;
    case ID_LIST_STORM_XMOV: c.nPos = Scaled(s->xmov, 31000.0f); break;
    case ID_LIST_STORM_YMOV: c.nPos = Scaled(s->ymov, 31000.0f); break;
    case ID_LIST_STORM_ZMOV: c.nPos = Scaled(-s->zmov, 31000.0f); break;  // z is stored the other way round
    case ID_LIST_STORM_XRAND: c.nPos = Scaled(s->xmovrand, 100000.0f); break;
    case ID_LIST_STORM_YRAND: c.nPos = Scaled(s->ymovrand, 100000.0f); break;
    case ID_LIST_STORM_ZRAND: c.nPos = Scaled(s->zmovrand, 100000.0f); break;
    case ID_LIST_STORM_GRAVITY: c.nPos = Scaled(s->gravity, 10000000.0f); break;
    case ID_LIST_STORM_WINDFX: c.nPos = Scaled(s->windfx, 10000.0f); break;
    case ID_LIST_STORM_KIND:
      if (CurveKind(*s, app.StormMode, &kind)) c.nPos = app.StormMix = kind;
      break;
    case ID_LIST_STORM_RANDOM:
      if (CurveRandom(*s, app.StormMode, &random)) c.nPos = Scaled(random, 310.0f);
      break;
    case ID_LIST_STORM_PARTICLE_A: app.StormParticleA = s->ParticleA; break;
    case ID_LIST_STORM_PARTICLE_B: app.StormParticleB = s->ParticleB; break;
    case ID_LIST_STORM_EDITOR: TakeEditorFields(app, *s); break;
    case ID_LIST_STORM_ADD: c.bSelected = s->Additive; break;
    default: return false;
  }
  return true;
}

}  // namespace

bool PreDrawStorm(const PreDrawPass& pass) {
  const TStormDefine* s = pass.model ? pass.model->StormDefs.get() : nullptr;
  if (pass.control.nID == ID_LIST_STORM_EMIT) EnablePanel(pass, s != nullptr);
  return s && ShowRecord(pass, s);
}

}  // namespace views
