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
//   FinishDrawing()        waits until GL has drawn everything sent so far
//   Millis()               a steady clock in milliseconds
//   Median(v)              (bench_common.h) the median of a list of figures
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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
#include "platform/draw2d.h"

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

inline void FinishDrawing() {
  platform::Canvas* was = platform::CurrentGraphics();
  platform::SetGraphics(platform::MainCanvas());
  (void)platform::GrabPixmap(0, 0, 1, 1);
  if (was) platform::SetGraphics(was);
}

inline double Millis() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace bench
