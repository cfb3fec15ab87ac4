// Soft selection: the deformer weights of one object from its selection.
//
//   SoftSelectionWeights(model, rings)
//     every vertex of the object gets weight 0; then, for rings > 0, the
//     vertices d faces away from the selection (d = 1..rings) get
//     0.1 + 0.8 * cos(180 degrees * d / (rings + 1)), which turns negative
//     on the far rings (the deformers leave those alone); last, every picked
//     face corner gets 1. Returns 0.
//
// A corner is picked when its vertex's sel is set or the face's FaceSelect
// flag for that corner is. Only vertices that belong to a face of the object
// take part in the rings. sel2 is the ring scratch mark and ends 0 for every
// vertex it marked. Objects that are not live or own no geometry are left
// alone.
#pragma once

#include <cstdint>

int32_t SoftSelectionWeights(int32_t model, int32_t rings);
