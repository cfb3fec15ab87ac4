// What the pictures show, where the program depends on it: the hue picker
// shows the colour a press picks, tinted frames are light, every frame a
// button or list uses holds a picture, and pictures stay inside their cells.
#include "platform/image_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

platform::Pixmap Load(const std::string& file) {
  auto d = platform::LoadPixmap(std::string(QV_RESOURCES_DIR) + "/" + file);
  EXPECT_TRUE(d.ok) << file << ": " << d.error;
  return d.pixmap;
}

struct Px {
  int r, g, b, a;
};

Px At(const platform::Pixmap& p, int x, int y) {
  const uint32_t v = p.ReadPixel(x, y);
  return {int(v >> 24), int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
}

// The colour a press on the hue picker picks, for a point (px, py) of a
// picker w x h: the mapping the colour panel applies, written out here
// independently of the generator.
Px Picked(double px, double py, double w, double h) {
  const double hh = 768 * px / w;
  double r, g, b;
  if (hh < 128) { r = 255; g = 2 * hh; b = 0; }
  else if (hh < 256) { r = 255 - 2 * (hh - 128); g = 255; b = 0; }
  else if (hh < 384) { r = 0; g = 255; b = 2 * (hh - 256); }
  else if (hh < 512) { r = 0; g = 255 - 2 * (hh - 384); b = 255; }
  else if (hh < 640) { r = 2 * (hh - 512); g = 0; b = 255; }
  else { r = 255; g = 0; b = 255 - 2 * (hh - 640); }
  auto cl = [](double v) { return std::clamp(v, 0.0, 255.0); };
  r = cl(r), g = cl(g), b = cl(b);
  const double v = 2 * std::clamp(py, 0.0, h) / h;
  if (v < 0.99) {
    const double t = (1 - v) * 255;
    r = r * v + t, g = g * v + t, b = b * v + t;
  } else if (v > 1.01) {
    const double k = 1 - (v - 1);
    r *= k, g *= k, b *= k;
  }
  return {int(r), int(g), int(b), 255};
}

TEST(HuePicture, ShowsTheColourAPressThereWouldPick) {
  const auto p = Load("hue.png");
  ASSERT_EQ(p.width, 768);
  for (int y = 4; y < p.height; y += 21) {
    for (int x = 3; x < p.width; x += 37) {
      const Px got = At(p, x, y);
      const Px want = Picked(x + 0.5, y + 0.5, p.width, p.height);
      EXPECT_NEAR(got.r, want.r, 4) << x << "," << y;
      EXPECT_NEAR(got.g, want.g, 4) << x << "," << y;
      EXPECT_NEAR(got.b, want.b, 4) << x << "," << y;
      EXPECT_EQ(got.a, 255);
    }
  }
}

// Share of visible pixels in a square frame, and their mean brightness.
struct FrameInk {
  double coverage;
  double brightness;  // 0..255, of visible pixels
  double chroma;      // mean max-min channel spread of visible pixels
};

FrameInk Ink(const platform::Pixmap& p, int frame, int side) {
  double covered = 0, bright = 0, chroma = 0, weight = 0;
  for (int y = 0; y < side; ++y)
    for (int x = frame * side; x < (frame + 1) * side; ++x) {
      const Px c = At(p, x, y);
      if (c.a < 64) continue;
      covered += 1;
      bright += (c.r + c.g + c.b) / 3.0 * c.a;
      chroma += (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b})) * double(c.a);
      weight += c.a;
    }
  return {covered / (side * side), weight ? bright / weight : 0, weight ? chroma / weight : 0};
}

TEST(IconStrips, EveryFrameTheEditorShowsHoldsAPicture) {
  // Icon numbers of the buttons and the kind icons of the object list.
  const int used[] = {0,   1,   2,   3,   4,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,  17,
                      18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  35,
                      36,  37,  38,  39,  40,  42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,
                      54,  55,  56,  61,  62,  67,  68,  69,  70,  71,  72,  73,  74,  75,  76,  77,  79,
                      80,  81,  84,  85,  86,  87,  88,  89,  90,  91,  92,  93,  94,  95,  97,  98,  99,
                      100, 101, 102, 103, 104, 105, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 117,
                      122, 123, 124, 125, 126, 127, 128, 129, 130, 131, 133, 134, 135, 136, 137, 138, 139,
                      145, 146, 147, 148, 149, 150, 151, 153, 155, 156, 157, 158, 159, 160, 161, 162, 163,
                      164, 165, 166, 167, 168, 169, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181,
                      182, 183, 184};
  const auto first = Load("icons.png"), second = Load("icons2.png");
  const int side = first.height;
  ASSERT_EQ(second.height, side);
  for (int n : used) {
    const FrameInk ink = n < 77 ? Ink(first, n, side) : Ink(second, n - 77, side);
    // The faint tile of unused frames covers about 5 %: a real picture more.
    EXPECT_GT(ink.coverage, 0.08) << "icon " << n << " is empty or a placeholder";
    EXPECT_GT(ink.brightness, 150) << "icon " << n << " is not light on transparency";
  }
}

TEST(IconStrips, FramesTheListTintsAreLightAndColourless) {
  // The voxel kind icon is drawn in the voxel's colour: it must be white or
  // light grey or the tint comes out wrong.
  const auto second = Load("icons2.png");
  const FrameInk voxel = Ink(second, 95, second.height);
  EXPECT_GT(voxel.brightness, 170);
  EXPECT_LT(voxel.chroma, 8);
}

TEST(MaterialStrip, TintedKindsAreLightGreyAndSelfColouredKindsKeepColour) {
  const auto p = Load("materials.png");
  const int side = p.height;
  ASSERT_GE(p.width / side, 34);
  const int untinted[] = {4, 5, 6, 17, 19, 21, 24, 25, 28, 31};
  for (int k = 0; k < 32; ++k) {
    const bool own = std::find(std::begin(untinted), std::end(untinted), k) != std::end(untinted);
    const FrameInk ink = Ink(p, k, side);
    EXPECT_GT(ink.coverage, 0.3) << "kind " << k;
    if (own) {
      EXPECT_GT(ink.chroma, 25) << "kind " << k << " should carry its own colours";
    } else {
      EXPECT_LT(ink.chroma, 8) << "kind " << k << " is tinted by the material: draw it grey";
    }
  }
  EXPECT_GT(Ink(p, 32, side).coverage, 0.05) << "shine overlay";
  EXPECT_GT(Ink(p, 33, side).coverage, 0.2) << "folder";
}

TEST(ParticleMap, EveryPictureIsDrawnInsideItsOwnCell) {
  const auto p = Load("particles.jpg");
  ASSERT_EQ(p.width, 2048);
  ASSERT_EQ(p.height, 512);
  for (int n = 0; n < 64; ++n) {
    const int x0 = (n % 16) * 128, y0 = (n / 16) * 128;
    int peak = 0, border = 0;
    for (int y = 0; y < 128; ++y)
      for (int x = 0; x < 128; ++x) {
        const Px c = At(p, x0 + x, y0 + y);
        const int v = std::max({c.r, c.g, c.b});
        peak = std::max(peak, v);
        if (x == 0 || y == 0 || x == 127 || y == 127) border = std::max(border, v);
      }
    EXPECT_GT(peak, 150) << "picture " << n << " is missing";
    // A bright border would bleed into the neighbour when the map is filtered.
    EXPECT_LT(border, 24) << "picture " << n << " touches its cell's edge";
  }
}

TEST(ReferenceFigure, FrontAndSideFiguresFillTheirSourceRectanglesOnly) {
  const auto p = Load("ergo.png");
  auto ink_in = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y += 2)
      for (int x = x0; x < x1; x += 2) n += At(p, x, y).a > 128;
    return n;
  };
  EXPECT_GT(ink_in(0, 1035, 0, 1552), 1000) << "front figure";
  EXPECT_GT(ink_in(1036, 1457, 0, 1552), 500) << "side figure";
  EXPECT_EQ(ink_in(1035, 1036, 0, 1552), 0) << "the column between the figures";
  // Feet on the ground: the planes' bottom edge is the floor.
  EXPECT_GT(ink_in(300, 735, 1500, 1552), 0) << "front feet";
  EXPECT_GT(ink_in(1036, 1457, 1500, 1552), 0) << "side foot";
}

}  // namespace
