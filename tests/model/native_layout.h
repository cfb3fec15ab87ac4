// The native file's material blocks and channel records written out again
// here, field by field in file order, so the layout tests compare the reader
// and writer with a description of their own rather than with the code's
// tables. Also a source of distinct values and a byte comparison that says
// where two files first differ.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "model/kind_records.h"
#include "model/model_record.h"
#include "native_fixture.h"

namespace layout {

// One material value: its name and where TModel and TGroup keep it. alpha,
// the one float, has no int32 field pointers.
struct Mat {
  const char* name;
  int32_t TModel::*model;
  int32_t TGroup::*group;
};

#define QV_MAT(field) Mat{#field, &TModel::field, &TGroup::field}
inline const Mat kImage1x = QV_MAT(image1x), kImage1y = QV_MAT(image1y), kImage1width = QV_MAT(image1width),
                 kImage1height = QV_MAT(image1height), kImage2x = QV_MAT(image2x), kImage2y = QV_MAT(image2y),
                 kImage2width = QV_MAT(image2width), kImage2height = QV_MAT(image2height),
                 kAlphaOn = QV_MAT(alphaOn), kIsLight = QV_MAT(isLight), kIsFauxLight = QV_MAT(isFauxLight),
                 kIsGlass = QV_MAT(isGlass), kIs2Sided = QV_MAT(is2Sided), kCastShadow = QV_MAT(castShadow),
                 kReflect = QV_MAT(reflect), kShine = QV_MAT(shine), kAlpha{"alpha", nullptr, nullptr},
                 kMaterial = QV_MAT(material), kData1 = QV_MAT(data1), kData2 = QV_MAT(data2),
                 kData3 = QV_MAT(data3), kData4 = QV_MAT(data4), kSmooth = QV_MAT(smooth),
                 kInvert = QV_MAT(Invert), kRaise{"raise", &TModel::raise, &TGroup::Raise},
                 kSAlpha = QV_MAT(SAlpha), kSSS = QV_MAT(SSS), kSSScatter = QV_MAT(SSScatter),
                 kSSBounce = QV_MAT(SSBounce), kBump = QV_MAT(bump), kFade = QV_MAT(fade), kRed2 = QV_MAT(red2),
                 kGreen2 = QV_MAT(green2), kBlue2 = QV_MAT(blue2);
#undef QV_MAT

using Block = std::vector<Mat>;

// "mat7" and every "gr11" record.
inline const Block kM34 = {kImage1x, kImage1y, kImage1width, kImage1height, kImage2x, kImage2y, kImage2width,
                           kImage2height, kAlphaOn, kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow,
                           kReflect, kShine, kAlpha, kMaterial, kData1, kData2, kData3, kData4, kSmooth,
                           kInvert, kRaise, kSAlpha, kSSS, kSSScatter, kSSBounce, kBump, kFade, kRed2,
                           kGreen2, kBlue2};
// Older blocks.
inline const Block kM31 = {kImage1x, kImage1y, kImage1width, kImage1height, kImage2x, kImage2y, kIsLight,
                           kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow, kReflect, kShine, kAlpha,
                           kMaterial, kData1, kData2, kData3, kData4, kSmooth, kInvert, kRaise, kSAlpha,
                           kSSS, kSSScatter, kSSBounce, kBump, kFade, kRed2, kGreen2, kBlue2};
inline const Block kM25 = {kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow, kReflect, kShine,
                           kAlpha, kMaterial, kData1, kData2, kData3, kData4, kSmooth, kInvert, kRaise,
                           kSAlpha, kSSS, kSSScatter, kSSBounce, kBump, kFade, kRed2, kGreen2, kBlue2};
inline const Block kM20 = {kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow, kReflect, kShine,
                           kAlpha, kMaterial, kData1, kData2, kData3, kSmooth, kInvert, kRaise, kBump,
                           kFade, kRed2, kGreen2, kBlue2};
inline const Block kM11 = {kIsLight, kIsFauxLight, kIsGlass, kIs2Sided, kCastShadow, kReflect, kShine,
                           kAlpha, kMaterial, kData1, kData2};
inline const Block kM10 = {kIsLight, kIsFauxLight, kIsGlass, kCastShadow, kReflect, kShine, kAlpha,
                           kMaterial, kData1, kData2};
inline const Block kM6 = {kIsLight, kIsFauxLight, kIsGlass, kCastShadow, kReflect, kShine};

// A material value as a double, so ints and the float compare alike.
inline double Get(const TModel& t, const Mat& f) { return f.model ? t.*f.model : t.alpha; }
inline double Get(const TGroup& t, const Mat& f) { return f.group ? t.*f.group : t.alpha; }

// Values no other field of the test holds: ints count up from 1001, floats
// up from 0.5 in quarters (exact in single precision). Int and float bit
// patterns never coincide in this range.
class Distinct {
 public:
  int32_t I() { return nextInt_++; }
  float F() { return nextFloat_ += 0.25f; }

 private:
  int32_t nextInt_ = 1001;
  float nextFloat_ = 0.25f;
};

template <class T>
void SetMaterial(T& t, Distinct& d) {
  for (const Mat& f : kM34) {
    if (!f.model) t.alpha = d.F();
    else if constexpr (std::is_same_v<T, TModel>) t.*f.model = d.I();
    else t.*f.group = d.I();
  }
}

inline void SetChannels(TAnimChannels& channels, Distinct& d) {
  for (auto& c : channels) {
    c = std::make_shared<TAnim>();
    c->speed = d.I();
    c->fSpeed = d.F();
    c->wave = d.I();
    c->reverse = d.I();
    c->send = d.I();
    c->scale = d.F();
    c->offset = d.F();
    c->timeoffset = d.I();  // not stored
  }
}

// The 28-byte channel record: speed, fSpeed, wave, reverse, send, scale,
// offset; a missing channel is 28 zero bytes.
inline void PutChannel(FileBytes& f, const TAnim* a) {
  if (!a) {
    for (int k = 0; k < 7; ++k) f.Int(0);
    return;
  }
  f.Int(a->speed).Float(a->fSpeed).Int(a->wave).Int(a->reverse).Int(a->send).Float(a->scale).Float(a->offset);
}

template <class T>
void PutMaterial(FileBytes& f, const T& t, const Block& block = kM34) {
  for (const Mat& m : block) {
    if (!m.model) f.Float(t.alpha);
    else f.Int(static_cast<int32_t>(Get(t, m)));
  }
}

// Where two byte strings first differ, with a few bytes of each around it.
inline ::testing::AssertionResult SameBytes(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  if (i == got.size() && i == want.size()) return ::testing::AssertionSuccess();
  auto around = [i](const std::vector<uint8_t>& b) {
    std::string s;
    for (size_t k = i < 8 ? 0 : i - 8; k < b.size() && k < i + 8; ++k) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02x", b[k]);
      s += (k == i ? "[" : " ") + std::string(hex) + (k == i ? "]" : "");
    }
    return s;
  };
  return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size()
                                       << ", first difference at byte " << i << "\n  written: " << around(got)
                                       << "\n  layout:  " << around(want);
}

}  // namespace layout
