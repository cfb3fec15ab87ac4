// Click commands of the mesh operation buttons: each passes the current
// object to one operation of the editor core. New-object operations make
// their result current; after an in-place one the command renews the
// current object's identity.
//
// Number and text of the controls served beside each; every command runs
// from each control that carries its number.
#pragma once

#include "editor/input/click.h"

class T3dCore;

namespace cmds {

void SwapFaceEdge(T3dCore& core, const Click& k);  // 521 "swapface"
void SubdivideCentre(T3dCore& core, const Click& k);  // 522 "csubdivide"
void MirrorAcross(T3dCore& core, const Click& k);  // 523 "h mirror"
void SubdivideEdges(T3dCore& core, const Click& k);  // 524 "subdivide", 528 "linedivide"
void DuplicateFacesApart(T3dCore& core, const Click& k);  // 525 "tduplicate"
void DuplicateFaces(T3dCore& core, const Click& k);  // 526 "duplicate"
void MirrorUpDown(T3dCore& core, const Click& k);  // 527 "v mirror"
void InvertSelection(T3dCore& core, const Click& k);  // 529 "invert" (vertices)
void InvertNormals(T3dCore& core, const Click& k);  // 530 "invert" (normals)
void BendSelection(T3dCore& core, const Click& k);  // 531 "Bend"
void CloseFan(T3dCore& core, const Click& k);  // 533 "close"
void Extrude(T3dCore& core, const Click& k);  // 534..538 "extrude1" .. "extrude5"
void CloseToCentre(T3dCore& core, const Click& k);  // 539 "close2"

}  // namespace cmds
