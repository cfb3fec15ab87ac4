// The drawing kit's image functions, around the interface image cache.
//
// Lookup: MGetImage(name, frameWidth) gives a slot of the global cache
// `Images` (made on first use), trying name and then "../" + name; -1 when
// neither loads. Drawing by name repeats the lookup (the cache finds loaded
// names at once); drawing by slot skips it. An unusable slot draws nothing.
//
//   MGetImageHeight(name, slot)   height of the slot's image (slot -1: name + ".png"); 0 if none
//   MSetFrameWidth(slot, width)   the slot's frame width (slots outside the cache ignored)
//   MDrawImage / MDrawImageNum / MDrawCustomImageNum      the whole image
//   MDrawImageFrame / MDrawImageNumFrame                   one frame of line 0
//   MDrawImageFrameWidth[Height], MDrawImageNumFrame...    set the frame size, then draw
//   MDrawImageFrameXCYC           a cell of a columns x rows grid
//   MDrawImageNumFramePart        a band of a frame into the same band of the rectangle
//   MDrawCustomImageNumFrame[Part]  a frame (or band) with the full image height
//   MDrawCImageNumFrame           a frame centred on (x, y)
//
// Control image helpers keep the slot with the caller: -1 not looked up yet,
// -2 (or any other negative) looked up and not found, never searched again.
// They look up name + ".png" and return the slot to store.
//   MDrawImageControl(…, slot, name, shadow, compact)  whole image, or an icon with shadow
//   MImage(…, slot, name)                  guarded: nothing without a slot or a name
//   MDrawImageControlFrame(…, slot, name, frameWidth, frame)     one frame, in white
//   MDrawImageControlFrameCol(…)           the same, tinted by the caller's colour
//   MImageFrame / MImageFrameCol           guarded forms of the two above
//   MImageFramePart(…, frame, top, bottom) guarded: a band of a frame, stretched
#pragma once

#include <string>

#include "framework/image_cache.h"

extern TMImages* Images;  // nullptr until the first lookup

int MGetImage(const std::string& name, int frameWidth);
int MGetImageHeight(const std::string& name, int slot);
int MSetFrameWidth(int slot, int width);

int MDrawImage(int x, int y, int w, int h, const std::string& name);
int MDrawImageNum(int x, int y, int w, int h, int slot);
int MDrawCustomImageNum(int x, int y, int w, int h, int slot);
int MDrawImageFrame(int x, int y, int w, int h, const std::string& name, int frame);
int MDrawImageNumFrame(int x, int y, int w, int h, int slot, int frame);
int MDrawImageFrameWidth(int x, int y, int w, int h, const std::string& name, int frame, int frameWidth);
int MDrawImageFrameWidthHeight(int x, int y, int w, int h, const std::string& name, int frame, int frameWidth,
                               int frameHeight);
int MDrawImageNumFrameWidthHeight(int x, int y, int w, int h, int slot, int frame, int frameWidth,
                                  int frameHeight);
int MDrawImageNumFrameLineWidthHeight(int x, int y, int w, int h, int slot, int frame, int line, int frameWidth,
                                      int frameHeight);
int MDrawImageFrameXCYC(int x, int y, int w, int h, const std::string& name, int column, int row, int columns,
                        int rows);
int MDrawImageNumFrameLineWidthHeightPart(int x, int y, int w, int h, int slot, int frame, int line,
                                          int frameWidth, int frameHeight, float part);
int MDrawImageNumFramePart(int x, int y, int w, int h, int slot, int frame, float from, float to);
int MDrawCustomImageNumFrame(int x, int y, int w, int h, int a5, int a6, int slot, int frame);
int MDrawCustomImageNumFramePart(int x, int y, int w, int h, int a5, int a6, int slot, int frame, float from,
                                 float to);
int MDrawCImageNumFrame(int x, int y, int w, int h, int slot, int frame);

int MDrawImageControl(int x, int y, int w, int h, int slot, const std::string& name, int shadow, int compact);
int MImage(int x, int y, int w, int h, int slot, const std::string& name);
int MDrawImageControlFrame(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth,
                           int frame);
int MDrawImageControlFrameCol(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth,
                              int frame);
int MImageFrame(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth, int frame);
int MImageFrameCol(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth, int frame);
int MImageFramePart(int x, int y, int w, int h, int slot, const std::string& name, int frameWidth, int frame,
                    float top, float bottom);
