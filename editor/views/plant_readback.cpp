// [SECTION] Plant panel: enabled for an object with a plant record; the part
// faders for the part being edited (treeEdit: 0 trunk, 1 branch, 2 leaf,
// 3 flower) when that part exists; four labels renamed to suit the part.
//
//   controls                          no record   record       part exists
//   age fader                         disabled    age          -
//   part radio, "Add Visible","Remove" disabled   enabled      -
//   four labels                       follow treeEdit whatever the object
//   part faders                       disabled, values kept    the part's value
//   the six marked below on the trunk disabled, values kept
// The radio comes before the labels and faders in the table, so a new
// treeEdit shows on them in the redraw after the press.
#include <array>

#include "editor/views/pre_draw_families.h"
#include "framework/control_ids.h"

namespace views {
namespace {

// Label texts by treeEdit 0, 1, 2 and 3.
struct PartLabel {
  int id;
  std::array<const char*, 4> text;
};
constexpr PartLabel kLabels[] = {
    {ID_LIST_PLANT_LENGTH, {" Scale", " Scale", " Height", " Height"}},
    {ID_LIST_PLANT_WIDTH, {" Width", " Width", " Width", " Width"}},
    {ID_LIST_PLANT_XBEND_LABEL, {" XBend", " Droop", " XRot", " XRot"}},
    {ID_LIST_PLANT_ZBEND_LABEL, {" ZBend", " Bend", " XPos", " XPos"}},
};

struct PartFader {
  int id;
  int32_t TTreePart::*value;
  bool notOnTrunk;  // disabled while the trunk is edited
};
constexpr PartFader kFaders[] = {
    {ID_LIST_PLANT_LENGTH_MIN, &TTreePart::ysizefrom, false},
    {ID_LIST_PLANT_LENGTH_MAX, &TTreePart::ysizeto, false},
    {ID_LIST_PLANT_WIDTH_MIN, &TTreePart::xzsizefrom, false},
    {ID_LIST_PLANT_WIDTH_MAX, &TTreePart::xzsizeto, false},
    {ID_LIST_PLANT_RAND, &TTreePart::rndFactor, false},
    {ID_LIST_PLANT_XBEND, &TTreePart::xbend, false},
    {ID_LIST_PLANT_ZBEND, &TTreePart::zbend, false},
    {ID_LIST_PLANT_ZBEND_START_AGE, &TTreePart::ybendstart, true},
    {ID_LIST_PLANT_ZBEND_END_AGE, &TTreePart::ybendend, true},
    {ID_LIST_PLANT_TWIST, &TTreePart::twist, false},
    {ID_LIST_PLANT_COUNT, &TTreePart::count, true},
    {ID_LIST_PLANT_TWIST_START, &TTreePart::ystart, true},
    {ID_LIST_PLANT_TWIST_END, &TTreePart::yEnd, true},
};

struct ColourFader {
  int id;
  float TTreePart::*value;
};
constexpr ColourFader kColours[] = {
    {ID_LIST_PLANT_RED, &TTreePart::red},
    {ID_LIST_PLANT_GREEN, &TTreePart::green},
    {ID_LIST_PLANT_BLUE, &TTreePart::blue},
};

constexpr int kTrunk = 0;

bool ValidPart(int part) { return part >= 0 && part < 4; }

const TTreePart* EditedPart(const TTree* tree, int part) {
  return tree && ValidPart(part) ? tree->Part[size_t(part)].get() : nullptr;
}

// A part control: disabled without the part (or, when marked, on the trunk),
// else enabled and shown.
template <class Show>
void ShowPart(TMControl& c, const TTreePart* part, bool disabled, Show show) {
  if (!part || disabled) {
    c.bEnabled = 0;
    return;
  }
  c.bEnabled = 1;
  show(*part);
}

}  // namespace

bool PreDrawPlant(const PreDrawPass& pass) {
  TMControl& c = pass.control;
  const int edited = pass.app.treeEdit;
  const TTree* tree = pass.model ? pass.model->TreeObject.get() : nullptr;
  const TTreePart* part = EditedPart(tree, edited);
  const bool onTrunk = edited == kTrunk;
  for (const PartLabel& l : kLabels) {
    if (c.nID != l.id) continue;
    if (ValidPart(edited)) c.strText = l.text[size_t(edited)];
    return true;
  }
  for (const PartFader& f : kFaders) {
    if (c.nID != f.id) continue;
    ShowPart(c, part, f.notOnTrunk && onTrunk, [&c, &f](const TTreePart& p) { c.nPos = p.*f.value; });
    return true;
  }
  for (const ColourFader& f : kColours) {
    if (c.nID != f.id) continue;
    ShowPart(c, part, false, [&c, &f](const TTreePart& p) { c.nPos = Scaled(p.*f.value, 100.0f); });
    return true;
  }
  switch (c.nID) {
    case ID_LIST_PLANT_PROFILE: ShowPart(c, part, onTrunk, [](const TTreePart&) {}); return true;
    case ID_LIST_PLANT_AGE:
      c.bEnabled = tree ? 1 : 0;
      if (tree) c.nPos = tree->age;
      return true;
    case ID_LIST_PLANT_TRUNK:
    case ID_LIST_PLANT_BRANCH:
    case ID_LIST_PLANT_LEAF:
    case ID_LIST_PLANT_FLOWER:
    case ID_LIST_PLANT_ADD_VISIBLE:
    case ID_LIST_PLANT_REMOVE: c.bEnabled = tree ? 1 : 0; return true;
    default: return false;
  }
}

}  // namespace views
