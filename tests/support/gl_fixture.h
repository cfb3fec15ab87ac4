// A hidden 960x640 window with an OpenGL compatibility context, for tests that
// draw and read pixels back (under Xvfb with Mesa's software renderer).
// Tests of the platform layer itself may use SDL; nothing else does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace qvtest {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

class GLFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 960;
  static constexpr int kHeight = 640;

  void SetUp() override;
  void TearDown() override;

  // Sets a pixel-exact orthographic projection, y growing downward.
  void Ortho2D() const;
  void Clear(uint8_t r, uint8_t g, uint8_t b) const;
  // Reads the back buffer at window pixel (x, y), y down.
  Rgba Pixel(int x, int y) const;
  // The whole back buffer, rows top first, RGBA.
  std::vector<uint8_t> ReadAll() const;
  // The first GL error raised since the last call, 0 when none; drains GL's error flags.
  unsigned GLError() const;
  // The values GL holds for a uniform of a program (glGetUniformfv), `count`
  // floats; empty when the program has no such uniform.
  std::vector<float> UniformFloats(unsigned program, const std::string& name, int count) const;
  // Writes the back buffer as a PNG next to the test's working folder, for
  // a person to look at. Returns the path written.
  std::string Screenshot(const std::string& name) const;

  void* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace qvtest
