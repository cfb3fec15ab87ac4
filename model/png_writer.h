// The PNG writer: one pixmap as a PNG image on an output stream the caller
// has opened (thumbnails of saved model files).
//
//   gPNGStream            the stream SavePNG writes to; the caller opens it, closes it
//                         and sets it back to null
//   SavePNG(pixmap, level)  1 written, 0 failed; level clamped to 0..9
//   png_write_fn / png_flush_fn / png_read_fn   libpng's I/O callbacks over gPNGStream
//
// Formats 1 (grey), 3 (BGR), 4 (RGB), 5 (BGRA) and 6 (RGBA) are written as
// they are; any other is converted to RGBA first (alpha-only: white with
// that alpha). Lines: "ERROR: pixmap no valid", "ERROR: stream not created",
// "ERROR: writing PNG" (any libpng error or stream write failure).
#pragma once

#include <cstddef>
#include <cstdint>

// libpng's write state, opaque here so that users of this header need not
// see libpng: png_structp is a pointer to it.
struct png_struct_def;

namespace platform {
class Stream;
struct Pixmap;
}  // namespace platform

extern platform::Stream* gPNGStream;

int32_t SavePNG(const platform::Pixmap* pixmap, int32_t level);

void png_write_fn(png_struct_def* png, unsigned char* data, size_t length);
void png_flush_fn(png_struct_def* png);
void png_read_fn(png_struct_def* png, unsigned char* data, size_t length);
