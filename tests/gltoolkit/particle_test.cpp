// One particle: its start, its integration step, its recorded quad and its
// 2D cross.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gltoolkit/gl_recorder.h"
#include "gltoolkit/particle.h"
#include "platform/recording_draw2d.h"
#include "support/seam_fixture.h"

namespace {

using Lines = std::vector<std::string>;

TSParticle Started(float scale = 1, int additive = 0) {
  TSParticle p;
  p.Add2(0, 3, 5, 7, 1000, 1, 2, 3, 0, 0, 0, scale, additive, 0.5f, 0.25f);
  return p;
}

TEST(GltoolkitParticle, Add2StartsAndAddKeepsWhatItDoesNotSet) {
  qvtest::ScopedSeams seams(5000);
  TSParticle p;
  // A leftover fall speed, so that the 0 expected below can only come from Add2 resetting it.
  p.yGrav = -4;
  p.Add2(1, 3, 5, 7, 1000, 1, 2, 3, 0.1f, 0.2f, 0.3f, 2, 1, 0.5f, 0.25f);
  EXPECT_EQ(p.birth, 5000);
  EXPECT_EQ(p.deathTime, 6000);
  EXPECT_EQ(p.model, 7);
  EXPECT_EQ((std::vector<float>{p.x, p.y, p.z}), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ((std::vector<float>{p.px, p.py, p.pz}), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ((std::vector<float>{p.xMov, p.yMov, p.zMov}), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(p.yGrav, 0);
  EXPECT_EQ(p.AddMethod, 1);  // additive: GL_ONE
  EXPECT_EQ(p.flatFacing, 1);
  EXPECT_EQ(p.scale, 2);
  EXPECT_EQ(p.windFX, 0.5f);
  EXPECT_EQ(p.alpha, 0.25f);

  seams.now = 9000;
  // Add takes no blend, facing, texture or alpha arguments, so those fields keep what Add2 gave
  // them, while windFX goes back to 0.
  p.Add(8, 100, 4, 5, 6, 0, 0, 0, 3);
  EXPECT_EQ(p.deathTime, 9100);
  EXPECT_EQ(p.model, 8);
  EXPECT_EQ(p.scale, 3);
  EXPECT_EQ(p.windFX, 0);
  EXPECT_EQ(p.AddMethod, 1);
  EXPECT_EQ(p.ParticleB, 5);
  EXPECT_EQ(p.alpha, 0.25f);

  // A life near the clock's limit wraps rather than overflowing.
  p.Add2(0, 0, 0, 0, 0x7FFFFFFF, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1);
  // The expected value is summed unsigned because the signed sum would overflow: 9000 + 2147483647
  // = 2147492647, which as int32_t is -2147474649.
  EXPECT_EQ(p.deathTime, int32_t(9000u + 0x7FFFFFFFu));
  EXPECT_EQ(p.AddMethod, 771);
}

TEST(GltoolkitParticle, UpdateMovesBeforeTheFallSpeedChanges) {
  TSParticle p = Started();
  p.Update(0.001f, 10, 0, 0, 0);
  EXPECT_EQ(p.y, 2);  // the fall speed was still 0 at the move
  EXPECT_FLOAT_EQ(p.yGrav, -0.01f);
  // The second step falls at the speed the first one left: -0.01 * 10 ms = -0.1, so y goes from 2
  // to 1.9 while py keeps the 2 it started from.
  p.Update(0.001f, 10, 0, 0, 0);
  EXPECT_FLOAT_EQ(p.py, 2);
  EXPECT_FLOAT_EQ(p.y, 2 - 0.1f);

  // Wind and movement per millisecond, times the scale: scale 2 goes twice as far.
  for (float scale : {1.0f, 2.0f}) {
    TSParticle q = Started(scale);
    q.xMov = 0.5f;
    // At scale 2, x becomes 1 + (1 + 0.5) * 4 * 2 = 13. The wind of 1 counts in full although
    // windFX is 0.5, so a caller has to multiply windFX in beforehand, as the pool's step does.
    q.Update(0, 4, 1, 0.25f, -1);
    EXPECT_FLOAT_EQ(q.x, 1 + (1 + 0.5f) * 4 * scale);
    EXPECT_FLOAT_EQ(q.y, 2 + 0.25f * 4 * scale);
    EXPECT_FLOAT_EQ(q.z, 3 - 4 * scale);
    EXPECT_EQ((std::vector<float>{q.px, q.py, q.pz}), (std::vector<float>{1, 2, 3}));
  }
}

TEST(GltoolkitParticle, DrawFacingRecordsItsQuad) {
  gltk::RecordingGL rec;
  gltk::ScopedGl use(rec);
  TSParticle p = Started(2);
  // GL applies the last transform issued to the vertices first, so the quad spins in its own
  // plane, then pitches, then turns, and is moved last. Changing the order of the calls changes
  // the picture.
  p.DrawFacing(10, 20, 30, 45, 60, 15, 0.75f, 0.5f);
  const Lines want = {
      "MultiTexCoord 1 3 5 -1 0.75",
      "BlendFunc 770 771",
      "PushMatrix",
      "Translate 10 20 30",
      "Translate 1 2 3",
      "Rotate 60 0 1 0",
      "Rotate 45 1 0 0",
      "Rotate 15 0 0 1",
      "Begin 7",
      "TexCoord 1 0", "Vertex -1 1 0",  // half = size 0.5 * scale 2
      "TexCoord 1 1", "Vertex 1 1 0",
      "TexCoord 0 1", "Vertex 1 -1 0",
      "TexCoord 0 0", "Vertex -1 -1 0",
      "End",
      "PopMatrix",
  };
  EXPECT_EQ(rec.Lines(), want);
  EXPECT_EQ(rec.StackDepth(gltk::kModelView), 1);
}

TEST(GltoolkitParticle, FlatAndThreeDVariants) {
  // Flat: pitch is replaced by 90, so pitch 30 and pitch 0 draw alike.
  auto flat = [](float pitch) {
    // Each call gets its own recorder, so the two lists compare from a clean start.
    gltk::RecordingGL rec;
    gltk::ScopedGl use(rec);
    TSParticle p = Started(1, 1);
    p.DrawFlat(0, 0, 0, pitch, 60, 15, 0.5f, 1);
    return rec.Lines();
  };
  const Lines a = flat(30);
  EXPECT_EQ(a, flat(0));
  EXPECT_EQ(a[1], "BlendFunc 770 1");  // additive
  EXPECT_EQ(a[6], "Rotate 90 1 0 0");

  // Draw3d: no offset translation; flat by the particle's own flatFacing.
  for (int flatFacing : {0, 1}) {
    gltk::RecordingGL rec;
    gltk::ScopedGl use(rec);
    TSParticle p = Started();
    p.flatFacing = flatFacing;
    p.Draw3d(30, 60, 15, 0.5f, 1);
    const Lines l = rec.Lines();
    // One translation fewer than DrawFacing and DrawFlat, so the rotations sit one entry earlier
    // than in the lists above.
    EXPECT_EQ(l[3], "Translate 1 2 3");
    EXPECT_EQ(l[4], "Rotate 60 0 1 0");
    EXPECT_EQ(l[5], flatFacing ? "Rotate 90 1 0 0" : "Rotate 30 1 0 0");
  }
}

TEST(GltoolkitParticle, Draw2dCrossPerView) {
  struct Row {
    int view;
    float sx, sy;
  };
  // With the origin at 100 and zoom 10, view 0 shows x and y (100 + 10, 100 - 20), view 1 shows x
  // and z (100 + 10, 100 + 30), and view 2 shows z mirrored and y (100 - 30, 100 - 20).
  for (const Row& r : {Row{0, 110, 80}, Row{1, 110, 130}, Row{2, 70, 80}}) {
    platform::RecordingDraw2D gfx;
    platform::SetGfx(&gfx);
    TSParticle p = Started();  // at (1, 2, 3)
    p.Draw2d(100, 100, 10, r.view);
    // The draw target is set globally and gfx ends with this pass of the loop, so it is withdrawn
    // before the recorded lines are checked.
    platform::SetGfx(nullptr);
    const auto lines = gfx.Of(platform::DrawOp::DrawLine);
    ASSERT_EQ(lines.size(), 2u) << r.view;
    EXPECT_EQ(lines[0].args, (std::vector<float>{r.sx - 5, r.sy, r.sx + 5, r.sy, 1})) << r.view;
    EXPECT_EQ(lines[1].args, (std::vector<float>{r.sx, r.sy - 5, r.sx, r.sy + 5, 1})) << r.view;
  }
}

}  // namespace
