// [SECTION] Graphics reset: the window size decides the font level and the
// status bar height, and every control is laid out again. Also the font
// loading, the icon strips of the file browser.
#include "framework/app_graphics.h"

#include <cstdio>

#include "framework/kit_images.h"
#include "framework/kit_state.h"
#include "framework/ostrel2.h"
#include "platform/draw2d.h"
#include "platform/font.h"
#include "platform/window.h"

int FontPixelSize(int level) {
  switch (level) {
    case 1: return 10;
    case 2: return 11;
    case 3: return 13;
    case 4: return 14;
    case 5: return 15;
    default: return 13;
  }
}

// First matching row wins.
TSizeClass SizeClassFor(int width, int height) {
  if (width > 1700 && height > 1000) return {5, 24};
  if (width > 1500 && height > 1000) return {4, 20};
  if (width < 1152 && height < 840) return {1, 18};
  if (width < 1252 && height < 960) return {2, 18};
  return {3, 18};
}

int TVUIDraw2::ResetGraphics() {
  std::printf("ResetGraphics\n");
  // Without a window (tests) the size set by the caller stands.
  if (AppWindow != 0) {
    AppWidth = platform::WindowWidth();
    AppHeight = platform::WindowHeight();
  }
  if (AppHeight < AppMinHeight) AppHeight = AppMinHeight;
  if (AppWidth < AppMinWidth) AppWidth = AppMinWidth;
  if (AppShowStatus == 0) {
    AppStatusHeight = 0;
  } else {
    AppStatusHeight = 18;
    if (ImageFont) {
      const TSizeClass size = SizeClassFor(AppWidth, AppHeight);
      FontInit(size.level);
      AppStatusHeight = size.statusHeight;
      std::printf("ImageFont loaded\n");
      platform::SetImageFont(ImageFont);
    }
  }
  AppGraphicHeight = AppHeight - AppStatusHeight;
  SetShowStatus(AppShowStatus);
  SetShowGrid(GridShow);
  ResetControlPositions(AppWidth, AppHeight, AppStatusHeight);
  ResetGLWindow();
  RedrawUI();
  std::printf("new height=%d %d   %d\n", AppHeight, AppGraphicHeight, AppStatusHeight);
  std::fflush(stdout);
  return 0;
}

namespace {

platform::ImageFontRef LoadFontAt(const std::string& file, int size) {
  // The two system font folders first; the platform then falls back to the
  // installed font that matches the interface face.
  return platform::LoadInterfaceFont({"/library/fonts/" + file, "/system/library/fonts/" + file}, size,
                                     platform::SMOOTHFONT);
}

}  // namespace

int TOstrel2::FontInit(int level) {
  std::printf("Font Init=%d\n", level);
  const int size = FontPixelSize(level);
  if (level != AppFontSize) {
    ImageFont = LoadFontAt(AppFont, size);
    ImageFont2 = LoadFontAt(AppFont, size * 2);
  }
  AppFontSize = level;
  return 0;
}

int TOstrel2::InitFileImages(const std::string& file, int frames, const std::string& monoFile, int monoFrames,
                             const std::string& bigFile) {
  // The counts are the strips' frame widths: frame n is the icon of file type n.
  AppFileImage = MGetImage(file, frames);
  AppMonoFileImage = MGetImage(monoFile, monoFrames);
  if (!bigFile.empty()) AppBigFileImage = MGetImage(bigFile, 128);
  return 0;
}
