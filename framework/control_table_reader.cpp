// Control-table reader and the per-kind fix-ups of the controls it reads.
#include "framework/control_table_reader.h"

#include <cmath>
#include <initializer_list>

#include "framework/control_codes.h"

namespace {

namespace cc = ControlCodes;

// Far more than the 56 columns of the default grid, so a hidden control lies wholly left of column
// 0: x 13 becomes -487. It still takes its place in the list, which keeps the indexes of later
// records unchanged.
constexpr int kHiddenShift = 500;  // columns a hidden control is moved left
// The layers page 0 shows at first. LAYER_LOAD and LAYER_SAVE, which the two file browsers'
// records use, are not among them.
constexpr int kStartLayers = LAYER_TOOLBAR | LAYER_EDITOR | LAYER_VIEWS;

// Drops the fraction toward zero, so 38.5 gives 38 and -0.5 gives 0. Converting NaN or a float
// outside the range of int is undefined in C++, so NaN becomes 0 and large values are held at plus
// or minus 1000000000 before the cast.
int TruncCells(float v) {
  if (std::isnan(v)) return 0;
  if (v > 1e9f) return 1000000000;
  if (v < -1e9f) return -1000000000;
  return static_cast<int>(v);
}

bool IsOneOf(int code, std::initializer_list<int> codes) {
  for (int c : codes) {
    if (c == code) return true;
  }
  return false;
}

}  // namespace

// [SECTION] Table cursor
//
// Reads never pass the table's end: a value missing there reads as 0 or "".
// A value of the wrong type reads as the nearest thing of the right type.

int T3dData::ReadInt() {
  // At the end the cursor stays where it is, so a record cut short is filled with defaults and the
  // loop in ReadControlTable then stops.
  if (cursor_ >= table_.size()) return 0;
  // The value is consumed whatever its kind. A text found here costs one field, read as 0, but the
  // fields after it still line up.
  const TControlValue& v = table_[cursor_++];
  if (v.kind == TControlValue::kInt) return v.i;
  if (v.kind == TControlValue::kNum) return TruncCells(v.f);
  return 0;
}

float T3dData::ReadNumber() {
  if (cursor_ >= table_.size()) return 0.0f;
  const TControlValue& v = table_[cursor_++];
  if (v.kind == TControlValue::kNum) return v.f;
  // Needed for ordinary records too: the table stores whole grid cells as integers, so a width
  // written I(56) arrives here and becomes 56.0.
  if (v.kind == TControlValue::kInt) return static_cast<float>(v.i);
  return 0.0f;
}

std::string T3dData::ReadText() {
  if (cursor_ >= table_.size()) return {};
  const TControlValue& v = table_[cursor_++];
  // The null test matters because building a std::string from a null pointer is undefined.
  if (v.kind == TControlValue::kText && v.s != nullptr) return v.s;
  return {};
}

// [SECTION] Reading

int T3dData::ReadControls() { return ReadControlTable(ControlTable()); }

// The span is kept, not copied, so the values must outlive the walk. Layer and IsDataVisible begin
// with whatever they hold, 1 and 1 on a fresh object, and change only when a marker is read.
int T3dData::ReadControlTable(std::span<const TControlValue> values) {
  table_ = values;
  cursor_ = 0;
  AddPage(0);
  PageLayer[0] = kStartLayers;
  // Each pass takes at least one value, so the walk ends even when a table has no end marker.
  while (cursor_ < table_.size()) {
    const int code = ReadInt();
    // Values after the end marker are not read, and TableCursor() then gives the index just behind
    // the marker.
    if (code == cc::EndMarker) break;
    if (code == cc::LayerMarker) {
      // The mask is not applied to controls already read; it is passed to AddControl for each
      // later record until another layer marker replaces it.
      Layer = ReadInt();
    } else if (code == cc::VisibilityMarker) {
      IsDataVisible = ReadInt();
    } else {
      // ReadControl takes the eight values after the code and leaves the cursor on the first
      // extra. FixUp must come next and take exactly the extras its row expects, or the following
      // pass would read a leftover extra as a record code.
      ReadControl(code);
      // ControlCount is the index of the last control, not a count, so this fetches the control
      // just appended.
      if (TMControl* c = Control(ControlCount)) FixUp(code, *c);
    }
  }
  return 0;
}

// The fields go into locals one statement at a time because C++ does not fix the order in which
// function arguments are evaluated; read calls placed inside the AddControl call could take values
// in the wrong order. Note the table's order: x, w, y, h, while AddControl takes x and w with the
// column grid, then y and h with the row grid.
int T3dData::ReadControl(int code) {
  const int id = ReadInt();
  float x = ReadNumber();
  const float w = ReadNumber();
  const float y = ReadNumber();
  const float h = ReadNumber();
  const int indent = ReadInt();
  const std::string text = ReadText();
  const std::string help = ReadText();
  // Only the position moves; width, row and height stay as the table gives them.
  if (IsDataVisible == 0) x = x - static_cast<float>(kHiddenShift);
  // The code goes in as both draw kind and behaviour kind, and FixUp then replaces either or both
  // where a row says so. Layer fills the shown parameter. Selected, min, max and pos start at 0,
  // which is what a control keeps when its code has no extras for them.
  AddControl(code, code, 0, 0, id, GridX, x, w, GridY, y, h, indent, 0, 1, Layer, 1, 0, text,
             help, 0, 0, 0, 25, 25, "");
  return 0;
}

// [SECTION] Fix-ups
//
// The first matching row applies; the row also fixes how many extras the
// record carries, so codes no record uses still keep their rows.

void T3dData::FixUp(int code, TMControl& c) {
  if (code == cc::PathBar) {
    c.bTextStyle = 0;
    c.bAlign = 18;
  } else if (IsOneOf(code, {cc::ToolbarBackground, cc::SpareBackground,
                            cc::SidePanelBackground, cc::FooterBackground})) {
    // Such fills lie under other controls: record 0, for instance, spans all 56 columns of the
    // toolbar beneath the page tabs. AddControl was given live 1, and this takes it back.
    c.bLive = 0;
  } else if (IsOneOf(code, {cc::ViewCorner, cc::ViewRulerTop, cc::ViewRulerLeft, cc::View2D,
                            cc::GLView})) {
    // The views keep their table rectangle so view layouts can restore it.
    c.nRange = TruncCells(c.bXPos);
    // This row has no extras, so nMin and nMax are free to hold the size. The copy is in whole
    // cells: the GLView of record 47 keeps 13, 32, 7 and 6, while the ruler of record 40, 17.5
    // rows high, keeps 17.
    c.nUser1 = TruncCells(c.bYPos);
    c.nMin = TruncCells(c.bXCount);
    c.nMax = TruncCells(c.bYCount);
  } else if (IsOneOf(code, {cc::PicturePushButton, cc::GridSizeButton, cc::BonePushButton})) {
    // One extra. Afterwards neither nType nor nDrawType holds the record's own code: the three
    // codes share the push button's behaviour kind and one draw kind.
    c.nPos = ReadInt();
    c.nType = cc::PushButton;
    c.nDrawType = cc::ViewLayoutButton;
  } else if (IsOneOf(code, {cc::SelfLightToggle, cc::FauxLightToggle,
                            cc::GlassToggle, cc::CastShadowToggle, cc::ReverseToggle,
                            cc::TwoSidedToggle, cc::SpareToggle,
                            cc::VertexNumbersToggle, cc::AxisToggle, cc::LightsToggle,
                            cc::OutlineToggle, cc::FaceFadeToggle, cc::GridToggle,
                            cc::BackgroundToggle, cc::View3dToolToggle, cc::AnimRunToggle,
                            cc::DeferredShadowToggle, cc::ObjectListToggle,
                            cc::SkeletonLockToggle, cc::LoopToggle, cc::RescaleToggle})) {
    // Two extras, selected state first: record 72 ends in 0, 37 and so starts unselected with nPos
    // 37.
    c.bSelected = ReadInt();
    c.nPos = ReadInt();
    c.nType = cc::Toggle;
    c.nDrawType = cc::ViewLayoutButton;
  } else if (code == cc::LevelOfDetailToggle) {
    // One extra only, and both kinds stay as the record's code, unlike the toggles in the row
    // above.
    c.bSelected = ReadInt();
  } else if (IsOneOf(code, {cc::ModifierButton, cc::SpareRadio, cc::SpareRedrawRadio,
                            cc::PrimitiveShapeButton, cc::PrimitiveBodyButton,
                            cc::CreationModeButton, cc::PickModeButton, cc::ViewLayoutButton,
                            cc::DisplayModeButton, cc::ViewToolButton,
                            cc::ViewDirectionButton, cc::ProjectionButton,
                            cc::TopStyleButton, cc::BottomStyleButton, cc::OperatorRadio,
                            cc::PageButton, cc::SpareInertRadio, cc::GroupToolButton,
                            cc::ListSubPanelButton, cc::ModifierPanelRadio, cc::WaveButton,
                            cc::VertexCloudButton, cc::ExtraObjectButton,
                            cc::PlantPartButton, cc::PlantHeightSizeRadio, cc::PlantWidthSizeRadio,
                            cc::BoneTransformButton, cc::BoneReferenceButton,
                            cc::RigModeButton})) {
    // Four extras. In the toolbar's records the first two bound the ids of the radio group:
    // records 2 to 7 all carry 710 and 716, and their own ids lie within that range. Record 4 goes
    // on with 1 and 69, so it starts selected with nPos 69.
    c.nMin = ReadInt();
    c.nMax = ReadInt();
    c.bSelected = ReadInt();
    c.nPos = ReadInt();
    c.nType = cc::RadioMember;
    // The other codes of this row keep their own code as draw kind. The view direction buttons
    // still carry a fourth extra, -1 in records 56 to 62, which must be read to stay in step.
    if (code == cc::ViewDirectionButton) c.nDrawType = cc::PictureButton;
  } else if (code == cc::TextRadioButton) {
    // Three extras, with no nPos at the end; adding one to such a record would put the reader out
    // of step.
    c.nMin = ReadInt();
    c.nMax = ReadInt();
    c.bSelected = ReadInt();
    c.nType = cc::RadioMember;
  } else if (code == cc::RadioMember) {
    // Same extras as the row above, but the code already is the behaviour kind, so nothing is
    // replaced.
    c.nMin = ReadInt();
    c.nMax = ReadInt();
    c.bSelected = ReadInt();
  } else if (IsOneOf(code, {cc::ColorPasteButton, cc::ColorSpreadButton, cc::ModifyButton})) {
    // No extras; only the behaviour kind changes, and each code keeps its own draw kind.
    c.nType = cc::PushButton;
  } else if (code == cc::PictureButton) {
    // Draw kinds and behaviour kinds use the same set of codes but are set apart from each other.
    // A PictureButton record is drawn as SavePageButton, while the draw kind PictureButton goes to
    // push buttons, toggles and view direction buttons.
    c.nPos = ReadInt();
    c.nDrawType = cc::SavePageButton;
  } else if (code == cc::SavePageButton) {
    // Fixed as selected and not live: record 33 sits on the same cells as the save tab, record 3,
    // within the save browser's layer.
    c.nPos = ReadInt();
    c.bLive = 0;
    c.bSelected = 1;
  } else if (IsOneOf(code, {cc::PushButton, cc::ParentFolderButton, cc::AddFavoriteButton,
                            cc::RemoveFavoriteButton})) {
    // No extras, and nType keeps the record's code, so the folder and favourites buttons stay
    // distinct from a plain push button in behaviour while sharing its draw kind.
    c.nDrawType = cc::PictureButton;
  } else if (IsOneOf(code, {cc::Toggle, cc::VoxelReferencesToggle})) {
    // One extra, the selected state; a toggle of this row has no nPos value in the table, unlike
    // those drawn as ViewLayoutButton.
    c.bSelected = ReadInt();
    c.nDrawType = cc::PictureButton;
  } else if (IsOneOf(code, {cc::StormParticleAPreview, cc::StormParticleBPreview,
                            cc::StormColorStrip, cc::StormCurveStrip})) {
    c.bSelected = ReadInt();
  } else if (IsOneOf(code, {cc::LevelMeter, cc::UndrawnFader, cc::HorizontalFader})) {
    // Three extras: lower bound, upper bound, position. A code that matches no row at all, such as
    // Label, FileList or TextField, has no extras, so its next record begins right after the help
    // text.
    c.nMin = ReadInt();
    c.nMax = ReadInt();
    c.nPos = ReadInt();
  }
}
