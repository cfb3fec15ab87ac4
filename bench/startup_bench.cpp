// Times the editor's start-up from the launch of a process to its first
// drawn frame, stage by stage, against an idle whole-window redraw of the
// same process. Each run launches this program again as a child that starts
// the editor as main() does (its standard output thrown away) and reports
// when each stage ended; the parent takes the launch time itself, so the
// figures include loading the program and its libraries.
//
//   bench_startup [runs]      default 7 runs; medians over the runs
//
// Prints one line per stage (median milliseconds after the launch and the
// stage's own share), the first frame's time, the idle whole-window and 3D
// view redraws of the started editor, and first frame / idle redraw.
// Needs a display (Xvfb will do).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "editor_run.h"
#include "framework/ostrel2.h"

extern char** environ;

namespace {

constexpr int kReportFd = 9;  // above whatever the parent has open

void Report(const char* name, double value) { dprintf(kReportFd, "%s\t%.3f\n", name, value); }

int Child() {
  const double entered = bench::Millis();
  Report("main entered", entered);
  T3dEditor* app = bench::StartEditor([](const char* name) { Report(name, bench::Millis()); });
  if (!app) return 1;
  app->ProgMainBegin();
  bench::FinishDrawing();
  Report("first frame", bench::Millis());
  std::vector<double> whole, view;
  for (int k = 0; k < 12; ++k) {
    double t = bench::Millis();
    app->RedrawUI();
    bench::FinishDrawing();
    whole.push_back(bench::Millis() - t);
    t = bench::Millis();
    app->RedrawGL();
    bench::FinishDrawing();
    view.push_back(bench::Millis() - t);
  }
  Report("idle whole-window redraw ms", bench::Median(whole));
  Report("idle 3D view redraw ms", bench::Median(view));
  return 0;
}

// One launch: the child's reports, in order, as (name, value) with times
// made relative to the launch.
std::vector<std::pair<std::string, double>> Launch(const char* self) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};  // dup2 clears it on the child's copy
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  char child_flag[] = "--child";
  char* argv[] = {const_cast<char*>(self), child_flag, nullptr};
  const double launched = bench::Millis();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, size_t(n));
  close(fds[0]);
  if (spawned != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<std::pair<std::string, double>> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t tab = text.find('\t', at), end = text.find('\n', at);
    if (tab == std::string::npos || end == std::string::npos) break;
    const std::string name = text.substr(at, tab - at);
    double value = std::atof(text.substr(tab + 1, end - tab - 1).c_str());
    if (name.find(" ms") == std::string::npos) value -= launched;
    out.emplace_back(name, value);
    at = end + 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--child") == 0) return Child();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
  std::vector<std::string> order;
  std::map<std::string, std::vector<double>> values;
  for (int r = 0; r < runs; ++r) {
    for (const auto& [name, value] : Launch("/proc/self/exe")) {
      if (!values.count(name)) order.push_back(name);
      values[name].push_back(value);
    }
  }
  if (!values.count("first frame")) {
    std::fprintf(stderr, "the editor did not start (no display?)\n");
    return 1;
  }
  std::printf("%d runs, medians; load average at the end: ", runs);
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    char load[64] = {0};
    if (std::fgets(load, sizeof load, f)) std::printf("%s", load);
    std::fclose(f);
  }
  double previous = 0;
  for (const std::string& name : order) {
    const double m = bench::Median(values[name]);
    if (name.find(" ms") != std::string::npos) {
      std::printf("  %-32s %8.1f ms\n", name.c_str(), m);
      continue;
    }
    std::printf("  %-32s %8.1f ms after launch  (+%.1f)\n", name.c_str(), m, m - previous);
    previous = m;
  }
  const double first = bench::Median(values["first frame"]);
  const double idle = bench::Median(values["idle whole-window redraw ms"]);
  if (idle > 0) std::printf("first frame / idle whole-window redraw: %.1f\n", first / idle);
  return 0;
}
