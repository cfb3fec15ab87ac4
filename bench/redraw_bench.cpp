// Times the editor's idle redraws side by side in one process: the whole
// window (every control of the start-up page, the status bar and the 3D
// view) and the 3D view alone, in alternating rounds, and counts what one
// whole-window redraw sends to GL: the drawing layer's draws and state
// changes, and the shapes the painters asked for.
//
//   bench_redraw [rounds]     default 9 rounds of 8 redraws of each
//   bench_redraw --shot file  one whole-window redraw written as a binary PPM picture
//
// Prints the median milliseconds of each, whole / 3D view, and the counts.
// Needs a display (Xvfb will do).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor_run.h"
#include "framework/ostrel2.h"
#include "platform/gl_draw2d.h"
#include "platform/recording_draw2d.h"

namespace {

constexpr int kPerRound = 8;


}  // namespace

void WritePpm(const char* path) {
  platform::SetGraphics(platform::MainCanvas());
  const platform::Pixmap shot = platform::GrabPixmap(0, 0, platform::GraphicsWidth(), platform::GraphicsHeight());
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return;
  std::fprintf(f, "P6\n%d %d\n255\n", shot.width, shot.height);
  for (int y = 0; y < shot.height; ++y) {
    const uint8_t* row = shot.Row(y);
    for (int x = 0; x < shot.width; ++x) std::fwrite(row + 4 * x, 1, 3, f);
  }
  std::fclose(f);
}

int main(int argc, char** argv) {
  const bool shot = argc == 3 && std::string(argv[1]) == "--shot";
  const int rounds = argc > 1 && !shot ? std::max(1, std::atoi(argv[1])) : 9;
  std::FILE* out = bench::FiguresOut();
  if (!out) return 1;
  T3dEditor* app = bench::StartEditor();
  if (!app) return 1;
  app->ProgMainBegin();
  if (shot) {
    app->RedrawUI();
    WritePpm(argv[2]);
    return 0;
  }
  std::vector<double> whole, view, ratio;
  for (int r = 0; r < rounds; ++r) {
    const double w = bench::MillisEach(kPerRound, [&] { app->RedrawUI(); });
    const double v = bench::MillisEach(kPerRound, [&] { app->RedrawGL(); });
    whole.push_back(w);
    view.push_back(v);
    ratio.push_back(w / v);
  }
  // What one whole-window redraw sends to GL.
  platform::Gfx().ResetCounts();
  app->RedrawUI();
  const platform::Draw2DCounts gl = platform::Gfx().Counts();
  std::fprintf(out, "%d rounds of %d redraws, medians\n", rounds, kPerRound);
  std::fprintf(out, "  whole-window idle redraw   %8.2f ms\n", bench::Median(whole));
  std::fprintf(out, "  3D view alone              %8.2f ms\n", bench::Median(view));
  std::fprintf(out, "  whole / 3D view            %8.2f (rounds: %.2f to %.2f)\n", bench::Median(ratio),
               *std::min_element(ratio.begin(), ratio.end()), *std::max_element(ratio.begin(), ratio.end()));
  std::fprintf(out, "  per whole-window redraw    %ld shapes, %ld GL draws, %ld state changes\n", gl.shapes, gl.draws,
               gl.state_changes);
  if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
    char load[64] = {0};
    if (std::fgets(load, sizeof load, f)) std::fprintf(out, "  load average               %s", load);
    std::fclose(f);
  }
  std::fclose(out);
  return 0;
}
