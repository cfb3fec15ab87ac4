// The frame of a 2D view: its two ridged rulers (which carry no scale) and
// its corner button. The vertical painter also draws the list scroll strips.
//
// Ruler, both directions (vertical: along y with nThumbY, gradients top to
// bottom; horizontal: along x with nThumbX, left to right):
//   background (30, 30, 30); sunken bevel; face (160, 160, 140) inset by
//   2, 3, 2, 4 (vertical) or 3, 2, 4, 2 (horizontal); shading black 180 -> 0
//   over the near quarter and 0 -> 220 over the far half; ridges 5 pixels wide
//   every 7 pixels, (0, 0, 0, 40) -> (255, 255, 255, 70); two dark lines at
//   the far side, two light ones at the near side; a yellow outline at 0.5
//   while hovered.
// Ridges: p = thumb % 7 (sign of the thumb); from trunc(face start - 7 + p)
// every 7 while not beyond trunc(face end).
//
// Corner: a rounded button, light (124 -> 104) or pressed (44 -> 64); label
// "+" for the hand tool (1), "1:1" for the zoom tool (2), none otherwise
// (the temporary hand, 16 and up, included); outline yellow while hovered.
// Texturing is off afterwards (the kit's shapes leave it so).
#pragma once

#include <string>
#include <vector>

class T3dCore;
class TMControl;

namespace views {

std::vector<int> RidgeStarts(int thumb, float faceStart, float faceEnd);
void DrawRuler(const TMControl& control, bool vertical);
std::string CornerLabel(int selector);
void DrawViewCorner(const T3dCore& core, const TMControl& control);

}  // namespace views
