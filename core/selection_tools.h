// Small in-place tools on the selection of an object. None builds, prints or
// renews an identity; each returns 0. Objects without geometry of their own
// (groups, plants, text) and indices naming no object are left alone.
//
//   InvertSelection(m)     face pick mode (CurrentPick 2): every FaceSelect
//                          flag of m flips, then the face's three corner
//                          vertices get sel 1 when all three flags are now
//                          set, else 0 (the last face in order wins; the
//                          weights stay). Other modes: every vertex of m
//                          flips sel (0 -> 1, else 0) and weight -> 1 - weight.
//   BendWeighted(m, mode, amount)
//                          for each vertex of m with weight > 0, with
//                          step = (amount + 1) / 100 * weight and b its
//                          BendVertexes entry:
//                            0 set     b = step
//                            1 add     b += step (no cap)
//                            2 remove  b -= step, floored at 0
//                            3 clear   b = 0
//                            other     nothing
//   FlipSelectedWinding()  in every live polygon object of the scene walk,
//                          hidden ones too, a face with any selected corner
//                          vertex or any set corner flag becomes
//                          (v1, v3, v2); UVs, colours and flags stay with the
//                          corner positions.
#pragma once

#include <cstdint>

int32_t InvertSelection(int32_t model);
int32_t BendWeighted(int32_t model, int32_t mode, float amount);
int32_t FlipSelectedWinding();
