// Images: a decoded picture cut into equal frames, drawn by the 2D layer.
// The pixels are decoded when the image is made; the OpenGL texture is made
// on first draw, so images may be loaded before any GL context exists.
//
//   LoadImage(path)                 whole picture, one frame; null when it fails
//   LoadImage(pixmap)               the same from pixels in memory
//   LoadAnimImage(path,w,h,first,n) a strip/grid of w x h cells, n frames from first
//   ImageWidth(img), ImageHeight(img)  size of one frame
//   Image::SetFrameSize(w,h)        recut the picture into frames of w x h
//   Image::FrameCount()             frames in the picture (row by row)
//   Image::FrameRect(n,...)         where frame n lies in the picture
//   Image::GLTexture()              the GL texture (made now if needed; GL context required)
//   GLGeneration(), NewGLGeneration()  textures of an older generation are made again
#pragma once

#include "platform/pixmap.h"

#include <memory>
#include <string>

namespace platform {

// Image flags.
enum ImageFlags : int {
  FILTEREDIMAGE = 4,  // linear filtering when stretched
  DEFAULT_IMAGE_FLAGS = FILTEREDIMAGE,
};

// Every GL object we make remembers the generation it was made in; a new GL
// context (a new drawing backend) starts a new generation, and objects of an
// older one are made again on their next use rather than used stale.
unsigned GLGeneration();
void NewGLGeneration();

class Image {
 public:
  Image(Pixmap pixels, int flags = DEFAULT_IMAGE_FLAGS);
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int Width() const { return pixmap_.width; }    // whole picture
  int Height() const { return pixmap_.height; }
  int FrameWidth() const { return frame_w_; }
  int FrameHeight() const { return frame_h_; }
  int Flags() const { return flags_; }
  // Sizes below 1 are ignored.
  void SetFrameSize(int w, int h);
  // First frame and count used by LoadAnimImage; frames are numbered from 0
  // within that range.
  void SetFrameRange(int first, int count);
  int FrameCount() const;
  // Left/top of frame n in picture pixels; false when there is no frame n.
  bool FrameRect(int frame, int* x, int* y) const;

  const Pixmap& Pixels() const { return pixmap_; }

  unsigned GLTexture();

 private:
  Pixmap pixmap_;  // PF_RGBA8888
  int flags_;
  int frame_w_, frame_h_;
  int first_frame_ = 0;
  int frame_count_ = -1;  // -1: every cell of the picture
  unsigned texture_ = 0;
  unsigned generation_ = 0;
};

using ImageRef = std::shared_ptr<Image>;

ImageRef LoadImage(const std::string& path, int flags = DEFAULT_IMAGE_FLAGS);
ImageRef LoadImage(const Pixmap& pixmap, int flags = DEFAULT_IMAGE_FLAGS);
ImageRef LoadAnimImage(const std::string& path, int cell_w, int cell_h, int first, int count,
                       int flags = DEFAULT_IMAGE_FLAGS);
int ImageWidth(const ImageRef& image);
int ImageHeight(const ImageRef& image);

}  // namespace platform
