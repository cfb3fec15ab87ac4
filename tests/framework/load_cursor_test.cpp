// Image pointers: loading with a hot spot, a file that cannot be read, the
// standard pointers by code, and the slot pointers on their stack.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/hw_cursor.h"
#include "framework/load_cursor.h"
#include "platform/cursor.h"
#include "platform/events.h"
#include "support/gl_fixture.h"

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

// Codes the table does not list show the arrow; the pointer hook passes 1
// when it hands the pointer back to the toolkit.
TEST(StandardPointers, UnlistedCodesGiveTheArrow) {
  const int arrow = platform::StandardPointerKind(platform::kPointerArrow);
  for (int code : {1, 0, -600, -807, -1000}) EXPECT_EQ(platform::StandardPointerKind(code), arrow) << code;
  for (int code = -806; code <= -800; ++code) {
    EXPECT_NE(platform::StandardPointerKind(code), arrow) << code;
  }
}

// Pointers need a window system; the start-up loads all nine this way.
class LoadCursorGL : public qvtest::GLFixture {};

TEST_F(LoadCursorGL, PointerImagesLoadWithTheirHotSpot) {
  struct Row {
    const char* file;
    int hot;
  };
  for (const Row& r : {Row{"zoom.png", 2}, Row{"cross.png", 8}, Row{"rotate3.png", 15}}) {
    TLoadCursor c;
    c.LoadPng(std::string(QV_SOURCE_DIR "/resources/") + r.file, r.hot, r.hot);
    ASSERT_TRUE(c.Loaded()) << r.file;
    ASSERT_NE(c.pix, nullptr);
    EXPECT_GT(c.pix->width, r.hot);
    EXPECT_NE(c.img, 0);
    EXPECT_EQ(c.SetCursor(), 0);
  }
}

// [SECTION] Slot pointers

TEST(HWCursor, HotSpotFromTheHeaderBytes) {
  std::vector<uint8_t> header(40, 0);
  header[10] = 0x34, header[11] = 0x12;  // little-endian 16-bit values
  header[12] = 7, header[13] = 0;
  CursorHotSpotXY h = CursorHotSpot(header.data(), header.size());
  EXPECT_EQ(h.x, 0x1234);
  EXPECT_EQ(h.y, 7);
  // A short file leaves out what it does not hold, and reads nothing past it.
  h = CursorHotSpot(header.data(), 13);
  EXPECT_EQ(h.x, 0x1234);
  EXPECT_EQ(h.y, 0);
  h = CursorHotSpot(header.data(), 0);
  EXPECT_EQ(h.x, 0);
  EXPECT_EQ(h.y, 0);
}

// The window's edge events; the tracking hook sees them as they are queued.
void Edge(uint32_t id) {
  platform::Event e;
  e.id = id;
  platform::PostEvent(e);
}

// Each row is one step; current is the pushed slot, depth the stack size.
TEST(HWCursor, StackFollowsSlotsAndTheWindowEdges) {
  ResetHWCursors();
  platform::FlushEvents();
  InitHWCursor(3, "resources/no-such-pointer.cur");
  InitHWCursor(4, "resources/no-such-pointer.cur");
  struct Step {
    const char* what;
    void (*run)();
    int current, depth;
  };
  const Step steps[] = {
      {"set 3", [] { SetHWCursor(3); }, 3, 1},
      {"set 4 pops 3", [] { SetHWCursor(4); }, 4, 1},
      {"leave", [] { Edge(platform::kEventMouseLeave); }, -1, 0},
      {"leave again", [] { Edge(platform::kEventMouseLeave); }, -1, 0},
      {"enter shows 4 again", [] { Edge(platform::kEventMouseEnter); }, 4, 1},
      {"enter again replaces it", [] { Edge(platform::kEventMouseEnter); }, 4, 1},
      {"set -1", [] { SetHWCursor(-1); }, -1, 0},
      {"enter remembers 4", [] { Edge(platform::kEventMouseEnter); }, 4, 1},
  };
  for (const Step& s : steps) {
    s.run();
    EXPECT_EQ(HWCursorCurrent(), s.current) << s.what;
    EXPECT_EQ(HWCursorDepth(), s.depth) << s.what;
  }
  ResetHWCursors();
  platform::FlushEvents();
}

}  // namespace
