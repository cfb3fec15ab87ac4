/*
 * Encodes a pixmap as an 8-bit PNG through libpng, whose input and output go through the one
 * global stream pointer. SavePNG checks the pixmap, converts it if its format has no direct match,
 * and builds the row table and libpng's structures. EncodeRows then does the libpng calls that may
 * jump out on an error. The stream must be set before SavePNG is called, and since it is shared,
 * two images cannot be written at once.
 */
#include "model/png_writer.h"

#include <algorithm>
#include <csetjmp>
#include <ostream>
#include <vector>

#include <png.h>

#include "model/import_common.h"
#include "platform/pixmap.h"
#include "platform/stream.h"

platform::Stream* gPNGStream = nullptr;

void png_write_fn(png_structp png, png_bytep data, png_size_t length) {
  // png_error does not return: it jumps back to the setjmp in EncodeRows, so a failed write ends
  // the encoding there.
  if (!gPNGStream || !gPNGStream->WriteBytes(data, length)) png_error(png, "stream write failed");
}

void png_flush_fn(png_structp) {}  // the stream is flushed when the caller closes it

void png_read_fn(png_structp png, png_bytep data, png_size_t length) {
  if (!gPNGStream || !gPNGStream->ReadBytes(data, length)) png_error(png, "stream read failed");
}

namespace {

struct PngJob {
  png_structp png;
  png_infop info;
  png_uint_32 width, height;
  int colorType;
  int transforms;
  int level;
  png_bytepp rows;
};

// libpng reports errors by a long jump back here, so this frame holds no
// object with a destructor; everything it uses lives in the caller.
bool EncodeRows(PngJob* job) {
  // Returns 0 when first reached and non-zero after a jump, so it has to come before the calls
  // that can raise an error.
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_write_fn(job->png, nullptr, png_write_fn, png_flush_fn);
  png_set_compression_level(job->png, job->level);
  png_set_IHDR(job->png, job->info, job->width, job->height, 8, job->colorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Only the pointer is stored here, so the row table and the pixels must outlive png_write_png.
  png_set_rows(job->png, job->info, job->rows);
  png_write_png(job->png, job->info, job->transforms, nullptr);
  return true;
}

// The rows a pixmap promises must lie inside its memory.
bool PixmapSound(const platform::Pixmap& p) {
  const int bpp = platform::BytesPerPixel(p.format);
  if (p.Empty() || bpp == 0 || p.pitch < p.width * bpp) return false;
  // The last row needs its pixels but not its padding: 3 pixels of 3 bytes, pitch 12 and height 2
  // need 12 + 9 = 21 bytes.
  const size_t need = static_cast<size_t>(p.pitch) * static_cast<size_t>(p.height - 1) +
                      static_cast<size_t>(p.width) * static_cast<size_t>(bpp);
  return p.pixels.size() >= need;
}

}  // namespace

int32_t SavePNG(const platform::Pixmap* pixmap, int32_t level) {
  if (!pixmap || !PixmapSound(*pixmap)) {
    ImportLog() << "ERROR: pixmap no valid\n";
    return 0;
  }
  if (!gPNGStream) {
    ImportLog() << "ERROR: stream not created\n";
    return 0;
  }
  // Declared outside the switch because source may point to it until the encoding is done.
  platform::Pixmap converted;
  const platform::Pixmap* source = pixmap;
  int colorType = PNG_COLOR_TYPE_RGB_ALPHA, transforms = PNG_TRANSFORM_IDENTITY;
  switch (pixmap->format) {
    case platform::PF_I8: colorType = PNG_COLOR_TYPE_GRAY; break;
    case platform::PF_BGR888: colorType = PNG_COLOR_TYPE_RGB; transforms = PNG_TRANSFORM_BGR; break;
    case platform::PF_RGB888: colorType = PNG_COLOR_TYPE_RGB; break;
    case platform::PF_BGRA8888: transforms = PNG_TRANSFORM_BGR; break;
    case platform::PF_RGBA8888: break;
    default:
      converted = platform::ConvertPixmap(*pixmap, platform::PF_RGBA8888);
      if (!PixmapSound(converted)) {
        ImportLog() << "ERROR: pixmap no valid\n";
        return 0;
      }
      source = &converted;
      break;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(source->height));
  for (int y = 0; y < source->height; ++y) rows[static_cast<size_t>(y)] = const_cast<png_bytep>(source->Row(y));

  PngJob job{};
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  job.info = job.png ? png_create_info_struct(job.png) : nullptr;
  bool ok = job.png && job.info;
  if (ok) {
    job.width = static_cast<png_uint_32>(source->width);
    job.height = static_cast<png_uint_32>(source->height);
    job.colorType = colorType;
    job.transforms = transforms;
    job.level = std::clamp(level, 0, 9);
    job.rows = rows.data();
    ok = EncodeRows(&job);
  }
  // Reached after success and failure alike; a structure that was not created is passed as null,
  // which libpng accepts.
  png_destroy_write_struct(job.png ? &job.png : nullptr, job.info ? &job.info : nullptr);
  if (!ok) {
    ImportLog() << "ERROR: writing PNG\n";
    return 0;
  }
  return 1;
}
