// The three layouts of the view area (56 x 40 cells; column 60 lies outside
// the window, where a moved-out control is never seen):
//   0  every view control back at its saved table place, the 3D tool column
//      at 34, rows 21 to 31; the view radios keep their marks
//   1  the current view's frame over 12, 3, 44 x 37 (the 3D view at 13, 3,
//      43 x 37 with the tool column at 12, rows 3 to 13); the tool column out
//      of the window with a 2D view enlarged; the others out of the window
//   2  the current view large at 12, 3, 32 x 37 (3D: 13, 3, 31 x 37), two more
//      at 44, 3 and 44, 15, 12 x 12, the fourth at 45, 27, 11 x 13 (3D) or
//      44, 27, 12 x 13 (left); the tool column beside the 3D view
// Layouts 1 and 2 mark only the radio of the current view. Every SwitchView
// then drops the GL canvas (remade at its new size at the next redraw; the
// 3D view's programs are kept) and lays the controls out again.
//
// The runs are found by number and then taken by list position; each place
// is checked to hold the expected number and kind, and a run that is not
// there is left where it is.
//
//   ShowView(core, view, x, y, w, h)   a frame (view, top ruler, corner, left
//                                      ruler) with its corner cell at x, y;
//                                      105..107 use the frame of 101..103; 104
//                                      the 3D view itself
//   SwitchView(core, mode)             mode -1 keeps CurrentDisplayView
//
// The layout keys, for the editor's key hook. Keys are the framework's key
// codes (platform/keys.h: a letter is its capital, W 87, P 80); ctrl is the
// hook's control modifier, any nonzero value held.
//   LayoutForKey(layout, key, ctrl)    the layout that key asks for from
//                                      `layout`, or -1 for none:
//                                        W (any modifiers)  0 -> 2 -> 1 -> 0;
//                                                           any other stays
//                                        Ctrl+P             0 -> 1, else -> 0
//   LayoutKey(core, key, ctrl)         switches to LayoutForKey's answer for
//                                      CurrentDisplayView through SwitchView;
//                                      1 when it did, 0 when the key asks for
//                                      nothing or a text field is being edited
//                                      (the key is typed there). The hook
//                                      redraws afterwards.
#pragma once

class T3dCore;

int ShowView(T3dCore& core, int view, int x, int y, int width, int height);
int SwitchView(T3dCore& core, int mode);
int LayoutForKey(int layout, int key, int ctrl);
int LayoutKey(T3dCore& core, int key, int ctrl);
