/*
 * Fills, resets and copies the records in place. Each int32_t method returns 0 whatever happens,
 * so a null source or a bad row shows only in the target staying unchanged.
 */
#include "model/kind_records.h"

#include "platform/clock.h"

int32_t TAnim::copy(const TAnim* source) {
  if (source) *this = *source;
  return 0;
}

int32_t CopyAnimChannels(TAnimChannels& target, const TAnim* a, const TAnim* b, const TAnim* c,
                         const TAnim* d, const TAnim* e) {
  const TAnim* sources[5] = {a, b, c, d, e};
  // All five sources are checked before the first write, so a null one cannot leave the target
  // half copied.
  for (const TAnim* s : sources) {
    if (!s) return 0;
  }
  for (int i = 0; i < 5; ++i) {
    if (!target[i]) target[i] = std::make_shared<TAnim>();
    // Values are copied into the target's own record, so source and target do not become shared.
    target[i]->copy(sources[i]);
  }
  return 0;
}

TGroup::TGroup() : StormLastEmit(static_cast<int32_t>(platform::Millisecs())) {}

int32_t TTreePart::Set(float p0, float p1, float p2, float p3, float p4) {
  const float values[5] = {p0, p1, p2, p3, p4};
  for (int i = 0; i < 5; ++i) {
    const float v = values[i];
    // Casting a float outside the int32_t range is undefined, and NaN fails both comparisons;
    // either stores 0.
    profile[i] = (v > -2147483648.0f && v < 2147483648.0f) ? static_cast<int32_t>(v) : 0;
  }
  return 0;
}

int32_t TTree::FillProfile(int32_t row, float a, float b, float c, float d, float e) {
  if (row < 0 || row > 2) return 0;
  // The running value carries on from one segment into the next instead of
  // restarting at each segment's start value. It runs in double so that a
  // hundred small steps do not drift: 70 -> 90 gives exactly 0.78 at entry 10.
  const double ends[5] = {a, b, c, d, e};
  double v = a;
  int32_t i = 0;
  for (int seg = 0; seg < 4; ++seg) {
    // Dividing by 25 puts each end value on the next segment's first entry: 0 -> 50 steps by 2,
    // giving 0.48 at entry 24 and 0.50 at entry 25. Entry 99 therefore stops one step short of e.
    const double step = (ends[seg + 1] - ends[seg]) / 25.0;
    for (int n = 0; n < 25; ++n, ++i) {
      profile[row][i] = static_cast<float>(v * 0.01);
      v = v + step;
    }
  }
  return 0;
}

int32_t TFontDefine::Init() {
  model.fill(-1);
  boldModel.fill(-1);
  selection.fill(0);
  return 0;
}

int32_t TFontDefine::copy(const TFontDefine* source) {
  if (!source) return 0;
  model = source->model;
  boldModel = source->boldModel;
  selection = source->selection;
  return 0;
}

// The rig index is kept.
int32_t TPose::Init() {
  xrot.fill(0.0f);
  yrot.fill(0.0f);
  zrot.fill(0.0f);
  return 0;
}

int32_t TPose::Copy(const TPose* source) {
  if (source) *this = *source;
  return 0;
}
