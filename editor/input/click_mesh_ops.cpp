#include "editor/input/click_mesh_ops.h"

#include "core/core3d.h"

namespace cmds {

// Will flip the shared edge of two selected faces (in place).
void SwapFaceEdge(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will split the selected faces around their centres into a new object.
void SubdivideCentre(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will mirror the selected vertices left to right (in place).
void MirrorAcross(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will split the selected edges into a new object.
void SubdivideEdges(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will copy the selected faces into a new object, corners apart.
void DuplicateFacesApart(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will copy the selected faces into a new object.
void DuplicateFaces(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will mirror the selected vertices top to bottom (in place).
void MirrorUpDown(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will invert the vertex selection (in place).
void InvertSelection(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will flip the selected faces of every polygon model (in place).
void InvertNormals(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will set, add, remove or clear bend weights by the modifier keys (in place).
void BendSelection(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will close the selected ring with a fan into a new object.
void CloseFan(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will extrude the selection by number - 533 layers into a new object.
void Extrude(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will close the selected ring to a new centre vertex into a new object.
void CloseToCentre(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
