// The load and save pages' buttons: "Load" (801) by the chosen file's
// ending, the texture atlas, "Save Object" (800) under the typed name, and
// a save followed by a load giving the object back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "framework/folder_listing.h"
#include "model/editor_modes.h"
#include "model/palette.h"
#include "platform/image.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"
#include "support/byte_builder.h"
#include "support/image_fixtures.h"
#include "support/private_disk.h"
#include "support/temp_dir.h"

namespace {

class ClickFilesTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    TextureMapImage.reset();
    TextureMapFilename.clear();
    TextureImageName.clear();
    TextureMapWidth = TextureMapHeight = -1;
  }
  void TearDown() override {
    TextureMapImage.reset();
    GLimage1.reset();
    EditorTest::TearDown();
  }

  // Both browsers list the temp folder; the load browser has `name` chosen.
  void Browsers(const std::string& name = "", int type = 2) {
    for (size_t slot : {size_t(0), size_t(1)}) {
      if (!app().Folder[slot]) app().Folder[slot] = std::make_unique<TMFolder>();
      app().Folder[slot]->SetDir(dir_.path() + "/");
    }
    Choose(name, type);
  }
  void Choose(const std::string& name, int type = 2) {
    app().Folder[0]->CurrFile = name;
    app().Folder[0]->CurrType = type;
  }
  void Touch(const std::string& name, const std::string& bytes = "not a model") {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  std::string ClickOn(int id) {
    TMControl& c = Ctl(id);
    return Output([&] { app().MMouseClicked(2, 2, 0, 0, 0, &c); });
  }
  std::string Load(const std::string& name) {
    Choose(name);
    return ClickOn(ID_LOAD_LOAD);
  }
  std::string Save(const std::string& typed) {
    Ctl(ID_SAVE_TEXT_FIELD).strText = typed;
    return ClickOn(ID_SAVE_SAVE_OBJECT);
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
  // The texts of the status band after a redraw, and its colour.
  std::pair<std::vector<std::string>, std::array<int, 3>> StatusBar() {
    Redraw();
    std::vector<std::string> texts;
    for (const auto& c : drawn().rec.Of(platform::DrawOp::DrawText)) {
      if (c.viewport.y == app().AppGraphicHeight) texts.push_back(c.text);
    }
    std::array<int, 3> band{};
    for (const auto& c : drawn().rec.Of(platform::DrawOp::DrawRect)) {
      if (c.args[1] == float(app().AppGraphicHeight)) band = {c.red, c.green, c.blue};
    }
    return std::pair(texts, band);
  }
  static constexpr std::array<int, 3> kRed{150, 30, 30}, kGrey{120, 120, 120};

  qvtest::TempDir dir_;
};

// The reader is chosen by the name's lower-cased ending, one line printed
// first; other endings, a folder and no entry load and print nothing.
TEST_F(ClickFilesTest, LoadChoosesTheReaderByTheEnding) {
  struct Row {
    const char* name;
    const char* line;  // the first line printed, "" nothing at all
    bool atlas;
  };
  const std::string d = dir_.path() + "/";
  const Row rows[] = {
      {"pic.PNG", "", true},          {"pic.png", "", true},          {"pic.jpeg", "", false},
      {"pic.gif", "", false},         {"pic.tga", "", false},         {"thing.my3d", "my3d load file thing.my3d", false},
      {"thing.b3d", "b3d load file thing.b3d", false}, {"thing.B3D", "b3d load file thing.B3D", false},
      {"thing.obj", "obj load file thing.obj", false}, {"thing.fbx", "fbx load file thing.fbx", false},
      {"thing.vox", "vox load file thing.vox", false}, {"thing.3do", "load file thing.3do", false},
      {"thing", "", false},           {"", "", false},
  };
  Start();
  Browsers();
  ASSERT_TRUE(qvtest::WritePng(dir_ / "pic.PNG", qvtest::Solid(8, 4, 10, 20, 30)));
  ASSERT_TRUE(qvtest::WritePng(dir_ / "pic.png", qvtest::Solid(8, 4, 10, 20, 30)));
  for (const char* other : {"pic.jpeg", "pic.gif", "pic.tga", "thing.my3d", "thing.b3d", "thing.B3D", "thing.obj",
                            "thing.fbx", "thing.vox", "thing.3do", "thing"}) {
    Touch(other);
  }
  const char* kCommandLines[] = {"load file ", "LOAD TEXTURE "};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TextureMapFilename.clear();
    const int objects = ObjectCount;
    const std::string out = Load(r.name);
    if (r.atlas) {
      EXPECT_EQ(out, "LOAD TEXTURE " + d + r.name + "\n");
      EXPECT_EQ(TextureMapFilename, d + r.name);
    } else {
      EXPECT_TRUE(TextureMapFilename.empty());
      EXPECT_EQ(FirstLine(out), r.line) << out;
      // One reader at most: no second command line after the first.
      const std::string rest = out.find('\n') == std::string::npos ? "" : out.substr(out.find('\n') + 1);
      for (const char* line : kCommandLines) EXPECT_EQ(rest.find(line), std::string::npos) << out;
      if (*r.line == '\0') {
        EXPECT_EQ(out, "");
      }
    }
    EXPECT_EQ(ObjectCount, objects) << "the readers refuse these files";
  }
  // A folder chosen: nothing.
  TextureMapFilename.clear();
  Choose("pic.png", 1);
  EXPECT_EQ(ClickOn(ID_LOAD_LOAD), "");
  EXPECT_TRUE(TextureMapFilename.empty());
}

// A ".vox" file goes to the MagicaVoxel load: a file of two voxels gives
// two voxel objects, the file's z up (no other reader takes these bytes).
// A hidden current object gives way to the first visible one, here the
// first voxel (the native load, which also knows the ending, keeps it).
TEST_F(ClickFilesTest, VoxFileBecomesVoxels) {
  Start();
  Browsers();
  app().CurrentModel = AddObject("hidden", ModelType::Polygon, false);
  qvtest::ByteBuilder size, cells, children, file;
  size.Int(8).Int(8).Int(8);
  cells.Int(2).U8(1).U8(2).U8(3).U8(5).U8(4).U8(0).U8(0).U8(5);
  children.Text("SIZE").Int(int32_t(size.Size())).Int(0).Add(size);
  children.Text("XYZI").Int(int32_t(cells.Size())).Int(0).Add(cells);
  file.Text("VOX ").Int(150).Text("MAIN").Int(0).Int(int32_t(children.Size())).Add(children);
  Touch("cells.vox", std::string(file.d.begin(), file.d.end()));
  const int objects = ObjectCount;
  const std::string out = Load("cells.vox");
  EXPECT_EQ(FirstLine(out), "vox load file cells.vox");
  ASSERT_EQ(ObjectCount, objects + 2) << out;
  EXPECT_EQ(app().CurrentModel, objects);
  const std::array<float, 3> expect[] = {{0.1f, 0.3f, 0.2f}, {0.4f, 0.0f, 0.0f}};
  for (int k = 0; k < 2; ++k) {
    const TModel& voxel = *Models[objects + k];
    EXPECT_EQ(voxel.nType, ModelType::Voxel);
    const TVertexSel& at = Vertexes[voxel.VertexStart];
    EXPECT_NEAR(at.x, expect[k][0], 1e-6);
    EXPECT_NEAR(at.y, expect[k][1], 1e-6);
    EXPECT_NEAR(at.z, expect[k][2], 1e-6);
  }
}

// A .vox file that cannot be read (empty, or cut short inside a chunk)
// changes nothing: the object "Create" has just made (current, drawn, not
// yet shown in the list) stays current and as shown as it was.
TEST_F(ClickFilesTest, AVoxFileThatCannotBeReadLeavesTheSceneAsItWas) {
  StartAt(1120, 760);
  BeginLoop();
  Browsers();
  qvtest::ByteBuilder size, cells, children, file;
  size.Int(8).Int(8).Int(8);
  cells.Int(40);
  for (int k = 0; k < 40; ++k) cells.U8(uint8_t(k % 8)).U8(1).U8(2).U8(5);
  children.Text("SIZE").Int(int32_t(size.Size())).Int(0).Add(size);
  children.Text("XYZI").Int(int32_t(cells.Size())).Int(0).Add(cells);
  file.Text("VOX ").Int(150).Text("MAIN").Int(0).Int(int32_t(children.Size())).Add(children);
  ASSERT_GT(file.d.size(), 100u);
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {{"empty.vox", ""}, {"cut.vox", std::string(file.d.begin(), file.d.begin() + 100)}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    Touch(f.name, f.bytes);
    Click(ID_EDITOR_PRIM_CREATE);
    const int made = app().CurrentModel;
    ASSERT_TRUE(LiveModel(made)) << "Create made nothing current";
    const int visible = Models[made]->Visible;
    const int objects = ObjectCount;
    Click(ID_TOOLBAR_LOAD);
    Choose(f.name);
    const std::string out = Output([&] { Click(ID_LOAD_LOAD); });
    Click(ID_TOOLBAR_OBJECT_EDITOR);
    EXPECT_NE(out.find("Error loading"), std::string::npos) << out;
    EXPECT_EQ(ObjectCount, objects);
    EXPECT_EQ(Models[made]->Visible, visible);
    EXPECT_EQ(app().CurrentModel, made);
  }
}

// The atlas: its name and folder recorded, the 3D view's texture dropped,
// the file read again at every load (also of the same file), its size
// taken from the decoded picture, not from the browser's preview.
TEST_F(ClickFilesTest, AtlasLoadsAgainWithTheDecodedSize) {
  Start();
  Browsers();
  ASSERT_TRUE(qvtest::WritePng(dir_ / "atlas.png", qvtest::Solid(24, 12, 200, 0, 0)));
  app().IconImage = platform::LoadImage(qvtest::Solid(5, 7, 0, 0, 0));  // a stale preview
  GLimage1 = platform::LoadImage(qvtest::Solid(2, 2, 0, 0, 0));
  const std::string path = dir_.path() + "/atlas.png";

  EXPECT_EQ(Load("atlas.png"), "LOAD TEXTURE " + path + "\n");
  ASSERT_TRUE(TextureMapImage);
  EXPECT_EQ(TextureMapWidth, 24);
  EXPECT_EQ(TextureMapHeight, 12);
  EXPECT_EQ(app().TextureMap, "atlas.png");
  EXPECT_EQ(app().TextureDir, dir_.path() + "/");
  EXPECT_EQ(TextureImageName, path);
  EXPECT_FALSE(GLimage1);

  const platform::ImageRef first = TextureMapImage;
  EXPECT_EQ(Load("atlas.png"), "LOAD TEXTURE " + path + "\n");
  EXPECT_NE(TextureMapImage, first);

  // A file that does not decode: no atlas, the path kept for the 3D view to
  // report, the line printed all the same.
  Touch("broken.png", "no picture");
  EXPECT_EQ(Load("broken.png"), "LOAD TEXTURE " + dir_.path() + "/broken.png\n");
  EXPECT_FALSE(TextureMapImage);
  EXPECT_EQ(TextureMapWidth, -1);
  EXPECT_EQ(TextureMapFilename, dir_.path() + "/broken.png");
}

// An empty name saves and prints nothing (the status bar says why, below);
// a name is saved with ".3do" added unless it ends so exactly, its
// thumbnail beside it, and the save browser lists the new file.
TEST_F(ClickFilesTest, SaveUnderTheTypedName) {
  Start();
  BeginLoop();  // the 3D canvas the thumbnail is grabbed from
  Browsers();
  app().CurrentModel = AddObject("chair", ModelType::Polygon);
  const int redraws = RedrawUIs();
  EXPECT_EQ(Save(""), "");
  EXPECT_EQ(RedrawUIs(), redraws + 1) << "the status bar shows why";
  EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));

  // The thumbnail is as large as the save page's preview, whatever the 3D
  // view it is grabbed from measures.
  TMControl& preview = Ctl(ID_SAVE_GL_VIEW);
  preview.nWidth = 96, preview.nHeight = 72;
  ASSERT_NE(Ctl(ID_VIEWS_GL_VIEW).nWidth, preview.nWidth);
  const std::string out = Save("chair");
  EXPECT_NE(out.find("save model " + dir_.path() + "/chair.3do\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("Error"), std::string::npos) << out;
  EXPECT_TRUE(Exists("chair.3do"));
  ASSERT_TRUE(Exists("thumbs/chair.png")) << out;
  const platform::ImageRef thumb = platform::LoadImage(dir_ / "thumbs/chair.png");
  ASSERT_TRUE(thumb);
  EXPECT_EQ(platform::ImageWidth(thumb), 96);
  EXPECT_EQ(platform::ImageHeight(thumb), 72);
  EXPECT_EQ(RedrawUIs(), redraws + 2);
  const TMFolder& saves = *app().Folder[1];
  bool listed = false;
  for (int i = 0; i < saves.FCount; ++i) listed = listed || saves.FName[size_t(i)] == "chair.3do";
  EXPECT_TRUE(listed);
  EXPECT_EQ(saves.CurrFile, dir_.path() + "/chair.3do");

  struct Row {
    const char* typed;
    const char* file;
  };
  const Row rows[] = {{"table.3do", "table.3do"}, {"lamp.3DO", "lamp.3DO.3do"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.typed);
    Save(r.typed);
    EXPECT_TRUE(Exists(r.file));
  }
  // A name that names a folder is refused by the save itself.
  const std::string refused = Save("../escape");
  EXPECT_NE(refused.find("Error saving"), std::string::npos) << refused;
  EXPECT_FALSE(std::filesystem::exists(dir_.path() + "/../escape.3do"));
  // Without a current object nothing is saved.
  app().CurrentModel = -1;
  EXPECT_EQ(Save("none"), "");
  EXPECT_FALSE(Exists("none.3do"));
}

// Kinds with no model file (a rig, voxels, a light, a wind, a reference
// figure) print no save line and write no model file, and the red band says
// so; under a name no file has they still leave the thumbnail. Under the
// name of a model that is there, that model's file and picture stay byte
// for byte. The rig is made on the bone page as a user makes it.
TEST_F(ClickFilesTest, KindsWithoutAModelFileSaySoAndWriteOnlyANewThumbnail) {
  StartAt(1260, 860);
  BeginLoop();
  Browsers();
  app().AppActive = 1;
  Click(ID_TOOLBAR_BONE);
  Click(ID_BONE_RIG_NEW);
  Click(ID_BONE_RIG_HUB);
  Click(ID_BONE_RIG_ADD_LEG_BONE);
  const int rig = app().CurrentModel;
  ASSERT_EQ(Models[rig]->nType, ModelType::Rig);
  Click(ID_TOOLBAR_SAVE);
  TMControl& preview = Ctl(ID_SAVE_GL_VIEW);
  preview.nWidth = 40, preview.nHeight = 30;
  struct Row {
    const char* name;
    int object;
    const char* kind;  // as the band names it
  };
  const Row rows[] = {{"rig", rig, "a rig"},
                      {"cells", AddObject("cells", ModelType::Voxel), "a voxel"},
                      {"lamp", AddObject("lamp", ModelType::Light), "a light"},
                      {"breeze", AddObject("breeze", ModelType::Wind), "a wind"},
                      {"figure", AddObject("figure", ModelType::Figure), "a reference figure"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    app().CurrentModel = r.object;
    const int redraws = RedrawUIs();
    const std::string out = Save(r.name);
    const std::string thumb = dir_.path() + "/thumbs/" + r.name + ".png";
    EXPECT_EQ(out.find("save "), std::string::npos) << out;
    EXPECT_NE(out.find("Saving thumb: " + thumb + "\n"), std::string::npos) << out;
    EXPECT_NE(out.find("PNG Saved " + thumb + "\n"), std::string::npos) << out;
    EXPECT_FALSE(Exists(std::string(r.name) + ".3do"));
    const platform::ImageRef picture = platform::LoadImage(thumb);
    ASSERT_TRUE(picture) << out;
    EXPECT_EQ(std::tuple(platform::ImageWidth(picture), platform::ImageHeight(picture)), std::tuple(40, 30));
    EXPECT_EQ(RedrawUIs(), redraws + 1);
    const std::string message = std::string("Not saved: ") + r.name + ".3do: " + r.kind + " is not written to a model file";
    EXPECT_EQ(StatusBar(), std::pair(std::vector<std::string>{message, message}, kRed));
  }

  // Under the name of a model saved before: nothing on disk changes.
  app().CurrentModel = AddObject("chair", ModelType::Polygon);
  Save("chair");
  ASSERT_TRUE(Exists("chair.3do"));
  EXPECT_EQ(StatusBar().second, kGrey) << "a save that writes everything takes the band away";
  const std::string model = Bytes(dir_ / "chair.3do"), thumb = Bytes(dir_ / "thumbs/chair.png");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    app().CurrentModel = r.object;
    const std::string out = Save("chair");
    EXPECT_EQ(out.find("Saving thumb"), std::string::npos) << out;
    EXPECT_EQ(Bytes(dir_ / "chair.3do"), model);
    EXPECT_EQ(Bytes(dir_ / "thumbs/chair.png"), thumb);
    const std::string message = std::string("Not saved: chair.3do: ") + r.kind + " is not written to a model file";
    EXPECT_EQ(StatusBar(), std::pair(std::vector<std::string>{message, message}, kRed));
  }
}

// A save refused by a full disk or a read-only folder says so where the
// user looks: the status bar, on a red band and over the save button's
// help, names the file not saved and why. The old model file and its
// thumbnail stay byte for byte; the next save that writes everything takes
// the message away. A light has no model file, which the band says first;
// under a new name its picture is what is then not saved.
TEST_F(ClickFilesTest, AFailedSaveSaysSoInTheStatusBar) {
  Start();
  BeginLoop();
  Browsers();
  app().AppActive = 1;
  Click(ID_TOOLBAR_SAVE);
  const int chair = AddObject("chair", ModelType::Polygon), lamp = AddObject("lamp", ModelType::Light);
  auto saveByHand = [&](int object, const std::string& typed) {
    app().CurrentModel = object;
    Ctl(ID_SAVE_TEXT_FIELD).strText = typed;
    Output([&] { Click(ID_SAVE_SAVE_OBJECT); });
  };

  struct Row {
    const char* what;
    bool full;
    int object;
    const char* typed;
    const char* message;
  } rows[] = {
      {"model, full disk", true, chair, "chair", "Not saved: chair.3do: the disk is full"},
      {"light, full disk", true, lamp, "lamp",
       "Not saved: lamp.3do: a light is not written to a model file; thumbs/lamp.png: the disk is full"},
      {"model, read-only folder", false, chair, "chair", "Not saved: chair.3do: the folder cannot be written"},
      {"light, read-only folder", false, lamp, "lamp",
       "Not saved: lamp.3do: a light is not written to a model file; thumbs/lamp.png: the folder cannot be "
       "written"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string kind = r.object == chair ? "model" : "light";
    const std::string folder = dir_ / ((r.full ? "full-" : "read-only-") + kind);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    qvtest::PrivateDisk disk(folder, 1 << 20);
    if (!disk.ok()) GTEST_SKIP() << disk.why();
    app().Folder[1]->SetDir(disk.path() + "/");
    saveByHand(chair, "chair");
    const std::string model = disk / "chair.3do", thumb = disk / "thumbs/chair.png";
    ASSERT_TRUE(std::filesystem::exists(thumb));
    const std::string oldModel = Bytes(model), oldPicture = Bytes(thumb);
    EXPECT_EQ(StatusBar().second, kGrey);

    ASSERT_TRUE(r.full ? disk.Fill() : disk.MakeReadOnly());
    saveByHand(r.object, r.typed);
    ASSERT_FALSE(app().AppTipTxt.empty()) << "the pointer rests on the save button";
    EXPECT_EQ(StatusBar(), std::pair(std::vector<std::string>{r.message, r.message}, kRed));
    EXPECT_EQ(Bytes(model), oldModel);
    EXPECT_EQ(Bytes(thumb), oldPicture);
    EXPECT_FALSE(std::filesystem::exists(disk / "lamp.3do"));
    EXPECT_FALSE(std::filesystem::exists(disk / "thumbs/lamp.png"));

    // Saved elsewhere, completely: the message goes.
    app().Folder[1]->SetDir(dir_.path() + "/");
    saveByHand(chair, "elsewhere");
    const std::string help = "Help: " + app().AppTipTxt;
    EXPECT_EQ(StatusBar(), std::pair(std::vector<std::string>{help, help}, kGrey));
  }
}

// A name as long as the folder takes (its ending included) saves, its
// thumbnail too, at every save since the start, leaving no temporary file.
// One byte longer is refused, and the band says why in words; under that
// name a light, which has no model file, has its picture refused the same
// way. (The safe writer's temporary name, the target's and a count of the
// saves, passed the folder's limit and refused the save or its picture.)
TEST_F(ClickFilesTest, TheLongestNameSavesEveryTimeAndALongerOneSaysWhy) {
  Start();
  BeginLoop();
  Browsers();
  app().AppActive = 1;
  Click(ID_TOOLBAR_SAVE);
  const int chair = AddObject("chair", ModelType::Polygon), lamp = AddObject("lamp", ModelType::Light);
  auto saveByHand = [&](int object, const std::string& typed) {
    app().CurrentModel = object;
    Ctl(ID_SAVE_TEXT_FIELD).strText = typed;
    Output([&] { Click(ID_SAVE_SAVE_OBJECT); });
  };
  const long max = pathconf(dir_.path().c_str(), _PC_NAME_MAX);
  const size_t longest = max > 0 ? size_t(max) : 255;

  const std::string typed(longest - 4, 'c');
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(testing::Message() << "save " << i);
    saveByHand(chair, typed);
    const auto band = StatusBar();
    EXPECT_EQ(band.second, kGrey) << (band.first.empty() ? "" : band.first[0]);
    ASSERT_TRUE(Exists(typed + ".3do"));
    ASSERT_TRUE(Exists("thumbs/" + typed + ".png"));
  }
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.path())) {
    files.push_back(std::filesystem::relative(e.path(), dir_.path()).string());
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{typed + ".3do", "thumbs", "thumbs/" + typed + ".png"}));

  const std::string longer(longest - 3, 'c');
  struct Row {
    const char* what;
    int object;
    std::string message;
  } const rows[] = {
      {"model", chair, "Not saved: " + longer + ".3do: the name is too long"},
      {"light", lamp,
       "Not saved: " + longer + ".3do: a light is not written to a model file; thumbs/" + longer +
           ".png: the name is too long"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    saveByHand(r.object, longer);
    EXPECT_EQ(StatusBar(), std::pair(std::vector<std::string>{r.message, r.message}, kRed));
  }
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(dir_.path()), {}), 3);
}

// The save page's field is emptied whenever the page is entered (nothing
// was loaded), so a second "Save Object" there finds no name: it writes
// nothing and says so on the red band. The band stays through redraws, the
// pointer's help, page changes and an hour's wait, and goes at the next
// save that writes everything.
TEST_F(ClickFilesTest, ASaveWithNoNameSaysSoUntilASaveWritesEverything) {
  Start();
  BeginLoop();
  Browsers();
  app().AppActive = 1;
  app().CurrentModel = AddObject("chair", ModelType::Polygon);
  Click(ID_TOOLBAR_SAVE);
  Ctl(ID_SAVE_TEXT_FIELD).strText = "chair";
  Output([&] { Click(ID_SAVE_SAVE_OBJECT); });
  ASSERT_TRUE(Exists("chair.3do"));
  auto files = [&] {
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir_.path())) {
      all.emplace_back(e.path().string(), e.is_regular_file() ? Bytes(e.path()) : "");
    }
    std::sort(all.begin(), all.end());
    return all;
  };
  const auto before = files();

  Click(ID_TOOLBAR_OBJECT_EDITOR);
  Click(ID_TOOLBAR_SAVE);
  ASSERT_EQ(Ctl(ID_SAVE_TEXT_FIELD).strText, "");
  EXPECT_EQ(Output([&] { Click(ID_SAVE_SAVE_OBJECT); }), "");
  const std::string message = "Not saved: the file name is empty";
  const auto shown = std::pair(std::vector<std::string>{message, message}, kRed);
  EXPECT_EQ(StatusBar(), shown);
  EXPECT_EQ(files(), before);

  struct Step {
    const char* what;
    std::function<void()> act;
  } steps[] = {
      {"an hour on", [&] { AdvanceClock(3600 * 1000); }},
      {"the pointer on another control", [&] { MoveTo(ID_SAVE_TEXT_FIELD); }},
      {"another page and back", [&] {
         Click(ID_TOOLBAR_LOAD);
         Click(ID_TOOLBAR_SAVE);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(StatusBar(), shown);
  }

  Ctl(ID_SAVE_TEXT_FIELD).strText = "chair";
  MoveTo(ID_SAVE_SAVE_OBJECT);
  Output([&] { Click(ID_SAVE_SAVE_OBJECT); });
  const std::string help = "Help: " + app().AppTipTxt;
  EXPECT_EQ(StatusBar(), std::pair(std::vector<std::string>{help, help}, kGrey));
}

// With every object hidden there is no current object: "Save Object"
// writes nothing and says so on the red band.
TEST_F(ClickFilesTest, ASaveWithNoObjectSaysSo) {
  Start();
  BeginLoop();
  Browsers();
  app().AppActive = 1;
  for (int s = 5; s < ObjectCount; ++s) {
    if (Models[s]) Models[s]->Visible = 0;
  }
  app().CurrentModel = -1;
  Click(ID_TOOLBAR_SAVE);
  Ctl(ID_SAVE_TEXT_FIELD).strText = "chair";
  Output([&] { Click(ID_SAVE_SAVE_OBJECT); });
  EXPECT_FALSE(Exists("chair.3do"));
  EXPECT_FALSE(Exists("thumbs/chair.png"));
  const std::string message = "Not saved: no object is current";
  EXPECT_EQ(StatusBar(), std::pair(std::vector<std::string>{message, message}, kRed));
}

// A load that loads nothing says so on the save's red band, "Not loaded:",
// the file chosen and why (a file empty, cut short, of no model, of an
// ending no reader takes, a picture that does not decode, an .fbx, a file
// gone since the listing, a folder), or that none is chosen; the scene
// stays as it was. The band stays as a failed save's does, and goes at the
// next load that works or save that writes everything, whichever failed.
TEST_F(ClickFilesTest, AFailedLoadSaysSoUntilALoadOrSaveWorks) {
  Start();
  BeginLoop();
  Browsers();
  app().AppActive = 1;
  const int chair = AddObject("chair", ModelType::Polygon);
  app().CurrentModel = chair;
  Click(ID_TOOLBAR_SAVE);
  auto save = [&](const std::string& typed) {
    Click(ID_TOOLBAR_SAVE);
    Ctl(ID_SAVE_TEXT_FIELD).strText = typed;
    Output([&] { Click(ID_SAVE_SAVE_OBJECT); });
  };
  save("chair");
  ASSERT_TRUE(Exists("chair.3do"));
  const std::string whole = Bytes(dir_ / "chair.3do");
  Touch("empty.3do", "");
  Touch("cut.3do", whole.substr(0, whole.size() - 7));
  Touch("words.3do");
  Touch("notes.txt");
  Touch("broken.png", "no picture");
  Touch("thing.fbx", "Kaydara FBX Binary");
  ASSERT_TRUE(std::filesystem::create_directory(dir_ / "models"));
  auto load = [&](const std::string& name, int type = 2) {
    Click(ID_TOOLBAR_LOAD);
    Choose(name, type);
    return Output([&] { Click(ID_LOAD_LOAD); });
  };

  struct Row {
    const char* name;
    int type;
    const char* message;  // the whole band, or its start when it ends in ": "
  } rows[] = {
      {"empty.3do", 2, "Not loaded: empty.3do: the file is empty"},
      {"cut.3do", 2, "Not loaded: cut.3do: "},
      {"words.3do", 2, "Not loaded: words.3do: not a native model file"},
      {"notes.txt", 2, "Not loaded: notes.txt: not a model or picture file the editor reads"},
      {"broken.png", 2, "Not loaded: broken.png: the picture cannot be read"},
      {"thing.fbx", 2, "Not loaded: thing.fbx: FBX files are not imported"},
      {"gone.obj", 2, "Not loaded: gone.obj: cannot open the file"},
      {"models", 1, "Not loaded: models: it is a folder"},
      {"", 2, "Not loaded: no file is chosen"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const int objects = ObjectCount;
    app().CurrentModel = chair;
    load(r.name, r.type);
    const auto [texts, band] = StatusBar();
    EXPECT_EQ(band, kRed);
    ASSERT_EQ(texts.size(), 2u);
    const std::string message = r.message;
    if (message.ends_with(": ")) {
      EXPECT_EQ(texts[0].rfind(message, 0), 0u) << texts[0];
      EXPECT_GT(texts[0].size(), message.size()) << "no reason given";
    } else {
      EXPECT_EQ(texts[0], message);
    }
    EXPECT_EQ(ObjectCount, objects);
    EXPECT_EQ(app().CurrentModel, chair);
    // It stays through other pages, until something works.
    Click(ID_TOOLBAR_OBJECT_EDITOR);
    EXPECT_EQ(StatusBar().first, texts);
  }

  // A load that works takes the band away.
  Click(ID_TOOLBAR_LOAD);
  Choose("chair.3do");
  MoveTo(ID_LOAD_LOAD);
  const int objects = ObjectCount;
  Output([&] { Click(ID_LOAD_LOAD); });
  EXPECT_EQ(ObjectCount, objects + 1);
  const std::string help = "Help: " + app().AppTipTxt;
  EXPECT_EQ(StatusBar(), std::pair(std::vector<std::string>{help, help}, kGrey));

  // A failed load's band goes at a save that writes everything, and a
  // failed save's at a load that works.
  load("words.3do");
  EXPECT_EQ(StatusBar().second, kRed);
  save("again");
  EXPECT_EQ(StatusBar().second, kGrey);
  save("");
  EXPECT_EQ(StatusBar().second, kRed);
  load("chair.3do");
  EXPECT_EQ(StatusBar().second, kGrey);
}

// Saved by "Save Object" and loaded by "Load": a polygon model, a group
// (with its member) and a particle storm come back with equal geometry and
// records, as the current object.
class ClickRoundTripTest : public ClickFilesTest {
 protected:
  static std::tuple<int, int, int, int> Bytes(int c) {
    const TRGBAColor& k = Colors[c];
    return {ColorByte(k.r), ColorByte(k.g), ColorByte(k.b), ColorByte(k.a)};
  }
  // Storm files keep no palette: their two marker vertices' corners read
  // back in the default colour, so their colours are not compared.
  static void ExpectSameGeometry(int a, int b, bool colours = true) {
    SCOPED_TRACE(testing::Message() << "objects " << a << " and " << b);
    const TModel &x = *Models[a], &y = *Models[b];
    EXPECT_EQ(y.name, x.name);
    EXPECT_EQ(y.nType, x.nType);
    ASSERT_EQ(y.VertexEnd - y.VertexStart, x.VertexEnd - x.VertexStart);
    ASSERT_EQ(y.FaceEnd - y.FaceStart, x.FaceEnd - x.FaceStart);
    for (int k = 0; k <= x.VertexEnd - x.VertexStart; ++k) {
      const TVertexSel &p = Vertexes[x.VertexStart + k], &q = Vertexes[y.VertexStart + k];
      EXPECT_EQ(std::tuple(q.x, q.y, q.z), std::tuple(p.x, p.y, p.z)) << "vertex " << k;
    }
    for (int k = 0; k <= x.FaceEnd - x.FaceStart; ++k) {
      const TFaceVertex &p = FaceVerts[x.FaceStart + k], &q = FaceVerts[y.FaceStart + k];
      EXPECT_EQ(std::tuple(q.v1 - y.VertexStart, q.v2 - y.VertexStart, q.v3 - y.VertexStart),
                std::tuple(p.v1 - x.VertexStart, p.v2 - x.VertexStart, p.v3 - x.VertexStart));
      EXPECT_EQ(std::tuple(q.tx1, q.ty1, q.tx3), std::tuple(p.tx1, p.ty1, p.tx3));
      if (colours) {
        EXPECT_EQ(Bytes(FaceCols[y.FaceStart + k].col2), Bytes(FaceCols[x.FaceStart + k].col2));
      }
    }
    EXPECT_EQ(std::tuple(y.image1x, y.image2y, y.castShadow, y.alpha, y.red2, y.shine),
              std::tuple(x.image1x, x.image2y, x.castShadow, x.alpha, x.red2, x.shine));
  }
  // Saves the current object as `name`, then loads it; the loaded object.
  int SaveAndLoad(const std::string& name) {
    Save(name);
    const std::string out = Load(name + ".3do");
    EXPECT_EQ(out.find("Error"), std::string::npos) << out;
    return app().CurrentModel;
  }
};

TEST_F(ClickRoundTripTest, PolygonGroupAndStormComeBack) {
  Start();
  BeginLoop();
  Browsers();
  const int red = AddColor(200, 10, 20, 255), blue = AddColor(0, 40, 255, 128);
  const int poly = Build("poly", ModelType::Polygon, {{0, 0, 0}, {1, 0.5f, 0}, {0.25f, 1, -2}, {1, 1, 1}},
                         {{0, 1, 2, red}, {1, 3, 2, blue}});
  FaceVerts[Models[poly]->FaceStart].tx1 = 0.5f;
  Models[poly]->image1x = 3, Models[poly]->image2y = 4, Models[poly]->castShadow = 0;
  Models[poly]->alpha = 0.5f, Models[poly]->red2 = 17, Models[poly]->shine = 9;
  app().CurrentModel = poly;
  const int polyBack = SaveAndLoad("poly");
  ASSERT_GT(polyBack, poly);
  ExpectSameGeometry(poly, polyBack);

  const int group = AddObject("group", ModelType::Group);
  TModel& g = *Models[group];
  g.GroupObjects[0] = std::make_shared<TGroup>();
  g.GroupObjects[0]->Model = poly;
  g.GroupObjects[0]->Move = TVertex(1, 2, 3);
  g.GroupObjects[0]->Scale = TVertex(2, 2, 0.5f);
  g.GroupObjectCount = 0;
  app().CurrentModel = group;
  const int groupBack = SaveAndLoad("group");
  ASSERT_GT(groupBack, group);
  const TModel& h = *Models[groupBack];
  EXPECT_EQ(h.nType, ModelType::Group);
  EXPECT_EQ(h.name, "group");
  EXPECT_EQ(h.GroupObjectCount, 0);
  const TGroup* member = static_cast<const TModel&>(h).GroupObjects[0].get();
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(std::tuple(member->Move.x, member->Move.y, member->Move.z), std::tuple(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(std::tuple(member->Scale.x, member->Scale.z), std::tuple(2.0f, 0.5f));
  // The member's object still in the scene (same identity) is linked, not read again.
  EXPECT_EQ(member->Model, poly);

  const int storm = AddObject("storm", ModelType::Storm);
  TStormDefine& s = *Models[storm]->StormDefs;
  s.emitrate = 250, s.life = 3000, s.gravity = -0.5f, s.Additive = 1, s.FlatFacing = 1;
  s.colARed = 0.25f, s.colBGreen = 0.75f, s.colCBlue = 0.5f, s.colMiddle = 0.4f;
  app().CurrentModel = storm;
  const int stormBack = SaveAndLoad("storm");
  ASSERT_GT(stormBack, storm);
  ExpectSameGeometry(storm, stormBack, false);
  ASSERT_TRUE(Models[stormBack]->StormDefs);
  const TStormDefine& t = *Models[stormBack]->StormDefs;
  EXPECT_EQ(std::tuple(t.emitrate, t.life, t.gravity, t.Additive, t.FlatFacing),
            std::tuple(s.emitrate, s.life, s.gravity, s.Additive, s.FlatFacing));
  EXPECT_EQ(std::tuple(t.colARed, t.colBGreen, t.colCBlue, t.colMiddle),
            std::tuple(s.colARed, s.colBGreen, s.colCBlue, s.colMiddle));
}

}  // namespace
