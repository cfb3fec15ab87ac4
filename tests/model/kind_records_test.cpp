/*
 * Checks small data records on their own: the profile table TTree fills by interpolation, the cut
 * to whole numbers in TTreePart, and what Init and copying do to TFontDefine and TPose.
 */
#include <gtest/gtest.h>

#include "model/kind_records.h"

TEST(KindRecordsTest, FillProfileWorkedExample) {
  TTree t;
  // The five percentages stand 25 entries apart, with linear steps between them. Entry 10 is 70 +
  // 20 * 10 / 25 = 78, giving 0.78; entry 99 is 90 - 20 * 24 / 25 = 70.8, giving 0.708.
  t.FillProfile(0, 70, 90, 99, 90, 70);
  struct Row {
    int entry;
    float value;
  };
  for (const Row& r : {Row{0, 0.7f}, Row{10, 0.78f}, Row{25, 0.9f}, Row{50, 0.99f}, Row{75, 0.9f},
                       Row{99, 0.708f}}) {
    SCOPED_TRACE(r.entry);
    EXPECT_EQ(t.profile[0][r.entry], r.value);
  }
  EXPECT_EQ(t.profile[1][0], 0.0f);
}

TEST(KindRecordsTest, FillProfileRampThenFlat) {
  TTree t;
  t.FillProfile(1, 0, 100, 100, 100, 100);
  for (int i = 0; i < 25; ++i) EXPECT_FLOAT_EQ(t.profile[1][i], 0.04f * i) << i;
  for (int i = 25; i < 100; ++i) EXPECT_FLOAT_EQ(t.profile[1][i], 1.0f) << i;
}

TEST(KindRecordsTest, FillProfileIgnoresRowsOutsideTheTable) {
  TTree t;
  t.FillProfile(3, 50, 50, 50, 50, 50);
  t.FillProfile(-1, 50, 50, 50, 50, 50);
  for (const auto& row : t.profile)
    for (float v : row) EXPECT_EQ(v, 0.0f);
}

TEST(KindRecordsTest, TreePartSetTruncates) {
  TTreePart p;
  // Fractions are cut toward zero, so -0.5 becomes 0 and 70.9 becomes 70.
  p.Set(70.9f, -0.5f, 99, 90, 70);
  EXPECT_EQ(p.profile, (std::array<int32_t, 5>{70, 0, 99, 90, 70}));
  EXPECT_EQ(p.model, -1);
  EXPECT_EQ(p.ysizeto, 80);
}

TEST(KindRecordsTest, FontCopyKeepsTheTargetsMetrics) {
  TFontDefine fresh;
  EXPECT_EQ(fresh.model[10], 0);  // object 0 until Init
  fresh.Init();
  EXPECT_EQ(fresh.model[10], -1);
  EXPECT_EQ(fresh.boldModel[95], -1);

  TFontDefine source;
  source.Init();
  source.model[33] = 12;
  source.boldModel[33] = 13;
  source.selection[33] = 1;
  source.fontAscender = 99;
  source.fontCharWidth = 7;

  TFontDefine duplicate;
  duplicate.Init();
  // Models and selection are copied but the metrics are not: the source's 99 and 7 must not
  // appear, and the target keeps its own 20 and 20.
  duplicate.copy(&source);
  EXPECT_EQ(duplicate.model[33], 12);
  EXPECT_EQ(duplicate.boldModel[33], 13);
  EXPECT_EQ(duplicate.selection[33], 1);
  const int32_t metrics[7] = {duplicate.fontAscender,   duplicate.fontCapsline,
                              duplicate.fontDescender,  duplicate.fontXHeight,
                              duplicate.fontCrossline1, duplicate.fontCrossline2,
                              duplicate.fontCharWidth};
  const int32_t expected[7] = {20, 5, 15, 40, 10, 15, 20};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(metrics[i], expected[i]) << i;
  duplicate.copy(nullptr);
  EXPECT_EQ(duplicate.model[33], 12);
}

TEST(KindRecordsTest, PoseInitAndCopy) {
  TPose p;
  p.rig = 9;
  p.xrot[3] = 45;
  p.Copy(nullptr);
  EXPECT_EQ(p.rig, 9);
  EXPECT_EQ(p.xrot[3], 45.0f);
  // Init clears the rotation but leaves rig at 9, whereas Copy takes over both.
  p.Init();
  EXPECT_EQ(p.rig, 9);
  EXPECT_EQ(p.xrot[3], 0.0f);
  TPose src;
  src.rig = 12;
  src.zrot[49] = -30;
  p.Copy(&src);
  EXPECT_EQ(p.rig, 12);
  EXPECT_EQ(p.zrot[49], -30.0f);
}
