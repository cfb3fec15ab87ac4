// Feeds every importer thousands of damaged copies of real and fixture files
// (a fixed seed, so a failure repeats) and checks that nothing crashes, a
// refused file leaves the scene alone and an accepted one keeps the store
// consistent. The sanitizers of the test build catch any bad read.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>

#include "import_fixture.h"
#include "model/import_b3d.h"
#include "model/import_my3d.h"
#include "model/import_obj.h"
#include "model/import_vox.h"

namespace {

using Buffer = std::vector<uint8_t>;

// Applies one to four random changes in place. An earlier step can empty the buffer, so the cases
// that need bytes check for them first. Numbers are taken from the generator with % and not
// through the standard distributions, whose results differ between libraries, so a seed gives the
// same damage again.
void Mutate(Buffer& b, std::mt19937& rng) {
  // An index below n, or 0 when n is 0, where the remainder would be undefined.
  auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
  static constexpr int32_t kInteresting[] = {0, 1, -1, 2, 3, 4, 12, 100, 1024, 0x7fffffff,
                                             static_cast<int32_t>(0x80000000), 0x10000, -4};
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int s = 0; s < steps; ++s) {
    switch (rng() % 7) {
      case 0:  // flip a bit
        if (!b.empty()) b[pick(b.size())] ^= static_cast<uint8_t>(1u << (rng() % 8));
        break;
      case 1:  // a random byte
        if (!b.empty()) b[pick(b.size())] = static_cast<uint8_t>(rng());
        break;
      case 2: {  // an interesting int32 over four bytes
        if (b.size() < 4) break;
        // The last possible start leaves room for four bytes: with 10 bytes, at is 0 to 6.
        const size_t at = pick(b.size() - 3);
        const uint32_t v = static_cast<uint32_t>(kInteresting[rng() % std::size(kInteresting)]);
        // Low byte first, matching the order in which the formats store their ints, so the value
        // can land whole on a size or count.
        for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (8 * k));
        break;
      }
      case 3:  // cut the end off
        // The new length runs from 0 to the full size, so the file may be emptied or left as it
        // is.
        b.resize(pick(b.size() + 1));
        break;
      case 4: {  // insert a few random bytes
        const size_t at = pick(b.size() + 1);
        Buffer extra(1 + rng() % 8);
        for (uint8_t& e : extra) e = static_cast<uint8_t>(rng());
        b.insert(b.begin() + static_cast<ptrdiff_t>(at), extra.begin(), extra.end());
        break;
      }
      case 5: {  // remove a run
        if (b.empty()) break;
        const size_t at = pick(b.size());
        // Between 1 and 16 bytes, cut to what is left: at 8 of 10 bytes, at most 2 are removed.
        const size_t n = std::min(b.size() - at, size_t{1} + rng() % 16);
        b.erase(b.begin() + static_cast<ptrdiff_t>(at), b.begin() + static_cast<ptrdiff_t>(at + n));
        break;
      }
      default: {  // repeat a run
        if (b.empty()) break;
        const size_t at = pick(b.size());
        const size_t n = std::min(b.size() - at, size_t{1} + rng() % 32);
        // Copied out first, because a vector must not insert a range of its own elements.
        Buffer run(b.begin() + static_cast<ptrdiff_t>(at), b.begin() + static_cast<ptrdiff_t>(at + n));
        b.insert(b.begin() + static_cast<ptrdiff_t>(pick(b.size() + 1)), run.begin(), run.end());
        break;
      }
    }
  }
}

Buffer TextBytes(const std::string& s) { return Buffer(s.begin(), s.end()); }

// The sizes are written by hand: SIZE has three ints, 12 bytes, and XYZI a count and three voxels,
// 4 + 3 * 4 = 16. The voxel at x 39 sits on the last column of the 40 wide model. MAIN has no
// content of its own, only children.
Buffer SmallVox() {
  Bytes c;
  c.Text("SIZE").Int(12).Int(0).Int(40).Int(8).Int(8);
  c.Text("XYZI").Int(16).Int(0).Int(3).U8(1).U8(2).U8(3).U8(0).U8(39).U8(0).U8(7).U8(9).U8(5).U8(5).U8(5).U8(255);
  Bytes f;
  f.Text("VOX ").Int(150).Text("MAIN").Int(0).Int(static_cast<int32_t>(c.Size())).Add(c);
  return f.d;
}

// Flags 3 with one set of two coordinates make 3 + 3 + 4 + 2 = 12 floats a vertex, matching the
// inner loop. Each part is filled before its size is written into the part around it.
Buffer SmallB3d() {
  Bytes vrts;
  vrts.Int(3).Int(1).Int(2);
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 12; ++k) vrts.Float(float(i + k));
  Bytes tris;
  tris.Int(0).Int(0).Int(1).Int(2).Int(3).Int(2).Int(1);
  Bytes mesh;
  mesh.Int(0).Text("VRTS").Int(static_cast<int32_t>(vrts.Size())).Add(vrts);
  mesh.Text("TRIS").Int(static_cast<int32_t>(tris.Size())).Add(tris);
  Bytes node;
  node.CText("n");
  for (int k = 0; k < 10; ++k) node.Float(1);
  node.Text("MESH").Int(static_cast<int32_t>(mesh.Size())).Add(mesh);
  Bytes body;
  Bytes texs;
  texs.CText("tex.png").Int(1).Int(2).Float(0).Float(0).Float(1).Float(1).Float(0);
  body.Int(1).Text("TEXS").Int(static_cast<int32_t>(texs.Size())).Add(texs);
  body.Text("NODE").Int(static_cast<int32_t>(node.Size())).Add(node);
  Bytes f;
  f.Text("BB3D").Int(static_cast<int32_t>(body.Size())).Add(body);
  return f.d;
}

// Two equal sections, each with a count of 3, three records of twelve floats, a count of 1 and the
// corners 0, 1, 2.
Buffer SmallMy3d() {
  Bytes f;
  f.Int(2);
  for (int s = 0; s < 2; ++s) {
    f.Int(3);
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 12; ++k) f.Float(k >= 6 && k < 9 ? 100.0f : float(i));
    f.Int(1).Int(0).Int(1).Int(2);
  }
  return f.d;
}

// The sample first when its folder is there; on a clone of the project alone
// only the small hand-made seeds are mutated.
std::vector<Buffer> Seeds(const std::string& sample, std::vector<Buffer> own) {
  // The part before the slash, such as "vox", names the folder to look for. Asking first matters,
  // since Sample fails the test when its file cannot be read.
  const std::string folder = sample.substr(0, sample.find('/'));
  if (qvtest::SamplesPresent(folder)) {
    own.insert(own.begin(), Sample(sample));
  } else {
    std::cout << "sample seed " << qvtest::SamplePath(sample) << " is absent\n";
  }
  return own;
}

struct Target {
  const char* name;
  std::function<ImportResult(const Buffer&)> import;
  std::vector<Buffer> seeds;
};

class ImportMutationTest : public ImportTest {};

TEST_F(ImportMutationTest, DamagedFilesNeverCorruptTheScene) {
  // Runs take the seeds in turn, so three copies of the small VOX file beside the sample mean that
  // the sample is used in one run of four.
  const Target targets[] = {
      {"vox", [](const Buffer& b) { return ImportVOXData(b, "m.vox"); },
       Seeds("vox/chr_knight.vox", {SmallVox(), SmallVox(), SmallVox()})},  // the sample is slow to build
      {"obj", [](const Buffer& b) { return ImportOBJData(b, "m.obj"); },
       Seeds("obj/chest_open.obj", {TextBytes("v 1 2 3\nv 4 5 6\nv 7 8 9\nv 0 0 1\nf 1/1 2/2 3/3 4/4\nf -1 -2 -3\n")})},
      {"b3d", [](const Buffer& b) { return ImportB3DData(b, "m.b3d"); },
       Seeds("b3d/carts_cart.b3d", {SmallB3d()})},
      {"my3d", [](const Buffer& b) { return ImportMy3dData(b, "m.my3d"); }, {SmallMy3d()}},
  };
  constexpr int kRunsPerTarget = 1500;
  // A target stops at 1500 runs or 1.5 seconds, whichever comes first. A slow machine does fewer
  // runs, but those it does are the same ones.
  constexpr auto kBudget = std::chrono::milliseconds(1500);
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    // An undamaged seed has to load; otherwise the runs would test little beyond early refusal.
    for (const Buffer& seed : t.seeds) ASSERT_TRUE(t.import(seed).Loaded()) << "seed must import";
    // Seeded again for each target, so its damaged files do not depend on how many runs the
    // targets before it managed.
    std::mt19937 rng(20240611);
    const auto start = std::chrono::steady_clock::now();
    int loaded = 0, runs = 0;
    for (; runs < kRunsPerTarget && std::chrono::steady_clock::now() - start < kBudget; ++runs) {
      Buffer b = t.seeds[static_cast<size_t>(runs) % t.seeds.size()];
      Mutate(b, rng);
      // Clears what the seeds left behind, and later keeps accepted files from filling the store.
      // It comes before the snapshot, which would otherwise differ from the scene after a refused
      // file.
      if (runs == 0 || ObjectCount > 400) ResetModelStore();
      const SceneSnapshot before = SceneSnapshot::Take();
      const ImportResult r = t.import(b);
      if (r.Loaded()) {
        ++loaded;
        // An empty string means that no broken rule was found; otherwise its text appears in the
        // failure, with the run number to find the file again.
        ASSERT_EQ(CheckStoreInvariants(), "") << "run " << runs;
      } else {
        ASSERT_EQ(SceneSnapshot::Take(), before) << "run " << runs;
      }
      log.str("");
    }
    std::cout << t.name << ": " << runs << " damaged files, " << loaded << " imported\n";
  }
}

}  // namespace
