// Painter tests: an application object (not started: the painters need only
// its fields and the scene store) with every drawing call recorded, a
// control made to measure, and the recorded kit shapes described as text so
// that a painter's output compares against a table.
//
//   Make(kind, x, y, w, h)   a control of that draw kind, enabled, at that rectangle
//   Paint(control)           MCustomDraw on it, recordings forgotten first; checks the 0
//   Shapes()                 every kit shape as "fill|line x y w h  r,g,b,a>r,g,b,a":
//                            the bounding box, the colour at its top and at its bottom
//   Texts()                  every DrawText as "text@x,y r,g,b"
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/editor_fixture.h"

class PaintTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    NewApp();
    recorder_.Install();
  }
  void TearDown() override {
    recorder_.Remove();
    EditorTest::TearDown();
  }

  static TMControl Make(int kind, int x, int y, int w, int h) {
    TMControl c;
    c.nDrawType = c.nType = kind;
    c.nX = x, c.nY = y, c.nWidth = w, c.nHeight = h;
    c.nX1 = x + w, c.nY1 = y + h, c.nXMid = x + w / 2, c.nYMid = y + h / 2;
    c.bEnabled = 1;
    return c;
  }

  void Paint(TMControl& c, int focused = 0) {
    recorder_.Forget();
    EXPECT_EQ(app().MCustomDraw(&c, focused), 0);
  }

  static std::string Rgba(const KitVertex& v) {
    return std::to_string(v.r) + "," + std::to_string(v.g) + "," + std::to_string(v.b) + "," + std::to_string(v.a);
  }

  static std::string Describe(const KitShape& s) {
    if (s.vertices.empty()) return "empty";
    auto by_y = [](const KitVertex& a, const KitVertex& b) { return a.y < b.y; };
    auto by_x = [](const KitVertex& a, const KitVertex& b) { return a.x < b.x; };
    const auto [top, bottom] = std::minmax_element(s.vertices.begin(), s.vertices.end(), by_y);
    const auto [left, right] = std::minmax_element(s.vertices.begin(), s.vertices.end(), by_x);
    auto n = [](float f) { return std::to_string(static_cast<int>(f)); };
    return std::string(s.mode == KitPrim::LineStrip ? "line " : "fill ") + n(left->x) + " " + n(top->y) + " " +
           n(right->x - left->x) + " " + n(bottom->y - top->y) + "  " + Rgba(*top) + ">" + Rgba(*bottom);
  }

  std::vector<std::string> Shapes() const {
    std::vector<std::string> out;
    for (const KitShape& s : recorder_.shapes) out.push_back(Describe(s));
    return out;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& t : recorder_.Of(platform::DrawOp::DrawText)) {
      out.push_back(t.text + "@" + std::to_string(int(t.args[0])) + "," + std::to_string(int(t.args[1])) + " " +
                    std::to_string(t.red) + "," + std::to_string(t.green) + "," + std::to_string(t.blue));
    }
    return out;
  }

  std::vector<platform::DrawCall> Of(platform::DrawOp op) const { return recorder_.Of(op); }

  qvtest::DrawRecorder recorder_;
};
