// JPEG decoding with libjpeg. libjpeg's default error handler exits the
// process; ours longjmps back into the one C-style function that owns the
// setjmp and holds no C++ objects. Warnings that mean lost picture data
// (a truncated file, a damaged stream) fail the decode too, rather than
// hand back a picture padded with grey.
#include "platform/image_decode.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csetjmp>

#include <jpeglib.h>
#include <jerror.h>

namespace platform {
namespace {

struct JpegJob {
  jpeg_error_mgr err;  // first, so the decompressor's err pointer is the job
  jmp_buf jump;
  const uint8_t* data;
  size_t size;
  unsigned char* pixels;  // malloc'd RGBA
  unsigned width;
  unsigned height;
  char error[JMSG_LENGTH_MAX + 32];
};

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
  JpegJob* job = reinterpret_cast<JpegJob*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, job->error);
  std::longjmp(job->jump, 1);
}

bool LosesData(int code) {
  switch (code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_NOT_SEQUENTIAL:
      return true;
    default:
      return false;
  }
}

void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && LosesData(cinfo->err->msg_code)) JpegErrorExit(cinfo);
}

int DecodeJpegRaw(JpegJob* job) {
  jpeg_decompress_struct cinfo;
  std::memset(&cinfo, 0, sizeof cinfo);
  cinfo.err = jpeg_std_error(&job->err);
  job->err.error_exit = JpegErrorExit;
  job->err.emit_message = JpegMessage;
  if (setjmp(job->jump)) {
    std::free(job->pixels);
    job->pixels = nullptr;
    jpeg_destroy_decompress(&cinfo);
    return 0;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, const_cast<unsigned char*>(job->data), static_cast<unsigned long>(job->size));
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > unsigned(kMaxPixmapSide) ||
      cinfo.image_height > unsigned(kMaxPixmapSide)) {
    std::snprintf(job->error, sizeof job->error, "image size out of range");
    jpeg_destroy_decompress(&cinfo);
    return 0;
  }
  if (cinfo.jpeg_color_space != JCS_GRAYSCALE && cinfo.jpeg_color_space != JCS_YCbCr &&
      cinfo.jpeg_color_space != JCS_RGB) {
    std::snprintf(job->error, sizeof job->error, "unsupported colour space");
    jpeg_destroy_decompress(&cinfo);
    return 0;
  }
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const unsigned w = cinfo.output_width, h = cinfo.output_height;
  if (cinfo.output_components != 3) {
    std::snprintf(job->error, sizeof job->error, "unexpected component count");
    jpeg_destroy_decompress(&cinfo);
    return 0;
  }
  job->pixels = static_cast<unsigned char*>(std::malloc(size_t(w) * h * 4));
  if (!job->pixels) {
    std::snprintf(job->error, sizeof job->error, "out of memory");
    jpeg_destroy_decompress(&cinfo);
    return 0;
  }
  while (cinfo.output_scanline < h) {
    // Decode the row into the back of its RGBA slot, then spread it forward.
    unsigned char* row = job->pixels + size_t(cinfo.output_scanline) * w * 4;
    unsigned char* rgb = row + size_t(w);
    JSAMPROW rows[1] = {rgb};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (unsigned x = 0; x < w; ++x) {
      row[x * 4 + 0] = rgb[x * 3 + 0];
      row[x * 4 + 1] = rgb[x * 3 + 1];
      row[x * 4 + 2] = rgb[x * 3 + 2];
      row[x * 4 + 3] = 255;
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  job->width = w;
  job->height = h;
  return 1;
}

}  // namespace

DecodedPixmap DecodeJPEG(std::span<const uint8_t> bytes) {
  DecodedPixmap result;
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF) {
    result.error = "not a JPEG file";
    return result;
  }
  JpegJob* job = static_cast<JpegJob*>(std::calloc(1, sizeof(JpegJob)));
  if (!job) {
    result.error = "out of memory";
    return result;
  }
  job->data = bytes.data();
  job->size = bytes.size();
  if (DecodeJpegRaw(job)) {
    result.pixmap = CreatePixmap(int(job->width), int(job->height), PF_RGBA8888);
    std::memcpy(result.pixmap.pixels.data(), job->pixels, result.pixmap.pixels.size());
    result.ok = true;
  } else {
    result.error = job->error;
  }
  std::free(job->pixels);
  std::free(job);
  return result;
}

}  // namespace platform
