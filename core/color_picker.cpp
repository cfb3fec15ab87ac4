// [SECTION] The colour picker: the shown colour from the picked one and its
// lightness, and a material's colours loaded into the picker.
#include "core/color_picker.h"

#include <algorithm>

#include "core/core3d.h"
#include "model/store.h"

int32_t LightnessChannel(int32_t c, int32_t l) {
  if (l < 255) return static_cast<int32_t>(int64_t(c) * l / 255);
  if (l == 255) return c;
  return static_cast<int32_t>(std::min<int64_t>(int64_t(c) + (int64_t(l) - 256), 255));
}

void SaturateChannels(int32_t& r, int32_t& g, int32_t& b, int32_t s) {
  const int64_t grey = (int64_t(r) + g + b) / 3, rest = 255 - int64_t(s);
  auto mix = [&](int32_t& c) { c = static_cast<int32_t>((int64_t(c) * s + grey * rest) / 255); };
  mix(r);
  mix(g);
  mix(b);
}

TRGBALColor ShownColor(const TRGBALColor& e) {
  TRGBALColor shown = e;
  shown.r = LightnessChannel(e.r, e.l);
  shown.g = LightnessChannel(e.g, e.l);
  shown.b = LightnessChannel(e.b, e.l);
  SaturateChannels(shown.r, shown.g, shown.b, e.s);
  return shown;
}

int T3dCore::GetLCol() {
  ColLRGB.r = LightnessChannel(ColRGB.r, ColRGB.l);
  ColLRGB.g = LightnessChannel(ColRGB.g, ColRGB.l);
  ColLRGB.b = LightnessChannel(ColRGB.b, ColRGB.l);
  return 0;
}

int T3dCore::ReloadMaterials() {
  const TMaterial& c = currentMaterial;
  TModel* m = LiveModel(CurrentModel);
  if (m) ApplyMaterial(*m, c);

  ColSRGB[0].r = c.red;
  ColSRGB[0].g = c.green;
  ColSRGB[0].b = c.blue;
  ColSRGB[1].r = c.red2;
  ColSRGB[1].g = c.green2;
  ColSRGB[1].b = c.blue2;
  ColorSelector = 0;
  ColRGB.r = ColSRGB[0].r;
  ColRGB.g = ColSRGB[0].g;
  ColRGB.b = ColSRGB[0].b;
  ColRGB.l = 255;
  ColRGB.s = 255;
  GetLCol();

  // The selected member of a group takes it too; an empty slot holds no record.
  if (m && m->nType == ModelType::Group && m->GroupObjectSelect >= 0 &&
      m->GroupObjectSelect < TModel::kGroupSlots) {
    if (TGroup* member = m->GroupObjects[size_t(m->GroupObjectSelect)].get()) ApplyMaterial(*member, c);
  }
  return 0;
}
