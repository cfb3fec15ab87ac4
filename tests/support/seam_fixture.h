// The toolkit's clock and random seams (gltoolkit/clock_random.h) held by a
// test for one scope: the clock reads `now`, every draw is kept in order
// with its bounds, and a draw answers the next queued answer, or the middle
// of its bounds when none is queued (0 for the symmetric spreads and the
// 0..0 draws of a default storm). Header only: programs that don't link
// the toolkit never see it.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "gltoolkit/clock_random.h"

namespace qvtest {

struct SeamDraw {
  bool whole = false;  // Rand (both bounds included) rather than Rnd
  double lo = 0, hi = 0;
};

class ScopedSeams {
 public:
  explicit ScopedSeams(uint32_t start = 0) {
    now = start;
    draws.clear();
    answers.clear();
    gltk::SetClockSource(&Clock);
    gltk::SetRandomSource(&Real, &Whole);
  }
  ~ScopedSeams() {
    gltk::SetClockSource(nullptr);
    gltk::SetRandomSource(nullptr, nullptr);
  }
  ScopedSeams(const ScopedSeams&) = delete;
  ScopedSeams& operator=(const ScopedSeams&) = delete;

  static inline uint32_t now = 0;
  static inline std::vector<SeamDraw> draws;
  static inline std::deque<double> answers;

 private:
  static uint32_t Clock() { return now; }
  static double Next(double lo, double hi) {
    if (answers.empty()) return (lo + hi) / 2;
    const double a = answers.front();
    answers.pop_front();
    return a;
  }
  static double Real(double lo, double hi) {
    draws.push_back({false, lo, hi});
    return Next(lo, hi);
  }
  static int32_t Whole(int32_t lo, int32_t hi) {
    draws.push_back({true, double(lo), double(hi)});
    return static_cast<int32_t>(Next(lo, hi));
  }
};

}  // namespace qvtest
