/*
 * Paints a panel background by layering fills, translucent black gradients, lines and pictures
 * inside one rectangle. MBackground first sets the panel colour, then a switch on the kind picks
 * the layers. The helpers work through shared drawing state: Fade sets the gradient that the next
 * MRectFade or MRectH draws with, and a colour or alpha holds for the calls after it. The order of
 * calls is therefore part of each look.
 */
#include "framework/kit_background.h"

#include "framework/color.h"
#include "framework/control_palette.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/theme_colors.h"
#include "platform/draw2d.h"

namespace {

// Black from alpha a at the first edge to alpha b at the second.
void Fade(int a, int b) { MSetCols(0, 0, 0, a, 0, 0, 0, b); }

void Fill(int x, int y, int w, int h) { platform::DrawRect(float(x), float(y), float(w), float(h)); }

void Line(int x1, int y1, int x2, int y2) { platform::DrawLine(float(x1), float(y1), float(x2), float(y2)); }

// Neither the alpha nor the black is put back, so whatever is drawn next starts from them.
void Veil(int x, int y, int w, int h, float alpha) {
  platform::SetAlpha(alpha);
  platform::SetColor(0, 0, 0);
  Fill(x, y, w, h);
}

void TopShadow(int x, int y, int w) {
  Fade(30, 0);
  MRectFade(x, y, w, 60);
}

// Returns false when the picture cannot be found or has no size: nothing is
// drawn and nothing loops.
bool Tile(int x, int y, int right, int bottom, const std::string& name) {
  platform::SetColor(255, 255, 255);
  const int slot = MGetImage(name + ".png", -1);
  if (!Images || !Images->Drawable(slot)) return false;
  const int tw = Images->GetWidth(slot), th = Images->GetHeight(slot);
  if (tw <= 0 || th <= 0) return false;
  // At least one tile; the last column and row overhang (the viewport clips).
  int ty = y;
  // A 100-pixel tile on a panel from 0 to 250 lands at 0, 100 and 200, the last one reaching 50
  // pixels past the edge.
  do {
    int tx = x;
    do {
      MDrawImageNum(tx, ty, tw, th, slot);
      tx += tw;
    } while (tx < right);
    ty += th;
  } while (ty < bottom);
  return true;
}

// Both strips stay 40 pixels wide whatever the panel's width, so below 80 pixels they overlap.
void SideShadows(int x, int y, int h, int right, int strength) {
  Fade(strength, 0);
  MRectH(x, y, 40, h);
  Fade(0, strength);
  MRectH(right - 40, y, 40, h);
}

void Toolbar(int x, int y, int w, int h, int right, int bottom) {
  // Blocks and divider scale in 56ths of the width, fractions dropped: w = 112 gives a = 30 and c
  // = 90, w = 100 gives 26 and 80.
  const int a = static_cast<int>(float(w) / 56.0f * 15.0f);
  const int c = static_cast<int>(float(w) / 56.0f * 45.0f);
  const int b = right - a;
  platform::SetColor(60, 60, 60);
  Fill(x, y, a, h);
  Fill(b, y, a, h);
  platform::SetColor(100, 100, 100);
  // Takes what the two truncated side blocks leave, so it meets the right block exactly when right
  // equals x + w.
  Fill(x + a, y, w - 2 * a, h);
  MSetCols(250, 250, 250, 20, 250, 250, 250, 0);
  MRectFade(x, y, w, h / 3);
  MSetCols(250, 250, 250, 0, 250, 250, 250, 20);
  MRectFade(x, bottom - 2 - h / 3, w, h / 3);
  platform::SetColor(200, 200, 200);
  MFrame(float(x), float(y), float(w), float(h - 1));
  Line(x + a, y, x + a, bottom - 2);
  Line(b, y, b, bottom - 2);
  Line(x + c, y, x + c, bottom - 2);
  Line(x + a, y + h / 2, x + c, y + h / 2);
  platform::SetColor(0, 0, 0);
  Line(x, bottom - 1, right, bottom - 1);
}

}  // namespace

int MBackground(int x, int y, int w, int h, int x1, int y1, int kind, int /*unused1*/, int /*unused2*/,
                const std::string& name) {
  const int right = x1, bottom = y1;
  if (kind >= 2048) {
    // The result replaces kind because the switch matches small numbers only. Kinds 6, 7 and 8
    // fill with the colour chosen here.
    kind = SetVuisColor(kind, 1);
  } else {
    platform::SetColor(100, 100, 100);
  }
  switch (kind) {
    case 0:
      platform::SetViewport(x, y, w, h);
      Veil(x, y, w, h, 0.4f);
      Fade(50, 0);
      MRectFade(x, y, w, 30);
      Fade(0, 50);
      // Starting at h - 29, the 30-pixel band runs one row past the bottom, which the viewport set
      // above cuts off.
      MRectFade(x, y + h - 29, w, 30);
      break;
    case 1: TopShadow(x, y, w); break;
    case 2:
      // Replaces the panel colour chosen above, so a palette colour carried in kind does not show
      // in this fill.
      AppBGCol3.SetFG();
      Fill(x, y, w, h);
      TopShadow(x, y, w);
      break;
    case 3: Toolbar(x, y, w, h, right, bottom); break;
    case 4: {
      platform::SetColor(255, 255, 255);
      const int slot = MGetImage(name + ".png", -1);
      if (Images && Images->Drawable(slot)) MDrawImageNum(x, y, Images->GetWidth(slot), Images->GetHeight(slot), slot);
      break;
    }
    case 5:
      Veil(x, y, w, h, 0.1f);
      Fade(50, 0);
      MRectFade(x, y, w, 30);
      break;
    case 6:
      Fill(x, y, w, h);
      Fade(0, 40);
      MRectFade(x, y, w, h);
      platform::SetColor(255, 255, 255);
      platform::SetAlpha(0.1f);
      Line(x, y, x, bottom);
      platform::SetAlpha(0.2f);
      Line(x, y, right, y);
      platform::SetColor(0, 0, 0);
      Line(right - 1, y, right - 1, bottom);
      Line(x, bottom - 1, right, bottom - 1);
      break;
    case 7:
      // Shifts the colour set before the switch, so it has to come before the fill.
      ModifyColor(-40);
      Fill(x, y, w, h);
      Fade(40, 0);
      MRectFade(x, y, w, 40);
      SideShadows(x, y, h, right, 120);
      break;
    case 8: Fill(x, y, w, h); break;
    case 9:
      Fade(40, 0);
      MRectH(x, y, 60, h);
      break;
    case 10:
      Fade(0, 40);
      MRectH(x + w - 60, y, 60, h);
      break;
    case 11: Tile(x, y, right, bottom, name); break;
    case 12: {
      platform::SetColor(255, 255, 255);
      MDrawImageNum(x, y, w, h, MGetImage(name + ".png", -1));
      break;
    }
    case 13:
      AppBGCol3.SetFG();
      Fill(x, y, w, h);
      TopShadow(x, y, w);
      platform::SetColor(0, 0, 0);
      MFrame(float(x), float(y), float(w), float(h));
      break;
    case 14:
      // Without a picture the case ends here, so no shadows land on an unpainted panel.
      if (!Tile(x, y, right, bottom, name)) break;
      Fade(40, 0);
      MRectFade(x, y, w, 40);
      SideShadows(x, y, h, right, 120);
      break;
    case 15:
      if (!Tile(x, y, right, bottom, name)) break;
      Fade(30, 0);
      MRectFade(x, y, w, 40);
      Fade(0, 30);
      MRectFade(x, y + h - 40, w, 40);
      Fade(0, 70);
      // Stops one pixel short of the right edge, leaving the last column to the light line at
      // right - 1.
      MRectH(right - 41, y, 40, h);
      platform::SetAlpha(0.25f);
      platform::SetColor(255, 255, 255);
      Line(right - 1, y, right - 1, bottom);
      platform::SetColor(0, 0, 0);
      Line(right - 2, y, right - 2, bottom);
      // Keeps the lines' 0.25 from carrying over into later drawing.
      platform::SetAlpha(1);
      break;
    case 16:
    case 17: {
      if (!Tile(x, y, right, bottom, name)) break;
      const int strength = kind == 16 ? 40 : 100;
      Fade(strength, 0);
      MRectFade(x, y, w, 40);
      Fade(0, strength);
      MRectFade(x, y + h - 40, w, 40);
      break;
    }
    default: Veil(x, y, w, h, 0.4f); break;
  }
  return 0;
}
