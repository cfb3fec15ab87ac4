// Times the first import of one .vox or .obj file into the start-up scene,
// as the editor's load command meets it, and prints the time and the
// process's peak memory. One file per run, so the peak is that import's:
//
//   bench_import <file.vox | file.obj>
//   bench_import --block <n>     a .vox made here: n voxels filling the
//                                32 x 32 cells of each layer in turn
//
// Prints one line: file, size, objects built, seconds, milliseconds per
// megabyte, the page faults of the import (memory touched for the first
// time, which is most of a large .vox import and steadier than the clock on
// a busy machine), and peak resident memory after start-up and after the
// import. Then the same import repeated on the store as the first left it
// (emptied back to the start-up scene, its memory kept by the process):
// the median of five, and first / repeated.
//
// With tinyobjloader installed (Debian: libtinyobjloader-dev), a .obj file is
// also loaded by its loader in the same run, alternating with ours, seven
// times each: the medians and our throughput as a fraction of its.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <algorithm>
#include <functional>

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

namespace {

// A .vox file of n voxels, x fastest, then y, then the layer z.
std::vector<uint8_t> Block(int32_t n) {
  std::vector<uint8_t> b;
  auto text = [&b](const char* t) { b.insert(b.end(), t, t + 4); };
  auto int32 = [&b](int32_t v) {
    for (int k = 0; k < 4; ++k) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k)));
  };
  text("VOX ");
  int32(150);
  text("SIZE");
  int32(12);
  int32(0);
  int32(32);
  int32(32);
  int32(n / 1024 + 1);
  text("XYZI");
  int32(4 + 4 * n);
  int32(0);
  int32(n);
  for (int32_t i = 0; i < n; ++i) {
    b.push_back(static_cast<uint8_t>(i % 32));
    b.push_back(static_cast<uint8_t>(i / 32 % 32));
    b.push_back(static_cast<uint8_t>(i / 1024));
    b.push_back(static_cast<uint8_t>(1 + i % 255));
  }
  return b;
}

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
  const bool block = argc == 3 && std::string(argv[1]) == "--block";
  if (argc != 2 && !block) {
    std::fprintf(stderr, "usage: %s <file.vox | file.obj> | --block <voxels>\n", argv[0]);
    return 2;
  }
  const std::string path = block ? "block.vox" : argv[1];
  const std::string ext = platform::ToLower(platform::ExtractExt(path));
  if (ext != "vox" && ext != "obj") {
    std::fprintf(stderr, "%s: only .vox and .obj files are timed\n", path.c_str());
    return 2;
  }
  const int32_t voxels = block ? std::atoi(argv[2]) : 0;
  if (block && (voxels < 1 || voxels > 32 * 32 * 128)) {
    std::fprintf(stderr, "--block takes 1 to %d voxels\n", 32 * 32 * 128);
    return 2;
  }
  const std::vector<uint8_t> made = block ? Block(voxels) : std::vector<uint8_t>{};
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
  std::printf("%s  %lld bytes  %d objects  %.4f s  %.1f ms/MB  %ld page faults  peak %.1f MB (start-up %.1f MB)\n",
              platform::StripDir(path).c_str(), static_cast<long long>(bytes), r.built, seconds.count(),
              seconds.count() * 1000.0 / megabytes, after.ru_minflt - before.ru_minflt, PeakMegabytes(after),
              PeakMegabytes(before));

  auto import = [&] {
    const ImportResult again = block ? ImportVOXData(made, path) : ext == "vox" ? ImportVOX(path) : ImportOBJ(path);
    if (again.built != r.built) std::fprintf(stderr, "the import again built %d objects: %s\n", again.built, again.error.c_str());
  };
  std::vector<double> repeated;
  long faults = 0;
  for (int k = 0; k < 5; ++k) {
    ResetModelStore(true);
    const rusage b = Usage();
    repeated.push_back(Seconds(import));
    faults += Usage().ru_minflt - b.ru_minflt;
  }
  const double warm = Median(repeated);
  std::printf("  repeated on the emptied store: %.4f s (median of 5, %ld page faults each)  first / repeated %.2f\n",
              warm, faults / 5, seconds.count() / warm);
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
