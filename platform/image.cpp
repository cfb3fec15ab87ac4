/*
 * Keeps pictures as RGBA pixels in memory and makes GL textures from them on first use. A global
 * generation number ties a texture to its GL context: once the number moves on, the next request
 * uploads the kept pixels again. An image can also be cut into a grid of equal frames, counted row
 * by row from a first cell.
 */
#include "platform/image.h"

#include "platform/image_decode.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <atomic>

namespace platform {
namespace {
std::atomic<unsigned> g_generation{1};
}  // namespace

unsigned GLGeneration() { return g_generation.load(); }
void NewGLGeneration() { ++g_generation; }

Image::Image(Pixmap pixels, int flags)
    : pixmap_(pixels.format == PF_RGBA8888 ? std::move(pixels) : ConvertPixmap(pixels, PF_RGBA8888)),
      flags_(flags),
      frame_w_(pixmap_.width),
      frame_h_(pixmap_.height) {}

Image::~Image() {
  // Only a texture of the live generation belongs to a context that still
  // exists; textures of a gone context went with it.
  if (texture_ && generation_ == GLGeneration() && SDL_GL_GetCurrentContext()) {
    GLuint name = texture_;
    glDeleteTextures(1, &name);
  }
}

void Image::SetFrameSize(int w, int h) {
  if (w >= 1) frame_w_ = w;
  if (h >= 1) frame_h_ = h;
}

void Image::SetFrameRange(int first, int count) {
  first_frame_ = first < 0 ? 0 : first;
  frame_count_ = count;
}

int Image::FrameCount() const {
  if (frame_w_ <= 0 || frame_h_ <= 0) return 0;
  // Only whole cells count: a 70 x 32 picture with 16 x 16 frames has 4 x 2 = 8, and its last 6
  // pixel columns go unused.
  const int cells = (pixmap_.width / frame_w_) * (pixmap_.height / frame_h_);
  const int available = cells - first_frame_;
  if (available <= 0) return 0;
  // A negative count means every cell from the first one on; too large a count is cut to what is
  // there.
  if (frame_count_ < 0 || frame_count_ > available) return available;
  return frame_count_;
}

bool Image::FrameRect(int frame, int* x, int* y) const {
  if (frame < 0 || frame >= FrameCount()) return false;
  const int columns = pixmap_.width / frame_w_;
  // With 4 columns of 16 x 16 frames and first frame 5, frame 0 is cell 5: column 1, row 1, so x =
  // 16 and y = 16.
  const int cell = first_frame_ + frame;
  *x = (cell % columns) * frame_w_;
  *y = (cell / columns) * frame_h_;
  return true;
}

unsigned Image::GLTexture() {
  // A name from an older generation is overwritten below, not deleted: in the new context the same
  // number may belong to another texture.
  if (texture_ && generation_ == GLGeneration()) return texture_;
  if (pixmap_.Empty()) return 0;
  // Making the texture must not change what is bound: the drawing layer
  // binds a texture only when it changes.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const GLint filter = (flags_ & FILTEREDIMAGE) ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // GL counts the row length in pixels, the pitch is in bytes, 4 to a pixel. It is put back to 0
  // afterwards because it would apply to later uploads too.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, pixmap_.pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixmap_.width, pixmap_.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixmap_.pixels.data());
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glBindTexture(GL_TEXTURE_2D, GLuint(bound));
  texture_ = name;
  generation_ = GLGeneration();
  return texture_;
}

ImageRef LoadImage(const Pixmap& pixmap, int flags) {
  if (pixmap.Empty() || BytesPerPixel(pixmap.format) == 0) return nullptr;
  return std::make_shared<Image>(pixmap, flags);
}

ImageRef LoadImage(const std::string& path, int flags) {
  DecodedPixmap decoded = LoadPixmap(path);
  if (!decoded.ok) return nullptr;
  return std::make_shared<Image>(std::move(decoded.pixmap), flags);
}

ImageRef LoadAnimImage(const std::string& path, int cell_w, int cell_h, int first, int count, int flags) {
  ImageRef image = LoadImage(path, flags);
  if (!image || cell_w < 1 || cell_h < 1) return nullptr;
  image->SetFrameSize(cell_w, cell_h);
  image->SetFrameRange(first, count);
  // A first cell past the end of the grid, or a count of 0, leaves no frames, and the load fails.
  if (image->FrameCount() == 0) return nullptr;
  return image;
}

int ImageWidth(const ImageRef& image) { return image ? image->FrameWidth() : 0; }
int ImageHeight(const ImageRef& image) { return image ? image->FrameHeight() : 0; }

}  // namespace platform
