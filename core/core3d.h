// T3dCore: the editor core of the application object, between the control
// table reader and the editor. For now it holds the nine image pointers the
// start-up loads, and InitData, which starts the editor state.
//
//   InitData()   editor state and scene at start-up (needs the control list)
#pragma once

#include <string>

#include "framework/control_table_reader.h"
#include "framework/load_cursor.h"

// The particle picture atlas: a file name at start-up, a full path after InitData.
extern std::string ParticleMapName;

class T3dCore : public T3dData {
 public:
  // Image pointers, in the order the start-up loads them.
  TLoadCursor ZoomCursor;
  TLoadCursor AddCursor;
  TLoadCursor MinusCursor;
  TLoadCursor CrossCursor;
  TLoadCursor CrossAddCursor;
  TLoadCursor CrossMinusCursor;
  TLoadCursor RotateCursor;
  TLoadCursor RotateCursor2;
  TLoadCursor RotateCursor3;

  virtual int InitData();
};
