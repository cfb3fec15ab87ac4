// A press in a view and the drag it may start, as the press made it and
// until its release drops it: the view that holds the press and the tool
// the drag keeps, whatever keys come or go meanwhile. The moves, the keys
// (the arrows' nudge and the pointer refresh) and the release read it
// (editor/input/view_tools.h).
#pragma once

struct ViewDrag {
  int view = -1;         // list index of the pressed view; -1: no view took the press
  int tool = 0;          // CurrentSelector at the press (16 and up: the temporary hand)
  bool rebased = false;  // an arrow key re-based the deformer drag: its origin is the key's point
};
