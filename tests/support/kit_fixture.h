// Recorded 2D drawing for tests of anything that paints: a recording drawing
// layer plus a recorder for the drawing kit's own GL shapes.
//
//   DrawRecorder   the two recorders; Install() sends all drawing to them,
//                  Remove() gives it back to the backend that had it
//   KitTest        a fixture that draws through one DrawRecorder for the
//                  whole test, with the kit's state at its start values
//                  before and after
//
// Without a font, text measures kCharW pixels per character and kLineH per
// line, so text positions are plain arithmetic in the assertions.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/kit_gl.h"
#include "framework/kit_state.h"
#include "platform/recording_draw2d.h"

namespace qvtest {

class DrawRecorder {
 public:
  static constexpr int kCharW = 7;   // text width per character without a font
  static constexpr int kLineH = 13;  // text height without a font

  DrawRecorder() { rec.SetTextMetrics(kCharW, kLineH); }
  void Install() {
    previous_ = &platform::Gfx();
    platform::SetGfx(&rec);
    SetKitGLRecorder(&shapes);
  }
  void Remove() {
    SetKitGLRecorder(nullptr);
    platform::SetGfx(previous_);
  }
  void Forget() {
    rec.Clear();
    shapes.clear();
  }
  std::vector<platform::DrawCall> Of(platform::DrawOp op) const { return rec.Of(op); }

  platform::RecordingDraw2D rec;
  std::vector<KitShape> shapes;

 private:
  platform::Draw2D* previous_ = nullptr;
};

// The kit's process-wide state back to its start values.
inline void ResetKit() {
  g_fAlpha = 1.0f;
  g_bRed = g_bGreen = g_bBlue = g_bAlpha = 255;
  g_bRed2 = g_bGreen2 = g_bBlue2 = g_bAlpha2 = 255;
  AppShowCtrlHighlight = 1;
  AppControlFlash = 0;
  AppFlashX = AppFlashY = -1;
  AppCol.SetCol(0, 0, 0);
}

class KitTest : public ::testing::Test {
 protected:
  static constexpr int kCharW = DrawRecorder::kCharW;
  static constexpr int kLineH = DrawRecorder::kLineH;

  void SetUp() override {
    recorder_.Install();
    ResetKit();
  }
  void TearDown() override {
    recorder_.Remove();
    ResetKit();
  }
  void Forget() { recorder_.Forget(); }
  std::vector<platform::DrawCall> Of(platform::DrawOp op) const { return recorder_.Of(op); }

  DrawRecorder recorder_;
  platform::RecordingDraw2D& rec_ = recorder_.rec;
  std::vector<KitShape>& shapes_ = recorder_.shapes;
};

}  // namespace qvtest
