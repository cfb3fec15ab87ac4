// The typographic guide lines of the text-object editor over a front or left
// view. One font unit is a tenth of the view's drawn grid step; the origin is
// the view origin (midpoint plus pans).
//
//   order  colour          line
//   1, 2   (230, 0, 0)     baseline, x-height
//   3, 4   (0, 210, 0)     ascender, descender
//   5, 6   (180, 0, 0)     width right, width left (vertical)
//   7-9    (0, 0, 210)     capsline, crossline 1, crossline 2
// all at alpha 0.75; then the seven labels in (150, 150, 150) at nX + 30.
// Returns 0; alpha 0.75 and the label colour stay set. Draws nothing when the
// base step is unusable.
#pragma once

class T3dCore;
class TMControl;

float DrawFontGrid(T3dCore& core, const TMControl& control, float hpan, float vpan, float scale);
