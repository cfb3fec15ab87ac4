// The store's change marks: each writer of the model layer marks what it
// wrote (geometry of one object, the selection, or the whole store), and the
// journal hands an index the objects marked since it last looked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/deformers.h"
#include "model/palette.h"
#include "model/selection.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "model/voxel_cells.h"
#include "support/store_fixture.h"

namespace {

class StoreMarks : public StoreTest {};

TEST_F(StoreMarks, EachWriterMarksWhatItWrote) {
  const int32_t strip = BuildStrip(5), other = BuildStrip(4);
  const TModel& m = *Models[strip];
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) Vertexes[v].weight = 1;
  VertexStoreTemp(strip);
  enum Marks { Object = 1, Selection = 2, Store = 4 };
  const struct {
    const char* name;
    std::function<void()> write;
    int marks;
  } rows[] = {
      {"move", [&] { VertexMove(strip, 0.1f, 0, 0); }, Object},
      {"scale", [&] { VertexScale(strip, 0, 0, 0, 2, 1, 1); }, Object},
      {"twist", [&] { VertexTwist(strip, 0, 0, 0, 0, 30, 0); }, Object},
      {"undo of the vertices", [&] { UndoStore(strip), Undo(strip); }, Object | Selection},
      {"undo of the colours", [&] { UndoColStore(strip), UndoCol(strip); }, Object},
      {"corner colours", [&] { AssignBaseColor(strip, 1, 2, 3); }, Object},
      {"corner colours of the picked corners", [&] { VertexColorAssign(strip, 4, 5, 6, 255); }, Object},
      {"tint", [&] { VertexColorTint(strip, 10, 20, 30, 40); }, Object},
      {"select all", [&] { VertexSelectOff(strip, 1); }, Selection},
      {"select none", [&] { VertexSelectOff2(strip); }, Selection},
      {"a marquee", [&] { SelectFrontVertex(strip, -10, -10, 10, 10, 0, 0); }, Selection},
      {"hide the selected faces", [&] { HideFaces(strip); }, Selection},
      {"a new object in the slot after", [&] { BuildStrip(3); }, 0},
      {"the store reset", [&] { ResetModelStore(); }, Store},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const uint64_t own = ObjectChangeMark(strip), next = ObjectChangeMark(other), selection = SelectionChangeMark();
    r.write();
    EXPECT_EQ(ObjectChangeMark(strip) != own, (r.marks & (Object | Store)) != 0);
    EXPECT_EQ(ObjectChangeMark(other) != next, (r.marks & Store) != 0) << "another object";
    EXPECT_EQ(SelectionChangeMark() != selection, (r.marks & Selection) != 0);
  }
}

TEST_F(StoreMarks, TheBuilderMarksTheSlotItFillsAndWritesIntoEarlierRanges) {
  const int32_t strip = BuildStrip(4);
  const uint64_t before = ObjectChangeMark(strip);
  // A new object marks its own slot, also one that held an object before.
  ModelData.ModelBegin(strip, "again", 0);
  EXPECT_NE(ObjectChangeMark(strip), before);
  const uint64_t opened = ObjectChangeMark(strip - 1);
  ModelData.AddVertex(ModelData.VertexPos, 1, 2, 3);  // its own new vertex: nobody else's
  EXPECT_EQ(ObjectChangeMark(strip - 1), opened);
  // A vertex written into an earlier object's range marks every object.
  ModelData.AddVertex(0, 1, 2, 3);
  EXPECT_NE(ObjectChangeMark(strip - 1), opened);
  ResetModelStore();  // the half-built slot goes with the rest
}

TEST_F(StoreMarks, TheJournalNamesTheObjectsMarkedSince) {
  const int32_t a = BuildStrip(3), b = BuildStrip(3);
  const uint64_t start = MarkCount();
  std::vector<int32_t> since;
  EXPECT_TRUE(ObjectsMarkedSince(start, since));
  EXPECT_TRUE(since.empty());
  MarkObjectChanged(b);
  MarkSelectionChanged();  // not an object: not in the journal
  MarkObjectChanged(a);
  MarkObjectChanged(b);
  EXPECT_TRUE(ObjectsMarkedSince(start, since));
  EXPECT_EQ(since, (std::vector<int32_t>{b, a, b}));
  const uint64_t middle = MarkCount();
  MarkObjectChanged(a);
  EXPECT_TRUE(ObjectsMarkedSince(middle, since));
  EXPECT_EQ(since, (std::vector<int32_t>{a}));
  // An index outside the objects marks the whole store; a store mark loses the journal.
  MarkObjectChanged(-1);
  EXPECT_FALSE(ObjectsMarkedSince(middle, since));
  EXPECT_TRUE(ObjectsMarkedSince(MarkCount(), since));
  // A journal that no longer reaches back that far (two objects in turn:
  // marks of one object in a row share one entry).
  const uint64_t old = MarkCount();
  for (int k = 0; k < 140000; ++k) MarkObjectChanged(k % 2 ? a : b);
  EXPECT_FALSE(ObjectsMarkedSince(old, since));
  const uint64_t recent = MarkCount() - 10;
  EXPECT_TRUE(ObjectsMarkedSince(recent, since));
  EXPECT_EQ(since.size(), 10u);
}

// A new object is marked by each step of its building (record, vertex and
// face ranges): the journal names it once, so an import of tens of thousands
// of voxels holds one entry per voxel and the journal still reaches back.
TEST_F(StoreMarks, MarksOfOneObjectInARowAreOneJournalEntry) {
  const int32_t first = BuildStrip(3);
  const uint64_t start = MarkCount();
  std::vector<int32_t> built;
  for (int k = 0; k < 3; ++k) built.push_back(BuildVoxelObject(0.1f * float(k), 0, 0, 0));
  std::vector<int32_t> since;
  ASSERT_TRUE(ObjectsMarkedSince(start, since));
  EXPECT_EQ(since, built);
  // In a row, each mark still counts: a reader that looked in between sees the later one.
  const uint64_t between = MarkCount();
  MarkObjectChanged(built.back());
  ASSERT_TRUE(ObjectsMarkedSince(between, since));
  EXPECT_EQ(since, (std::vector<int32_t>{built.back()}));
  EXPECT_GT(ObjectChangeMark(built.back()), between);
  // Not in a row: both stay.
  MarkObjectChanged(first);
  MarkObjectChanged(built.back());
  ASSERT_TRUE(ObjectsMarkedSince(between, since));
  EXPECT_EQ(since, (std::vector<int32_t>{built.back(), first, built.back()}));
  // 30,000 objects marked as the builder marks them, five times each, in
  // turn: the journal keeps one entry for each and still reaches back.
  const uint64_t before = MarkCount();
  for (int k = 0; k < 30000; ++k) {
    for (int step = 0; step < 5; ++step) MarkObjectChanged(built[size_t(k) % built.size()]);
  }
  EXPECT_TRUE(ObjectsMarkedSince(before, since));
  EXPECT_EQ(since.size(), 30000u);
}

}  // namespace
