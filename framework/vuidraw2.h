// TVUIDraw2: the window, redraw and control-drawing layer of the application
// object. For now it holds only what the control list and the control-table
// reader need of it: the layout grid and the size of the drawing surface with
// its status band.
#pragma once

#include "framework/control_list.h"

class TVUIDraw2 : public TOstrelControl {
 public:
  int AppWidth = 0;         // window client size in pixels
  int AppHeight = 0;
  int AppStatusHeight = 0;  // status bar height in pixels: 18, 20 or 24
  int GridX = 60;           // layout grid columns and rows
  int GridY = 40;

  // Sets this layer's grid and the control list's layout grid alike.
  virtual int SetGrid(int columns, int rows);

  int MCustomInit(TMControl* control) override;

 protected:
  int LayoutSurfaceWidth() override;
  int LayoutSurfaceHeight() override;
  int LayoutStatusHeight() override;
};
