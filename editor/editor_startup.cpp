#include "editor/editor_startup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_drivers.h"
#include "audio/tarnell_driver.h"
#include "editor/editor.h"
#include "editor/views/draw_by_kind.h"
#include "framework/image_cache.h"
#include "framework/ostrel2.h"
#include "framework/settings_file.h"
#include "framework/window_place.h"
#include "platform/app_resource_dir.h"
#include "platform/image_decode.h"
#include "platform/window.h"
#include "render/pick_renders.h"
#include "render/render_state.h"
#include "render/shader_files.h"

void EditorUnitsStartup() {
  static const bool done = [] {
    InitFolderUnit();
    // The renderer's unit starts the units it uses (the scene store with its
    // six built-in objects, the camera, the random generator, the texture
    // slots and shader folder), then its own state: the plant table from
    // "tree", the start time and the camera. Later toolkit units start here.
    InitRenderUnit();
    // A press in the 3D view reaches the face pick through the core's hook.
    InstallPickRenders();
    InitOstrel2Unit();
    InitAudioDriverUnit();  // registers the audio drivers; opens no device
    // The rig and pose drawing draws attached objects with the views' drawers.
    InstallViewPartDrawers();
    SettingsStartup();
    return true;
  }();
  (void)done;
}

namespace {

// The smallest window the editor opens.
constexpr int kMinWidth = 960;
constexpr int kMinHeight = 640;

// Damaged stored values must neither stop the window opening (a side SDL
// refuses) nor put it out of reach, and what is written back at quit comes
// from these.
void FitStoredPlace(T3dCore& app) {
  // The display that holds (most of) the window at its opening size.
  const platform::ScreenRect opening{app.AppXPos, app.AppYPos, std::max(app.AppWidth, kMinWidth),
                                     std::max(app.AppHeight, kMinHeight)};
  const TWindowPlace fit = FitWindowPlace({app.AppXPos, app.AppYPos, app.AppWidth, app.AppHeight}, kMinWidth,
                                          kMinHeight, platform::DesktopArea(opening), platform::StripHeight());
  app.AppXPos = fit.x;
  app.AppYPos = fit.y;
  app.AppWidth = fit.w;
  app.AppHeight = fit.h;
}

// The nine image pointers: file and hot spot.
struct PointerImage {
  TLoadCursor T3dCore::*cursor;
  const char* file;
  int hot_x, hot_y;
};
constexpr PointerImage kPointers[] = {
    {&T3dCore::ZoomCursor, "resources/zoom.png", 2, 2},
    {&T3dCore::AddCursor, "resources/add.png", 2, 2},
    {&T3dCore::MinusCursor, "resources/minus.png", 2, 2},
    {&T3dCore::CrossCursor, "resources/cross.png", 8, 8},
    {&T3dCore::CrossAddCursor, "resources/crossadd.png", 8, 8},
    {&T3dCore::CrossMinusCursor, "resources/crossminus.png", 8, 8},
    {&T3dCore::RotateCursor, "resources/rotate.png", 15, 15},
    {&T3dCore::RotateCursor2, "resources/rotate2.png", 15, 15},
    {&T3dCore::RotateCursor3, "resources/rotate3.png", 15, 15},
};

// The pointer images are named from the working folder, where they lie when
// the editor starts in its build folder; started anywhere else they come
// from the resource folder beside the executable, as the other pictures do.
std::string PointerFile(const char* file) {
  std::error_code missing;
  if (std::filesystem::exists(file, missing)) return file;
  InitFolderUnit();
  std::string name = file;
  if (name.starts_with(kRelativeResources)) name.erase(0, std::string(kRelativeResources).size());
  return AppResourceDir + name;
}

void LoadPointers(T3dCore& app) {
  for (const PointerImage& p : kPointers) (app.*p.cursor).LoadPng(PointerFile(p.file), p.hot_x, p.hot_y);
}

// The pictures start-up loads after the window and the first frame draws,
// decoded on another thread while the window and its GL context are made;
// each is still decoded once. (The file icon strips are loaded before the
// window, at once: a thread would gain nothing on them.)
void PrefetchPictures() {
  std::vector<std::string> later;
  for (const PointerImage& p : kPointers) later.push_back(PointerFile(p.file));
  InitFolderUnit();
  later.push_back(AppResourceDir + "particles.jpg");
  platform::PrefetchPixmaps(std::move(later));
  TMImages::PrefetchImages({"icons.png", "icons2.png", "eye.png", "materials.png", "hue.png", "ergo.png",
                            "info-mini.png"});
}

}  // namespace

int EditorStartup(T3dEditor& app, const StartupStep& step) {
  auto done = [&step](const char* name) {
    if (step) step(name);
  };
  // Before the picture threads: SDL's video start may fork.
  platform::StartVideo();
  PrefetchPictures();
  app.MStartupIni("Quorvel/ProgramSetup.ini");
  done("settings");
  app.InitFileImages("file.png", 28, "monofile.png", 19, "filebig.png");
  done("file icons");
  ParticleMapName = "particles.jpg";
  app.SetBG(68, 68, 68);
  // The title includes the version, so the version comes first.
  app.SetVersion("Version 1.33");
  app.SetTitle("Quorvel 3D");
  app.SetUseDoubleClick(1);
  app.SetUsePersistantCtrls(1);
  app.InitStatus(130, 130, 130);
  app.FontInit(3);
  done("font");
  FitStoredPlace(app);
  if (app.SetGraphicsResize(app.AppWidth, app.AppHeight, kMinWidth, kMinHeight, -1, -1) != 0) return -1;
  // Which display the window went to: SDL picks the driver itself.
  std::printf("Video driver: %s\n", platform::VideoDriverName().c_str());
  done("window and context");
  app.SetGrid(56, 40);
  // Browser slot 0 opens at the working folder (an empty CurrDir).
  app.Folder[0] = std::make_unique<TMFolder>();
  app.Folder[0]->SetDir(app.Folder[0]->CurrDir);
  done("browser folder");
  LoadPointers(app);
  done("pointers");
  app.strCursorPreText = "";
  app.ReadControls();
  app.SetMainSubPage(0, 0);
  app.ResetControlPositions(-1, -1, 0);
  app.SetLiveControl(app.GetFirstControl(0));
  done("control table");
  app.InitData();
  done("editor state");
  SetShaders("shaderVert2.c", "shaderFrag2.c");
  SetParticleShaders("particleVert2.c", "particleFrag2.c");
  done("program names");
  std::fflush(stdout);
  return 0;
}

bool EditorWindowShown() {
  if (platform::WindowCanBeSeen()) return true;
  std::printf("Error: the video driver %s shows no window (the display could not be reached)\n",
              platform::VideoDriverName().c_str());
  std::fflush(stdout);
  return false;
}

int EditorShutdown(T3dEditor& app) {
  std::printf("..shutdown ini\n");
  app.MShutdownIni();
  std::printf("..shutdown\n");
  app.ShutDown();
  ShutdownAudioDriver();  // while the window and SDL are still there
  std::printf("..exit\n");
  std::fflush(stdout);
  return 0;
}
