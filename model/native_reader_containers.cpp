// Native model reader: storm chunks ("strm", "stdf") and the container
// chunks ("gr11", "tre2", "font") with the group and plant readers the
// older chunks share.
#include <ostream>

#include "model/builder.h"
#include "model/import_common.h"
#include "model/native_format.h"
#include "model/native_reader_internal.h"
#include "model/native_storm.h"
#include "model/store.h"
#include "platform/random.h"

namespace native {

namespace {

// A container is begun and ended at once; its chunk then fills its record.
int32_t MakeContainer(Build& b, const std::string& name, int32_t kind) {
  // ModelPtr is read back after ModelBegin has run, so slot is the object just begun, and it
  // becomes the result of the load. ModelPtr then steps past the finished object, and b.open
  // returns to -1 because the caller fills the record directly through Models[slot].
  ModelData.ModelBegin(ModelData.ModelPtr - 1, name, kind);
  const int32_t slot = ModelData.ModelPtr;
  b.loaded = slot;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  b.open = -1;
  return slot;
}

// One group member as parsed, held until the build step runs. The initial values count: a layout
// without a tint leaves 1, 1, 1 here, and the step copies them into the slot just like values from
// a file.
struct GroupRecord {
  int32_t ordinal = 0;
  int32_t visible = 0;
  Channels channels;
  MaterialBlock material;
  float tint[3] = {1.0f, 1.0f, 1.0f};
  TVertex transform[4];  // Scale, Rotate, BRotate, Move
};

// One plant part in file form. The integers in color wait for PlantColorFromFile in the step,
// while color3 is read as plain floats and for current records alone.
struct PlantRecord {
  int32_t part = 0;
  int32_t member = 0;  // the part's member by file ordinal (a running number in older writers)
  int32_t values[15] = {};  // visible, then the fourteen shape values
  int32_t color[3] = {};
  float color3[3] = {1.0f, 1.0f, 1.0f};
  int32_t profile[5] = {};
  int32_t rndFactor = 0;
};

}  // namespace

// File ordinals run from 0 to completed_ - 1, so a record can name just the members finished
// earlier in the file: with three completed, 2 passes and 3 is refused. The build steps rely on
// this test when they index objectMap without one of their own.
bool Reader::CheckOrdinal(int32_t ordinal) {
  return (ordinal >= 0 && ordinal < completed_) ||
         Fail("a record names member " + std::to_string(ordinal) + " of " + std::to_string(completed_));
}

// The parse-time half of starting a container. Handlers call it once their records have passed and
// before they queue their step, so the previous object is closed ahead of the container. Name and
// kind go to MakeContainer from the step instead.
bool Reader::StartContainer(const std::string&, int32_t) {
  CloseOpen();
  anyObject_ = true;
  closed_ = true;
  return true;
}

// [SECTION] Storm

bool Reader::Strm(int32_t) {
  std::string name, id;
  if (!in_.CountedText(name) || !in_.CountedText(id)) return Truncated();
  CloseOpen();
  // Unlike a container, the storm is not ended here: b.open keeps its slot, and objectOpen_ is set
  // below to match, so the geometry chunks that follow go to this object.
  steps_.push_back([name](Build& b) {
    ModelData.ModelBegin(ModelData.ModelPtr - 1, name, ModelType::Storm);
    const int32_t slot = ModelData.ModelPtr;
    ModelData.VertexBegin();
    ModelData.VertexEnd();
    ModelData.FaceBegin();
    ModelData.FaceEnd();
    b.loaded = b.open = b.lastStorm = slot;
    b.verticesBegun = false;
  });
  objectOpen_ = true;
  openVertices_ = 0;
  anyObject_ = true;
  stormStarted_ = true;
  return true;
}

bool Reader::Stdf(int32_t) {
  TStormDefine d;
  bool ok = true;
  VisitStormValues(d, [this, &ok](auto& v) {
    // The field's type picks the read at compile time. Since ok is tested first, the first failed
    // read stops the later ones, and the chunk is then refused as a whole.
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, float>) ok = ok && in_.Float(v);
    else ok = ok && in_.Int(v);
  });
  if (!ok) return Truncated();
  if (!stormStarted_) return true;  // no storm of this file to give them to
  closed_ = true;
  // The step holds its own copy of the values because it runs long after this handler returns. It
  // goes by lastStorm rather than open, so it does not depend on the storm still being open.
  steps_.push_back([d](Build& b) {
    if (b.lastStorm < 0) return;
    Models[b.lastStorm]->StormDefs = std::make_shared<TStormDefine>(d);
    ImportLog() << d.ParticleA << " " << d.ParticleB << "\n";
  });
  return true;
}

// [SECTION] Group

bool Reader::GroupChunk(const GroupLayout& layout) {
  std::string name;
  int32_t n = 0;
  if (!in_.CountedText(name) || !in_.Int(n)) return Truncated();
  // The count is bounded before the vector is sized. The same bound keeps the step inside
  // GroupObjects, where record i goes to slot i.
  if (n < 0 || n > TModel::kGroupSlots) return Fail("a group of " + std::to_string(n) + " members");
  std::vector<GroupRecord> records(static_cast<size_t>(n));
  for (GroupRecord& r : records) {
    if (!in_.Int(r.ordinal) || !in_.Int(r.visible)) return Truncated();
    if (layout.channelBytes > 0 && !ReadChannels(layout.channelBytes, r.channels)) return false;
    if (layout.hasMaterial && !ReadMaterial(layout.material, r.material)) return false;
    if (layout.tint)
      for (float& t : r.tint)
        if (!in_.Float(t)) return Truncated();
    for (TVertex& v : r.transform)
      if (!in_.Float(v.x) || !in_.Float(v.y) || !in_.Float(v.z)) return Truncated();
    if (!CheckOrdinal(r.ordinal)) return false;
    // Defaults run after the block has been read because some of them copy a field from it, as
    // when the second image takes its size from the first.
    if (layout.defaults) layout.defaults(r.material);
  }
  StartContainer(name, ModelType::Group);
  // The layout is a temporary of the calling handler and is gone when the step runs, so the step
  // captures this number and not the reference.
  const int32_t channelBytes = layout.channelBytes;
  steps_.push_back([name, records = std::move(records), channelBytes](Build& b) {
    TModel& group = *Models[MakeContainer(b, name, ModelType::Group)];
    group.filename = b.fileName;
    for (size_t i = 0; i < records.size(); ++i) {
      const GroupRecord& r = records[i];
      auto slot = std::make_shared<TGroup>();
      for (size_t k = 0; k < slot->AnimGroup.size(); ++k) {
        auto a = std::make_shared<TAnim>();
        // A layout without channels still gives the slot a fresh TAnim in each place, so no
        // channel pointer is left null. The time offset is not stored in the file; it is drawn at
        // random for each channel at every load.
        if (channelBytes > 0) {
          *a = r.channels[k];
          a->timeoffset = platform::Rand(0, 1000);
        }
        slot->AnimGroup[k] = std::move(a);
      }
      ApplyMaterial(*slot, r.material);
      slot->red3 = r.tint[0];
      slot->green3 = r.tint[1];
      slot->blue3 = r.tint[2];
      slot->Scale = r.transform[0];
      slot->Rotate = r.transform[1];
      slot->BRotate = r.transform[2];
      slot->Move = r.transform[3];
      slot->Model = b.objectMap[static_cast<size_t>(r.ordinal)];
      slot->Deleted = 0;
      slot->Visible = r.visible;
      // Members are packed from slot 0. A group saved with slots 2 and 5 live comes back with them
      // in slots 0 and 1.
      group.GroupObjects[i] = std::move(slot);
      group.ListOpen = 1;
      group.GroupObjectCount += 1;
    }
  });
  return true;
}

bool Reader::Gr11(int32_t) { return GroupChunk({kChannelBytes, true, MatLayout::M34, true, nullptr}); }

// [SECTION] Plant

bool Reader::PlantChunk(bool older) {
  std::string name;
  int32_t r = 0, seed = 0, age = 0;
  if (!in_.CountedText(name) || !in_.Int(r) || !in_.Int(seed) || !in_.Int(age)) return Truncated();
  const int32_t recordBytes = older ? 4 * kPlantRecordValues : kPlantRecordBytes;
  // This one check covers the whole record loop, which is why the reads there ignore their
  // results. They take 26 four-byte values for an older record and 29 for a current one, so a
  // field added to the loop must be added to recordBytes too. The product is 64-bit so that a huge
  // count cannot wrap.
  if (r < 0 || static_cast<uint64_t>(r) * recordBytes > in_.Left()) return Truncated();
  std::vector<PlantRecord> records(static_cast<size_t>(r));
  for (PlantRecord& p : records) {
    in_.Int(p.part);
    in_.Int(p.member);
    for (int32_t& v : p.values) in_.Int(v);
    for (int32_t& c : p.color) in_.Int(c);
    if (!older)
      for (float& c : p.color3) in_.Float(c);
    for (int32_t& v : p.profile) in_.Int(v);
    in_.Int(p.rndFactor);
    // The part number indexes tree->Part in the step, so it must be in range. The member number
    // needs no check here, as the step has a fallback for it.
    if (p.part < 0 || p.part >= kPlantParts) return Fail("plant part " + std::to_string(p.part));
  }
  StartContainer(name, ModelType::Plant);
  steps_.push_back([name, records = std::move(records), seed, age, older](Build& b) {
    TModel& plant = *Models[MakeContainer(b, name, ModelType::Plant)];
    plant.filename = b.fileName;
    auto tree = std::make_shared<TTree>();
    tree->seed = seed;
    tree->age = age;
    for (size_t j = 0; j < records.size(); ++j) {
      const PlantRecord& p = records[j];
      auto part = std::make_shared<TTreePart>();
      // A record names its member by file ordinal, so parts that share an
      // object (stored once) keep it; a writer that only counts the records
      // names its own position the same way. A record with no object of its
      // own gets no mesh rather than a built-in one.
      const size_t member = p.member >= 0 && size_t(p.member) < b.partModels.size() ? size_t(p.member) : j;
      // With two part models, record 1 naming member 7 falls back to entry 1, while record 3
      // naming member 7 finds no entry and gets -1.
      part->model = member < b.partModels.size() ? b.partModels[member] : -1;
      part->visible = p.values[0];
      int32_t* shape[14] = {&part->ysizetype, &part->ysizefrom, &part->ysizeto, &part->xzsizetype,
                            &part->xzsizefrom, &part->xzsizeto, &part->xbend, &part->zbend,
                            &part->ybendstart, &part->ybendend, &part->twist, &part->count,
                            &part->ystart, &part->yEnd};
      // The pointers stand in file order, the same order in which the writer lists these fields.
      // The index is k + 1 because values[0] is the visible flag.
      for (int k = 0; k < 14; ++k) *shape[k] = p.values[k + 1];
      part->rndFactor = p.rndFactor;
      // The colour integers of an older record are read to keep the cursor in place, but the part
      // gets 1.0 for each component.
      if (older) {
        part->red = part->green = part->blue = 1.0f;
      } else {
        part->red = PlantColorFromFile(p.color[0]);
        part->green = PlantColorFromFile(p.color[1]);
        part->blue = PlantColorFromFile(p.color[2]);
        part->red3 = p.color3[0];
        part->green3 = p.color3[1];
        part->blue3 = p.color3[2];
      }
      // Part 0 has no profile, so profile numbers are one lower than part numbers: part 3 fills
      // profile 2.
      if (p.part > 0) {
        const auto f = [&p](int k) { return static_cast<float>(p.profile[k]); };
        part->Set(f(0), f(1), f(2), f(3), f(4));
        tree->FillProfile(p.part - 1, f(0), f(1), f(2), f(3), f(4));
      }
      // If two records name the same part, the later one replaces the earlier.
      tree->Part[static_cast<size_t>(p.part)] = std::move(part);
    }
    plant.TreeObject = std::move(tree);
  });
  return true;
}

bool Reader::Tre2(int32_t) { return PlantChunk(false); }

// [SECTION] Text

bool Reader::Font(int32_t) {
  std::string name;
  int32_t e = 0;
  if (!in_.CountedText(name) || !in_.Int(e)) return Truncated();
  int32_t metrics[7];
  for (int32_t& m : metrics)
    if (!in_.Int(m)) return Truncated();
  // Each record is three four-byte integers. The metrics are already behind the cursor, so what is
  // left can be compared with the records alone.
  if (e < 0 || static_cast<uint64_t>(e) * 12 > in_.Left()) return Truncated();
  struct Record { int32_t style, c, ordinal; };
  std::vector<Record> records(static_cast<size_t>(e));
  for (Record& r : records) {
    in_.Int(r.style);
    in_.Int(r.c);
    in_.Int(r.ordinal);
    if (r.style != 0 && r.style != 1) continue;  // other styles change nothing
    if (r.c < 0 || r.c >= kCharacters) return Fail("character " + std::to_string(r.c));
    if (!CheckOrdinal(r.ordinal)) return false;
  }
  StartContainer(name, ModelType::Text);
  steps_.push_back([name, records = std::move(records), metrics = std::to_array(metrics)](Build& b) {
    TModel& text = *Models[MakeContainer(b, name, ModelType::Text)];
    auto defs = std::make_shared<TFontDefine>();
    // Init comes first so that the metrics and records from the file overwrite what it sets, not
    // the other way round.
    defs->Init();
    int32_t* fields[7] = {&defs->fontXHeight, &defs->fontAscender, &defs->fontDescender,
                          &defs->fontCrossline1, &defs->fontCrossline2, &defs->fontCharWidth,
                          &defs->fontCapsline};
    for (int k = 0; k < 7; ++k) *fields[k] = metrics[static_cast<size_t>(k)];
    for (const Record& r : records) {
      // The same test as in parsing, and needed again: records of other styles were kept with
      // their character and ordinal unchecked, so they must not reach the indexing below.
      if (r.style != 0 && r.style != 1) continue;
      const int32_t object = b.objectMap[static_cast<size_t>(r.ordinal)];
      (r.style == 0 ? defs->model : defs->boldModel)[static_cast<size_t>(r.c)] = object;
    }
    text.FontDefs = std::move(defs);
  });
  return true;
}

}  // namespace native
