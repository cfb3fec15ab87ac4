/*
 * Keeps both copies of the grid equal and answers the layout's size questions from the window's
 * own fields.
 */
#include "framework/vuidraw2.h"

int TVUIDraw2::SetGrid(int columns, int rows) {
  GridX = columns;
  GridY = rows;
  AppGridX = columns;
  AppGridY = rows;
  return 0;
}

int TVUIDraw2::MCustomInit(TMControl*) { return 0; }

int TVUIDraw2::LayoutSurfaceWidth() { return AppWidth; }
int TVUIDraw2::LayoutSurfaceHeight() { return AppHeight; }
int TVUIDraw2::LayoutStatusHeight() { return AppStatusHeight; }
