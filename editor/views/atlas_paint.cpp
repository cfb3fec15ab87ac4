// [SECTION] Texture atlas view, main and decal tile previews, UV grid.
#include <cstdio>
#include <string>

#include "core/core3d.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/kit_shapes.h"
#include "model/editor_modes.h"
#include "platform/draw2d.h"
#include "platform/image.h"

namespace views {

namespace {

constexpr int kNoDecal = 99;  // a decal cell of this or more means none

// Sets no alpha of its own and leaves its colour as the current one, so callers choose both again
// for what they draw next.
void Fill(const TMControl& c, int r, int g, int b) {
  platform::SetColor(r, g, b);
  platform::DrawRect(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
}

void YellowFrame(const TMControl& c) {
  platform::SetColor(255, 255, 0);
  MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
}

// Loads the atlas when the chosen path is not the one last tried.
void CheckAtlas(const T3dCore& app, bool announce) {
  // The two parts are joined as they stand, with no separator added.
  const std::string path = app.TextureDir + app.TextureMap;
  if (TextureMapFilename == path) return;
  TextureMapImage = platform::LoadImage(path);
  // Recorded whatever the load returned, so a file that gives no image is tried once and not at
  // every redraw. The painters test TextureMapImage for that case.
  TextureMapFilename = path;
  TextureImageName = path;
  if (announce) std::printf("LOAD TEXTURE %s\n", path.c_str());
}

// One atlas cell in image pixels; the image's own size stands in while the
// load command has not set the atlas size. False when there is no grid.
bool CellPixels(float* pw, float* ph) {
  // Checked before the divisions below; on false, pw and ph are left unwritten.
  if (TextureMapXRes < 1 || TextureMapYRes < 1 || !TextureMapImage) return false;
  // Width and height fall back separately. A 256 pixel wide image with TextureMapWidth 0 and 8
  // columns gives cells 32 pixels wide.
  const int width = TextureMapWidth > 0 ? TextureMapWidth : TextureMapImage->Width();
  const int height = TextureMapHeight > 0 ? TextureMapHeight : TextureMapImage->Height();
  *pw = float(width) / float(TextureMapXRes);
  *ph = float(height) / float(TextureMapYRes);
  return true;
}

void DrawTile(const TMControl& c, int column, int row, int columns, int rows) {
  float pw = 0, ph = 0;
  platform::SetAlpha(1.0f);
  Fill(c, 0, 0, 0);
  // Without a grid or an image the preview stays the black just filled in.
  if (!CellPixels(&pw, &ph)) return;
  platform::SetColor(255, 255, 255);
  // The source area is counted in cells: with cells 32 pixels wide, column 2 and 3 columns read 96
  // pixels from x = 64, stretched over the whole control.
  platform::DrawSubImageRect(TextureMapImage, float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight),
                             float(column) * pw, float(row) * ph, float(columns) * pw, float(rows) * ph);
}

}  // namespace

// Not a plain query: once the atlas is loaded and the decal cell means none, it sets TextureAB
// back to 0, so the main tile becomes the edited one. With no atlas path chosen, TextureAB is
// returned untouched.
bool AtlasEditsDecal(T3dCore& app) {
  if (!app.TextureMap.empty()) {
    CheckAtlas(app, false);
    if (TextureMapImage && (app.TextureMapX2 >= kNoDecal || app.TextureMapY2 >= kNoDecal)) app.TextureAB = 0;
  }
  return app.TextureAB != 0;
}

void PaintAtlas(T3dCore& app, const TMControl& c) {
  const float x = float(c.nX), y = float(c.nY), w = float(c.nWidth), h = float(c.nHeight);
  if (app.TextureMap.empty()) {
    Fill(c, 150, 50, 50);
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(0.6f);
    platform::DrawText("Use the 'Load File Browser'", x + 10, y);
    platform::DrawText("To Load image formats:", x + 10, y + 20);
    platform::DrawText(".BMP, .PNG, .JPG", x + 20, y + 40);
    return;
  }
  // Whichever painter runs first after the path changes does the load, so the message is printed
  // only when that is this one.
  CheckAtlas(app, true);
  if (!TextureMapImage) return;
  platform::SetAlpha(1.0f);
  Fill(c, 0, 0, 0);
  platform::SetColor(255, 255, 255);
  platform::DrawImageRect(TextureMapImage, x, y, w, h);
  // A grid of fewer than one cell across or down has nothing to divide.
  if (TextureMapXRes < 1 || TextureMapYRes < 1) return;
  const float cw = w / float(TextureMapXRes), ch = h / float(TextureMapYRes);
  platform::SetAlpha(0.5f);
  platform::SetColor(0, 0, 0);
  for (int r = 1; r <= TextureMapYRes; ++r) {
    platform::DrawLine(x, y + float(r) * ch, float(c.nX1), y + float(r) * ch);
    for (int col = 1; col <= TextureMapXRes; ++col) {
      platform::DrawLine(x + float(col) * cw, y, x + float(col) * cw, float(c.nY1));
    }
  }
  platform::SetAlpha(1.0f);
  // Asked before the cell is picked, because the call itself may switch from the decal to the main
  // tile.
  const bool main = !AtlasEditsDecal(app);
  const int column = main ? TextureMapX : app.TextureMapX2, row = main ? TextureMapY : app.TextureMapY2;
  // Only the starting cell is tested. A selection 2 cells across that starts in the last column
  // still gets a frame reaching one cell past the atlas.
  if (column < 0 || row < 0 || column >= TextureMapXRes || row >= TextureMapYRes) return;
  const int across = main ? app.TextureTileWidth : app.TextureTile2Width;
  const int down = main ? app.TextureTileHeight : app.TextureTile2Height;
  platform::SetColor(255, 255, 0);
  MFrame(x + float(column) * cw, y + float(row) * ch, float(across) * cw, float(down) * ch);
}

void PaintMainTile(T3dCore& app, const TMControl& c) {
  if (app.TextureMap.empty()) {
    Fill(c, 150, 50, 50);
    return;
  }
  CheckAtlas(app, false);
  if (!TextureMapImage) return;
  DrawTile(c, TextureMapX, TextureMapY, app.TextureTileWidth, app.TextureTileHeight);
  // PaintDecalTile frames its tile on the opposite answer, so the two previews do not both carry
  // the frame for the same state.
  if (!AtlasEditsDecal(app)) YellowFrame(c);
}

void PaintDecalTile(T3dCore& app, const TMControl& c) {
  if (app.TextureMap.empty()) {
    Fill(c, 150, 50, 50);
    return;
  }
  CheckAtlas(app, false);
  // A missing image also leads to the "No Decal" panel, whereas PaintMainTile draws nothing in
  // that case.
  if (TextureMapImage && app.TextureMapX2 < kNoDecal && app.TextureMapY2 < kNoDecal) {
    DrawTile(c, app.TextureMapX2, app.TextureMapY2, app.TextureTile2Width, app.TextureTile2Height);
    if (AtlasEditsDecal(app)) YellowFrame(c);
    return;
  }
  Fill(c, 50, 50, 50);
  platform::SetColor(100, 100, 100);
  MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));
  platform::SetColor(150, 150, 150);
  platform::DrawText("No Decal", float(c.nX + 5), float(c.nY + 5));
}

void PaintUVGrid(T3dCore& app, const TMControl& c) {
  const float cw = float(c.nWidth) / 10, ch = float(c.nHeight) / 10;
  for (int j = 1; j <= 10; ++j) {
    for (int i = 1; i <= 10; ++i) {
      int r = 255, g = 255, b = 255;
      // The colour depends only on i + j, so cells on one rising diagonal match. Cell (1, 1) stays
      // white; cell (2, 2) takes two steps, red 255 to 50 to 100, green to 30 to 60 and blue to 10
      // to 20.
      for (int step = 0; step < i + j - 2; ++step) r = (r + 50) % 255, g = (g + 30) % 255, b = (b + 10) % 255;
      const float x = float(c.nX) + float(i - 1) * cw, y = float(c.nY) + float(j - 1) * ch;
      // Needed in each cell, since a darkened cell before it leaves the alpha at 0.75.
      platform::SetAlpha(1.0f);
      platform::SetColor(r, g, b);
      platform::DrawRect(x, y, cw, ch);
      // The bounds count from 1 and include both ends: UVXStart 3 and UVXEnd 5 keep columns 3, 4
      // and 5 bright. A start beyond its end darkens the whole grid.
      if (i < app.UVXStart || j < app.UVYStart || i > app.UVXEnd || j > app.UVYEnd) {
        platform::SetColor(0, 0, 0);
        platform::SetAlpha(0.75f);
        platform::DrawRect(x, y, cw, ch);
      }
    }
  }
}

}  // namespace views
