/*
 * Keeps a shared table of colours that face corners refer to by index, so equal colours share one
 * entry and changing a colour yields an index instead of editing the entry. ColorModify and
 * ColorDesaturate compute new bytes from an entry and pass them to AddColor, which finds or stores
 * the result. RemoveUnusedColors frees entries that AddColor later refills, so an index lasts only
 * while a place it scans still holds it.
 */
#include "model/palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/store.h"

namespace {

int32_t ClampByte(int32_t v) { return std::clamp<int32_t>(v, 0, 255); }

bool ValidColorIndex(int32_t index) { return index >= 0 && index < ColorCount; }

}  // namespace

int32_t ColorByte(float channel) { return static_cast<int32_t>(channel * 255.0f); }

int32_t AddColor(int32_t r, int32_t g, int32_t b, int32_t a) {
  r = ClampByte(r);
  g = ClampByte(g);
  b = ClampByte(b);
  a = ClampByte(a);

  int32_t freeEntry = -1;
  for (int32_t i = 0; i < ColorCount; ++i) {
    const TRGBAColor& c = Colors[i];
    // Free entries never match: their colour is whatever was last there.
    if (c.isFree) {
      if (freeEntry < 0) freeEntry = i;
      continue;
    }
    if (ColorByte(c.r) == r && ColorByte(c.g) == g && ColorByte(c.b) == b && ColorByte(c.a) == a) {
      return i;
    }
  }

  // With no free entry the target is one past the last colour, so the table must grow before the
  // write below can use it.
  const int32_t target = freeEntry >= 0 ? freeEntry : ColorCount;
  while (target >= MAX_COLORS) MAX_COLORS += kColorStep;
  Colors.GrowTo(MAX_COLORS);

  TRGBAColor entry;
  entry.SetCol(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
               static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f);
  Colors[target] = entry;
  // A refilled entry already lies below ColorCount; only an appended one extends it.
  if (freeEntry < 0) ++ColorCount;
  return target;
}

int32_t ColorModify(int32_t index, int32_t amount) {
  if (amount == 0 || !ValidColorIndex(index)) return index;
  const TRGBAColor c = Colors[index];
  // Single precision on purpose: the stored channel times 255 comes back as
  // the exact byte, which a double product would not.
  auto shifted = [amount](float channel) {
    // An amount of 10 takes byte 100 to 120, while 250 would reach 270 and is held at 255.
    float v = channel * 255.0f + static_cast<float>(2 * amount);
    v = std::clamp(v, 0.0f, 255.0f);
    return static_cast<int32_t>(v);
  };
  return AddColor(shifted(c.r), shifted(c.g), shifted(c.b), ColorByte(c.a));
}

int32_t ColorDesaturate(int32_t index) {
  if (!ValidColorIndex(index)) return index;
  const TRGBAColor c = Colors[index];
  double grey = (static_cast<double>(c.r) + c.g + c.b) / 3.0 * 255.0;
  grey = std::clamp(grey, 0.0, 255.0);
  const int32_t v = static_cast<int32_t>(grey);
  return AddColor(v, v, v, ColorByte(c.a));
}

int32_t RemoveUnusedColors() {
  std::vector<char> used(static_cast<size_t>(ColorCount), 0);
  auto mark = [&used](int32_t index) {
    if (ValidColorIndex(index)) used[static_cast<size_t>(index)] = 1;
  };
  const int32_t faces = std::min(FaceCount, FaceCols.Length());
  for (int32_t f = 0; f < faces; ++f) {
    mark(FaceCols[f].col1);
    mark(FaceCols[f].col2);
    mark(FaceCols[f].col3);
  }
  // A held colour snapshot will put these indices back on undo, so they
  // must not change colour underneath it.
  if (CurrentUndoColModel != -1) {
    for (const TFaceColor& fc : UFaceCols) {
      mark(fc.col1);
      mark(fc.col2);
      mark(fc.col3);
    }
  }
  // Entries are freed in place and ColorCount stays as it is, so the indices still in use keep
  // their meaning.
  for (int32_t i = 0; i < ColorCount; ++i) {
    if (used[static_cast<size_t>(i)]) continue;
    TRGBAColor& c = Colors[i];
    c.SetCol(0, 0, 0, 0);
    c.isFree = 1;
  }
  return 0;
}

float GetLength(float x, float y, float z) { return std::sqrt(x * x + y * y + z * z); }
