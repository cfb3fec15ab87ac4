// Key translation for text fields, which are edited from raw key-down events.
//   KeyTranslate(key, shift)  the character a key code types (one character,
//                             UTF-8), or "" for keys that type nothing. Fixed
//                             layout whose shifted 3 types the pound sign; any
//                             non-zero shift counts as shift held.
#pragma once

#include <string>

std::string KeyTranslate(int key, int shift);
