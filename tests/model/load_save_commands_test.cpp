#include "model/load_save_commands.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>

#include "native_fixture.h"
#include "platform/filesys.h"
#include "platform/image_decode.h"
#include "support/private_disk.h"
#include "support/temp_dir.h"
#include "support/unprivileged_child.h"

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

// While it lives, every write to a file fails as it does on a full disk,
// for a file too large for it (a file-size limit of nothing; the signal it
// raises is ignored).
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
    files.GrabThumbnail = Grey;
  }
  static platform::Pixmap Grey(int32_t w, int32_t h) {
    platform::Pixmap p = platform::CreatePixmap(w, h, platform::PF_RGBA8888);
    for (auto& b : p.pixels) b = 0x80;
    return p;
  }
  bool Has(const std::string& line) const { return log.str().find(line) != std::string::npos; }
  using Problem = std::pair<std::string, std::string>;  // what was not saved, why
  using Problems = std::vector<Problem>;
  Problems LastProblems() const {
    Problems all;
    for (const auto& p : files.LastSaveProblems) all.emplace_back(p.what, p.why);
    return all;
  }
  Problem LastLoadProblem() const { return {files.LastLoadProblem.what, files.LastLoadProblem.why}; }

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
// that model's thumbnail stays (it is not even tried); a model whose file
// cannot be written keeps its old file and thumbnail.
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
      EXPECT_TRUE(Has("Thumbnail kept: " + path + " was not written\n")) << log.str();
      EXPECT_FALSE(Has("Saving thumb")) << log.str();
    }
  }
}

// What a save did not write, and why, for the window to show: the typed
// name when the model file failed or the kind has none (and then the
// thumbnail, when it failed too), the thumbnail when only it did, nothing
// once a save wrote everything it writes.
TEST_F(LoadSaveCommandsTest, AFailedSaveNamesTheFileAndWhy) {
  ASSERT_TRUE(platform::CreateDir(dir / "thumbs"));
  const int32_t m = Quad("chair", 1, 2), lamp = Container("lamp", ModelType::Light);
  ASSERT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  EXPECT_EQ(LastProblems(), Problems());

  files.ObjectSave(m, "../up.3do", 803, 4, 3);
  EXPECT_EQ(LastProblems(), Problems{Problem("../up.3do", "a file name cannot name a folder")});
  {
    FullDisk full;
    files.ObjectSave(m, "chair.3do", 803, 4, 3);
  }
  EXPECT_EQ(LastProblems(), Problems{Problem("chair.3do", "the file is too large for the disk")});
  const Problem noLampFile("lamp.3do", "a light is not written to a model file");
  EXPECT_EQ(files.ObjectSave(lamp, "lamp.3do", 803, 4, 3), 0);
  EXPECT_EQ(LastProblems(), Problems{noLampFile});
  {
    FullDisk full;
    files.ObjectSave(lamp, "lamp.3do", 803, 4, 3);
  }
  EXPECT_EQ(LastProblems(), (Problems{noLampFile, Problem("thumbs/lamp.png", "the file is too large for the disk")}));
  files.ObjectSave(lamp, "chair.3do", 803, 4, 3);
  EXPECT_EQ(LastProblems(), Problems{Problem("chair.3do", "a light is not written to a model file")});

  // The model file written, its picture not: the grab failed, or the
  // folder has no "thumbs".
  files.GrabThumbnail = [](int32_t, int32_t) { return platform::Pixmap(); };
  EXPECT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  EXPECT_EQ(LastProblems(), Problems{Problem("thumbs/chair.png", "the picture could not be made")});
  ASSERT_TRUE(platform::CreateDir(dir / "bare"));
  files.SaveDir = dir / "bare/";
  EXPECT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  EXPECT_EQ(LastProblems(), Problems{Problem("thumbs/chair.png", "the folder does not exist")});

  files.SaveDir = dir.path() + "/";
  files.GrabThumbnail = Grey;
  EXPECT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  EXPECT_EQ(LastProblems(), Problems());
}

// A save of every kind into a full and into a read-only folder (each a
// small disk of the test's own) writes nothing, names what it did not save
// and why, and leaves the old model file and thumbnail byte for byte. A
// kind without a model file leaves the picture of the model whose name it
// is saved under alone; under a new name its picture fails as the disk says.
TEST_F(LoadSaveCommandsTest, EveryKindOnAFullOrReadOnlyDiskSaysWhy) {
  const struct {
    const char* what;
    int32_t kind;
    bool modelFile;
  } kinds[] = {
      {"model", ModelType::Polygon, true}, {"group", ModelType::Group, true}, {"plant", ModelType::Plant, true},
      {"storm", ModelType::Storm, true},   {"font", ModelType::Text, true},   {"rig", ModelType::Rig, false},
      {"voxel", ModelType::Voxel, false},  {"light", ModelType::Light, false},
  };
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full disk" : "read-only disk");
    const std::string folder = dir / (full ? "full" : "read-only");
    ASSERT_TRUE(platform::CreateDir(folder));
    qvtest::PrivateDisk disk(folder, 1 << 20);
    if (!disk.ok()) GTEST_SKIP() << disk.why();
    files.SaveDir = disk.path() + "/";
    ASSERT_TRUE(platform::CreateDir(disk / "thumbs"));
    ASSERT_EQ(files.ObjectSave(Quad("chair", 1, 2), "chair.3do", 803, 4, 3), 1) << log.str();
    const std::string path = disk / "chair.3do", thumb = disk / "thumbs/chair.png";
    const std::string model = Contents(path), picture = Contents(thumb);
    ASSERT_FALSE(picture.empty());
    ASSERT_TRUE(full ? disk.Fill() : disk.MakeReadOnly());
    const std::vector<std::string> names = Listing(disk.path());

    for (const auto& k : kinds) {
      SCOPED_TRACE(k.what);
      const int32_t slot = k.kind == ModelType::Polygon ? Quad("other", 3, 4) : Container(k.what, k.kind);
      log.str("");
      EXPECT_EQ(files.ObjectSave(slot, "chair.3do", 803, 4, 3), 0);
      const std::string why = full ? "the disk is full" : "the folder cannot be written";
      const std::string noFile = std::string("a ") + k.what + " is not written to a model file";
      EXPECT_EQ(LastProblems(), Problems{Problem("chair.3do", k.modelFile ? why : noFile)}) << log.str();
      if (!k.modelFile) {
        files.ObjectSave(slot, "fresh.3do", 803, 4, 3);
        EXPECT_EQ(LastProblems(), (Problems{Problem("fresh.3do", noFile), Problem("thumbs/fresh.png", why)}))
            << log.str();
      }
      EXPECT_EQ(Contents(path), model);
      EXPECT_EQ(Contents(thumb), picture);
      EXPECT_EQ(Listing(disk.path()), names);
      EXPECT_EQ(Listing(disk / "thumbs"), std::vector<std::string>{"chair.png"});
    }
  }
}

// A folder its owner made read-only, saved into by a user without root's
// right to write anything: the model file, or for a rig under a new name
// its picture, is not saved because the folder cannot be written.
TEST_F(LoadSaveCommandsTest, AReadOnlyFolderCannotBeWritten) {
  ASSERT_TRUE(platform::CreateDir(dir / "thumbs"));
  const int32_t m = Quad("chair", 1, 2), rig = Container("rig", ModelType::Rig);
  ASSERT_EQ(files.ObjectSave(m, "chair.3do", 803, 4, 3), 1);
  const std::string model = Contents(dir / "chair.3do"), picture = Contents(dir / "thumbs/chair.png");
  // The files stay the user's to write: only the folders forbid it.
  for (const char* file : {"chair.3do", "thumbs/chair.png"}) ASSERT_EQ(chmod((dir / file).c_str(), 0666), 0);
  for (const char* folder : {"thumbs", ""}) ASSERT_EQ(chmod((dir / folder).c_str(), 0555), 0);
  const int child = qvtest::RunUnprivileged([&] {
    int wrong = 0;
    files.ObjectSave(m, "chair.3do", 803, 4, 3);
    if (LastProblems() != Problems{Problem("chair.3do", "the folder cannot be written")}) wrong |= 1;
    files.ObjectSave(rig, "rig.3do", 803, 4, 3);
    if (LastProblems() != Problems{Problem("rig.3do", "a rig is not written to a model file"),
                                   Problem("thumbs/rig.png", "the folder cannot be written")}) {
      wrong |= 2;
    }
    return wrong;
  });
  for (const char* folder : {"thumbs", ""}) chmod((dir / folder).c_str(), 0755);
  EXPECT_EQ(child, 0) << "bits of the saves that gave another problem";
  EXPECT_EQ(Contents(dir / "chair.3do"), model);
  EXPECT_EQ(Contents(dir / "thumbs/chair.png"), picture);
  EXPECT_EQ(Listing(dir.path()), (std::vector<std::string>{"chair.3do", "thumbs"}));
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
  // Under the group's name the light writes nothing at all: the group's
  // picture is the group's.
  const std::string groupPicture = Contents(dir / "thumbs/g.png");
  ASSERT_FALSE(groupPicture.empty());
  log.str("");
  EXPECT_EQ(files.ObjectSave(lamp, "g.3do", 1, 2, 2), 0);
  EXPECT_EQ(log.str(), "Thumbnail kept: " + (dir / "g.3do") + " was not written\n");
  EXPECT_EQ(Contents(dir / "thumbs/g.png"), groupPicture);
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
    EXPECT_EQ(LastLoadProblem(), Problem(r.name, "the file is empty"));
  }
}

// What a load did not load, and why, for the window to show: the chosen
// name and the reader's reason, for a file that is not there, cannot be
// read, is not a model or is an .fbx; nothing once a load works.
TEST_F(LoadSaveCommandsTest, AFailedLoadNamesTheFileAndWhy) {
  ASSERT_TRUE(platform::CreateDir(dir / "thumbs"));
  ASSERT_EQ(files.ObjectSave(Quad("chair", 1, 2), "chair.3do", 803, 4, 3), 1);
  std::ofstream(dir / "words.3do", std::ios::binary) << "not a model";
  std::ofstream(dir / "thing.fbx", std::ios::binary) << "Kaydara FBX Binary";
  std::ofstream(dir / "locked.3do", std::ios::binary) << Contents(dir / "chair.3do");
  ASSERT_EQ(chmod((dir / "locked.3do").c_str(), 0), 0);
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);  // the file is there to see, not to read
  const int32_t a = Quad("a", 1, 1);
  const NativeSnapshot before = NativeSnapshot::Take();
  const int child = qvtest::RunUnprivileged([&] {
    files.CurrentModel = a;
    files.ObjectLoad("locked.3do");
    return LastLoadProblem() == Problem("locked.3do", "cannot read the file") && files.CurrentModel == a ? 0 : 1;
  });
  EXPECT_EQ(child, 0) << "an unreadable file gave another problem";

  const struct {
    const char* name;
    int32_t (ModelFileCommands::*load)(const std::string&);
    const char* why;
  } rows[] = {
      {"gone.3do", &ModelFileCommands::ObjectLoad, "cannot open the file"},
      {"words.3do", &ModelFileCommands::ObjectLoad, "not a native model file"},
      {"thing.fbx", &ModelFileCommands::ObjectFBXLoad, "FBX files are not imported"},
      {"gone.vox", &ModelFileCommands::ObjectVOXLoad, "cannot open the file"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    files.CurrentModel = a;
    (files.*r.load)(r.name);
    EXPECT_EQ(LastLoadProblem(), Problem(r.name, r.why));
    EXPECT_EQ(files.CurrentModel, a);
    EXPECT_EQ(NativeSnapshot::Take(), before);
  }
  files.ObjectLoad("chair.3do");
  EXPECT_EQ(LastLoadProblem(), Problem());
  EXPECT_GT(files.CurrentModel, a);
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
