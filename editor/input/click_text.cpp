#include "editor/input/click_text.h"

#include "core/core3d.h"

namespace cmds {

// Will build a new text object and make it current.
void FontNew(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will duplicate the current text object (ObjectFontDuplicate).
void FontDuplicate(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will attach the first visible polygon object as the slot's normal form.
void GlyphAddVisible(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will detach the slot's normal form.
void GlyphRemove(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will attach the first visible polygon object as the slot's bold form.
void BoldGlyphAddVisible(T3dCore& core, const Click& k) { NotBuiltYet(); }

// Will detach the slot's bold form.
void BoldGlyphRemove(T3dCore& core, const Click& k) { NotBuiltYet(); }

}  // namespace cmds
