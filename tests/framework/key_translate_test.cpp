/*
 * Checks the translation of key codes to typed text against one fixed layout. Each table row is
 * looked up without shift and then with shift values 1 and 8, which must give the same text, so
 * shift is not tested for 1 alone. Codes that type nothing, 0 and a negative one among them, must
 * give an empty string.
 */
#include "framework/key_translate.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyTranslate, FixedLayoutTable) {
  struct Case {
    int key;
    const char* plain;
    const char* shifted;
  };
  const Case cases[] = {
      {65, "a", "A"},   {90, "z", "Z"},   {77, "m", "M"},   {32, " ", " "},
      {48, "0", ")"},   {49, "1", "!"},   {50, "2", "@"},   {51, "3", "\xC2\xA3"},
      {52, "4", "$"},   {53, "5", "%"},   {54, "6", "^"},   {55, "7", "&"},
      {56, "8", "*"},   {57, "9", "("},   {186, ";", ":"},  {187, "=", "+"},
      {188, ",", "<"},  {189, "-", "_"},  {190, ".", ">"},  {191, "/", "?"},
      {192, "`", "~"},  {219, "[", "{"},  {221, "]", "}"},  {222, "'", "\""},
      {226, "\\", "|"},
      // Keys that type nothing.
      {64, "", ""},     {91, "", ""},     {13, "", ""},     {112, "", ""},
      {8, "", ""},      {46, "", ""},     {37, "", ""},     {40, "", ""},
      {160, "", ""},    {161, "", ""},    {220, "", ""},    {0, "", ""},
      {-65, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyTranslate(c.key, 0), c.plain) << c.key;
    EXPECT_EQ(KeyTranslate(c.key, 1), c.shifted) << c.key;
    EXPECT_EQ(KeyTranslate(c.key, 8), c.shifted) << c.key << " with shift value 8";
  }
}

TEST(KeyTranslate, ShiftedThreeIsThePoundSignNotTheNumberSign) {
  // With UTF-8 literals this escape yields the same two bytes, C2 A3, that the table spells out.
  EXPECT_EQ(KeyTranslate(51, 1), "\u00A3");
  EXPECT_NE(KeyTranslate(51, 1), "#");
}

}  // namespace
