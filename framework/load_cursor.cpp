/*
 * Decodes an image file, builds a native pointer from its pixels and hot spot, and installs it on
 * request. Every function returns 0 whatever happened, so the return value tells a caller nothing
 * about success.
 */
#include "framework/load_cursor.h"

#include "platform/image_decode.h"

int TLoadCursor::LoadPng(const std::string& file, int hotX, int hotY) {
  platform::DecodedPixmap loaded = platform::LoadPixmap(file);
  if (!loaded.ok || loaded.pixmap.Empty()) return 0;
  pix = std::make_unique<platform::Pixmap>(std::move(loaded.pixmap));
  img = 1;
  const int bpp = platform::BytesPerPixel(pix->format);
  native_ = platform::CreateCursor(pix->pixels.data(), pix->width, pix->height, pix->pitch, bpp, hotX, hotY);
  if (native_) cursor = 1;
  return 0;
}

int TLoadCursor::SetCursor() const {
  if (cursor != kNone && native_) platform::SetCursor(native_.get());
  return 0;
}

int SetExPointer(int code) {
  platform::SetExPointer(code);
  return 0;
}
