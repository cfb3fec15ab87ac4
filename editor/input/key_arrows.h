// The arrow keys (left 37, up 38, right 39, down 40) of the key hook. They act
// on the control under the pointer (a hit test at the key's window point),
// not on the focused one; the key hook has taken the undo snapshot before.
//
// [SECTION] Behaviour table: dispatch, first row that applies
//   under the pointer        arrows   does                              then
//   2D view, gVoxelOn        all      voxel box one cell (table below)  redraw, hook ends
//   timeline (100227)        l, r     playhead -/+ 1 within 0..Time,    nudge, common end
//                                     GetPositions (with a timeline)
//   atlas (100177)           all      atlas cell of slot A or B         nudge, common end
//                                     (table below)
//   slider (100138)          l, r     StepFader -1 / +1 (fader_mapping.h),
//                                     which redraws                     hook ends
//   colour bar               l, r     its value -/+ 1 within bounds,    redraw, hook ends
//                                     nPos with it (table below)
//   anything else, nothing            -                                 nudge, common end
// The up and down arrows over a slider, a colour bar or the timeline go
// straight to the nudge.
//
// Voxel box (ObjectVoxelMove cells), by the view control's number (the
// mirrored views move along their base view's axes):
//   101  l (-1,0,0)  r (1,0,0)  u (0,1,0)  d (0,-1,0)
//   102  l (-1,0,0)  r (1,0,0)  u (0,0,1)  d (0,0,-1)
//   103  l (0,0,-1)  r (0,0,1)  u (0,1,0)  d (0,-1,0)
//
// Atlas: the main tile (views::AtlasEditsDecal false, as the tile previews
// show) steps TextureMapX/Y, the decal TextureMapX2/Y2; left and up
// down to 0, right and down up to TextureMapXRes / TextureMapYRes themselves.
// A changed cell is written, with both tile sizes non-zero, to a polygon
// object's image1x/y (image2x/y for slot B) or a group's selected member's.
//
// Colour bars: r g b (100114..100116) 0..255, then l = 255 and GetLCol;
// lightness (100117) 0..511, then GetLCol; saturation (100160), alpha
// (100118), tint (100158), modify (100141) 0..255.
//
// [SECTION] Nudges (key_nudges.cpp), by CurrentModifier, on the current
// object's weighted vertices from a fresh working copy (VertexStoreTemp):
//   0 move: step 0.002, 0.1 with shift; axes by CurrentView below
//   2 rotate, left and right only: 5 degrees; 15 shift; 45 cmd; 90 ctrl with
//     shift; about the gizmo's centre c (GizmoOf), at (c.x, -c.y, c.z)
//   other modifiers, CurrentView 104, and a page that shows no view (load,
//   save; NudgeSeen): nothing
//   move        right (+)  left (-)   up (+)    down (-)
//   101 front   x          x          y         y
//   102 top     x          x          z         z
//   103 left    z          z          y         y
//   105 back    -x         -x         y         y
//   106 bottom  x          x          -z        -z
//   107 right   -z         -z         y         y
//   The mirrored views move every arrow: the mirrored axis reversed, the
//   other as in the base view.
//   rotate      axis   right   left
//   101 / 105   z      +a / -a   -a / +a
//   102 / 106   y      +a / -a   -a / +a
//   103 / 107   x      -a / +a   +a / -a
#pragma once

#include "editor/input/key_commands.h"

class T3dCore;

namespace cmds {

bool IsArrowKey(int key);
// The page shown shows a view of the current object: a 2D view or the 3D
// view that the user sees (input::Seen). Only there is a nudge seen, and only
// there does an arrow nudge or take the current object's undo snapshot.
bool NudgeSeen(T3dCore& core);
// True when the arrow ended the hook itself (voxel box, slider, colour bar).
bool ArrowKey(T3dCore& core, const KeyPress& k);
void ArrowNudge(T3dCore& core, const KeyPress& k);

}  // namespace cmds
