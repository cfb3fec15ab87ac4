// The double-click hook: the framework calls it for a press that comes less
// than 250 ms after the previous one, wherever that landed, before the
// press itself. It always returns 0, so the press follows as any press
// (for a 2D view the view press, with the reset pan and scale recorded).
//
// [SECTION] By the control's draw kind (x from the control's left edge,
// y in window pixels: the framework does not make y relative)
//   100133 object list   with a plant current and another shown polygon
//                        object (the lowest numbered, k): the plant's row
//                        opened, and the row clicked under it, part =
//                        (y - ObjectListYPos - 17 - nY) / 17 truncated, 0..3,
//                        gets k as its mesh (the part made when empty);
//                        then ObjectListSelect = ObjectListOffset + (y - nY)
//                        / 17 applied at once by the list's walk (with
//                        ObjectListOpen as the last click left it) and
//                        cleared, RedrawUI
//   100199 browser       a slot cell (index 4 and up, below 64) with the
//                        selected slot filled: that slot into
//                        currentMaterial, its name into field 967,
//                        ReloadMaterials, RedrawUI
//   100145 group tools   the selected member slot, if any: 405 all four
//                        transforms reset, 406 Move, 407 Scale (1, 1, 1),
//                        408 Rotate, 409 BRotate (0, 0, 0); no redraw
//   100100 2D views      101 nFront x 0, y 130, scale 1; 103 nLeft z 0,
//                        y 130, scale 1; 102 nTop x 0, z 0, scale 1;
//                        RedrawUI for any number
//   48     3D view       nFullrot (0, 315), nFullxy (0, 0) with scale 5;
//                        RedrawGL only
//   100102 corner        every view's pans home, nFullxy (0, 0); then by
//                        CurrentSelector: 0 nFullrot (0, 315), 2 the three
//                        scales 1 and nFullxy.scale 5, other values nothing;
//                        RedrawUI
//   any other kind       nothing
// Nothing is read through a current object of -1, an empty slot or a
// deleted one. The hook dispatches in double_click.cpp; the panel rows are
// double_click_panels.cpp, the view rows double_click_views.cpp.
#pragma once

class T3dCore;
class TMControl;

namespace cmds {

void ObjectListDoubleClick(T3dCore& core, int y, const TMControl& c);
void MaterialBrowserDoubleClick(T3dCore& core, int x, int y, const TMControl& c);
void GroupToolDoubleClick(T3dCore& core, const TMControl& c);
void View2dDoubleClick(T3dCore& core, const TMControl& c);
void View3dDoubleClick(T3dCore& core);
void ViewCornerDoubleClick(T3dCore& core);

}  // namespace cmds
