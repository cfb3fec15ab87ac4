/*
 * Builds the PNG sheets by which a person checks the generated strips and pictures.
 * WriteContactSheets renders each picture into a canvas, lists the source rectangles as cells, and
 * passes both to Sheet, which lays them out as a labelled grid. Sheet and the two hand-placed
 * sheets at the end copy pixels through Blit, which scales and blends over the backdrop already
 * painted, so backdrops must be filled before pictures. Save encodes each finished canvas, and its
 * result is gathered into one flag.
 */
#include "contact_sheets.h"

#include "bitmap_font.h"
#include "image_writers.h"
#include "pictures.h"
#include "pointer_images.h"

#include <algorithm>
#include <string>

namespace resgen {

namespace {

// Copies the source rectangle scaled into the destination rectangle: nearest
// pixel when enlarging, the average of the covered pixels when shrinking.
void Blit(Canvas& dst, const Canvas& src, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh) {
  for (int y = 0; y < dh; ++y) {
    for (int x = 0; x < dw; ++x) {
      // Integer division maps each destination pixel to a run of source pixels. Shrinking 128 to
      // 64, x = 1 covers columns 2 and 3. Enlarging 32 to 64, x = 1 gives an empty run 0..0, which
      // max widens to one pixel, so n is at least 1 in the division below.
      const int x0 = sx + x * sw / dw, x1 = std::max(x0 + 1, sx + (x + 1) * sw / dw);
      const int y0 = sy + y * sh / dh, y1 = std::max(y0 + 1, sy + (y + 1) * sh / dh);
      double acc[4] = {0, 0, 0, 0};
      int n = 0;
      for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) {
          // Only the upper bounds are clamped: a rectangle reaching past the right or bottom edge
          // repeats the last column or row, while sx and sy must not be negative.
          const float* p = src.PixelAt(std::min(xx, src.Width() - 1), std::min(yy, src.Height() - 1));
          // The sums are of premultiplied values, so fully transparent pixels add no colour to the
          // average.
          for (int k = 0; k < 4; ++k) acc[k] += p[k];
          ++n;
        }
      const int px = dx + x, py = dy + y;
      if (px < 0 || py < 0 || px >= dst.Width() || py >= dst.Height()) continue;
      dst.BlendPixel(px, py, acc[0] / n, acc[1] / n, acc[2] / n, acc[3] / n);
    }
  }
}

struct Cell {
  std::string label;
  int sx, sy, sw, sh;  // source rectangle
};

// A grid of cells: each shows its source enlarged to (big_w x big_h), the same
// at the size the program usually draws it (small_w x small_h, 0 for none),
// and its label underneath.
Canvas Sheet(const std::string& title, const Canvas& src, const std::vector<Cell>& cells, int cols, int big_w,
             int big_h, int small_w, int small_h) {
  // With 64-pixel pictures and 16-pixel small ones a cell is 64 + 22 + 12 = 98 wide; the 30 below
  // the picture hold the label.
  const int cell_w = big_w + (small_w ? small_w + 6 : 0) + 12, cell_h = big_h + 30;
  // Rounds up so that a part-filled last row counts: 77 cells in 12 columns give 88 / 12 = 7 rows.
  const int rows = int((cells.size() + cols - 1) / cols);
  Canvas out(cols * cell_w + 8, rows * cell_h + 40);
  out.Clear(Grey(52));
  DrawText(out, 8, 10, 2, title, Grey(235));
  for (size_t i = 0; i < cells.size(); ++i) {
    const int cx = 8 + int(i % cols) * cell_w, cy = 34 + int(i / cols) * cell_h;
    out.FillRect(cx, cy, cx + cell_w - 6, cy + cell_h - 6, Grey(90));
    const Cell& c = cells[i];
    Blit(out, src, c.sx, c.sy, c.sw, c.sh, cx + 3, cy + 3, big_w, big_h);
    if (small_w) Blit(out, src, c.sx, c.sy, c.sw, c.sh, cx + big_w + 9, cy + 3, small_w, small_h);
    DrawText(out, cx + 3, cy + big_h + 8, 2, c.label, Grey(255));
  }
  return out;
}

// Assumes square frames side by side in one row, frame i starting at x = i * side.
std::vector<Cell> Frames(int count, int side, int first_label) {
  std::vector<Cell> cells;
  for (int i = 0; i < count; ++i) cells.push_back({std::to_string(first_label + i), i * side, 0, side, side});
  return cells;
}

bool Save(const std::string& dir, const std::string& name, const Canvas& c) {
  return WriteFile(dir + "/" + name, EncodePng(c.Width(), c.Height(), c.ToRGBA8()));
}

}  // namespace

// The &= does not short-circuit, so a failed write still lets the remaining sheets be attempted.
bool WriteContactSheets(const std::string& dir) {
  bool ok = true;
  {
    // Labelled by icon number: 0..76 from icons.png, 77.. from icons2.png
    // (frame = number - 77).
    const Canvas first = IconStrip(0, 77, 32), second = IconStrip(77, 108, 32);
    ok &= Save(dir, "icons-sheet.png",
               Sheet("ICONS.PNG  (ICON NUMBER = FRAME)", first, Frames(77, 32, 0), 12, 64, 64, 16, 16));
    std::vector<Cell> cells;
    for (int i = 0; i < 108; ++i) cells.push_back({std::to_string(77 + i) + "/" + std::to_string(i), i * 32, 0, 32, 32});
    ok &= Save(dir, "icons2-sheet.png",
               Sheet("ICONS2.PNG  (ICON NUMBER / FRAME)", second, cells, 12, 64, 64, 16, 16));
  }
  ok &= Save(dir, "file-sheet.png",
             Sheet("FILE.PNG  (FILE-TYPE CODE, SHOWN AT 28X22)", FileStrip(28, 61, false, false),
                   Frames(61, 28, 0), 12, 56, 44, 28, 22));
  ok &= Save(dir, "monofile-sheet.png",
             Sheet("MONOFILE.PNG", FileStrip(19, 61, true, false), Frames(61, 19, 0), 12, 57, 57, 0, 0));
  ok &= Save(dir, "filebig-sheet.png",
             Sheet("FILEBIG.PNG  (FRAME)", FileStrip(128, 60, false, true), Frames(60, 128, 0), 10, 96, 96, 0, 0));
  ok &= Save(dir, "materials-sheet.png",
             Sheet("MATERIALS.PNG", MaterialStrip(), Frames(34, 64, 0), 9, 64, 64, 0, 0));
  {
    const Canvas particles = ParticleMap();
    std::vector<Cell> cells;
    for (int n = 0; n < 64; ++n) cells.push_back({std::to_string(n), (n % 16) * 128, (n / 16) * 128, 128, 128});
    ok &= Save(dir, "particles-sheet.png", Sheet("PARTICLES.JPG", particles, cells, 16, 64, 64, 0, 0));
  }
  {
    // Pointers enlarged three times; the hot spot is marked in red.
    Canvas all(int(std::size(kPointerImages)) * 110 + 16, 150);
    all.Clear(Grey(52));
    DrawText(all, 8, 10, 2, "POINTERS  (RED: HOT SPOT)", Grey(235));
    int x = 8;
    for (const PointerSpec& p : kPointerImages) {
      // Drops a ten-character prefix from the stored path; substr throws if the path is shorter
      // than that.
      const std::string file = std::string(p.file).substr(10);
      all.FillRect(x, 34, x + 100, 134, Grey(150));
      Blit(all, PointerImage(file), 0, 0, 32, 32, x + 2, 36, 96, 96);
      // Must match the threefold enlargement above: a hot spot at column 5 becomes the 3-pixel
      // block from x + 17 to x + 20.
      all.FillRect(x + 2 + p.hot_x * 3, 36 + p.hot_y * 3, x + 5 + p.hot_x * 3, 39 + p.hot_y * 3, Rgb(255, 0, 0));
      DrawText(all, x, 138, 1, file, Grey(255));
      x += 110;
    }
    ok &= Save(dir, "pointers-sheet.png", all);
  }
  {
    Canvas misc(1000, 460);
    misc.Clear(Grey(52));
    DrawText(misc, 8, 10, 2, "EYE.PNG  INFO-MINI.PNG  HUE.PNG  ERGO.PNG (1/4)", Grey(235));
    misc.FillRect(8, 40, 108, 140, Grey(90));
    Blit(misc, EyeImage(), 0, 0, 32, 32, 10, 42, 96, 96);
    misc.FillRect(116, 40, 216, 140, Grey(130));
    Blit(misc, InfoMiniImage(), 0, 0, 32, 32, 118, 42, 96, 96);
    Blit(misc, HueImage(), 0, 0, 768, 256, 224, 40, 384, 128);
    misc.FillRect(620, 40, 620 + 365, 40 + 388, Grey(90));
    // Roughly a quarter in size: 1552 rows fall evenly four to a pixel, and the one spare column
    // of 1457 goes into the last pixel's average.
    Blit(misc, ReferenceFigure(), 0, 0, 1457, 1552, 620, 40, 364, 388);
    ok &= Save(dir, "misc-sheet.png", misc);
  }
  return ok;
}

}  // namespace resgen
