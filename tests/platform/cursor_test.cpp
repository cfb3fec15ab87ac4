/*
 * Checks the mapping from pointer codes to system cursors, the built-in hand images, and cursors
 * made from pixel rows. The first two tests need no display. The rest share a fixture that starts
 * SDL video, opens a hidden window and skips the test unless a cursor that is set can be read
 * back, because they judge results by asking SDL which cursor is current.
 */
#include "platform/cursor.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform;

// The hands have negative kinds, which are not SDL system cursors, and unknown codes such as 1 and
// -601 fall back to the arrow.
TEST(Cursor, StandardPointerCodes) {
  const std::pair<int, int> table[] = {
      {kPointerArrow, SDL_SYSTEM_CURSOR_ARROW},      {kPointerResizeUp, SDL_SYSTEM_CURSOR_SIZENS},
      {kPointerResizeDown, SDL_SYSTEM_CURSOR_SIZENS}, {kPointerResizeRight, SDL_SYSTEM_CURSOR_SIZEWE},
      {kPointerResizeLeft, SDL_SYSTEM_CURSOR_SIZEWE}, {kPointerOpenHand, -1},
      {kPointerClosedHand, -2},                       {kPointerIBeam, SDL_SYSTEM_CURSOR_IBEAM},
      {1, SDL_SYSTEM_CURSOR_ARROW},                   {-601, SDL_SYSTEM_CURSOR_ARROW},
  };
  for (const auto& [code, kind] : table) EXPECT_EQ(StandardPointerKind(code), kind) << code;
  EXPECT_EQ(kPointerArrow, -999);
  EXPECT_EQ(kPointerIBeam, -806);
}

TEST(Cursor, HandImagesHaveOutlineFillAndClearPixels) {
  for (bool closed : {false, true}) {
    const uint8_t* px = HandImage(closed);
    int clear = 0, black = 0, white = 0;
    for (int i = 0; i < kHandSize * kHandSize; ++i) {
      const uint8_t* p = px + i * 4;
      if (p[3] == 0) ++clear;
      else if (p[0] == 0) ++black;
      else if (p[0] == 255) ++white;
    }
    // The three counts add up to the whole image only if each pixel is fully clear or has a red
    // value of 0 or 255; an in-between grey would go uncounted and fail here.
    EXPECT_EQ(clear + black + white, kHandSize * kHandSize);
    EXPECT_GT(black, 20);
    EXPECT_GT(white, 20);
    EXPECT_GT(clear, 40);
  }
}

class CursorVideo : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video";
    window_ = SDL_CreateWindow("cursor", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    if (!window_) GTEST_SKIP() << "no window: " << SDL_GetError();
    // When the display cannot be reached SDL may fall back to a driver that
    // makes windows but no pointers; these tests need real pointers.
    SDL_Cursor* probe = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (probe) SDL_SetCursor(probe);
    // Settled before the probe is freed, since its handle must not be used afterwards.
    const bool shown = probe && SDL_GetCursor() == probe;
    if (probe) SDL_FreeCursor(probe);
    if (!shown) GTEST_SKIP() << "the video driver " << SDL_GetCurrentVideoDriver() << " shows no pointers";
  }
  // Runs after a skipped SetUp too, so the window may still be null. The cursors and the window go
  // before the video subsystem they belong to.
  void TearDown() override {
    FreeStandardPointers();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window_ = nullptr;
};

TEST_F(CursorVideo, MadeFromGreyRgbAndRgbaRowsWithPadding) {
  for (int bpp : {1, 3, 4}) {
    // For 3 bytes a pixel a row is 15 bytes and the pitch 18, so a reader that steps by width
    // instead of pitch would drift.
    const int w = 5, h = 4, pitch = w * bpp + 3;  // rows longer than the pixels
    std::vector<uint8_t> px(size_t(pitch) * h, 200);
    auto c = CreateCursor(px.data(), w, h, pitch, bpp, 2, 2);
    ASSERT_NE(c, nullptr) << bpp << ": " << SDL_GetError() << " driver " << SDL_GetCurrentVideoDriver();
    SetCursor(c.get());
    EXPECT_EQ(SDL_GetCursor(), c->Handle());
    SetCursor(nullptr);  // nothing changes
    EXPECT_EQ(SDL_GetCursor(), c->Handle());
    // Makes a standard pointer current before `c` goes out of scope at the end of the pass.
    SetExPointer(kPointerArrow);
  }
}

// The buffer is exactly 4 x 4 pixels of 4 bytes with a pitch of 16, so each call is wrong in one
// argument only.
TEST_F(CursorVideo, BadImagesGiveNoCursor) {
  std::vector<uint8_t> px(64, 0);
  EXPECT_EQ(CreateCursor(nullptr, 4, 4, 16, 4, 0, 0), nullptr);
  EXPECT_EQ(CreateCursor(px.data(), 0, 4, 16, 4, 0, 0), nullptr);
  EXPECT_EQ(CreateCursor(px.data(), 4, 4, 15, 4, 0, 0), nullptr);  // pitch shorter than a row
  EXPECT_EQ(CreateCursor(px.data(), 4, 4, 16, 2, 0, 0), nullptr);
}

TEST_F(CursorVideo, StandardPointersIncludingOurHands) {
  for (int code : {kPointerArrow, kPointerResizeUp, kPointerResizeLeft, kPointerOpenHand, kPointerClosedHand,
                   kPointerIBeam, 1}) {
    SetExPointer(code);
    EXPECT_NE(SDL_GetCursor(), nullptr) << code;
  }
  SetExPointer(kPointerOpenHand);
  // A borrowed handle, kept just for comparing; the shared table is released in TearDown.
  SDL_Cursor* open = SDL_GetCursor();
  SetExPointer(kPointerClosedHand);
  EXPECT_NE(SDL_GetCursor(), open);
  SetExPointer(kPointerOpenHand);
  EXPECT_EQ(SDL_GetCursor(), open);  // made once, reused

  // The toolkit's shapes share the table: its left-right resize is the same
  // pointer as the resize-left code's.
  SetPointer(kShapeSizeAll);
  SDL_Cursor* all = SDL_GetCursor();
  // Shows that the toolkit call really changed the pointer, so the later equalities are not met by
  // one cursor that never moves.
  EXPECT_NE(all, open);
  SetPointer(kShapeSizeLeftRight);
  SDL_Cursor* left_right = SDL_GetCursor();
  EXPECT_NE(left_right, all);
  SetExPointer(kPointerResizeLeft);
  EXPECT_EQ(SDL_GetCursor(), left_right);
  SetPointer(kShapeDefault);
  SDL_Cursor* arrow = SDL_GetCursor();
  SetExPointer(kPointerArrow);
  EXPECT_EQ(SDL_GetCursor(), arrow);
}

}  // namespace
