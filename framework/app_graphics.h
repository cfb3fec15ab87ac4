// Interface font levels and window size classes.
//
//   FontPixelSize(level)        pixel size of the interface font at a level (13 for unknown levels)
//   SizeClassFor(width, height) font level and status bar height for a window size
#pragma once

struct TSizeClass {
  int level;          // interface font level 1..5
  int statusHeight;   // status bar height in pixels
};

int FontPixelSize(int level);
TSizeClass SizeClassFor(int width, int height);
