// The editor started in a bench program as main() starts it, with the
// resources of the source tree, and the means to wait for GL to finish.
//
//   StartEditor(step)      units, the application object, EditorStartup (step as
//                          there); the working folder is the source tree's (pointer
//                          images); null when no window could be opened
//   StartLoopedEditor(config)  as main() runs it up to its loop, with the settings
//                          in the folder config, no import lines, and the model and
//                          particle programs from beside the sources; null (and a
//                          line on the error output) when no window could be opened
//   SizedConfig(name, w, h)  a settings folder of its own (name and the process
//                          number, under the temporary folder) fixing the window at w x h
//   StartLoopedBench(name)  what a bench of the running editor starts with: its settings
//                          folder (SizedConfig, the window 1260 x 860), the figures'
//                          output (FiguresOut), the editor (StartLoopedEditor) and the
//                          desktop's pointer ignored; app null when the output or the
//                          window could not be had. The bench removes config at its end
//   FinishDrawing()        waits until GL has drawn everything sent so far
//   HandleQueued(app)      every queued event handled as the loop handles them (the
//                          desktop's focus changes passed over), then what is owed drawn
//   RunLoop(app, done, perEvent, after)  the loop as ProgMain runs it, until `done` and
//                          nothing is queued (the desktop's focus changes passed over);
//                          with perEvent, what each event owes is drawn before the next
//                          is taken; after(handled) follows each event handled
//   ClickControl(app, id)  a click in the middle of control id on the current page,
//                          handled; 600 ms after the last, so never a double click
//   Millis()               a steady clock in milliseconds
//   Median(v)              (bench_common.h) the median of a list of figures
#pragma once

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "bench_common.h"
#include "editor/editor.h"
#include "editor/editor_startup.h"
#include "framework/settings_file.h"
#include "gltoolkit/shader.h"
#include "model/import_common.h"
#include "render/shader_files.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/events.h"
#include "platform/window.h"

namespace bench {

inline T3dEditor* StartEditor(const StartupStep& step = {}) {
  std::filesystem::current_path(QV_SOURCE_DIR);
  EditorUnitsStartup();
  editor3d = std::make_unique<T3dEditor>();
  if (EditorStartup(*editor3d, step) != 0) return nullptr;
  return editor3d.get();
}

inline std::filesystem::path SizedConfig(const std::string& name, int width, int height) {
  const std::filesystem::path config =
      std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
  std::filesystem::create_directories(config / "Quorvel");
  std::ofstream(config / "Quorvel" / "ProgramSetup.ini", std::ios::binary)
      << "[AppWindow]\r\nWidth=\"" << width << "\"\r\nHeight=\"" << height << "\"\r\n";
  return config;
}

inline std::unique_ptr<T3dEditor> StartLoopedEditor(const std::filesystem::path& config) {
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  std::filesystem::current_path(QV_SOURCE_DIR);
  SetImportLog(nullptr);
  EditorUnitsStartup();
  SettingsStartup();
  auto app = std::make_unique<T3dEditor>();
  if (EditorStartup(*app) != 0) {
    std::fprintf(stderr, "no window (is there a display?)\n");
    return nullptr;
  }
  // The programs from beside the sources, not beside the bench.
  ShaderDir = std::string(QV_SOURCE_DIR) + "/resources/shaders/";
  SetShaders("shaderVert2.c", "shaderFrag2.c");
  SetParticleShaders("particleVert2.c", "particleFrag2.c");
  app->ProgMainBegin();
  return app;
}

// Where the figures go: the real output, while the editor's progress lines
// (its stdout) go nowhere. Null when either cannot be arranged.
inline std::FILE* FiguresOut() {
  std::FILE* out = fdopen(dup(1), "w");
  if (!out || !std::freopen("/dev/null", "w", stdout)) return nullptr;
  return out;
}

struct LoopedBench {
  std::filesystem::path config;
  std::FILE* out = nullptr;
  std::unique_ptr<T3dEditor> app;
};

inline LoopedBench StartLoopedBench(const std::string& name) {
  LoopedBench b;
  b.config = SizedConfig(name, 1260, 860);
  b.out = FiguresOut();
  if (!b.out) return b;
  b.app = StartLoopedEditor(b.config);
  if (b.app) platform::IgnoreSystemPointer(true);
  return b;
}

inline void FinishDrawing() {
  platform::Canvas* was = platform::CurrentGraphics();
  platform::SetGraphics(platform::MainCanvas());
  (void)platform::GrabPixmap(0, 0, 1, 1);
  if (was) platform::SetGraphics(was);
}

// Xvfb's focus changes come at any moment; a user's clicks and drags meet none.
inline bool DesktopNoise(uint32_t id) {
  return id == platform::kEventAppSuspend || id == platform::kEventAppResume;
}

inline void HandleQueued(T3dEditor& app) {
  while (platform::PendingEvents() > 0) {
    const uint32_t id = platform::PollEvent();
    if (id == 0) break;
    if (!DesktopNoise(id)) app.HandleEvent();
  }
  app.DrawHeld();
}

inline double Millis() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// One event handled: its id, the time its handling took, and the window
// and 3D view redraws made before it.
struct Handled {
  uint32_t id = 0;
  double ms = 0;
  int pages = 0, views = 0;
};
using AfterEvent = std::function<void(const Handled&)>;

inline void RunLoop(T3dEditor& app, const std::atomic<bool>& done, bool perEvent, const AfterEvent& after = {}) {
  for (;;) {
    if (done.load() && platform::PendingEvents() == 0) return;
    const uint32_t id = platform::PollEvent();
    if (id == 0) {
      platform::Delay(1);
      continue;
    }
    if (DesktopNoise(id)) continue;
    Handled h{id, 0, app.RedrawUIDrawn, app.RedrawGLDrawn};
    const double t = Millis();
    app.HandleEvent();
    if (perEvent) app.DrawHeld();
    h.ms = Millis() - t;
    if (after) after(h);
  }
}

inline void ClickControl(T3dEditor& app, int id) {
  const int i = app.FindControl(app.CurrentPage, id);
  TMControl* c = app.Control(i);
  if (i < 0 || !c) return;
  const int x = c->nX + c->nWidth / 2, y = c->nY + c->nHeight / 2;
  platform::Delay(600);
  for (platform::Event e : {platform::Event{platform::kEventMouseMove, nullptr, 0, 0, x, y},
                            platform::Event{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, x, y},
                            platform::Event{platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, x, y}}) {
    platform::PostEvent(e);
  }
  HandleQueued(app);
}

// The process's memory now: resident (VmRSS) and malloc's bytes in use.
struct Memory {
  double rssMb = 0, heapMb = 0;
};
inline Memory MemoryNow() {
  Memory m;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) m.rssMb = std::atof(line.c_str() + 6) / 1024.0;
  }
  const struct mallinfo2 mi = mallinfo2();
  m.heapMb = double(mi.uordblks + mi.hblkhd) / (1024.0 * 1024.0);
  return m;
}

// A key pressed and let go, handled and drawn.
inline void Key(T3dEditor& app, int key, int mods = 0) {
  platform::PostEvent(platform::Event{platform::kEventKeyDown, nullptr, key, mods, 0, 0});
  platform::PostEvent(platform::Event{platform::kEventKeyUp, nullptr, key, mods, 0, 0});
  HandleQueued(app);
  FinishDrawing();
}

// The whole window redrawn, GL done with it.
inline void Redraw(T3dEditor& app) {
  app.RedrawUI();
  FinishDrawing();
}

// Milliseconds each of `times` calls of `redraw` took, GL done with them.
template <class F>
double MillisEach(int times, F&& redraw) {
  FinishDrawing();
  const double t = Millis();
  for (int k = 0; k < times; ++k) redraw();
  FinishDrawing();
  return (Millis() - t) / times;
}

}  // namespace bench
