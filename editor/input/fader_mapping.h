// The slider table: every horizontal slider (kind 100138, 93 of them) edits
// one parameter through its row, from position to parameter. The pre-draw
// pass (editor/views/pre_draw.h) reads the parameters back into the sliders.
//
//   ApplyFaderRow(core, id, p)      the row of slider number id at position p;
//                                   a number without a row changes nothing
//   StepFader(core, slider, step)   the arrow step: -1 left arrow, +1 right
//   FaderPosition(slider, x)        the position a press x pixels from the
//                                   slider's left edge gives
//   HasFaderRow(id)                 whether slider number id has a row
//
// [SECTION] Behaviour table: the three ways a row is applied
//   way                       position                     row applied        redraw
//   press, each drag move     FaderPosition(x)             only when it is    with the row
//   (press_sliders.cpp)                                    not nPos
//   arrow step, wheel step    nPos + step, clamped to      always, also at    always
//   (the keyboard hooks)      nMin..nMax                   either end
//   pre-draw read-back        from the parameter           never              -
// In the first two nPos takes the position before the row runs. A press
// stores no undo snapshot; the key hook stores one before the step.
//
// [SECTION] Rows by panel (fader_rows.cpp; kinds of row in fader_rows.h)
//   timeline 1139 1143, channel 741 742 745 746, wind 757 775 776 532,
//   storm 824 835 838 839 846-848 827 828 821-823 820 818,
//   font 1106-1112 1115, bone 934-939, texture 340 341 347-350 357 358 365 366,
//   plant 857-859 870-877 880 882-886, material 330-339 342 360-364,
//   custom primitive 430-434, custom grid 470-475, selection range 485
//
// [SECTION] Records
// The current object is read through LiveModel. A row whose record is
// missing writes nothing and renews no identity: the object itself (wind,
// channel), its storm, font, current bone or timeline record, its plant
// (857) or the plant's part treeEdit (the other plant rows); editor fields
// and process-wide variables are written in every case, as is
// currentMaterial by a material row without an object. A member slot is
// written only when the object is a group with a filled slot selected; a
// slot's missing animation channels are made first, as the channel panel
// makes them. Emit 0 stores the smallest int as the interval, dividing
// nothing.
#pragma once

class T3dCore;
class TMControl;

namespace cmds {

void ApplyFaderRow(T3dCore& core, int id, int p);
void StepFader(T3dCore& core, TMControl& slider, int step);
int FaderPosition(const TMControl& slider, int x);
bool HasFaderRow(int id);

}  // namespace cmds
