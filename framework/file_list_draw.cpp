// [SECTION] File list painter (control kind 7) and the current browser slot.
//
// The list shows the current slot's entries in cells of 280 x 22 pixels,
// column by column. Cell of the entry in column k, row j:
//   anchor (c, r) = (nX + 4 + 280 k, nY + 2 + 22 j); clip (c - 3, r - 1, 280, 22)
//   icon at (c, r) 28 x 22; number at (c + 31, r + 2); name at (c + 60, r + 2);
//   extension at (c + 243, r + 2)
// Control fields: nThumbX columns, nThumbY rows per column, nPos selected
// entry, nUser1 first entry shown. SettleFileList (file_list_state.h) works
// them and the current entry out first; the painter then only paints.
#include <algorithm>
#include <string>

#include "framework/file_list_geometry.h"
#include "framework/file_list_state.h"
#include "framework/kit_button.h"
#include "framework/kit_images.h"
#include "framework/kit_shapes.h"
#include "framework/kit_state.h"
#include "framework/theme_colors.h"
#include "framework/vuidraw2.h"
#include "platform/draw2d.h"

namespace {

constexpr int kIconFrameUnreadable = 8;

void DrawBackground(const TMControl& c) {
  const int x = c.nX + 1, y = c.nY + 1, w = c.nWidth - 2, h = c.nHeight - 2;
  AppBGCol1.SetFG();
  platform::DrawRect(float(x), float(y), float(w), float(h));
  AppBGCol2.SetFG();
  for (int top = kFileCellHeight; top < h; top += 2 * kFileCellHeight) {
    platform::DrawRect(float(x), float(y + top), float(w), float(std::min(kFileCellHeight, h - top)));
  }
}

}  // namespace

TMFolder* TVUIDraw2::CurrentFolderSlot() const {
  if (CurrentFolder < 0 || CurrentFolder >= static_cast<int>(Folder.size())) return nullptr;
  return Folder[static_cast<size_t>(CurrentFolder)].get();
}

int TVUIDraw2::MFileBrowse(TMControl* control) {
  if (!control) return 0;
  TMControl& c = *control;
  TMFolder* slot = SettleFileList(*this, c);
  if (!slot) return 0;
  const TMFolder& f = *slot;
  const bool focused = FileListFocused(*this, c);
  const bool marked = focused || (c.bOver && c.bEnabled);
  const int s = c.nPos;

  AppBGCol3.SetFG();
  MFrame(float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight));

  DrawBackground(c);

  int w = kFileCellWidth;
  int n = kFileNameWidth;
  int cx = c.nX + 4;
  int r = c.nY + 2;
  int row = 0;
  for (int i = c.nUser1; i < f.FCount && c.nThumbY > 0 && cx < c.nX1; ++i) {
    const size_t k = static_cast<size_t>(i);
    platform::SetViewport(cx - 3, r - 1, w, kFileCellHeight);
    if (i == s) {
      const int markW = cx + kFileCellWidth <= c.nX1 ? kFileCellWidth : w;
      if (marked) {
        AppHL.SetFG();
        if (focused) {
          platform::DrawRect(float(cx - 3), float(r - 1), float(markW), float(kFileCellHeight));
        } else {
          MFrame(float(cx - 3), float(r - 1), float(markW), float(kFileCellHeight));
        }
      }
    }
    platform::SetColor(230, 230, 230);
    if (f.FType[k] == -1) {
      MAlpha(0.3f);
      MDrawImageNumFrame(cx, r, 28, 22, AppFileImage, kIconFrameUnreadable);
      MAlpha(c.bEnabled ? 1.0f : 0.6f);
    } else {
      MDrawImageNumFrame(cx, r, 28, 22, AppFileImage, f.FType[k]);
    }
    platform::DrawText(std::to_string(i + 1), float(cx + 31), float(r + 2));

    platform::SetColor(190, 190, 190);
    if (f.FType[k] == 1) {
      platform::SetViewport(cx - 3, r - 1, n + 50, kFileCellHeight);
      platform::DrawText(f.FName[k], float(cx + 60), float(r + 2));
    } else {
      platform::SetViewport(cx - 3, r - 1, n + 57, kFileCellHeight);
      platform::DrawText(f.FExtension[k], float(cx + n + 20), float(r + 2));
      platform::SetViewport(cx - 3, r - 1, n + 20, kFileCellHeight);
      platform::DrawText(f.FAlias[k], float(cx + 60), float(r + 2));
    }

    r += kFileCellHeight;
    if (++row == c.nThumbY) {
      row = 0;
      r = c.nY + 2;
      cx += kFileCellWidth;
      if (cx + kFileCellWidth > c.nX1) {
        w = c.nX1 - cx + 12;
        n = w - 69;
      }
    }
  }

  MCheckOver(c.nX + 1, c.nY + 1, c.nWidth - 2, c.nHeight - 2, focused ? 1 : 0);
  return 0;
}
