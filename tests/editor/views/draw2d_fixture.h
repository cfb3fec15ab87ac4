// A store fixture whose drawing goes to a recording backend, with the kit's
// GL shapes recorded too, and small helpers to build and place objects for a
// 2D view (G pixels per unit, origin at (cx, cy)).
#pragma once

#include <string>
#include <vector>

#include "framework/kit_gl.h"
#include "model/draw_transforms.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "platform/recording_draw2d.h"
#include "support/store_fixture.h"

class Draw2DTest : public StoreTest {
 protected:
  static constexpr float G = 10;
  static constexpr int32_t cx = 300, cy = 200;

  void SetUp() override {
    StoreTest::SetUp();
    platform::SetGfx(&rec);
    SetKitGLRecorder(&shapes);
  }
  void TearDown() override {
    SetKitGLRecorder(nullptr);
    platform::SetGfx(nullptr);
    StoreTest::TearDown();
  }

  // A palette entry with exactly these channels (0..1).
  static int32_t Palette(float r, float g, float b, float a) {
    const int32_t i = AddColor(int32_t(r * 255), int32_t(g * 255), int32_t(b * 255), int32_t(a * 255));
    Colors[i].SetCol(r, g, b, a);
    return i;
  }
  // Window positions straight into AVertexes, as a view drawer leaves them.
  static void At(int32_t model, const std::vector<std::array<float, 2>>& xy) {
    for (size_t i = 0; i < xy.size(); ++i) {
      AVertexes[Models[model]->VertexStart + int32_t(i)].x = xy[i][0];
      AVertexes[Models[model]->VertexStart + int32_t(i)].y = xy[i][1];
    }
  }
  std::vector<platform::DrawCall> Lines() const { return rec.Of(platform::DrawOp::DrawLine); }
  static std::vector<int> Rgb(const platform::DrawCall& c) { return {c.red, c.green, c.blue}; }

  platform::RecordingDraw2D rec;
  std::vector<KitShape> shapes;
};
