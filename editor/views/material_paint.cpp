// [SECTION] Material browser, material preview and the eye picture.
#include <memory>

#include "core/core3d.h"
#include "core/material.h"
#include "editor/views/painters.h"
#include "editor/views/tool_page_painters.h"
#include "framework/control.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "platform/draw2d.h"

namespace views {

namespace {

constexpr int kKindFader = 332, kShineFader = 331;
// A material's kind serves directly as its frame number in the strip, so these two frames have to
// lie beyond the last kind's picture.
constexpr int kOverlayFrame = 32, kFolderFrame = 33;
constexpr int kFolders = 4, kCells = 64;  // cells 0..3 folders, 4..63 the open folder's slots

const char* const kStrip = "materials.png";

// The same dark fade backs every browser row and the preview.
void DarkFade(int x, int y, int w, int h) {
  MSetCols(0, 0, 0, 250, 50, 50, 50, 90);
  MRectFade(x, y, w, h);
}

// White leaves an untinted kind's picture in its own colours; the others are tinted with the
// material's first colour.
void SetPictureColor(int kind, int r, int g, int b) {
  if (UntintedMaterial(kind)) {
    platform::SetColor(255, 255, 255);
  } else {
    platform::SetColor(r, g, b);
  }
}

// One browser cell's material: picture, overlay at the shine, caption.
void DrawStoredMaterial(const TMaterial* m, float x, float y, float c, bool selected) {
  // The picture sits 5 pixels above the cell's top: for a 64-pixel cell at y 100 it covers 95 to
  // 158, and the selected caption's bar covers 147 to 162 over its lower part.
  const int ix = int(x), iy = int(y - 5), iw = int(c), ih = int(c - 1);
  // An empty slot still shows a faint default picture and overlay, without a caption.
  if (!m) {
    platform::SetColor(255, 255, 255);
    platform::SetAlpha(0.2f);
    MDrawImageFrame(ix, iy, iw, ih, kStrip, 0);
    platform::SetAlpha(0.1f);
    MDrawImageFrame(ix, iy, iw, ih, kStrip, kOverlayFrame);
    return;
  }
  platform::SetAlpha(1.0f);
  SetPictureColor(m->kind, m->red, m->green, m->blue);
  // A slot read from the settings file may hold any kind.
  DrawStripFrame(ix, iy, iw, ih, kStrip, m->kind);
  platform::SetColor(m->red2, m->green2, m->blue2);
  // The shine is a percentage: 40 lays the overlay in the second colour at alpha 0.4.
  platform::SetAlpha(float(m->shine) * 0.01f);
  MDrawImageFrame(ix, iy, iw, ih, kStrip, kOverlayFrame);
  if (selected) {
    platform::SetColor(255, 205, 0);
    platform::SetAlpha(1.0f);
    platform::DrawRect(x + 1, y + c - 17, c - 2, 15);
    MText(int(x), int(y + 2), int(c), int(c - 5), 83968, 0xA, m->name);
  } else {
    MText(int(x), int(y), int(c), int(c - 5), 1, 0xA, m->name);
  }
}

}  // namespace

// These are kind numbers as in MaterialLabel's table, for example 31 for "Ice", so the list must
// follow any renumbering there.
bool UntintedMaterial(int kind) {
  switch (kind) {
    case 4: case 5: case 6: case 17: case 19: case 21: case 24: case 25: case 28: case 31: return true;
    default: return false;
  }
}

// Cells are painted in two walks over the same positions: first the dark rows and the open
// folder's tint, then the pictures and frames. A lower row's backing therefore cannot cover a
// picture or selection frame above it.
void PaintMaterialBrowser(T3dCore& app, const TMControl& c) {
  const float side = float(c.nWidth) * 0.25f;
  // Both walks draw at least one row, and the last may overhang the bottom.
  auto walk = [&](auto&& cell) {
    float y = float(c.nY);
    int p = app.materialBrowserStart;
    do {
      float x = float(c.nX);
      for (int column = 0; column < 4; ++column, ++p, x += side) cell(x, y, p, column);
      // The side > 0 test below ends the loop for a control of no width, where y would never
      // advance. With side 50, nY 0 and nY1 120, rows start at 0, 50 and 100, and the last reaches
      // 150.
      y += side;
    } while (y <= float(c.nY1) && side > 0);
  };
  walk([&](float x, float y, int p, int column) {
    if (column == 0) DarkFade(c.nX, int(y), c.nWidth, int(side));
    if (p == app.materialBrowserFolder) {
      platform::SetColor(255, 255, 0);
      platform::SetAlpha(0.3f);
      platform::DrawRect(x, y, side, side);
    }
  });
  const int folder = app.materialBrowserFolder;
  walk([&](float x, float y, int p, int) {
    // The position counts slots within the open folder while p counts cells, so position 0 is cell
    // 4.
    const bool selected = p == app.materialBrowserPos + kFolders;
    if (selected) {
      platform::SetColor(255, 255, 0);
      platform::SetAlpha(1.0f);
      MFrame(x, y, side, side - 1);
    }
    if (p >= 0 && p < kFolders) {
      platform::SetAlpha(1.0f);
      platform::SetColor(255, 255, 255);
      MDrawImageFrame(int(x), int(y), int(side), int(side - 1), kStrip, kFolderFrame);
    } else if (p >= kFolders && p < kCells && folder >= 0 && folder < T3dCore::kMaterialFolders) {
      // Cell 10 reads slot 6 of the open folder. The slot keeps ownership, and an empty one passes
      // null, which draws the faint placeholder. Cells outside 0 to 63 get no picture.
      const auto& m = app.materialBrowserSlot[size_t(folder)][size_t(p - kFolders)];
      DrawStoredMaterial(m.get(), x, y, side, selected);
    }
  });
}

// Built from the page's faders and the two ColSRGB colours, not from a stored browser slot.
// Without the kind fader only the dark backing is painted.
void PaintMaterialPreview(T3dCore& app, const TMControl& c) {
  DarkFade(c.nX, c.nY, c.nWidth, c.nHeight);
  const TMControl* kindFader = app.Control(app.FindControl(app.CurrentPage, kKindFader));
  if (!kindFader) return;
  const int kind = kindFader->nPos;
  const TRGBALColor& first = app.ColSRGB[0];
  SetPictureColor(kind, first.r, first.g, first.b);
  DrawStripFrame(c.nX, c.nY, c.nWidth, c.nHeight, kStrip, kind);
  // No shine fader on the page: no overlay.
  const TMControl* shineFader = app.Control(app.FindControl(app.CurrentPage, kShineFader));
  if (!shineFader) return;
  platform::SetAlpha(float(shineFader->nPos) * 0.01f);
  const TRGBALColor& second = app.ColSRGB[1];
  platform::SetColor(second.r, second.g, second.b);
  MDrawImageFrame(c.nX, c.nY, c.nWidth, c.nHeight, kStrip, kOverlayFrame);
}

// The picture fills the control's own size and takes the colour and alpha already in effect.
void PaintEyePicture(T3dCore&, const TMControl& c) {
  MDrawImageFrame(c.nX, c.nY, c.nWidth, c.nHeight, "eye.png", 0);
}

}  // namespace views
