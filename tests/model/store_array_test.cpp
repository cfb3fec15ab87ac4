// The store array's ordered walks: what a range partly outside the array
// copies, and that a walk reads the same entries as indexing, across the
// deque's blocks.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/store_array.h"

namespace {

TEST(StoreArrayWalks, CopyInsideTakesOnlyThePartOfTheRangeInTheArray) {
  StoreArray<int32_t> a("a", 5);
  for (int32_t i = 0; i < 5; ++i) a[i] = 10 + i;
  struct Case {
    int64_t first, last, answer;
    std::vector<int32_t> copied;
  } cases[] = {
      {1, 3, 1, {11, 12, 13}},
      {-2, 1, 0, {10, 11}},   // starts before the array
      {3, 9, 3, {13, 14}},    // ends past it
      {0, -1, 0, {}},         // an empty range (no vertices)
      {7, 9, 7, {}},          // wholly past the end
      {-3, -1, 0, {}},        // wholly before the start
  };
  std::vector<int32_t> out = {99};
  for (const Case& c : cases) {
    EXPECT_EQ(a.CopyInside(c.first, c.last, out), c.answer) << c.first << ".." << c.last;
    EXPECT_EQ(out, c.copied) << c.first << ".." << c.last;
  }
}

TEST(StoreArrayWalks, AWalkReadsWhatIndexingReads) {
  StoreArray<int32_t> a("a", 1000);  // many deque blocks
  for (int32_t i = 0; i < 1000; ++i) a[i] = i * 7;
  auto it = a.Walk(250, 999);
  for (int32_t i = 250; i <= 999; ++i, ++it) ASSERT_EQ(*it, a[i]);
  a.Walk(5, 4);  // an empty range is never walked, wherever it lies
  a.Walk(2000, 1999);
}

}  // namespace
