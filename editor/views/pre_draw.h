// The pre-draw pass: the read direction of every panel binding. Just before
// the framework draws a control it calls the application object's MPreDraw,
// which forwards here; the pass copies the current object's values into the
// control (and the page shown into the page tabs' marks), enables or
// disables what applies to that object, and keeps a few
// editor fields (storm curve, tile geometry, font guides, currentMaterial)
// in step. It reads the model store and never writes it; of a control it
// writes only nPos, bSelected, bEnabled and strText.
//
//   PreDraw(app, control)   repair the current object, run the control's family; always 0
//
// [SECTION] Order
//   1. The current object is repaired whenever LiveModel answers null for it
//      (-1, outside the store, an empty or a deleted slot): it becomes
//      GetFirstModel(), which may be -1. The first control of a redraw makes
//      the repair; every later one sees the new object.
//   2. The control's number alone picks its family (kinds are never tested:
//      every control carrying one of these numbers is treated alike, so the
//      three name fields 413 all show the name). A number no family knows
//      leaves the control as it was.
//   3. With no current object every family acts as for a missing kind
//      record: its controls are disabled or left, as its table says.
//
// [SECTION] Families (numbers, file)
//   320-324, 959, 330-342, 344, 357, 358, 360-366   material_readback.cpp
//   818, 820-824, 826-828, 833-835, 838-841, 846-849 storm_readback.cpp
//   853-863, 870-880, 882-886, 889                  plant_readback.cpp
//   314, 913, 924, 934-939                          rig_readback.cpp
//   741, 742, 745, 746, 757, 760-776, 1142          anim_readback.cpp
//   413, 673-679, 907, 909, 1106-1112               object_readback.cpp
//   710-714, 716 (from MainSectionPage)             page_tab_marks.cpp
//
// Products of a float and a factor are taken in single precision and
// truncated toward zero (a stored 0.05 read as 1000 - 0.05 x 100 shows 995);
// values beyond the int range stop at its ends. Nothing is clamped to a
// fader's range. Walks over neighbouring controls stop at the end of the
// control list, and a control looked up by number that is missing is skipped.
#pragma once

class T3dCore;
class TMControl;

namespace views {

int PreDraw(T3dCore& app, TMControl& control);

}  // namespace views
