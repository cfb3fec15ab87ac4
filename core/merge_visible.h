// MergeVisible(model): the "Merge Visible" button when no voxel is shown.
// Builds DerivedName(name of model, "merge", " merge") (name unchanged when
// it already ends in "merge", case-sensitive) from every source, in
// ascending slot order: a slot from 5 to ObjectCount - 1 that is `model` or
// flagged Visible, and owns geometry of its own (groups, plants and text
// objects add nothing). Vertices source after source; each source vertex's
// sel2 becomes its copy's local number; faces in the same order with their
// corners moved to the copies, palette indices and UVs kept. Deleted and
// kind are not looked at otherwise. Sources keep everything but sel, sel2
// and face flags; nothing in 5 and up is selected afterwards. The new object
// takes model's parameters (CopyObjectParams), stays not Visible and becomes
// current. With no source the new object is empty. Returns the new slot.
#pragma once

#include <cstdint>

int32_t MergeVisible(int32_t model);
