/*
 * Copies, pastes and applies the material being edited. Copying packs currentMaterial, the name
 * field's text and both chosen colours into materialStore, and pasting loads that store back into
 * the editor. Applying a colour goes another way: ColorSelector picks base or shine, and the
 * model's type decides which record takes it. Paste and apply both end by calling SetGuid on a
 * live model and redrawing.
 */
#include "editor/input/press_material.h"

#include <cstdio>

#include "core/core3d.h"
#include "editor/input/surface_target.h"
#include "framework/control_ids.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/undo.h"

namespace cmds {

namespace {

constexpr int kBaseColor = 0;  // ColorSelector's base colour; any other value the shine

TMControl* NameField(T3dCore& core) { return core.Control(core.FindControl(core.CurrentPage, ID_TEXTURE_TEXT_FIELD)); }

// Maps 0..255 to 0..1: 51 gives 0.2.
float Tint(int channel) { return float(double(channel) / 255.0); }

template <class Record>
void SetTint(Record& r, const TRGBALColor& c) {
  r.red3 = Tint(c.r), r.green3 = Tint(c.g), r.blue3 = Tint(c.b);
}

// Takes the channels as they are, unlike SetTint: 255 stays 255.
template <class Record>
void SetShine(Record& r, const TRGBALColor& c) {
  r.red2 = c.r, r.green2 = c.g, r.blue2 = c.b;
}

bool ShownMember(const TGroup* g) { return g && g->Deleted == 0 && g->Visible != 0; }

// A group passes the shine to every shown member, whereas ApplyBase tints only the selected one.
void ApplyShine(TModel& m, const TRGBALColor& shine) {
  if (m.nType == ModelType::Polygon) {
    SetShine(m, shine);
  } else if (m.nType == ModelType::Group) {
    for (size_t k = 0; k < TGroupSlots::kSlots; ++k) {
      if (TGroup* g = m.GroupObjects[k].get(); ShownMember(g)) SetShine(*g, shine);
    }
  }
}

void ApplyBase(T3dCore& core, TModel& m, const TRGBALColor& base) {
  if (m.nType == ModelType::Polygon) {
    AssignBaseColor(core.CurrentModel, base.r, base.g, base.b);
  } else if (m.nType == ModelType::Plant) {
    const int part = core.treeEdit;
    // The sign is tested before the cast to size_t, where -1 would become a huge index.
    if (m.TreeObject && part >= 0 && part < int(m.TreeObject->Part.size())) {
      if (TTreePart* p = m.TreeObject->Part[size_t(part)].get()) SetTint(*p, base);
    }
  } else if (TGroup* g = SelectedMember(m); ShownMember(g)) {
    SetTint(*g, base);
  }
}

}  // namespace

void StoreEditedMaterial(T3dCore& core, TMaterial& into) {
  const TMControl* field = NameField(core);
  const TRGBALColor &base = core.ColSRGB[0], &shine = core.ColSRGB[1];
  into.Copy(&core.currentMaterial, field ? field->strText : std::string(), base.r, base.g, base.b, shine.r, shine.g,
            shine.b);
}

void LoadMaterial(T3dCore& core, const TMaterial& from) {
  core.currentMaterial.Paste(&from);
  if (TMControl* field = NameField(core)) field->strText = from.name;
  core.ReloadMaterials();
}

Ending MaterialCopy(T3dCore& core, const Press&) {
  StoreEditedMaterial(core, core.materialStore);
  std::printf("%d %d\n", core.materialStore.kind, core.materialStore.data1);
  return Ending::Through;
}

Ending MaterialPaste(T3dCore& core, const Press&) {
  LoadMaterial(core, core.materialStore);
  // The material is loaded even without a live model; only the SetGuid call is skipped.
  if (TModel* m = LiveModel(core.CurrentModel)) m->SetGuid();
  core.RedrawUI();
  return Ending::Return;
}

Ending ApplyChosenColor(T3dCore& core, const Press&) {
  TModel* m = LiveModel(core.CurrentModel);
  if (!m) return Ending::Return;
  // Stored before any colour changes, and also when the type then takes none, such as a plant with
  // the shine chosen.
  UndoColStore(core.CurrentModel);
  if (core.ColorSelector != kBaseColor) {
    ApplyShine(*m, core.ColSRGB[1]);
  } else {
    ApplyBase(core, *m, core.ColSRGB[0]);
  }
  m->SetGuid();
  core.RedrawUI();
  return Ending::Return;
}

}  // namespace cmds
