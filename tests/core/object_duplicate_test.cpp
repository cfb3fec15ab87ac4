// Whole-object copies: names, kinds, records, what a copy takes and what it
// leaves to the new object's defaults.
#include <gtest/gtest.h>

#include "core/object_duplicate.h"
#include "mesh_fixture.h"

namespace {

using ObjectDuplicateTest = MeshTest;

// The suffix test is exact: it needs the leading space and lower case. "Cube copy" is left alone,
// "Cube Copy" becomes "Cube Copy copy", and a bare "copy" becomes "copy copy".
TEST_F(ObjectDuplicateTest, NameTakesTheSuffixOnce) {
  const std::pair<const char*, const char*> names[] = {
      {"Cube", "Cube copy"}, {"Cube copy", "Cube copy"}, {"Cube Copy", "Cube Copy copy"},
      {"copy", "copy copy"}, {"", " copy"},
  };
  for (const auto& [name, expected] : names) {
    // The copy is read back through CurrentModel, so this relies on ObjectDuplicate making the new
    // object current.
    core->ObjectDuplicate(Cube(name));
    EXPECT_EQ(Models[core->CurrentModel]->name, expected) << '"' << name << '"';
  }
}

TEST_F(ObjectDuplicateTest, CopyLandsAfterTheSceneAndClearsItsSelection) {
  for (int32_t i = 0; i < 4; ++i) Cube("c" + std::to_string(i));
  // Six objects exist before the four cubes, which therefore take slots 6 to 9; the source, slot
  // 7, is "c1" and the copy must land in slot 10.
  ASSERT_EQ(ObjectCount, 10);
  for (int32_t o = 5; o < 10; ++o) VertexSelectOff(o, 1);
  FaceSelect[Models[8]->FaceStart].v2 = 1;
  for (int32_t o = 0; o < 5; ++o) VertexSelectOff(o, 1);
  // Hidden faces, a moved pivot, half alpha and a shown source.
  TModel& src = *Models[7];
  // The source gets values that differ from a new object's defaults, so the checks below can tell
  // a copied field from a defaulted one.
  FaceVisible[src.FaceStart + 3] = 0;
  src.Axis = TVertex(1, 2, 3);
  src.alpha = 0.5f;
  src.alphaOn = 1;
  src.Visible = 1;
  src.material = 3;
  FaceVerts[src.FaceStart].tx3 = 0.75f;
  // The snapshot is taken after the last edit and before the copy, so the comparisons use the
  // source exactly as the copy found it.
  const Source source = Keep(7);

  EXPECT_EQ(core->ObjectDuplicate(7), 0);
  const int32_t slot = ExpectBuilt(10, source);
  ASSERT_EQ(slot, 10);
  // The first vertex of each of objects 0 to 4 must still be selected after the copy.
  for (int32_t o = 0; o < 5; ++o) EXPECT_EQ(Vertexes[Models[o]->VertexStart].sel, 1) << o;

  const TModel& copy = *Models[slot];
  EXPECT_EQ(Points(slot), source.points);
  EXPECT_EQ(Tris(slot), source.tris);
  EXPECT_EQ(Cols(slot), source.cols);
  EXPECT_EQ(UVs(slot), source.uvs);
  // Face visibility is not carried over: the source's hidden fourth face is visible in the copy.
  for (int32_t f = copy.FaceStart; f <= copy.FaceEnd; ++f) EXPECT_EQ(FaceVisible[f], 1);
  EXPECT_EQ(std::tuple(copy.Axis.x, copy.Axis.y, copy.Axis.z), std::tuple(0.0f, 0.0f, 0.0f));
  // Only the material, 3, follows the source here. Alpha returns from 0.5 to 1 and Visible from 1
  // to 0.
  EXPECT_EQ(std::tuple(copy.alpha, copy.alphaOn, copy.Visible, copy.material), std::tuple(1.0f, 1, 0, 3));
  EXPECT_EQ(copy.GUID, "");
  // After the copy, sel2 of each source vertex holds its offset from VertexStart, 0 to 7, so the
  // call must not be expected to preserve other values there.
  for (int32_t v = 0; v < 8; ++v) EXPECT_EQ(Vertexes[src.VertexStart + v].sel2, v);
}

// Voxel, rig, pose and animation keep their kind; the other kinds listed come out as kind 0, even
// text and storm, which have duplicate calls of their own.
TEST_F(ObjectDuplicateTest, KindsKeptOrTurnedIntoPolygonModels) {
  struct Case {
    int32_t kind, copyKind;
  };
  const Case cases[] = {
      {ModelType::Voxel, ModelType::Voxel}, {ModelType::Rig, ModelType::Rig},
      {ModelType::Pose, ModelType::Pose},   {ModelType::Animation, ModelType::Animation},
      {ModelType::Polygon, 0}, {ModelType::Figure, 0}, {ModelType::Bone, 0}, {ModelType::Light, 0},
      {ModelType::Wind, 0},    {ModelType::Storm, 0},  {ModelType::Group, 0}, {ModelType::Plant, 0},
      {ModelType::Text, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const int32_t src = Build("thing", c.kind, {{0.1f, 0.2f, 0.3f}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2, 0}});
    core->ObjectDuplicate(src);
    const TModel& copy = *Models[core->CurrentModel];
    EXPECT_EQ(copy.nType, c.copyKind);
    // The general copy brings no record in these cases. A storm from Build already has its
    // StormDefs, yet the copy's pointer is null.
    EXPECT_FALSE(copy.StormDefs || copy.FontDefs || copy.TreeObject || copy.Pose || copy.TimeLine);
    // Kinds whose ranges are not their own give a copy without geometry.
    const bool own = KindOwnsGeometry(c.kind);
    EXPECT_EQ(Points(core->CurrentModel).size(), own ? 3u : 0u);
    EXPECT_EQ(Tris(core->CurrentModel).size(), own ? 1u : 0u);
    // Checked after each kind, while the earlier sources and copies are still in the store, so the
    // first kind that breaks the tables is the one named in the trace.
    EXPECT_EQ(CheckStoreInvariants(), "");
  }
}

TEST_F(ObjectDuplicateTest, PoseAndTimelineComeAsRecordsOfTheCopysOwn) {
  const int32_t pose = Build("pose", ModelType::Pose, {}, {});
  Models[pose]->Pose = std::make_shared<TPose>();
  Models[pose]->Pose->rig = 9;
  Models[pose]->Pose->zrot[4] = 30;
  core->ObjectDuplicate(pose);
  const TModel& poseCopy = *Models[core->CurrentModel];
  ASSERT_TRUE(poseCopy.Pose);
  // This compares the pointers, not the contents: the copy must hold a second record, whose values
  // the next line then checks.
  EXPECT_NE(poseCopy.Pose, Models[pose]->Pose);
  EXPECT_EQ(std::tuple(poseCopy.Pose->rig, poseCopy.Pose->zrot[4]), std::tuple(9, 30.0f));

  // A pose without a record is still copied as a pose, and its record pointer stays null instead
  // of getting an empty record.
  const int32_t bare = Build("bare pose", ModelType::Pose, {}, {});
  core->ObjectDuplicate(bare);
  EXPECT_EQ(Models[core->CurrentModel]->nType, ModelType::Pose);
  EXPECT_FALSE(Models[core->CurrentModel]->Pose);

  const int32_t anim = Build("anim", ModelType::Animation, {}, {});
  Models[anim]->TimeLine = std::make_shared<TAnimTimeline>();
  Models[anim]->TimeLine->Time = 4000;
  Models[anim]->TimeLine->Model[2] = 7;
  core->ObjectDuplicate(anim);
  const TModel& animCopy = *Models[core->CurrentModel];
  ASSERT_TRUE(animCopy.TimeLine);
  EXPECT_NE(animCopy.TimeLine, Models[anim]->TimeLine);
  EXPECT_EQ(std::tuple(animCopy.TimeLine->Time, animCopy.TimeLine->Model[2]), std::tuple(4000, 7));
}

TEST_F(ObjectDuplicateTest, TextCopyPrintsOnceAndKeepsDefaultMetrics) {
  const int32_t text = Build("label", ModelType::Text, {}, {});
  // The reference is to the record the source holds, so edits through it reach the source, and it
  // can still be compared after the copy has been added.
  TFontDefine& font = *(Models[text]->FontDefs = std::make_shared<TFontDefine>());
  font.Init();
  font.model[33] = 12;
  font.boldModel[2] = 14;
  font.selection[5] = 1;
  // These two metrics are set away from their defaults to show that they do not travel: the copy
  // has 20 for both, while the model tables and the selection do come across.
  font.fontAscender = 99;
  font.fontCharWidth = 77;
  // The copy runs inside the capture, so one call yields both the return code and the output. The
  // exact match means the message appears a single time.
  EXPECT_EQ(Printed([&] { EXPECT_EQ(core->ObjectFontDuplicate(text), 0); }), "Font duplicate\n");
  const TModel& copy = *Models[core->CurrentModel];
  EXPECT_EQ(copy.name, "label copy");
  EXPECT_EQ(copy.nType, ModelType::Text);
  ASSERT_TRUE(copy.FontDefs);
  EXPECT_NE(copy.FontDefs, Models[text]->FontDefs);
  EXPECT_EQ(copy.FontDefs->model, font.model);
  EXPECT_EQ(copy.FontDefs->boldModel, font.boldModel);
  EXPECT_EQ(copy.FontDefs->selection, font.selection);
  EXPECT_EQ(std::tuple(copy.FontDefs->fontAscender, copy.FontDefs->fontCapsline, copy.FontDefs->fontDescender,
                       copy.FontDefs->fontXHeight, copy.FontDefs->fontCrossline1, copy.FontDefs->fontCrossline2,
                       copy.FontDefs->fontCharWidth),
            std::tuple(20, 5, 15, 40, 10, 15, 20));
  // A text object owns no geometry: the copy names none either.
  EXPECT_TRUE(Points(core->CurrentModel).empty());
}

TEST_F(ObjectDuplicateTest, StormCopyHasItsOwnParameters) {
  const int32_t storm = Build("storm", ModelType::Storm, {{0, 0, 0}}, {});
  TStormDefine& defs = *Models[storm]->StormDefs;
  defs.emitrate = 250;
  defs.gravity = -2.5f;
  // LastEmit is copied as it stands, 1234, and is not reset for the new storm.
  defs.LastEmit = 1234;
  EXPECT_EQ(Printed([&] { EXPECT_EQ(core->ObjectStormDuplicate(storm), 0); }), "");
  const TModel& copy = *Models[core->CurrentModel];
  EXPECT_EQ(copy.nType, ModelType::Storm);
  ASSERT_TRUE(copy.StormDefs);
  EXPECT_EQ(std::tuple(copy.StormDefs->emitrate, copy.StormDefs->gravity, copy.StormDefs->LastEmit),
            std::tuple(250, -2.5f, 1234));
  // Writing to the copy and reading the source shows that the records are separate. The const
  // model does not prevent it, because constness does not pass through the shared pointer.
  copy.StormDefs->emitrate = 5;
  EXPECT_EQ(defs.emitrate, 250);
}

TEST_F(ObjectDuplicateTest, WithoutTheirRecordTextAndStormCopiesDoNothing) {
  const int32_t cube = Cube();
  // One selected vertex gives the refused calls a selection they could wrongly clear.
  Select(cube, {0});
  const int32_t deleted = Cube("gone");
  Models[deleted]->Deleted = 1;
  Models[deleted]->Visible = 0;
  struct Case {
    const char* what;
    std::function<void()> run;
  };
  // The lambdas capture by reference, so the last case reads ObjectCount when it runs and names
  // the first slot past the objects.
  const Case cases[] = {
      {"text copy of a polygon", [&] { core->ObjectFontDuplicate(cube); }},
      {"storm copy of a polygon", [&] { core->ObjectStormDuplicate(cube); }},
      {"copy of a deleted object", [&] { core->ObjectDuplicate(deleted); }},
      {"copy of no object", [&] { core->ObjectDuplicate(-1); }},
      {"copy of the builder's next slot", [&] { core->ObjectDuplicate(ObjectCount); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<int32_t> sel = SelectionOfAll();
    const int32_t before = ObjectCount, current = core->CurrentModel;
    EXPECT_EQ(Printed(c.run), "");
    ExpectNothingBuilt(before, current, sel);
  }
}

TEST_F(ObjectDuplicateTest, SelectedSourceIsWeldedFirstAndKeepsEveryVertex) {
  // Vertices 1 and 3 coincide.
  const std::vector<Point> points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
  const std::vector<std::array<int32_t, 4>> faces = {{0, 1, 2, 0}, {3, 4, 2, 0}};
  const int32_t plain = Build("plain", 0, points, faces);
  core->ObjectDuplicate(plain);
  EXPECT_EQ(Tris(core->CurrentModel), (std::vector<Tri>{{0, 1, 2}, {3, 4, 2}}));

  const int32_t selected = Build("selected", 0, points, faces);
  // Vertex 4 is not one of the coinciding pair, yet selecting it is enough to have vertices 1 and
  // 3 welded in the source.
  Select(selected, {4});
  core->ObjectDuplicate(selected);
  // The weld moves corner 1 to the later twin, 3, so face 0, 1, 2 becomes 0, 3, 2. It changes the
  // source itself, and vertex 1 stays in both objects without a face.
  EXPECT_EQ(Tris(selected), (std::vector<Tri>{{0, 3, 2}, {3, 4, 2}}));
  EXPECT_EQ(Tris(core->CurrentModel), (std::vector<Tri>{{0, 3, 2}, {3, 4, 2}}));
  EXPECT_EQ(Points(core->CurrentModel), points);
}

}  // namespace
