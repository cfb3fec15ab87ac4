// Times the first import of one .vox or .obj file into the start-up scene,
// as the editor's load command meets it, and prints the time and the
// process's peak memory. One file per run, so the peak is that import's:
//
//   bench_import <file.vox | file.obj>
//   bench_import --block <n>     a .vox made here: n voxels filling the
//                                32 x 32 cells of each layer in turn
//   bench_import --against <baseline> [--rounds r] <file | --block n>
//                                the first import paired with a build of this
//                                program from another commit (see below)
//
// Prints one line: file, size, objects built, seconds, milliseconds per
// megabyte, the page faults of the import (memory touched for the first
// time, which is most of a large .vox import and steadier than the clock on
// a busy machine) and what they come to per object built, and peak resident
// memory after start-up and after the import. Then the same import repeated
// on the store as the first left it (emptied back to the start-up scene, its
// memory kept by the process): the median of five, and first / repeated.
//
// --against runs both programs r times (default 7) in turn, each time in a
// fresh process (a first import only happens once per process), swapping
// which goes first every round, and prints for each the median page faults
// and bytes per object, and the median of the rounds' time ratios, this
// build / the baseline: a ratio against the baseline in one paired run, as
// absolute times on a shared machine mislead. The baseline needs only to
// print the first line above (objects, seconds, page faults), so any build
// with --block will do:
//   git worktree add ../old <commit> && cmake ... (in ../old) --target bench_import
//   bench_import --against ../old/build-bench/bin/bench_import --block 36608
//
// With tinyobjloader installed (Debian: libtinyobjloader-dev), a .obj file is
// also loaded by its loader in the same run, alternating with ours, seven
// times each: the medians and our throughput as a fraction of its.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <algorithm>
#include <functional>
#include <optional>

#if QV_HAVE_TINYOBJ
#include <tiny_obj_loader.h>
#endif

#include "model/builder.h"
#include "model/import_common.h"
#include "model/import_obj.h"
#include "model/import_vox.h"
#include "model/store.h"
#include "platform/filesys.h"
#include "platform/paths.h"
#include "platform/text_convert.h"
#include "vox_block.h"

namespace {

rusage Usage() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage;
}

double PeakMegabytes(const rusage& u) { return static_cast<double>(u.ru_maxrss) / 1024.0; }  // kilobytes on Linux

double Seconds(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double BytesPerObject(long faults, int32_t objects) {
  return objects > 0 ? static_cast<double>(faults) * static_cast<double>(sysconf(_SC_PAGESIZE)) / objects : 0;
}

// The first line of a run: objects built, seconds and page faults of the
// first import, read from the fields "<n> objects", "<t> s" and
// "<n> page faults" between double spaces.
struct FirstImport {
  int32_t objects = 0;
  double seconds = 0;
  long faults = 0;
};

std::optional<FirstImport> ParseFirstLine(const std::string& line) {
  FirstImport f;
  int found = 0;
  for (size_t at = 0; at < line.size();) {
    const size_t end = std::min(line.find("  ", at), line.size());
    const std::string field = line.substr(at, end - at);
    auto endsWith = [&field](const char* tail) {
      const std::string t = tail;
      return field.size() > t.size() && field.compare(field.size() - t.size(), t.size(), t) == 0;
    };
    if (endsWith(" objects")) f.objects = std::atoi(field.c_str()), found |= 1;
    if (endsWith(" s")) f.seconds = std::atof(field.c_str()), found |= 2;
    if (field.find(" page faults") != std::string::npos) f.faults = std::atol(field.c_str()), found |= 4;
    at = end + 2;
  }
  if (found != 7) return std::nullopt;
  return f;
}

std::string Quoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// One run of a program in a fresh process: the first line it printed.
std::optional<FirstImport> RunOnce(const std::string& program, const std::string& args) {
  std::FILE* p = popen((Quoted(program) + " " + args + " 2>/dev/null").c_str(), "r");
  if (!p) return std::nullopt;
  std::string first;
  char buffer[512];
  bool firstDone = false;
  while (std::fgets(buffer, sizeof buffer, p)) {
    if (!firstDone) first += buffer;
    if (!first.empty() && first.back() == '\n') firstDone = true;
  }
  if (pclose(p) != 0) return std::nullopt;
  return ParseFirstLine(first);
}

int Paired(const std::string& baseline, int rounds, const std::string& args) {
  const std::string self = "/proc/self/exe";
  char own[4096] = {0};
  const ssize_t n = readlink(self.c_str(), own, sizeof own - 1);
  const std::string ours = n > 0 ? std::string(own, size_t(n)) : self;
  std::vector<double> ourFaults, theirFaults, ourSeconds, theirSeconds, ratios;
  FirstImport last{};
  for (int r = 0; r < rounds; ++r) {
    std::optional<FirstImport> a, b;
    if (r % 2 == 0) {
      b = RunOnce(baseline, args);
      a = RunOnce(ours, args);
    } else {
      a = RunOnce(ours, args);
      b = RunOnce(baseline, args);
    }
    if (!a || !b) {
      std::fprintf(stderr, "round %d: %s did not print its first import\n", r + 1,
                   !a ? ours.c_str() : baseline.c_str());
      return 1;
    }
    if (a->objects != b->objects) {
      std::fprintf(stderr, "the two builds built %d and %d objects\n", a->objects, b->objects);
      return 1;
    }
    ourFaults.push_back(double(a->faults));
    theirFaults.push_back(double(b->faults));
    ourSeconds.push_back(a->seconds);
    theirSeconds.push_back(b->seconds);
    ratios.push_back(a->seconds / b->seconds);
    last = *a;
  }
  auto line = [&](const char* who, const std::vector<double>& faults, const std::vector<double>& seconds) {
    const double f = Median(faults);
    std::printf("  %-9s %8.0f page faults  %6.0f bytes (%.2f KB) per object  %.4f s\n", who, f,
                BytesPerObject(long(f), last.objects), BytesPerObject(long(f), last.objects) / 1024.0,
                Median(seconds));
  };
  std::printf("first import, %d objects, medians of %d rounds in fresh processes, in turn\n", last.objects, rounds);
  line("this", ourFaults, ourSeconds);
  line("baseline", theirFaults, theirSeconds);
  std::printf("  time this / baseline %.2f (rounds %.2f to %.2f)\n", Median(ratios),
              *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
  return 0;
}

#if QV_HAVE_TINYOBJ
size_t TinyObjLoad(const std::string& path) {
  tinyobj::attrib_t attrib;
  std::vector<tinyobj::shape_t> shapes;
  std::vector<tinyobj::material_t> materials;
  std::string warn, err;
  tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, path.c_str(), nullptr, true);
  return attrib.vertices.size();
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::string(argv[1]) == "--against") {
    const std::string baseline = argv[2];
    int rounds = 7, next = 3;
    if (argc >= 6 && std::string(argv[3]) == "--rounds") rounds = std::max(1, std::atoi(argv[4])), next = 5;
    std::string args;
    for (int i = next; i < argc; ++i) {
      if (!args.empty()) args += ' ';
      args += Quoted(argv[i]);
    }
    return Paired(baseline, rounds, args);
  }
  const bool block = argc == 3 && std::string(argv[1]) == "--block";
  if (argc != 2 && !block) {
    std::fprintf(stderr,
                 "usage: %s [--against <baseline> [--rounds r]] <file.vox | file.obj> | --block <voxels>\n",
                 argv[0]);
    return 2;
  }
  const std::string path = block ? "block.vox" : argv[1];
  const std::string ext = platform::ToLower(platform::ExtractExt(path));
  if (ext != "vox" && ext != "obj") {
    std::fprintf(stderr, "%s: only .vox and .obj files are timed\n", path.c_str());
    return 2;
  }
  const int32_t voxels = block ? std::atoi(argv[2]) : 0;
  if (block && (voxels < 1 || voxels > bench::kMostBlockVoxels)) {
    std::fprintf(stderr, "--block takes 1 to %d voxels\n", bench::kMostBlockVoxels);
    return 2;
  }
  const std::vector<uint8_t> made = block ? bench::VoxBlock(voxels) : std::vector<uint8_t>{};
  const int64_t bytes = block ? static_cast<int64_t>(made.size()) : platform::FileSize(path);
  SetImportLog(nullptr);
  InitModelData();
  const rusage before = Usage();

  const auto start = std::chrono::steady_clock::now();
  const ImportResult r = block ? ImportVOXData(made, path) : ext == "vox" ? ImportVOX(path) : ImportOBJ(path);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  const rusage after = Usage();

  if (!r.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), r.error.c_str());
    return 1;
  }
  const double megabytes = static_cast<double>(bytes) / (1024.0 * 1024.0);
  const long faults = after.ru_minflt - before.ru_minflt;
  std::printf(
      "%s  %lld bytes  %d objects  %.4f s  %.1f ms/MB  %ld page faults  %.0f bytes (%.2f KB) per object  "
      "peak %.1f MB (start-up %.1f MB)\n",
      platform::StripDir(path).c_str(), static_cast<long long>(bytes), r.built, seconds.count(),
      seconds.count() * 1000.0 / megabytes, faults, BytesPerObject(faults, r.built),
      BytesPerObject(faults, r.built) / 1024.0, PeakMegabytes(after), PeakMegabytes(before));
  std::fflush(stdout);

  auto import = [&] {
    const ImportResult again = block ? ImportVOXData(made, path) : ext == "vox" ? ImportVOX(path) : ImportOBJ(path);
    if (again.built != r.built) std::fprintf(stderr, "the import again built %d objects: %s\n", again.built, again.error.c_str());
  };
  std::vector<double> repeated;
  long again = 0;
  for (int k = 0; k < 5; ++k) {
    ResetModelStore(true);
    const rusage b = Usage();
    repeated.push_back(Seconds(import));
    again += Usage().ru_minflt - b.ru_minflt;
  }
  const double warm = Median(repeated);
  std::printf("  repeated on the emptied store: %.4f s (median of 5, %ld page faults each)  first / repeated %.2f\n",
              warm, again / 5, seconds.count() / warm);
#if QV_HAVE_TINYOBJ
  if (ext == "obj") {
    std::vector<double> ours, theirs;
    for (int k = 0; k < 7; ++k) {
      ResetModelStore(true);
      ours.push_back(Seconds(import));
      theirs.push_back(Seconds([&] { (void)TinyObjLoad(path); }));
    }
    std::printf("  against tinyobjloader: ours %.4f s, its %.4f s (medians of 7, alternating)  our throughput / its %.2f\n",
                Median(ours), Median(theirs), Median(theirs) / Median(ours));
  }
#endif
  return 0;
}
