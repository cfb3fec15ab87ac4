/*
 * Moves render parameters between material records and onto objects or group members.
 * CopyParameters leaves name and colours out so that Copy can supply new ones, while Paste takes
 * the whole record. ApplyShared writes what both targets have in common, and each ApplyMaterial
 * overload adds the rest; colours and name do not reach the target. The field lists are written
 * out by hand, so a new parameter has to be added to CopyParameters, Set and the apply functions.
 */
#include "core/material.h"

#include "model/kind_records.h"
#include "model/model_record.h"

namespace {

// The 17 parameters, from kind to bump, in field order.
void CopyParameters(TMaterial& to, const TMaterial& from) {
  // A field missing from this list would silently keep the target's old value.
  to.kind = from.kind;
  to.alphaOn = from.alphaOn;
  to.data1 = from.data1;
  to.data2 = from.data2;
  to.data3 = from.data3;
  to.data4 = from.data4;
  to.fade = from.fade;
  to.smooth = from.smooth;
  to.reflect = from.reflect;
  to.shine = from.shine;
  to.invert = from.invert;
  to.raise = from.raise;
  to.SAlpha = from.SAlpha;
  to.SSS = from.SSS;
  to.SSScatter = from.SSScatter;
  to.SSBounce = from.SSBounce;
  to.bump = from.bump;
}

// What an object and a group member take alike (all but alphaOn).
template <class Target>
void ApplyShared(Target& t, const TMaterial& c) {
  // The kind lands in the target's material field. raise is left to the callers, because TModel
  // spells it raise and TGroup spells it Raise.
  t.material = c.kind;
  t.data1 = c.data1;
  t.data2 = c.data2;
  t.data3 = c.data3;
  t.data4 = c.data4;
  t.fade = c.fade;
  t.smooth = c.smooth;
  t.reflect = c.reflect;
  t.shine = c.shine;
  t.Invert = c.invert;
  t.SAlpha = c.SAlpha;
  t.SSS = c.SSS;
  t.SSScatter = c.SSScatter;
  t.SSBounce = c.SSBounce;
  t.bump = c.bump;
}

}  // namespace

// Assigns a fresh record, so the defaults live only in the class's member initialisers.
int32_t TMaterial::Reset() {
  *this = TMaterial();
  return 0;
}

// A null source returns before the name and colours are written too. With the record itself as
// source, only its name and colours change.
int32_t TMaterial::Copy(const TMaterial* source, const std::string& name_, int32_t red_, int32_t green_,
                        int32_t blue_, int32_t red2_, int32_t green2_, int32_t blue2_) {
  if (!source) return 0;
  CopyParameters(*this, *source);
  name = name_;
  red = red_;
  green = green_;
  blue = blue_;
  red2 = red2_;
  green2 = green2_;
  blue2 = blue2_;
  return 0;
}

int32_t TMaterial::Paste(const TMaterial* source) {
  if (source && source != this) *this = *source;
  return 0;
}

// The 23 neighbouring integers share one type, so the compiler cannot notice two swapped
// arguments. Values are stored without clamping.
int32_t TMaterial::Set(int32_t kind_, int32_t alphaOn_, int32_t data1_, int32_t data2_, int32_t data3_,
                       int32_t data4_, int32_t fade_, int32_t smooth_, int32_t reflect_, int32_t shine_,
                       int32_t invert_, int32_t raise_, int32_t SAlpha_, int32_t SSS_, int32_t SSScatter_,
                       int32_t SSBounce_, int32_t bump_, int32_t red_, int32_t green_, int32_t blue_,
                       int32_t red2_, int32_t green2_, int32_t blue2_) {
  kind = kind_;
  alphaOn = alphaOn_;
  data1 = data1_;
  data2 = data2_;
  data3 = data3_;
  data4 = data4_;
  fade = fade_;
  smooth = smooth_;
  reflect = reflect_;
  shine = shine_;
  invert = invert_;
  raise = raise_;
  SAlpha = SAlpha_;
  SSS = SSS_;
  SSScatter = SSScatter_;
  SSBounce = SSBounce_;
  bump = bump_;
  red = red_;
  green = green_;
  blue = blue_;
  red2 = red2_;
  green2 = green2_;
  blue2 = blue2_;
  name.clear();
  return 0;
}

void ApplyMaterial(TModel& model, const TMaterial& material) {
  ApplyShared(model, material);
  model.alphaOn = material.alphaOn;
  model.raise = material.raise;
}

void ApplyMaterial(TGroup& member, const TMaterial& material) {
  ApplyShared(member, material);
  member.Raise = material.raise;
}
