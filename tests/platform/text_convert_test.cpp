/*
 * Runs tables of text through the number parsers and the case converters. The parsers skip leading
 * blanks, take the number at the front, ignore what follows and give 0 where there is none.
 * Integers beyond the type stop at its limits, while reals go to infinity or zero.
 */
#include "platform/text_convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace platform;

TEST(TextConvert, IntegersFromTheFrontOfAText) {
  struct Row {
    std::string text;
    int64_t value;
  };
  // A single sign is accepted, so "+-1" gives 0, and "1.9" stops at the point instead of rounding
  // to 2.
  const Row rows[] = {
      {"42", 42},         {"  7", 7},       {"\t-3", -3},     {"+5", 5},           {"12abc", 12},
      {"1.9", 1},         {"-0", 0},        {"", 0},          {"   ", 0},          {"abc", 0},
      {"-", 0},           {"+-1", 0},       {"x12", 0},       {" 1 2", 1},         {"007", 7},
      {"2147483647", 2147483647},           {"-2147483648", -2147483648LL},
  };
  for (const Row& r : rows) {
    // The table's values fit 32 bits, so one expected value serves both widths.
    EXPECT_EQ(ToInt(r.text), r.value) << '"' << r.text << '"';
    EXPECT_EQ(ToLong(r.text), r.value) << '"' << r.text << '"';
  }
  // Beyond the type: its largest or smallest value, never a wrapped one.
  EXPECT_EQ(ToInt("2147483648"), INT32_MAX);
  EXPECT_EQ(ToInt("-99999999999"), INT32_MIN);
  EXPECT_EQ(ToLong("9223372036854775807"), INT64_MAX);
  EXPECT_EQ(ToLong("9223372036854775808"), INT64_MAX);
  EXPECT_EQ(ToLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ToLong("-99999999999999999999999"), INT64_MIN);
}

TEST(TextConvert, RealsFromTheFrontOfAText) {
  struct Row {
    std::string text;
    double value;
  };
  // An exponent without digits is dropped, so "2e" is 2; a comma is no decimal point, so "1,5" is
  // 1.
  const Row rows[] = {
      {"1.5", 1.5},  {" 0.05", 0.05}, {"-2.25e2", -225.0}, {"+.5", 0.5},  {"3.", 3.0},   {"7", 7.0},
      {"1.5x", 1.5}, {"2e", 2.0},     {"  -1e-2z", -0.01}, {"", 0.0},     {"abc", 0.0},  {".", 0.0},
      {"--1", 0.0},  {"1,5", 1.0},
  };
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(ToDouble(r.text), r.value) << '"' << r.text << '"';
    EXPECT_FLOAT_EQ(ToFloat(r.text), static_cast<float>(r.value)) << '"' << r.text << '"';
  }
  // Rounded once, straight to single precision.
  EXPECT_EQ(ToFloat("0.1"), 0.1f);
  // The largest float is about 3.4e38, so this overflows although a double could hold it.
  EXPECT_EQ(ToFloat("1e39"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ToDouble("-1e999"), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(ToDouble("1e-999"), 0.0);
}

TEST(TextConvert, CaseChangesOnlyAsciiLetters) {
  EXPECT_EQ(ToLower("VOX File.PNG"), "vox file.png");
  EXPECT_EQ(ToUpper("vox 3do_z"), "VOX 3DO_Z");
  // UTF-8 bytes pass through untouched.
  EXPECT_EQ(ToLower("\xC3\x84Z"), "\xC3\x84z");
  EXPECT_EQ(ToLower(""), "");
}

}  // namespace
