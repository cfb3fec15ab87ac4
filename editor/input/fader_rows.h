// The rows of the slider table (fader_mapping.h): what each kind of row
// writes, as data. A row is its control number, one write and what follows
// the write; fader_rows.cpp holds the 93 rows, fader_mapping.cpp carries
// them out.
//
//   write            what P becomes, and where
//   EditorInt        editor field = P
//   EditorFloat      editor field = P x factor
//   GlobalInt        process-wide int = P
//   GlobalFloat      process-wide float = P x factor
//   RunPosition      gRunTime = P, only while no animation plays
//   ObjectFloat      object field = (from + sign x P) x factor
//   MaterialField    object field, currentMaterial field, selected slot field = P
//   TileField        editor field = P; while both main tile sizes are set,
//                    the polygon object's or the selected slot's field = P
//   ChannelSpeed     channel speed = P, fSpeed = +-P / 100 by its reverse flag;
//                    the selected slot's channel the same
//   ChannelFloat     channel field = P / 100; the selected slot's channel too
//   StormInt         storm field = P x factor (and an editor copy, if named)
//   StormFloat       storm field = (sign x P) x factor
//   StormEmit        Emit = P; emitrate = 1000 / P, 1000 + 500 x -P, or the
//                    smallest int for P = 0
//   StormCurveKind   by StormMode: the curve kind and StormMix = P
//   StormCurveRandom by StormMode (and StormColSelect): the randomness
//   FontMetric       editor guide and font field = P
//   PlantAge         plant age = P
//   PartInt          plant part field = P
//   PartFloat        plant part field = P x 0.01
//   BoneFloat        current bone field = P x factor
//   TimelineLength   timeline Time = P x 10, then ReScale while TimelineScale
//
//   then             after the write
//   Nothing
//   SetGuid          the current object's identity renewed, when the write
//                    changed the object or its slot
//   CustomPrimitive  CustomPrimitive = 1
//   CustomGrid       CustomGrid = 1
//   Weights          the current object's soft-selection weights recomputed
#pragma once

#include <variant>

#include "core/core3d.h"
#include "core/material.h"
#include "model/bone.h"
#include "model/kind_records.h"
#include "model/model_record.h"
#include "model/storm_define.h"

namespace cmds::fader {

struct EditorInt {
  int T3dCore::*field;
};
struct EditorFloat {
  float T3dCore::*field;
  float factor;
};
struct GlobalInt {
  int32_t* variable;
};
struct GlobalFloat {
  float* variable;
  float factor;
};
struct RunPosition {};
struct ObjectFloat {
  float TModel::*field;
  float factor;
  int from = 0, sign = 1;
};
struct MaterialField {
  int32_t TModel::*object;
  int32_t TMaterial::*kept;
  int32_t TGroup::*slot;
};
struct TileField {
  int T3dCore::*kept;
  int32_t TModel::*object;
  int32_t TGroup::*slot;
};
struct ChannelSpeed {};
struct ChannelFloat {
  float TAnim::*field;
};
struct StormInt {
  int32_t TStormDefine::*field;
  int factor;
  int T3dCore::*kept = nullptr;
};
struct StormFloat {
  float TStormDefine::*field;
  float factor;
  int sign = 1;
};
struct StormEmit {};
struct StormCurveKind {};
struct StormCurveRandom {};
struct FontMetric {
  int32_t TFontDefine::*font;
  int T3dCore::*kept;
};
struct PlantAge {};
struct PartInt {
  int32_t TTreePart::*field;
};
struct PartFloat {
  float TTreePart::*field;
};
struct BoneFloat {
  float TBone::*field;
  float factor;
};
struct TimelineLength {};

using Write = std::variant<EditorInt, EditorFloat, GlobalInt, GlobalFloat, RunPosition, ObjectFloat, MaterialField,
                           TileField, ChannelSpeed, ChannelFloat, StormInt, StormFloat, StormEmit, StormCurveKind,
                           StormCurveRandom, FontMetric, PlantAge, PartInt, PartFloat, BoneFloat, TimelineLength>;

enum class Then { Nothing, SetGuid, CustomPrimitive, CustomGrid, Weights };

struct Row {
  int id;
  Write write;
  Then then = Then::Nothing;
};

// The row of control number id; null for a number without one.
const Row* RowFor(int id);

// Every row, in the table's order.
struct Rows {
  const Row* first;
  int count;
};
Rows AllRows();

}  // namespace cmds::fader
