// PNG decoding with libpng. libpng reports errors by longjmp, so the whole
// decode runs inside one C-style function that owns the setjmp and holds no
// C++ objects; the pixels are copied into a Pixmap only after it returns.
#include "platform/image_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// State shared with the libpng callbacks, which get it back as the io pointer or the error
// pointer. It belongs to the caller of DecodePngRaw, so its contents survive the longjmp.
struct PngJob {
  const uint8_t* data;
  size_t size;
  size_t pos;
  unsigned char* pixels;  // malloc'd RGBA rows, width * 4 bytes each
  png_uint_32 width;
  png_uint_32 height;
  char error[160];
};

void PngRead(png_structp png, png_bytep out, png_size_t n) {
  PngJob* job = static_cast<PngJob*>(png_get_io_ptr(png));
  // pos never passes size, so the subtraction cannot wrap. With 10 bytes left, a request for 12
  // ends the decode instead of giving a short read.
  if (n > job->size - job->pos) png_error(png, "file is truncated");
  std::memcpy(out, job->data + job->pos, n);
  job->pos += n;
}

// libpng requires that an error handler does not return. The text is copied into the job first,
// cut to 159 characters, because the jump abandons the frames below the setjmp.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
  PngJob* job = static_cast<PngJob*>(png_get_error_ptr(png));
  std::snprintf(job->error, sizeof job->error, "%s", message ? message : "PNG error");
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}

// Returns 1 with job->pixels filled, or 0 with job->error set.
int DecodePngRaw(PngJob* job) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job, PngError, PngWarning);
  if (!png) {
    std::snprintf(job->error, sizeof job->error, "out of memory");
    return 0;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    std::snprintf(job->error, sizeof job->error, "out of memory");
    return 0;
  }
  // Set after setjmp and read after a longjmp, so it must be volatile or its value there would be
  // indeterminate.
  png_bytep* volatile rows = nullptr;
  // Any png_error below lands here. Both buffers are null until allocated, and free accepts null,
  // so one cleanup serves every stage.
  if (setjmp(png_jmpbuf(png))) {
    std::free(rows);
    std::free(job->pixels);
    job->pixels = nullptr;
    png_destroy_read_struct(&png, &info, nullptr);
    return 0;
  }
  png_set_user_limits(png, kMaxPixmapSide, kMaxPixmapSide);
  png_set_read_fn(png, job, PngRead);
  png_read_info(png, info);

  png_uint_32 w = 0, h = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
  if (w == 0 || h == 0 || w > png_uint_32(kMaxPixmapSide) || h > png_uint_32(kMaxPixmapSide)) {
    png_error(png, "image size out of range");
  }
  png_set_expand(png);  // palette and small greys to 8 bits, tRNS to alpha
  png_set_strip_16(png);
  if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Adds an opaque alpha byte after the colour only where the picture has no alpha of its own.
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Must follow the transforms above: it makes the row size describe the converted output. A
  // picture 100 pixels wide must then report 400 bytes, the size the buffer below is built for.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected row layout");

  job->pixels = static_cast<unsigned char*>(std::malloc(size_t(w) * h * 4));
  rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * h));
  if (!job->pixels || !rows) png_error(png, "out of memory");
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = job->pixels + size_t(y) * w * 4;
  png_read_image(png, rows);
  // Reads the chunks after the pixels, so a file cut off there still fails.
  png_read_end(png, nullptr);

  std::free(rows);
  job->width = w;
  job->height = h;
  png_destroy_read_struct(&png, &info, nullptr);
  return 1;
}

}  // namespace

DecodedPixmap DecodePNG(std::span<const uint8_t> bytes) {
  DecodedPixmap result;
  PngJob job{};
  job.data = bytes.data();
  job.size = bytes.size();
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    result.error = "not a PNG file";
    return result;
  }
  // On failure the pixels are already freed, so only the error text is left to pass on.
  if (!DecodePngRaw(&job)) {
    result.error = job.error;
    return result;
  }
  result.pixmap = CreatePixmap(int(job.width), int(job.height), PF_RGBA8888);
  std::memcpy(result.pixmap.pixels.data(), job.pixels, result.pixmap.pixels.size());
  std::free(job.pixels);
  result.ok = true;
  return result;
}

}  // namespace platform
