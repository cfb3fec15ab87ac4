// The second pointer mechanism: pointers registered by slot from cursor files
// and kept on a stack of pushed pointers that follows the pointer in and out
// of the window. The editor shows its pointers through TLoadCursor instead;
// nothing in the program calls these.
//
//   InitHWCursor(slot, file)  register the file's pointer in slot, hot spot from the file's header;
//                             the first call also starts following the window's enter and leave events
//   SetHWCursor(slot)         pop the current pointer, then push slot's (-1: none stays current)
//   HWCursorEntered()         the pointer came into the window: the remembered slot's pointer again
//   HWCursorExited()          the pointer left: pop the current one, remembering its slot
//   CursorHotSpot(bytes, n)   hot spot of a cursor file from its first n header bytes
//   HWCursorCurrent()         slot of the pushed current pointer, -1 none (for tests)
//   HWCursorDepth()           pointers on the stack (for tests)
//   ResetHWCursors()          forget every slot and empty the stack (for tests)
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct CursorHotSpotXY {
  int x = 0;
  int y = 0;
};

// The little-endian 16-bit values at byte offsets 10 and 12 (the first
// entry's hot spot in a cursor file); a value the header is too short to
// hold is 0.
CursorHotSpotXY CursorHotSpot(const uint8_t* bytes, size_t count);

int InitHWCursor(int slot, const std::string& file);
int SetHWCursor(int slot);
void HWCursorEntered();
void HWCursorExited();
int HWCursorCurrent();
int HWCursorDepth();
void ResetHWCursors();
