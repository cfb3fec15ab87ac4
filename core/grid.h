// The base step of a 2D view's grid: the pixels one tenth of a model unit
// spans in a view control at a zoom. Ten times it is the view's pixels per
// model unit, which the drawing and every pointer handler share.
//
//   GridStep(control, scale)   the smaller of (nWidth - 80) / 10 and
//                              (nHeight - 80) / 10, times scale
#pragma once

class TMControl;

float GridStep(const TMControl& control, float scale);
