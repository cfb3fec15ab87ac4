// TMControl: one on-screen control of the control list.
//
// Placement is kept in grid cells (b?Pos, b?Count) and turned into the pixel
// rectangle (nX..nYMid) by every layout pass. The meaning of several fields
// depends on the kind (`ControlCodes`): radio members keep their group's id
// range in nMin/nMax, file lists their column and row counts in
// nThumbX/nThumbY and their first shown entry in nUser1, the views a copy of
// their table rectangle in nRange/nUser1/nMin/nMax.
#pragma once

#include <string>

class TMColor;

class TMControl {
 public:
  int bPage = 0;        // page the control belongs to
  int nID = 0;          // control number; unique only within a kind
  int nArrayPos = 0;    // own index in the control list
  int nDrawType = 0;    // drawing kind; 71/72 also mark group start and end
  int nType = 0;        // behaviour kind
  int bStyle = 0;       // style bits for the button painter
  int bTextStyle = 0;   // text style for the button painter
  int bAlign = 0;       // alignment flags for the button painter
  int bXGrid = 0;       // column count the placement was written for (not used by the layout)
  float bXPos = 0;      // left edge, columns
  float bXCount = 0;    // width, columns
  int bYGrid = 0;       // row count the placement was written for (not used by the layout)
  float bYPos = 0;      // top edge, rows
  float bYCount = 0;    // height, rows
  int nX = 0;           // left pixel
  int nY = 0;           // top pixel
  int nWidth = 0;       // pixels
  int nHeight = 0;      // pixels
  int nX1 = 0;          // nX + nWidth
  int nY1 = 0;          // nY + nHeight
  int nXMid = 0;        // nX + nWidth / 2
  int nYMid = 0;        // nY + nHeight / 2
  int nDist = 0;        // scratch of the directional focus search
  int nAngle = 0;       // scratch of the directional focus search, degrees
  int bIndent = 0;      // inset in pixels on every side, scaled by the layout
  int nThumbX = 0;      // kind-dependent; file list: entry columns
  int nThumbY = 0;      // kind-dependent; file list: entry rows
  int nImage = -1;      // image-cache slot of the control's picture, -1 not looked up
  int nImage2 = -1;     // second image-cache slot
  TMColor* Col = nullptr;  // a colour of the control; nothing in the framework sets it
  std::string strText;     // caption, text-field content or picture file name
  std::string strText2;    // second caption
  std::string strTipText;  // help text shown while the pointer is over it
  int bCheck = 0;       // 1 for toggles and radio members
  int nUser1 = 0;       // kind-dependent value
  int bSelected = 0;    // on / selected state
  int bOver = 0;        // pointer over it (part number for multi-part controls)
  int bEnabled = 0;     // 0: never hit, drawn dimmed
  int bShown = 0;       // layer mask; 0 or negative: never shown
  int bLive = 0;        // 0: never hit and never takes the focus
  int bRescan = 0;      // unused flag
  int nMin = 0;         // lower end of the value range
  int nMax = 0;         // upper end of the value range
  int nPos = 0;         // current value
  int nRange = 0;       // nMax - nMin when added
  int Midi = -9999;     // assignment number, -9999 none; unused
};

// The painter a page's redraw runs for the control: its drawing kind, or its
// behaviour kind where the drawing kind is -999.
inline int DrawKindOf(const TMControl& c) { return c.nDrawType == -999 ? c.nType : c.nDrawType; }
