// The model file commands through the editor core: the browser folders go
// in, the current object and the save browser's file come back.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "core_fixture.h"
#include "framework/folder_listing.h"
#include "model/import_common.h"
#include "platform/filesys.h"
#include "support/samples.h"
#include "support/temp_dir.h"

namespace {

class ModelFilesTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    for (size_t slot : {0u, 1u}) core->Folder[slot] = std::make_unique<TMFolder>();
    SetImportLog(&log);
  }
  void TearDown() override {
    SetImportLog(&std::cout);
    CoreTest::TearDown();
  }
  std::ostringstream log;
};

TEST_F(ModelFilesTest, LoadingASampleMakesItCurrentAndAFailedLoadKeepsTheCurrentObject) {
  QV_NEED_SAMPLES("obj");
  const std::string folder = qvtest::SamplePath("obj/");
  core->Folder[0]->CurrDir = folder;
  core->ObjectOBJLoad("chest_open.obj");
  EXPECT_EQ(core->CurrentModelFileName, folder + "chest_open.obj");
  ASSERT_GE(core->CurrentModel, kFirstUserSlot);
  EXPECT_NE(LiveModel(core->CurrentModel), nullptr);
  const int loaded = core->CurrentModel;

  core->ObjectOBJLoad("no-such-file.obj");
  EXPECT_EQ(core->CurrentModel, loaded);
  EXPECT_EQ(core->CurrentModelFileName, folder + "no-such-file.obj");
  core->ObjectFBXLoad("chest_open.obj");  // the .fbx reader builds nothing
  EXPECT_EQ(core->CurrentModel, loaded);
}

TEST_F(ModelFilesTest, SavingFillsTheSaveBrowserAndLoadsBack) {
  qvtest::TempDir dir;
  const int m = Build("crate", 0, {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
  core->Folder[1]->CurrDir = dir.path() + "/";
  core->Folder[0]->CurrDir = dir.path() + "/";
  EXPECT_EQ(core->GetFirstModel(), m);
  EXPECT_EQ(core->ObjectSave(m, "crate.3do", -1), 1);
  EXPECT_EQ(core->Folder[1]->CurrFile, dir / "crate.3do");
  EXPECT_EQ(core->Folder[1]->CurrAlias, "crate");
  EXPECT_EQ(core->Folder[1]->FCount, 1);  // listed again with the new file
  EXPECT_EQ(platform::FileType(dir / "crate.3do"), platform::FILETYPE_FILE);

  // A name that is not a plain file name writes nothing and leaves the browser as it was.
  EXPECT_EQ(core->ObjectSave(m, "../escape.3do", -1), 0);
  EXPECT_EQ(core->Folder[1]->CurrFile, dir / "crate.3do");

  core->CurrentModel = 5;
  core->ObjectLoad("crate.3do");
  ASSERT_GT(core->CurrentModel, m);
  EXPECT_EQ(Models[core->CurrentModel]->name, "crate");
}

TEST_F(ModelFilesTest, WithoutBrowserSlotsTheCommandsStillRun) {
  core->Folder[0].reset();
  core->Folder[1].reset();
  core->CurrentModel = 5;
  core->ObjectLoad("nothing-here.3do");
  EXPECT_EQ(core->CurrentModel, 5);
  EXPECT_EQ(core->CurrentModelFileName, "nothing-here.3do");
}

}  // namespace
