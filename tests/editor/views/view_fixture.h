// A 2D view control over a fresh store and editor core, drawn into a
// recording backend: the view tests look up what was drawn, where, in which
// colour and at which alpha.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/core3d.h"
#include "framework/control.h"
#include "framework/kit_gl.h"
#include "model/editor_modes.h"
#include "platform/recording_draw2d.h"
#include "support/store_fixture.h"

class ViewTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetEditorModes();
    platform::SetGfx(&rec);
    SetKitGLRecorder(&shapes);
    rec.SetTextMetrics(6, 10);
    core = std::make_unique<T3dCore>();
  }
  void TearDown() override {
    core.reset();
    SetKitGLRecorder(nullptr);
    platform::SetGfx(nullptr);
    ResetEditorModes();
    StoreTest::TearDown();
  }

  // A view control of that number with its derived edges and midpoint.
  static TMControl View(int id, int x, int y, int w, int h, int arrayPos = 0) {
    TMControl c;
    c.nID = id, c.nArrayPos = arrayPos;
    c.nX = x, c.nY = y, c.nWidth = w, c.nHeight = h;
    c.nX1 = x + w, c.nY1 = y + h, c.nXMid = x + w / 2, c.nYMid = y + h / 2;
    return c;
  }

  using Call = platform::DrawCall;
  std::vector<Call> Lines() const { return rec.Of(platform::DrawOp::DrawLine); }
  std::vector<Call> Rects() const { return rec.Of(platform::DrawOp::DrawRect); }
  std::vector<Call> Texts() const { return rec.Of(platform::DrawOp::DrawText); }
  const Call* Text(const std::string& t) const {
    for (const Call& c : rec.Calls())
      if (c.op == platform::DrawOp::DrawText && c.text == t) return &c;
    return nullptr;
  }
  static std::vector<int> Rgb(const Call& c) { return {c.red, c.green, c.blue}; }
  static bool Horizontal(const Call& c) { return c.args[1] == c.args[3]; }
  static bool Vertical(const Call& c) { return c.args[0] == c.args[2]; }
  // The y of every horizontal line in that colour, sorted.
  std::vector<float> RowsIn(int r, int g, int b) const {
    std::vector<float> ys;
    for (const Call& c : Lines())
      if (Horizontal(c) && c.red == r && c.green == g && c.blue == b) ys.push_back(c.args[1]);
    std::sort(ys.begin(), ys.end());
    return ys;
  }
  bool HasLine(float x1, float y1, float x2, float y2, float tol = 0.5f) const {
    for (const Call& c : Lines())
      if (std::fabs(c.args[0] - x1) <= tol && std::fabs(c.args[1] - y1) <= tol && std::fabs(c.args[2] - x2) <= tol &&
          std::fabs(c.args[3] - y2) <= tol)
        return true;
    return false;
  }

  platform::RecordingDraw2D rec;
  std::vector<KitShape> shapes;
  std::unique_ptr<T3dCore> core;
};
