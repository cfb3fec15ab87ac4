// Face corners for the operations that copy chosen faces: which corners are
// marked, which faces are taken, and copying their corners once each.
//
//   kPickFace             the face pick mode (CurrentPick 2)
//   FaceFlagged(f, k)     corner k (0..2) of face f has its corner flag set
//   CornerSelected(f, k)  the vertex at corner k of face f is selected
//   FaceTaken(f)          in face pick mode all three corner flags are set,
//                         in every other mode all three corner vertices are
//                         selected; the two tests are never mixed
//   CopyCornersOnce(faces)
//                         into the object being built, in face order and
//                         corners v1, v2, v3: a copy of each corner vertex whose
//                         sel2 is -1; its sel2 becomes the copy's local number,
//                         counted from `next`. Returns the next local number.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t kPickFace = 2;

bool FaceFlagged(int32_t f, int32_t k);
bool CornerSelected(int32_t f, int32_t k);
bool FaceTaken(int32_t f);
int32_t CopyCornersOnce(const std::vector<int32_t>& faces, int32_t next = 0);
