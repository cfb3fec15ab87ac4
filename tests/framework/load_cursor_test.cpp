// Image pointers: a file that cannot be read leaves no pointer behind.
#include <gtest/gtest.h>

#include "framework/load_cursor.h"

namespace {

TEST(LoadCursor, MissingOrBrokenFileLeavesNoPointer) {
  for (const char* file : {"resources/no-such-pointer.png", "", QV_SOURCE_DIR "/CMakeLists.txt"}) {
    TLoadCursor c;
    c.LoadPng(file, 2, 2);
    EXPECT_EQ(c.cursor, TLoadCursor::kNone) << file;
    EXPECT_EQ(c.img, 0) << file;
    EXPECT_EQ(c.pix, nullptr) << file;
    EXPECT_FALSE(c.Loaded());
    EXPECT_EQ(c.SetCursor(), 0);  // nothing to show: the pointer stays
  }
}

}  // namespace
