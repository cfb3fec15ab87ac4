// Text-field editing on a plain string and cursor, one key at a time, and
// where the cursor shows.
#include "framework/text_field_edit.h"

#include <gtest/gtest.h>

#include "framework/text_field_caret.h"

namespace {

const std::string kPound = "\xC2\xA3";

TEST(TextFieldEdit, KeyTable) {
  struct Row {
    const char* text;
    int pos, key, shift;
    const char* want_text;
    int want_pos, want_key;
    bool changed;
  };
  const Row rows[] = {
      {"abc", 3, 37, 0, "abc", 2, 37, false},    // Left
      {"abc", 0, 37, 0, "abc", 0, 37, false},    // Left at the start
      {"abc", 1, 39, 0, "abc", 2, 39, false},    // Right
      {"abc", 3, 39, 0, "abc", 3, 39, false},    // Right at the end
      {"abc", 1, 46, 0, "ac", 1, 46, true},      // Delete
      {"abc", 3, 46, 0, "abc", 3, 46, false},    // Delete at the end
      {"abc", 2, 8, 0, "ac", 1, 8, true},        // Backspace
      {"abc", 0, 8, 0, "abc", 0, 8, false},      // Backspace at the start
      {"abc", 1, 88, 0, "axbc", 2, 88, true},    // a letter
      {"abc", 1, 88, 1, "aXbc", 2, 88, true},    // shifted letter
      {"ab", 2, 32, 0, "ab ", 3, -1, true},      // a space is handed on as -1
      {"ab", 1, 27, 0, "ab", 1, 27, false},      // Escape types nothing
      {"ab", 1, 112, 0, "ab", 1, 112, false},    // F1 types nothing
      {"ab", 1, 36, 0, "ab", 1, 36, false},      // Home types nothing
      {"", 0, 49, 0, "1", 1, 49, true},
  };
  for (const Row& r : rows) {
    const TextFieldEdit e = TextFieldKey(r.text, r.pos, r.key, r.shift);
    EXPECT_EQ(e.text, r.want_text) << r.text << " key " << r.key;
    EXPECT_EQ(e.pos, r.want_pos) << r.text << " key " << r.key;
    EXPECT_EQ(e.key, r.want_key) << r.text << " key " << r.key;
    EXPECT_EQ(e.changed, r.changed) << r.text << " key " << r.key;
  }
}

// The shifted 3 types the pound sign, two bytes in UTF-8; the cursor moves
// over it and deletes it as one character.
TEST(TextFieldEdit, TwoByteCharacterIsOneCursorStep) {
  TextFieldEdit e = TextFieldKey("ab", 1, 51, 1);
  EXPECT_EQ(e.text, "a" + kPound + "b");
  EXPECT_EQ(e.pos, 2);
  EXPECT_EQ(Utf8Length(e.text), 3);

  e = TextFieldKey(e.text, e.pos, 88, 0);  // typed after the pound sign
  EXPECT_EQ(e.text, "a" + kPound + "xb");

  e = TextFieldKey(e.text, 2, 8, 0);  // Backspace over the pound sign
  EXPECT_EQ(e.text, "axb");
  EXPECT_EQ(e.pos, 1);

  e = TextFieldKey(kPound + kPound, 0, 46, 0);  // Delete takes both bytes
  EXPECT_EQ(e.text, kPound);
  e = TextFieldKey(kPound, 0, 39, 0);
  EXPECT_EQ(e.pos, 1);
  e = TextFieldKey(kPound, 1, 39, 0);
  EXPECT_EQ(e.pos, 1);
}

// One cursor serves every text field, so it may come from a longer text or
// be negative; it is clamped to the text it is applied to.
TEST(TextFieldEdit, CursorIsClampedToTheText) {
  struct Row { const char* text; int pos, key; const char* want_text; int want_pos; };
  const Row rows[] = {
      {"ab", 9, 88, "abx", 3},  // typed at the end, not past it
      {"ab", 9, 37, "ab", 1},   // Left from the end
      {"ab", 9, 8, "a", 1},     // Backspace removes the last character
      {"ab", 9, 46, "ab", 2},
      {"ab", -4, 88, "xab", 1},
      {"ab", -4, 8, "ab", 0},
  };
  for (const Row& r : rows) {
    const TextFieldEdit e = TextFieldKey(r.text, r.pos, r.key, 0);
    EXPECT_EQ(e.text, r.want_text) << r.pos << " key " << r.key;
    EXPECT_EQ(e.pos, r.want_pos) << r.pos << " key " << r.key;
  }
  EXPECT_EQ(ClampEditPos("a" + kPound, 7), 2);
  EXPECT_EQ(Utf8Offset("a" + kPound + "b", 2), 3u);
  EXPECT_EQ(Utf8Offset("a" + kPound + "b", 9), 4u);
}

}  // namespace

// [SECTION] Where the cursor shows

namespace {

TEST(TextFieldCaret, BytesOfTheCursor) {
  struct Row { int pos; const char* before; const char* under; };
  const Row rows[] = {{0, "", "a"}, {1, "a", "\xC2\xA3"}, {2, "a\xC2\xA3", "b"}, {3, "a\xC2\xA3" "b", ""},
                      {9, "a\xC2\xA3" "b", ""}, {-2, "", "a"}};
  for (const Row& r : rows) {
    const TextCaret c = TextFieldCaret("a\xC2\xA3" "b", r.pos);
    EXPECT_EQ(c.before, r.before) << r.pos;
    EXPECT_EQ(c.under, r.under) << r.pos;
  }
}

}  // namespace
