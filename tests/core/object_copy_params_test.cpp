// What a derived object takes over from its source, and what it does not.
#include <gtest/gtest.h>

#include "core/object_copy_params.h"
#include "mesh_fixture.h"

namespace {

using ObjectCopyParamsTest = MeshTest;

using IntField = int32_t TModel::*;
using FloatField = float TModel::*;

// Fields the target must take over. The test fills and compares them through these member
// pointers, so a field that ObjectCopyParams starts to copy is covered only once it is listed
// here.
const IntField kCopiedInts[] = {
    &TModel::isLight,  &TModel::isFauxLight, &TModel::isGlass,      &TModel::is2Sided,    &TModel::castShadow,
    &TModel::reflect,  &TModel::shine,       &TModel::image1x,      &TModel::image1y,     &TModel::image1width,
    &TModel::image1height, &TModel::image2x, &TModel::image2y,      &TModel::image2width, &TModel::image2height,
    &TModel::alphaOn,  &TModel::material,    &TModel::data1,        &TModel::data2,       &TModel::data3,
    &TModel::data4,    &TModel::smooth,      &TModel::Invert,       &TModel::raise,       &TModel::SAlpha,
    &TModel::SSS,      &TModel::SSScatter,   &TModel::SSBounce,     &TModel::bump,        &TModel::fade,
    &TModel::surface,  &TModel::red2,        &TModel::green2,       &TModel::blue2,
};
const FloatField kCopiedFloats[] = {&TModel::bend, &TModel::bendjitter, &TModel::bendjitterspeed};
// Fields that stay the target's own. The source gets different values in them too, so a copy too
// many would show.
const IntField kKeptInts[] = {&TModel::nType,  &TModel::LOD,    &TModel::Visible,
                              &TModel::ListOpen, &TModel::locked, &TModel::GroupObjectCount};
// The two cubes' ranges differ already.
const IntField kRanges[] = {&TModel::VertexStart, &TModel::VertexEnd, &TModel::FaceStart, &TModel::FaceEnd};
const FloatField kKeptFloats[] = {&TModel::alpha, &TModel::boneLength, &TModel::heightFrom0};

TEST_F(ObjectCopyParamsTest, CopiesTheSevenGroupsAndNothingElse) {
  const int32_t source = Cube("source"), target = Cube("target");
  TModel& s = *Models[source];
  TModel& t = *Models[target];
  int32_t value = 1000;
  // The running number gives every field a value of its own, 1001 for the first, so a field copied
  // into its neighbour is noticed as well as one left out.
  for (IntField f : kCopiedInts) s.*f = ++value;
  // Quarters are exact in float, for example 1035 / 4 = 258.75, so the values can be compared with
  // plain equality.
  for (FloatField f : kCopiedFloats) s.*f = float(++value) / 4;
  for (IntField f : kKeptInts) s.*f = ++value;
  for (FloatField f : kKeptFloats) s.*f = float(++value) / 4;
  s.Axis = TVertex(7, 8, 9);
  s.GUID = "source guid";
  for (size_t c = 0; c < 5; ++c) {
    TAnim& a = *s.AnimModel[c];
    // The speed differs from channel to channel, 1 to 5, which would reveal channels copied in the
    // wrong order.
    a.speed = int32_t(c) + 1;
    a.fSpeed = 2.5f;
    a.scale = 3.5f;
    a.offset = 4.5f;
    a.wave = 2;
    a.reverse = 1;
    a.send = 6;
    a.timeoffset = 70;
  }
  // An empty channel in the source must leave the target's channel alone: its speed of 33 is still
  // there at the end.
  s.AnimModel[3].reset();  // a channel the source lacks
  t.AnimModel[3]->speed = 33;
  t.Axis = TVertex(1, 2, 3);
  t.GUID = "target guid";
  // Good for the plain fields only. The copy shares its animation records with the target, so a
  // change to a channel would show in both; the channels are compared with the source instead.
  const TModel kept = t;

  EXPECT_EQ(core->ObjectCopyParams(source, target), 0);

  for (IntField f : kCopiedInts) EXPECT_EQ(t.*f, s.*f);
  for (FloatField f : kCopiedFloats) EXPECT_EQ(t.*f, s.*f);
  for (IntField f : kKeptInts) EXPECT_EQ(t.*f, kept.*f);
  for (IntField f : kRanges) EXPECT_EQ(t.*f, kept.*f);
  for (FloatField f : kKeptFloats) EXPECT_EQ(t.*f, kept.*f);
  EXPECT_EQ(std::tuple(t.name, t.GUID, t.Axis.x, t.Axis.y, t.Axis.z),
            std::tuple(std::string("target"), std::string("target guid"), 1.0f, 2.0f, 3.0f));
  // Channel 3 is left out because the source's pointer is empty there and must not be followed.
  for (size_t c : {0u, 1u, 2u, 4u}) {
    const TAnim &a = *t.AnimModel[c], &b = *s.AnimModel[c];
    EXPECT_NE(&a, &b);  // values copied, records not shared
    EXPECT_EQ(std::tuple(a.speed, a.fSpeed, a.scale, a.offset, a.wave, a.reverse, a.send, a.timeoffset),
              std::tuple(b.speed, b.fSpeed, b.scale, b.offset, b.wave, b.reverse, b.send, b.timeoffset));
  }
  EXPECT_EQ(t.AnimModel[3]->speed, 33);
}

TEST_F(ObjectCopyParamsTest, SameObjectOrMissingObjectChangesNothing) {
  const int32_t cube = Cube();
  Models[cube]->material = 4;
  Models[cube]->AnimModel[0]->speed = 5;
  // Holding the pointer keeps the old record alive, so the comparison below can tell whether
  // copying an object onto itself replaced the record.
  const std::shared_ptr<TAnim> channel = Models[cube]->AnimModel[0];
  core->ObjectCopyParams(cube, cube);
  EXPECT_EQ(Models[cube]->AnimModel[0], channel);
  EXPECT_EQ(std::tuple(Models[cube]->material, channel->speed), std::tuple(4, 5));
  // A missing object on either side, by a negative slot or one far past the end, makes the call do
  // nothing.
  core->ObjectCopyParams(-1, cube);
  core->ObjectCopyParams(cube, 5000);
  EXPECT_EQ(Models[cube]->material, 4);
}

}  // namespace
