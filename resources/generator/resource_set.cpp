#include "resource_set.h"

#include "image_writers.h"
#include "pictures.h"
#include "pointer_images.h"

namespace resgen {

namespace {

// Frame sizes as the program uses them:
// - file.png: the file list and the path bar stretch a frame to 28 x 22 and
//   index it by file-type code (0..60); frames are 28 x 28, so the cache's
//   square frames and a 28-pixel frame width cut the strip the same way.
// - monofile.png: 19-pixel frames, same codes; loaded but drawn nowhere.
// - filebig.png: the preview cuts 128-pixel frames and asks for code - 1 (up
//   to 59).
// - icons.png: exactly 77 square frames (icon numbers 0..76); icons2.png
//   holds icon numbers 77 and up, and the object list reads its frame 107.
//   Buttons inset 4 pixels; lists draw at 19 and 16 pixels: 32 halves cleanly.
// - materials.png: 32 material kinds, the shine overlay (32), the folder (33).
// - hue.png: six 128-wide hue segments, as the hue picker maps a press.
// - particles.jpg: 16 x 4 pictures of 128 x 128.
// - ergo.png: the reference figure's front (0..1034) and side (1036..1456)
//   source rectangles, 1552 high.
constexpr int kIconSide = 32;

std::vector<ResourceSpec> Build() {
  std::vector<ResourceSpec> list = {
      {"file.png", 28 * 61, 28, 28, 61, false, [] { return FileStrip(28, 61, false, false); }},
      {"monofile.png", 19 * 61, 19, 19, 61, false, [] { return FileStrip(19, 61, true, false); }},
      {"filebig.png", 128 * 60, 128, 128, 60, false, [] { return FileStrip(128, 60, false, true); }},
      {"info-mini.png", 32, 32, 0, 1, false, [] { return InfoMiniImage(); }},
      {"icons.png", kIconSide * 77, kIconSide, kIconSide, 77, false,
       [] { return IconStrip(0, 77, kIconSide); }},
      {"icons2.png", kIconSide * 108, kIconSide, kIconSide, 108, false,
       [] { return IconStrip(77, 108, kIconSide); }},
      {"eye.png", 32, 32, 32, 1, false, [] { return EyeImage(); }},
      {"hue.png", 768, 256, 0, 1, false, [] { return HueImage(); }},
      {"materials.png", 64 * 34, 64, 64, 34, false, [] { return MaterialStrip(); }},
      {"ergo.png", 1457, 1552, 0, 1, false, [] { return ReferenceFigure(); }},
      {"particles.jpg", 2048, 512, 128, 64, true, [] { return ParticleMap(); }},
  };
  for (const PointerSpec& p : kPointerImages) {
    const std::string file = std::string(p.file).substr(std::string("resources/").size());
    list.push_back({file, kPointerSize, kPointerSize, 0, 1, false, [file] { return PointerImage(file); }});
  }
  return list;
}

}  // namespace

const std::vector<ResourceSpec>& AllResources() {
  static const std::vector<ResourceSpec> list = Build();
  return list;
}

std::vector<uint8_t> EncodeResource(const ResourceSpec& spec, const Canvas& canvas) {
  const std::vector<uint8_t> rgba = canvas.ToRGBA8();
  if (!spec.jpeg) return EncodePng(canvas.Width(), canvas.Height(), rgba);
  // The particle map is opaque: drop alpha over black.
  std::vector<uint8_t> rgb(size_t(canvas.Width()) * size_t(canvas.Height()) * 3);
  for (size_t i = 0, j = 0; i < rgba.size(); i += 4, j += 3)
    for (int k = 0; k < 3; ++k) rgb[j + k] = uint8_t(rgba[i + k] * rgba[i + 3] / 255);
  return EncodeJpeg(canvas.Width(), canvas.Height(), rgb, 92);
}

}  // namespace resgen
