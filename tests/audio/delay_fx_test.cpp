// The delay-effect units on their own, the sums, and the ten routings.
#include <gtest/gtest.h>

#include <vector>

#include "audio/fx_routes.h"
#include "audio/mixer.h"

namespace {

using audio::DelayFX;
using audio::kFxUnits;

constexpr int kFrames = 512;
constexpr int kN = 2 * kFrames;

// Unit u passes its input through: the current input at weight 1 into the
// tap, the tap at weight 1 into the output.
void PassThrough(DelayFX& fx, int u) {
  fx.directleft[u] = fx.directright[u] = 1.0f;
  fx.tapleft[u] = fx.tapright[u] = 1.0f;
}

// Unit u delays by `frames`: only the delayed sample reaches the tap.
void PureDelay(DelayFX& fx, int u, int frames) {
  fx.delayedleft[u] = fx.delayedright[u] = 1.0f;
  fx.tapleft[u] = fx.tapright[u] = 1.0f;
  fx.delayoffsetleft[u] = fx.delayoffsetright[u] = frames;
}

std::vector<int16_t> Run(audio::mixer& m, int u, const std::vector<int16_t>& in) {
  m.compute(u, in.data(), 32768, int(in.size()));
  return {m.fx.unitbuffer[u].get(), m.fx.unitbuffer[u].get() + in.size()};
}

std::vector<int16_t> Ramp() {
  std::vector<int16_t> v(kN);
  for (int i = 0; i < kN; ++i) v[size_t(i)] = int16_t(i % 2 ? -7 * i : 3 * i + 1);
  return v;
}

std::vector<int16_t> Impulse(int16_t left, int16_t right) {
  std::vector<int16_t> v(kN, 0);
  v[0] = left;
  v[1] = right;
  return v;
}

class DelayUnitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int u = 0; u < kFxUnits; ++u) {
      m.fx.allocate(u, 8192, 32768);
      m.fx.init(u, 8192, 32768);
    }
  }
  void PassThrough(int u) { ::PassThrough(m.fx, u); }
  void PureDelay(int u, int frames) { ::PureDelay(m.fx, u, frames); }
  std::vector<int16_t> Run(int u, const std::vector<int16_t>& in) { return ::Run(m, u, in); }

  audio::mixer m{8192};
};

TEST_F(DelayUnitTest, AfterSetUpAUnitIsSilentAndResampleZeroLeavesTheBlock) {
  EXPECT_EQ(Run(3, Ramp()), std::vector<int16_t>(kN, 0));
  PassThrough(3);
  EXPECT_EQ(Run(3, Ramp()), Ramp());
}

TEST_F(DelayUnitTest, PureDelayMovesAnImpulseByItsOffset) {
  PureDelay(0, 10);
  const auto out = Run(0, Impulse(1000, -1000));
  for (int f = 0; f < kFrames; ++f) {
    ASSERT_EQ(out[size_t(2 * f)], f == 10 ? 1000 : 0) << f;
    ASSERT_EQ(out[size_t(2 * f + 1)], f == 10 ? -1000 : 0) << f;
  }
}

// With decay 1 and nothing fed in, a comb value comes back once per comb
// period, multiplied by 0.7 and truncated each time.
TEST_F(DelayUnitTest, CombShrinksItsValueEachPeriod) {
  m.fx.combmixleft[1] = 1.0f;
  m.fx.decayleft[1] = 1.0f;
  m.fx.comblengthleft[1] = 4;
  m.fx.comblineleft[1][0] = 1000;
  const auto out = Run(1, std::vector<int16_t>(kN, 0));
  int v = 1000;
  for (int f = 0; f < 40; ++f) {
    ASSERT_EQ(out[size_t(2 * f)], f % 4 ? 0 : v) << f;
    if (f % 4 == 0) v = int(0.7 * v);
  }
}

TEST_F(DelayUnitTest, InputCrossoverOneSwapsTheChannels) {
  PassThrough(2);
  m.fx.inputcrossover[2] = 1.0f;
  const auto in = Ramp();
  const auto out = Run(2, in);
  for (int i = 0; i < kN; i += 2) {
    ASSERT_EQ(out[size_t(i)], in[size_t(i + 1)]);
    ASSERT_EQ(out[size_t(i + 1)], in[size_t(i)]);
  }
}

// Resampling re-indexes the block in place: frame j takes its left value
// from the left slot of the frame holding trunc(j x f) and its right value
// from the right slot of the frame holding trunc((j + 1) x f), f the factor.
TEST_F(DelayUnitTest, ResampleTakesEachChannelFromItsOwnSourceFrame) {
  const struct {
    float resample;
    std::vector<std::pair<int, int>> sources;  // (left, right) source slots of frames 0, 1, ...
  } rows[] = {
      {0.5f, {{0, 1}, {2, 5}, {6, 7}, {8, 11}, {12, 13}}},
      {0.25f, {{0, 1}, {2, 3}, {4, 7}, {6, 9}, {10, 11}}},
  };
  for (const auto& r : rows) {
    PassThrough(4);
    m.fx.resample[4] = r.resample;
    const auto in = Ramp();
    const auto out = Run(4, in);
    for (size_t f = 0; f < r.sources.size(); ++f) {
      EXPECT_EQ(out[2 * f], in[size_t(r.sources[f].first)]) << "factor " << 1 + r.resample << " frame " << f;
      EXPECT_EQ(out[2 * f + 1], in[size_t(r.sources[f].second)]) << "factor " << 1 + r.resample << " frame " << f;
    }
  }
}

// Twenty blocks of unit 5 of a fresh mixer set up by `set`.
template <class Set>
std::vector<std::vector<int16_t>> Blocks(Set set) {
  audio::mixer m{8192};
  m.fx.allocate(5, 8192, 32768);
  m.fx.init(5, 8192, 32768);
  set(m.fx);
  std::vector<std::vector<int16_t>> out;
  for (int block = 0; block < 20; ++block) out.push_back(Run(m, 5, Ramp()));
  return out;
}

// Values past what the lines hold are used at their nearest safe value: a
// negative delay as 0, a comb longer than its line as the line, a resample
// past 1 as 1 (each, taken literally, reached outside the buffers).
TEST(AudioDelayUnit, ParametersAreClampedToWhatTheLinesHold) {
  const auto comb = [](int length) {
    return [length](DelayFX& fx) {
      PassThrough(fx, 5);
      fx.feedleft[5] = 0.5f;
      fx.decayleft[5] = 0.9f;
      fx.combmixleft[5] = 1.0f;
      fx.comblengthleft[5] = length;
    };
  };
  const auto resample = [](float r) {
    return [r](DelayFX& fx) {
      PassThrough(fx, 5);
      fx.resample[5] = r;
    };
  };
  EXPECT_EQ(Blocks([](DelayFX& fx) { PureDelay(fx, 5, -5); }), Blocks([](DelayFX& fx) { PureDelay(fx, 5, 0); }));
  EXPECT_EQ(Blocks(comb(40000)), Blocks(comb(32768)));
  EXPECT_EQ(Blocks(resample(3.0f)), Blocks(resample(1.0f)));
  EXPECT_EQ(Blocks(resample(-7.0f)), Blocks(resample(-1.0f)));
}

TEST(AudioFxSums, CombineAddsIntoTheDestinationLimitedTo16Bits) {
  const struct {
    int16_t dest, a, b, sum;
  } cases[] = {{30000, 10000, 0, 32767}, {-30000, -10000, 0, -32768}, {100, -50, 7, 57}, {32767, 1, -1, 32767}};
  for (const auto& c : cases) {
    int16_t d = c.dest;
    const int16_t* sources[] = {&c.a, &c.b};
    audio::mixer::combine(&d, sources, 2, 1);
    EXPECT_EQ(d, c.sum) << c.dest << " + " << c.a << " + " << c.b;
  }
  std::vector<int16_t> z(5, 9);
  audio::mixer::zerobuffer(z.data(), 4);
  EXPECT_EQ(z, (std::vector<int16_t>{0, 0, 0, 0, 9}));
}

// Each unit u delays by 2^u frames, so an impulse on a send arrives in the
// dry buffer at the frame whose bits name the units it went through.
// arrival[route][send - 1]: that frame, or 0 where the send is not used.
TEST_F(DelayUnitTest, RoutesCarryEachSendThroughTheirUnitsToTheDryBuffer) {
  const int arrival[audio::kRoutes][8] = {
      /* 0 */ {1, 2, 4, 8, 16, 32, 64, 128},
      /* 1 */ {1 + 128, 2, 4, 8, 16, 32, 64, 0},
      /* 2 */ {1 + 2, 0, 4 + 8, 0, 16 + 32, 0, 64 + 128, 0},
      /* 3 */ {1 + 2 + 4, 0, 0, 8 + 16 + 32, 0, 0, 64, 128},
      /* 4 */ {1 + 2, 0, 0, 4 + 8, 16, 32, 64, 128},
      /* 5 */ {1 + 2 + 4, 0, 0, 8 + 16 + 4, 0, 32 + 64, 0, 128},
      /* 6 */ {1 + 8, 2 + 8, 4 + 8, 0, 16 + 32, 0, 64 + 128, 0},
      /* 7 */ {1 + 8, 2 + 8, 4 + 8, 0, 16 + 128, 32 + 128, 64 + 128, 0},
      /* 8 */ {1 + 64 + 128, 2 + 64 + 128, 4 + 64 + 128, 8 + 64 + 128, 16 + 64 + 128, 32 + 64 + 128, 0, 0},
      /* 9 */ {1 + 128, 2 + 128, 4 + 128, 8 + 128, 16 + 128, 32 + 128, 64 + 128, 0},
  };
  for (int route = 0; route < audio::kRoutes; ++route) {
    for (int send = 1; send <= 8; ++send) {
      SCOPED_TRACE(::testing::Message() << "route " << route << ", send " << send);
      for (int u = 0; u < kFxUnits; ++u) {
        m.fx.init(u, 8192, 32768);
        PureDelay(u, 1 << u);
      }
      std::vector<std::vector<int16_t>> bufs(audio::kBuses, std::vector<int16_t>(kN, 0));
      bufs[size_t(send)] = Impulse(1000, 1000);
      int16_t* ptrs[audio::kBuses];
      for (int k = 0; k < audio::kBuses; ++k) ptrs[k] = bufs[size_t(k)].data();
      audio::RunFxRoute(m, route, ptrs, kN);
      const int at = arrival[route][send - 1];
      for (int f = 0; f < kFrames; ++f) {
        const int want = at != 0 && f == at ? 1000 : 0;
        ASSERT_EQ(bufs[0][size_t(2 * f)], want) << "frame " << f;
        ASSERT_EQ(bufs[0][size_t(2 * f + 1)], want) << "frame " << f;
      }
    }
  }
}

}  // namespace
