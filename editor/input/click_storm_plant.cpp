#include "editor/input/click_storm_plant.h"

#include "core/core3d.h"

namespace cmds {

// Will build a new particle storm and make it current.
void StormNew(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will duplicate the current storm (ObjectStormDuplicate).
void StormDuplicate(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will set Additive from the toggle.
void StormAdditiveSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will FlatFacing 0.
void StormFacingSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will FlatFacing 1.
void StormFlatSwitch(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will build a new plant and make it current.
void PlantNew(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will put the first visible polygon object into the edited part slot.
void PlantPartAddVisible(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will empty the edited part slot.
void PlantPartRemove(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
