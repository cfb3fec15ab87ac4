// The 3D view's camera (nFullrot, nFullxy), put back when the keeper goes:
// a member of a test fixture keeps one test's camera from the next.
#pragma once

#include "core/view_state.h"

namespace qvtest {

struct KeepCamera {
  TTransform rot = nFullrot, xy = nFullxy;
  ~KeepCamera() { nFullrot = rot, nFullxy = xy; }
};

}  // namespace qvtest
