// The file list's cell grid: which entry a press hits and which entry a
// drawing starts with.
//
//   FileListFirstEntry(s, kept, columns, rows, count)  first entry to draw
//   FileListEntryAt(control, x, y)                       entry under a window point
#pragma once

#include "framework/control.h"

inline constexpr int kFileCellWidth = 280;
inline constexpr int kFileCellHeight = 22;
inline constexpr int kFileNameWidth = 223;

// The first entry shown so that the selection s is visible: 0 while s fits
// on the first page, else the smallest column start that shows s in the last
// whole column. The previous first entry `kept` stays while s is still
// visible with it, so moving the selection back does not jump the view.
int FileListFirstEntry(int s, int kept, int columns, int rows, int count);

// The entry under window point (x, y), counted from the first entry shown
// (nUser1). It may lie past the listing; the next drawing brings it back.
int FileListEntryAt(const TMControl& list, int x, int y);
