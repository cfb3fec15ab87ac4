/*
 * Turns a key code and the shift state into typed text: letters are computed, other keys are
 * looked up in a fixed table, and a key found in neither gives an empty string.
 */
#include "framework/key_translate.h"

namespace {

struct KeyChars {
  int key;
  const char* plain;
  const char* shifted;
};

// Texts are UTF-8, so the pound sign takes two bytes.
constexpr KeyChars kKeyTable[] = {
    {32, " ", " "},    {48, "0", ")"},    {49, "1", "!"},     {50, "2", "@"},
    {51, "3", "\xC2\xA3"},                {52, "4", "$"},     {53, "5", "%"},
    {54, "6", "^"},    {55, "7", "&"},    {56, "8", "*"},     {57, "9", "("},
    {186, ";", ":"},   {187, "=", "+"},   {188, ",", "<"},    {189, "-", "_"},
    {190, ".", ">"},   {191, "/", "?"},   {192, "`", "~"},    {219, "[", "{"},
    {221, "]", "}"},   {222, "'", "\""},  {226, "\\", "|"},
};

}  // namespace

std::string KeyTranslate(int key, int shift) {
  // Letter codes equal the ASCII capitals: 65 gives "A" with shift, and 65 + 32 = 97, "a",
  // without.
  if (key >= 65 && key <= 90)
    return std::string(1, static_cast<char>(shift != 0 ? key : key + 32));
  for (const KeyChars& k : kKeyTable)
    if (k.key == key) return shift != 0 ? k.shifted : k.plain;
  return "";
}
