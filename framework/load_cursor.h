// Pointers made from image files with a hot spot, and the standard pointers.
//
//   TLoadCursor::LoadPng(file, x, y)  load the image and make its pointer; nothing changes on failure
//   TLoadCursor::SetCursor()          make it the pointer; nothing when none was made
//   SetExPointer(code)                a standard pointer by code (-999 arrow, -800..-806; others the arrow)
#pragma once

#include <memory>
#include <string>

#include "platform/cursor.h"
#include "platform/pixmap.h"

class TLoadCursor {
 public:
  static constexpr int kNone = -9999;

  int LoadPng(const std::string& file, int hotX, int hotY);
  int SetCursor() const;
  // True once LoadPng made a pointer.
  bool Loaded() const { return cursor != kNone; }

  std::unique_ptr<platform::Pixmap> pix;  // the loaded image, none until loaded
  int img = 0;                            // 1 once an image was made from pix
  int cursor = kNone;                     // kNone: no pointer was made

 private:
  std::unique_ptr<platform::Cursor> native_;
};

int SetExPointer(int code);
