// A recording drawing layer plus a recorder for the kit's own GL shapes,
// with the kit's state put back to its start values around each test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/kit_gl.h"
#include "framework/kit_state.h"
#include "platform/recording_draw2d.h"

namespace qvtest {

class KitTest : public ::testing::Test {
 protected:
  static constexpr int kCharW = 7;   // text width per character without a font
  static constexpr int kLineH = 13;  // text height without a font

  void SetUp() override {
    rec_.SetTextMetrics(kCharW, kLineH);
    platform::SetGfx(&rec_);
    SetKitGLRecorder(&shapes_);
    ResetKit();
  }
  void TearDown() override {
    SetKitGLRecorder(nullptr);
    platform::SetGfx(nullptr);
    ResetKit();
  }
  static void ResetKit() {
    g_fAlpha = 1.0f;
    g_bRed = g_bGreen = g_bBlue = g_bAlpha = 255;
    g_bRed2 = g_bGreen2 = g_bBlue2 = g_bAlpha2 = 255;
    AppShowCtrlHighlight = 1;
    AppControlFlash = 0;
    AppFlashX = AppFlashY = -1;
    AppCol.SetCol(0, 0, 0);
  }
  void Forget() {
    rec_.Clear();
    shapes_.clear();
  }
  std::vector<platform::DrawCall> Of(platform::DrawOp op) const { return rec_.Of(op); }

  platform::RecordingDraw2D rec_;
  std::vector<KitShape> shapes_;
};

}  // namespace qvtest
