// Whole-object copies. Each builds, in the builder's next slot, a copy named
// DerivedName(name, " copy", " copy"), makes it current and clears the
// selection of objects 5 and up:
//   - the source is welded first (WeldVertices), then every vertex (position
//     only) and every face (corners through sel2, colours, UVs; shown) is
//     copied in store order; a source that owns no geometry of its own
//     (group, plant, text) gives a copy with empty ranges;
//   - CopyObjectParams from the source, then the kind step below. Everything
//     else is that of a new object: pivot (0, 0, 0), alpha 1, Visible 0,
//     empty identity, no bones, no group members, no plant.
//
//   DuplicateObject(model)  kind 12, 4, 13 or 14 is kept, every other kind
//                           becomes 0; a pose's Pose and an animation's TimeLine
//                           come along as records of the copy's own
//   DuplicateText(model)    only for a source with FontDefs: prints
//                           "Font duplicate"; kind 11 with a new FontDefs (Init,
//                           then the source's glyph tables; default metrics)
//   DuplicateStorm(model)   only for a source with StormDefs: kind 10, its
//                           StormDefs filled from the source's
// Each returns the new slot, or -1 when nothing was done (a missing or
// deleted source, or one without the record the operation needs).
#pragma once

#include <cstdint>

int32_t DuplicateObject(int32_t model);
int32_t DuplicateText(int32_t model);
int32_t DuplicateStorm(int32_t model);
