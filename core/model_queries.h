// Finding another visible object for the link commands. Each first clears
// the selection of `current` (VertexSelectOff with 0), then answers the first
// slot from 5 to ObjectCount - 1 that is not `current`, holds an object whose
// Visible is set and whose kind passes the test; -1 when none does.
//
//   FirstVisibleOfKinds(current, kinds)   kind is one of `kinds`
#pragma once

#include <cstdint>
#include <initializer_list>

int32_t FirstVisibleOfKinds(int32_t current, std::initializer_list<int32_t> kinds);
