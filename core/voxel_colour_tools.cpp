// [SECTION] The voxel colour tools: one walk, five colour rules.
#include "core/voxel_colour_tools.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "core/core3d.h"
#include "core/voxel_cells.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "platform/random.h"

namespace {

enum class Renew { Always, WhenChanged };

// Hands the colour of each live voxel of the box to newIndex and stores
// what it gives back.
void RecolourSnapBox(Renew renew, const std::function<int32_t(int32_t)>& newIndex) {
  ForEachSnapCell([&](int32_t x, int32_t y, int32_t z) {
    const int32_t i = CheckVoxelExists(VoxelCellCoord(float(x)), VoxelCellCoord(float(y)), VoxelCellCoord(float(z)));
    if (i < 0) return;
    TModel& m = *Models[i];
    TFaceColor* face = VoxelIsLive(m) ? VoxelColourFace(m) : nullptr;
    if (!face) return;
    const int32_t next = newIndex(face->col1);
    if (renew == Renew::WhenChanged && next == face->col1) return;
    face->col1 = next;
    MarkObjectChanged(i);
    m.SetGuid();
  });
}

// A palette entry's channel as a byte: the product is exact in double.
int32_t ExactByte(float channel) { return static_cast<int32_t>(static_cast<double>(channel) * 255.0); }

}  // namespace

VoxelColour SelectedVoxelColour(const std::array<TRGBALColor, 2>& material, int32_t selector,
                                const TRGBALColor& picked) {
  const TRGBALColor& c = material[selector == 1 ? 1 : 0];
  return {c.r, c.g, c.b, picked.a};
}

int32_t VoxelColourAssign(const VoxelColour& c) {
  const int32_t index = AddColor(c.r, c.g, c.b, c.a);
  RecolourSnapBox(Renew::Always, [index](int32_t) { return index; });
  return 0;
}

int32_t VoxelColourModify(int32_t amount) {
  RecolourSnapBox(Renew::WhenChanged, [amount](int32_t old) { return ColorModify(old, amount); });
  return 0;
}

int32_t VoxelColourRandom(int32_t amount) {
  if (amount == 0) return 0;
  // The step is always positive: a negative amount lightens too.
  const int32_t most = static_cast<int32_t>(std::min<int64_t>(std::llabs(amount), INT32_MAX));
  RecolourSnapBox(Renew::WhenChanged, [most](int32_t old) { return ColorModify(old, platform::Rand(1, most)); });
  return 0;
}

int32_t VoxelColourDesaturate() {
  RecolourSnapBox(Renew::WhenChanged, [](int32_t old) { return ColorDesaturate(old); });
  return 0;
}

int32_t VoxelColourTint(float r, float g, float b, int32_t strength) {
  // Rounded to single precision once, before the walk: this decides the
  // last digit of each channel.
  const double s = static_cast<double>(strength) / 255.0;
  const float keep = static_cast<float>(1.0 - s);
  const float tr = static_cast<float>(r * s), tg = static_cast<float>(g * s), tb = static_cast<float>(b * s);
  auto mix = [keep](float channel, float tint) {
    return static_cast<int32_t>(static_cast<double>(ExactByte(channel)) * keep + tint);
  };
  RecolourSnapBox(Renew::Always, [&](int32_t old) {
    if (old < 0 || old >= ColorCount) return old;
    const TRGBAColor p = Colors[old];
    return AddColor(mix(p.r, tr), mix(p.g, tg), mix(p.b, tb), ExactByte(p.a));
  });
  return 0;
}

int T3dCore::VoxelColorAssign() { return VoxelColourAssign(SelectedVoxelColour(ColSRGB, ColorSelector, ColRGB)); }
int T3dCore::VoxelColorRandom(int amount) { return VoxelColourRandom(amount); }
int T3dCore::VoxelColorModify(int amount) { return VoxelColourModify(amount); }
int T3dCore::VoxelColorDesaturate() { return VoxelColourDesaturate(); }
int T3dCore::VoxelColorTint(float r, float g, float b, int strength) { return VoxelColourTint(r, g, b, strength); }
