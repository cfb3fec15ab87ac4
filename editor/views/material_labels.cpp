// [SECTION] Material kind name and what each data fader means for the kind.
#include <iterator>

#include "core/core3d.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/control_codes.h"
#include "framework/kit_text.h"

namespace views {

namespace {

// The kind is read from this fader's nPos. The material preview in material_paint.cpp looks up the
// same id, so the two constants must agree.
constexpr int kKindFader = 332;

// One row of the table; the index into text is the column that LabelColumn returns.
struct KindLabels {
  const char* text[5];  // name, data1 .. data4
};

// A row's position is its kind number, 0 for "UV Default" up to 31 for "Ice", so rows must not be
// reordered. The kind is also the picture's frame in the material strip, where frame 32 is already
// the overlay, so a further kind needs that strip rearranged.
constexpr KindLabels kLabels[] = {
    {{"UV Default", "Mono 0", "Fade 1", "Bump 0", "Shine 0"}},
    {{"Flat Nasty Water (animated)", "Size", "Speed", "Detail", "UV Lock"}},
    {{"UV Checker", "Size", "Decal", "Color", ""}},
    {{"Velvet", "Edge", "Sheen", "Rough", ""}},
    {{"Flat Oil (animated)", "Detail", "Speed", "Color", "UV Lock"}},
    {{"UV Caustic (animated)", "Height", "Speed", "Flat/UV", "UV Lock"}},
    {{"UV Lava (animated)", "Height", "Speed", "Flat/UV", ""}},
    {{"UV Distress", "Offset", "Zoom X", "Zoom Z", ""}},
    {{"Metal", "Shift", "Depth", "Zoom", ""}},
    {{"UV Fabric", "X Scale", "Y Scale", "Height", ""}},
    {{"UV Marble", "Veins", "Slope", "Count", ""}},
    {{"UV Diagonals", "X Scale", "Y Scale", "Light", ""}},
    {{"UV Damage", "Shred", "Cutoff", "Mix", ""}},
    {{"UV Glow", "Power", "Cutoff", "Falloff", ""}},
    {{"Cloth", "Scale", "Rim", "Inner", ""}},
    {{"UV Ripple (animated)", "Speed", "Height", "Flat/UV", "UV Lock"}},
    {{"Celular", "Scale", "Height", "Flat/UV", "UV Lock"}},
    {{"Flat Clear Water (animated)", "Reflect", "Speed", "Mix", "UV Lock"}},
    {{"Cloud (animated)", "-", "Speed", "Flat/UV", "UV Lock"}},
    {{"UV Power (animated)", "Bars", "Speed", "Spread", ""}},
    {{"UV Sunburst", "Size", "Center", "Darken", ""}},
    {{"Irridescent (animated)", "Color", "Speed", "Zoom", ""}},
    {{"SoftEdge", "Power", "Bloom", "Black", ""}},
    {{"Blocks", "Zoom X", "Zoom Y", "Flat/UV", ""}},
    {{"Blobs", "Detail", "Zoom", "Flat/UV", ""}},
    {{"Fire (animated)", "Speed", "Zoom", "Flat/UV", ""}},
    {{"Wave (animated)", "Speed", "Zoom", "Flat/UV", ""}},
    {{"UV Movement (animated)", "Speed", "Zoom", "Stretch", ""}},
    {{"Warp (animated)", "Intensity", "Stretch", "Detail", ""}},
    {{"Bands", "Repeat", "Amount", "Flat/UV", ""}},
    {{"Height", "Zoom", "Cutoff", "Mix", ""}},
    {{"Ice", "Base", "Movement", "Snow", "UV Lock"}},
};
constexpr KindLabels kUnknownKind = {{"Not Available", "", "", "", ""}};

// A draw code other than the four data labels gives column 0, so the control shows the kind's
// name.
int LabelColumn(int drawKind) {
  namespace K = ControlCodes;
  switch (drawKind) {
    case K::MaterialDataLabel1: return 1;
    case K::MaterialDataLabel2: return 2;
    case K::MaterialDataLabel3: return 3;
    case K::MaterialDataLabel4: return 4;
    default: return 0;
  }
}

}  // namespace

// The kind may be any number, and one outside the table reads the "Not Available" row. The column
// is not checked and must be 0 to 4. Kind 3 with column 2 gives "Sheen".
const char* MaterialLabel(int kind, int column) {
  // Taking the limit from the table itself keeps the check right when rows are added.
  const bool known = kind >= 0 && kind < int(std::size(kLabels));
  return (known ? kLabels[kind] : kUnknownKind).text[column];
}

void PaintMaterialLabel(T3dCore& app, const TMControl& c) {
  // Without the kind fader on the page there is no kind to name.
  const TMControl* fader = app.Control(app.FindControl(app.CurrentPage, kKindFader));
  if (!fader) return;
  // With the fader at 8, the control coded MaterialDataLabel3 prints "Zoom", the third data label
  // of "Metal".
  MText(c.nX, c.nY, c.nWidth, c.nHeight, 1, 0x24, MaterialLabel(fader->nPos, LabelColumn(c.nDrawType)));
}

}  // namespace views
