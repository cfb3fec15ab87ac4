#include "model/load_save_commands.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

#include "native_fixture.h"
#include "platform/filesys.h"
#include "platform/image_decode.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> Listing(const std::string& folder) {
  std::vector<std::string> names = platform::LoadDir(folder);
  std::sort(names.begin(), names.end());
  return names;
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// While it lives, every write to a file fails the way it does on a full
// disk (a file-size limit of nothing; the signal it raises is ignored).
class FullDisk {
 public:
  FullDisk() : handler_(signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    struct rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, handler_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  struct rlimit saved_ {};
  void (*handler_)(int);
};

class LoadSaveCommandsTest : public NativeTest {
 protected:
  void SetUp() override {
    NativeTest::SetUp();
    files.LoadDir = files.SaveDir = dir.path() + "/";
    files.GrabThumbnail = [](int32_t w, int32_t h) {
      platform::Pixmap p = platform::CreatePixmap(w, h, platform::PF_RGBA8888);
      for (auto& b : p.pixels) b = 0x80;
      return p;
    };
  }
  bool Has(const std::string& line) const { return log.str().find(line) != std::string::npos; }

  qvtest::TempDir dir;
  ModelFileCommands files;
};

TEST_F(LoadSaveCommandsTest, SavingWritesTheModelAndItsThumbnail) {
  ASSERT_TRUE(platform::CreateDir(dir / "thumbs"));
  const int32_t m = Quad("chair", 1, 2);
  EXPECT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  const std::string path = dir / "chair.3do", thumb = dir / "thumbs/chair.png";
  EXPECT_TRUE(Has("save model " + path + "\n"));
  EXPECT_TRUE(Has("Saving thumb: " + thumb + "\nSaving ctrl: 803\n"));
  EXPECT_TRUE(Has("PNG Saved " + thumb + "\n"));
  EXPECT_EQ(std::tuple(files.SaveFile, files.SaveAlias, files.SaveForceReload), std::tuple(path, std::string("chair"), true));
  const platform::DecodedPixmap png = platform::LoadPixmap(thumb);
  ASSERT_TRUE(png.ok) << png.error;
  EXPECT_EQ(std::tuple(png.pixmap.width, png.pixmap.height), std::tuple(4, 3));
  // The model file loads back through the load command.
  files.CurrentModel = 5;
  files.ObjectLoad("chair.3do");
  EXPECT_EQ(files.CurrentModelFileName, path);
  ASSERT_GE(files.CurrentModel, kFirstUserSlot);
  EXPECT_EQ(Models[files.CurrentModel]->name, "chair");
}

TEST_F(LoadSaveCommandsTest, WithoutAThumbsFolderTheModelIsStillWritten) {
  const int32_t m = Quad("chair", 1, 2);
  EXPECT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  EXPECT_EQ(platform::FileType(dir / "chair.3do"), platform::FILETYPE_FILE);
  EXPECT_EQ(platform::FileType(dir / "thumbs"), platform::FILETYPE_NONE);
  EXPECT_TRUE(Has("Cannot open " + (dir / "thumbs/chair.png")));
  EXPECT_TRUE(Has("No thumbnail written"));
  EXPECT_TRUE(Has("ERROR: stream not created"));
  EXPECT_FALSE(Has("PNG Saved"));
}

// The model is saved but its picture cannot be: the old thumbnail, which
// shows the model as it was, goes, one line says so and the save counts.
TEST_F(LoadSaveCommandsTest, AThumbnailThatCannotBeWrittenTakesTheOldOneAway) {
  ASSERT_TRUE(platform::CreateDir(dir / "thumbs"));
  const std::string thumb = dir / "thumbs/chair.png";
  const int32_t m = Quad("chair", 1, 2);
  ASSERT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  ASSERT_EQ(platform::FileType(thumb), platform::FILETYPE_FILE);
  files.GrabThumbnail = [](int32_t, int32_t) { return platform::Pixmap(); };  // the grab failed
  log.str("");
  EXPECT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  EXPECT_EQ(platform::FileType(dir / "chair.3do"), platform::FILETYPE_FILE);
  EXPECT_EQ(platform::FileType(thumb), platform::FILETYPE_NONE);
  const std::string lines = log.str();
  const std::string line = "No thumbnail written: " + thumb + "\n";
  EXPECT_NE(lines.find(line), std::string::npos) << lines;
  EXPECT_EQ(lines.find(line), lines.rfind(line)) << lines;
  EXPECT_FALSE(Has("PNG Saved"));
  EXPECT_EQ(platform::LoadDir(dir / "thumbs"), std::vector<std::string>{}) << "no temporary file left";
}

// On a full disk no save changes anything on disk, whatever the kind: a
// rig, voxels or a light saved under a model's name write no model file, so
// that model's thumbnail stays; a model whose file cannot be written keeps
// its old file and thumbnail.
TEST_F(LoadSaveCommandsTest, ASaveOnAFullDiskChangesNothingOnDisk) {
  ASSERT_TRUE(platform::CreateDir(dir / "thumbs"));
  const std::string path = dir / "chair.3do", thumb = dir / "thumbs/chair.png";
  ASSERT_EQ(files.ObjectSave(Quad("chair", 1, 2), "chair.3do", 803, 4, 3), 1);
  const std::string model = Contents(path), picture = Contents(thumb);
  ASSERT_FALSE(model.empty());
  ASSERT_FALSE(picture.empty());

  const struct {
    const char* what;
    int32_t kind;
  } kinds[] = {
      {"rig", ModelType::Rig}, {"voxels", ModelType::Voxel}, {"light", ModelType::Light}, {"model", ModelType::Polygon},
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.what);
    const int32_t slot = k.kind == ModelType::Polygon ? Quad("other", 3, 4) : Container(k.what, k.kind);
    log.str("");
    int32_t result = -1;
    {
      FullDisk full;
      result = files.ObjectSave(slot, "chair.3do", 803, 4, 3);
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Contents(path), model);
    EXPECT_EQ(Contents(thumb), picture);
    EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"chair.3do", "thumbs"}));
    EXPECT_EQ(Listing(dir / "thumbs"), std::vector<std::string>{"chair.png"});
    EXPECT_FALSE(Has("PNG Saved"));
    if (k.kind != ModelType::Polygon) {
      EXPECT_TRUE(Has("No thumbnail written: " + thumb + "\n")) << log.str();
    }
  }
}

TEST_F(LoadSaveCommandsTest, WhatEachKindPrintsAndWrites) {
  ASSERT_TRUE(platform::CreateDir(dir / "thumbs"));
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "grp", ModelType::Group);
  const int32_t group = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  ModelData.ModelBegin(ModelData.ModelPtr - 1, "lamp", ModelType::Light);
  const int32_t lamp = ModelData.ModelPtr;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;

  EXPECT_EQ(files.ObjectSave(group, "g.3do", 1, 2, 2), 1);
  EXPECT_TRUE(Has("save group\n"));
  // A light has no model file: no save line, no file and no new listing,
  // but its thumbnail all the same.
  log.str("");
  files.SaveForceReload = false;
  EXPECT_EQ(files.ObjectSave(lamp, "lamp.3do", 1, 2, 2), 0);
  const std::string thumb = dir / "thumbs/lamp.png";
  EXPECT_EQ(log.str(), "Saving thumb: " + thumb + "\nSaving ctrl: 1\nPNG Saved " + thumb + "\n");
  EXPECT_EQ(platform::FileType(dir / "lamp.3do"), platform::FILETYPE_NONE);
  EXPECT_EQ(platform::FileType(thumb), platform::FILETYPE_FILE);
  EXPECT_FALSE(files.SaveForceReload);
  EXPECT_EQ(files.SaveFile, dir / "lamp.3do");
}

TEST_F(LoadSaveCommandsTest, FailedSavesSayOneLineAndNoSuccess) {
  const int32_t m = Quad("q", 1, 2);
  for (const std::string name : {"../up.3do", "sub/x.3do", ".."}) {
    SCOPED_TRACE(name);
    log.str("");
    EXPECT_EQ(files.ObjectSave(m, name, 1, 2, 2), 0);
    EXPECT_EQ(log.str(), "Error saving " + name + ": a file name cannot name a folder\n");
  }
  EXPECT_EQ(platform::FileType(dir.path() + "/../up.3do"), platform::FILETYPE_NONE);
  log.str("");
  files.SaveDir = dir / "missing/";
  EXPECT_EQ(files.ObjectSave(m, "q.3do", 1, 2, 2), 0);
  EXPECT_EQ(log.str().rfind("Error saving " + (dir / "missing/q.3do"), 0), 0u) << log.str();
  EXPECT_FALSE(Has("save model"));
  EXPECT_FALSE(Has("Saving thumb"));
}

TEST_F(LoadSaveCommandsTest, LoadsThatBuildNothingKeepTheCurrentObject) {
  const int32_t a = Quad("a", 1, 1);
  files.CurrentModel = a;
  files.ObjectLoad("missing.3do");
  EXPECT_EQ(files.CurrentModel, a);
  files.ObjectFBXLoad("missing.fbx");
  EXPECT_EQ(files.CurrentModel, a);
  Models[a]->Deleted = 1;
  Models[a]->Visible = 0;
  files.ObjectOBJLoad("missing.obj");
  EXPECT_EQ(files.CurrentModel, -1);  // nothing else qualifies
  const int32_t b = Quad("b", 1, 1);
  files.ObjectB3dLoad("missing.b3d");
  EXPECT_EQ(files.CurrentModel, b);
}

// A file of no bytes is a bad file to every reader: one "Error loading"
// line, the scene as it was.
TEST_F(LoadSaveCommandsTest, EveryReaderRefusesAnEmptyFile) {
  const struct {
    const char* name;
    int32_t (ModelFileCommands::*load)(const std::string&);
  } readers[] = {
      {"empty.3do", &ModelFileCommands::ObjectLoad},      {"empty.obj", &ModelFileCommands::ObjectOBJLoad},
      {"empty.b3d", &ModelFileCommands::ObjectB3dLoad},   {"empty.my3d", &ModelFileCommands::ObjectMy3dLoad},
      {"empty.vox", &ModelFileCommands::ObjectVOXLoad},
  };
  const int32_t a = Quad("a", 1, 1);
  for (const auto& r : readers) {
    SCOPED_TRACE(r.name);
    std::ofstream(dir / r.name, std::ios::binary).close();
    ASSERT_EQ(platform::FileSize(dir / r.name), 0);
    files.CurrentModel = a;
    log.str("");
    const NativeSnapshot before = NativeSnapshot::Take();
    (files.*r.load)(r.name);
    EXPECT_EQ(NativeSnapshot::Take(), before);
    EXPECT_EQ(files.CurrentModel, a);
    const std::string lines = log.str();
    const size_t at = lines.find("Error loading " + (dir / r.name));
    EXPECT_NE(at, std::string::npos) << lines;
    EXPECT_EQ(lines.find("Error loading", at + 1), std::string::npos) << lines;
  }
}

TEST_F(LoadSaveCommandsTest, FirstModelSkipsHiddenAndDeletedObjects) {
  EXPECT_EQ(GetFirstModel(), -1);  // built-ins only: "tree" is hidden
  const int32_t s6 = Quad("six", 0, 0), s7 = Quad("seven", 0, 0);
  Models[s6]->Deleted = 1;
  Models[s6]->Visible = 0;
  Models[s7]->Visible = 0;
  EXPECT_EQ(GetFirstModel(), -1);
  EXPECT_EQ(Models[s6]->Deleted, 1);  // never un-deleted
  const int32_t s8 = Quad("eight", 0, 0);
  EXPECT_EQ(GetFirstModel(), s8);
  Models[s7]->Visible = 1;
  EXPECT_EQ(GetFirstModel(), s7);
}

TEST_F(LoadSaveCommandsTest, NamesAndPaths) {
  EXPECT_EQ(SaveFileName("chair"), "chair.3do");
  EXPECT_EQ(SaveFileName("chair.3do"), "chair.3do");
  EXPECT_EQ(SaveFileName(""), "");
  EXPECT_EQ(ThumbnailPath("/m/", "chair.3do"), "/m/thumbs/chair.png");
}

}  // namespace
