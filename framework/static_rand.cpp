#include "framework/static_rand.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/random.h"

TStaticRand GLRand;

namespace {

// Characters of a UTF-8 text as UTF-16 code units, the codes the seed
// formula multiplies by. A byte that is not valid UTF-8 counts as itself.
template <typename F>
void ForEachUtf16Unit(const std::string& text, F&& f) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned c = s[i];
    int len = 0;
    unsigned cp = c;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 3;
      cp = c & 0x07;
    }
    bool ok = true;
    for (int k = 1; ok && k <= len; ++k) {
      if (i + k >= n || (s[i + k] & 0xC0) != 0x80)
        ok = false;
      else
        cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (!ok || (len == 2 && cp < 0x800) || (len == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF && len > 0)) {
      f(c);
      i += 1;
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      f(0xD800 + (cp >> 10));
      f(0xDC00 + (cp & 0x3FF));
    } else {
      f(cp);
    }
    i += static_cast<size_t>(len) + 1;
  }
}

}  // namespace

int32_t GetSeed(const std::string& text) {
  if (text == "RANDOM") return platform::RndSeed();
  // Each step is computed in extended precision and stored back as a float;
  // long double holds the 64-bit product of the three factors exactly.
  float x = 1.0f;
  ForEachUtf16Unit(text, [&x](unsigned code) {
    x = static_cast<float>(static_cast<long double>(x) * code * static_cast<long double>(0.06f));
  });
  if (!(x < 2147483648.0f)) return INT32_MIN;  // too large, infinite or not a number
  return static_cast<int32_t>(x);
}

int SetSeed(const std::string& text) {
  const int32_t n = GetSeed(text);
  std::printf("seed='%s' seednum=%d\n", text.c_str(), n);
  std::fflush(stdout);
  platform::SeedRnd(n);
  return 0;
}

int fastrand(int lo, int hi) {
  if (hi < lo) return lo;  // no range to draw from
  const long long span = static_cast<long long>(hi) - lo + 1;
  return static_cast<int>(lo + std::rand() % span);
}

void SeedRandomAtStartup() {
  const uint32_t now = platform::Millisecs();
  const int32_t top = now > INT32_MAX ? INT32_MAX : static_cast<int32_t>(now);
  platform::SeedRnd(platform::Rand(0, top));
}

int TStaticRand::Init(const std::string& seed) {
  SetSeed(seed);
  for (float& v : num) v = static_cast<float>(platform::Rnd());
  reset();
  return 0;
}

int TStaticRand::SetPos(int32_t p) {
  pos = p % kSize;
  return 0;
}

int TStaticRand::reset() {
  pos = static_cast<int32_t>(num[0] * 1000.0f);
  return 0;
}

float TStaticRand::random() {
  pos = (std::abs(pos) + 1) % kSize;
  return num[pos];
}

float TStaticRand::randomPos(int32_t p) {
  pos = (std::abs(pos) + 1) % kSize;
  int32_t i = (p + pos) % kSize;
  if (i < 0) i += kSize;  // callers pass p >= 0; stay inside the table anyway
  return num[i];
}
