// The editor started in a bench program as main() starts it, with the
// resources of the source tree, and the means to wait for GL to finish.
//
//   StartEditor(step)      units, the application object, EditorStartup (step as
//                          there); the working folder is the source tree's (pointer
//                          images); null when no window could be opened
//   FinishDrawing()        waits until GL has drawn everything sent so far
//   Millis()               a steady clock in milliseconds
//   Median(v)              the median of a list of figures (the list is sorted)
#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "editor/editor.h"
#include "editor/editor_startup.h"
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

inline void FinishDrawing() {
  platform::Canvas* was = platform::CurrentGraphics();
  platform::SetGraphics(platform::MainCanvas());
  (void)platform::GrabPixmap(0, 0, 1, 1);
  if (was) platform::SetGraphics(was);
}

inline double Millis() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace bench
