#include "editor/input/click_create.h"

#include "core/core3d.h"

namespace cmds {

// Will build the catalogue primitive (CreatePrimitive).
void CreateShape(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will build the lathe primitive (CreateCustomPrimitive).
void CreateCustom(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will build the grid (CreateGridPrimitive).
void CreateGrid(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will run the vertex page's tool (CreateCloudModifier).
void CreateVertexPage(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will ExtrasPrimitive = number - 940.
void ExtrasChoose(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will build the extras choice (CreateExtrasPrimitive).
void CreateExtras(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will set the grid sliders and fields to the preset (SetCustomGrid).
void GridPreset(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
