// TMaterial: the material being edited, the material page's copy buffer and
// the stored materials of the material browser. Seventeen render parameters
// in a fixed order, then two colours and a name.
//
//   TMaterial::Reset()              back to the defaults of a new record
//   TMaterial::Copy(src, name, rgb, rgb2)  src's 17 parameters with the given name and colours
//   TMaterial::Paste(src)           everything of src
//   TMaterial::Set(23 ints)         the 17 parameters and the six colour values; name ""
//   ApplyMaterial(model, mat)       all 17 parameters onto an object
//   ApplyMaterial(member, mat)      16 onto a group member: its own alphaOn stays
//
// Copy and Paste with a null source change nothing.
#pragma once

#include <cstdint>
#include <string>

class TModel;
class TGroup;

class TMaterial {
 public:
  int32_t kind = 0;  // MaterialKind
  int32_t alphaOn = 0;
  int32_t data1 = 0, data2 = 0, data3 = 0, data4 = 0;
  int32_t fade = 0, smooth = 0, reflect = 0, shine = 0, invert = 0, raise = 0;
  int32_t SAlpha = 0, SSS = 0, SSScatter = 0, SSBounce = 0, bump = 0;
  int32_t red = 255, green = 0, blue = 0;       // first colour, 0..255
  int32_t red2 = 255, green2 = 255, blue2 = 255;  // second colour, 0..255
  std::string name;

  int32_t Reset();
  int32_t Copy(const TMaterial* source, const std::string& name_, int32_t red_, int32_t green_,
               int32_t blue_, int32_t red2_, int32_t green2_, int32_t blue2_);
  int32_t Paste(const TMaterial* source);
  int32_t Set(int32_t kind_, int32_t alphaOn_, int32_t data1_, int32_t data2_, int32_t data3_,
              int32_t data4_, int32_t fade_, int32_t smooth_, int32_t reflect_, int32_t shine_,
              int32_t invert_, int32_t raise_, int32_t SAlpha_, int32_t SSS_, int32_t SSScatter_,
              int32_t SSBounce_, int32_t bump_, int32_t red_, int32_t green_, int32_t blue_,
              int32_t red2_, int32_t green2_, int32_t blue2_);
};

void ApplyMaterial(TModel& model, const TMaterial& material);
void ApplyMaterial(TGroup& member, const TMaterial& material);
