// [SECTION] Browser kinds: folder slot, path bar, file lines and previews.
#include <algorithm>

#include "framework/control_draw_parts.h"
#include "framework/browser_preview.h"
#include "framework/favorites.h"
#include "framework/file_list_state.h"
#include "framework/file_types.h"
#include "framework/kit_images.h"
#include "framework/kit_slider.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "platform/draw2d.h"

namespace {

// Paints the file-browser controls from the folder slot the application object currently holds.
// SelectFolderSlot passes the control's id to UseFolderSlot, and the other painters ask
// CurrentFolderSlot() on each draw, so the wanted slot has to be picked before they run; without a
// slot they draw nothing. The preview first tries a picture named by PreviewImageName and falls
// back to the icon frame from BigIconFrame. The two path painters walk the directory text from
// opposite ends.
void Icon(int frame, int x, int y) { MDrawImageNumFrame(x, y, 28, 22, AppFileImage, frame); }

}  // namespace

void SelectFolderSlot(TVUIDraw2& ui, TMControl& c) { UseFolderSlot(ui, c.nID); }

void DrawPathBar(TVUIDraw2& ui, TMControl& c) {
  ui.SetupFolders();
  TMFolder* f = ui.CurrentFolderSlot();
  if (!f) return;
  // Folder names keep their own case; only the place match ignores it.
  std::string path = f->CurrDir;
  int x = c.nX;
  // Centres a 22-pixel icon and drops it two pixels: a bar 30 high gives an offset of 4 + 2 = 6.
  const int yI = c.nY + (c.nHeight - 22) / 2 + 2;
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(1);
  const FavoritePlace* place = ui.Favorite ? PathBarPlace(*ui.Favorite, path) : nullptr;
  if (place) {
    const std::string& where = (*ui.Favorite).*(place->path);
    // For a place "/home/user/" the first 10 characters go, so "/home/user/docs/" becomes "/docs/"
    // and the loop below still finds a leading slash to strip.
    path.erase(0, std::min(path.size(), where.size() - 1));  // keep the "/" that ends the place
  }
  if (place) {
    ui.DrawFavorite(place->icon, place->label, x, yI - 1, 0, 0);
    x += platform::TextWidth(place->label) + 26;
  } else {
    Icon(6, x, yI);
    x += 16;
  }
  // Each pass removes the leading character even when GetFirstDir returns nothing, so the path
  // shrinks every time and the loop ends.
  while (path.size() > 1) {
    Icon(41, x, yI);
    x += 20;
    Icon(1, x, yI);
    x += 28;
    path.erase(0, 1);
    const std::string seg = GetFirstDir(path);
    path.erase(0, std::min(seg.size(), path.size()));
    const int tw = platform::TextWidth(seg);
    MText(x, c.nY, tw, c.nHeight, c.bTextStyle, c.bAlign, seg);
    x += tw - 6;
  }
}

void DrawFileNameLine(TVUIDraw2& ui, TMControl& c) {
  const TMFolder* f = ui.CurrentFolderSlot();
  if (!f) return;  // a line placed without a folder slot shows nothing
  const std::string text = f->CurrType != 1 ? c.strText + f->CurrAlias : "Folder: " + f->CurrAlias;
  MText(c.nX, c.nY, c.nWidth, c.nHeight, c.bTextStyle, c.bAlign, text);
}

// Works on whole kilobytes once past 1023 bytes: 1572864 bytes are 1536 KB, which is not below
// 1024, so the MB branch shows 1536 / 1024 = 1.5.
std::string FileSizeText(long long size, bool exact) {
  const long long s = size;
  const long long k = s / 1024;
  std::string text;
  if (s < 1024) {
    text = std::to_string(s) + " Bytes";
  } else if (k < 1024) {
    text = FloatToFixedPoint(float(k), 1) + " KB";
  } else if (k / 1024 < 1024) {
    text = FloatToFixedPoint(float(double(k) / 1024.0), 1) + " MB";
  } else {
    text = FloatToFixedPoint(float(double(k) / 1024.0 / 1024.0), 1) + " GB";
  }
  if (exact) text += "  ( " + std::to_string(s) + " bytes )";
  return text;
}

void DrawFileSizeLine(TVUIDraw2& ui, TMControl& c, bool exact) {
  const TMFolder* f = ui.CurrentFolderSlot();
  if (!f || f->CurrType == 1) return;
  MText(c.nX, c.nY, c.nWidth, c.nHeight, c.bTextStyle, c.bAlign, c.strText + FileSizeText(f->CurrSize, exact));
}

std::string PreviewImageName(const std::string& dir, const std::string& file) {
  // With a shorter name, size() - 4 would wrap to a huge offset and substr would throw.
  if (file.size() < 4) return "";
  const std::string ext = file.substr(file.size() - 4);
  // Cuts three characters, not four, to keep the dot: "ship.3do" becomes "ship.png". No slash is
  // added before "thumbs/", so dir has to end in one.
  if (ext == ".3do") return dir + "thumbs/" + file.substr(0, file.size() - 3) + "png";
  for (const char* picture : {".bmp", ".jpg", ".png", ".gif", ".tga"})
    if (ext == picture) return dir + "/" + file;
  return "";
}

int BigIconFrame(int currType, const std::string& file) {
  if (currType == 1) return 1;
  const int t = GetFileType(file, 9);
  // Types 0 and 1 share frame 0, type 5 gives frame 4, and a negative type gives frame 30.
  if (t >= 1) return t - 1;
  return t == 0 ? 0 : 30;
}

void DrawFilePreview(TVUIDraw2& ui, TMControl& c, bool reflection) {
  const TMFolder* f = ui.CurrentFolderSlot();
  if (!f) return;
  const float x = float(c.nX), w = float(c.nWidth);
  const float y = reflection ? float(c.nY1) : float(c.nY);
  const float h = reflection ? -float(c.nHeight) : float(c.nHeight);
  const std::string name = PreviewImageName(f->CurrDir, f->CurrFile);
  if (!name.empty()) {
    if (LoadPreview(ui, name)) {
      platform::SetColor(255, 255, 255);
      if (reflection) platform::SetAlpha(0.3f);
      platform::DrawImageRect(ui.IconImage, x, y, w, h);
      return;
    }
  }
  // Reached both when the entry has no preview picture and when loading one failed.
  if (AppBigFileImage <= -1) return;
  platform::SetColor(255, 255, 255);
  if (reflection) platform::SetAlpha(0.3f);
  MDrawImageNumFrame(c.nX, static_cast<int>(y), c.nWidth, static_cast<int>(h), AppBigFileImage,
                     BigIconFrame(f->CurrType, f->CurrFile));
}

void DrawRightAlignedPath(TVUIDraw2& ui, TMControl& c) {
  const TMFolder* f = ui.CurrentFolderSlot();
  if (!f) return;
  int x = c.nX1;
  const int yI = c.nY + (c.nHeight - 22) / 2 + 2;
  std::string path = f->CurrDir;
  while (path.size() > 1) {
    const std::string seg = GetLastDir(path);
    const std::string before = path;
    path = GetPreviousDir(path);
    if (!seg.empty()) {
      const int w = platform::TextWidth(seg);
      MText(x - w, c.nY, w, c.nHeight, c.bTextStyle, c.bAlign, seg);
      // With x = 400 and a name 60 wide, the text starts at 340, the icons at 312 and 292, and the
      // next name ends at 298; the step of w + 42 equals the one in DrawPathBar.
      Icon(1, x - w - 28, yI);
      Icon(41, x - w - 48, yI);
      x -= w + 42;
    }
    if (path == before) break;  // no shorter parent: stop rather than loop
  }
}
