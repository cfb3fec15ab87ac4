// Shared by the editor-core tests: a fresh store with its built-in objects,
// a T3dCore with the start values, and, for the panel tests, the real
// control list. The store's invariants are checked after every test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/core3d.h"
#include "model/builder.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "platform/app_resource_dir.h"
#include "support/store_fixture.h"

// Counts the redraws the operations ask for.
class TestCore : public T3dCore {
 public:
  int RedrawUI() override {
    ++redraws;
    return 0;
  }
  int redraws = 0;
};

// Objects are built with the store fixture's Build(); a face's fourth number, its colour, may be left out.
class CoreTest : public StoreTest {
 protected:
  void SetUp() override {
    InitFolderUnit();
    StoreTest::SetUp();
    nFullrot = TTransform();
    nFullxy = TTransform();
    ParticleMapImage.reset();
    ParticleMapName = "particles.jpg";
    core = std::make_unique<TestCore>();
  }
  void TearDown() override {
    core.reset();
    StoreTest::TearDown();
  }

  std::unique_ptr<TestCore> core;
};

// The same with the editor's control list read from the control table.
class CorePanelTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    core->ReadControls();
  }
  TMControl& Ctl(int id) {
    const int i = core->FindControl(core->CurrentPage, id);
    EXPECT_GE(i, 0) << "no control " << id;
    return *core->Control(i < 0 ? 0 : i);
  }
  // bShown of every control of the run from first to the next last.
  std::vector<int> RunShown(int first, int last) {
    std::vector<int> shown;
    for (int i = core->FindControl(core->CurrentPage, first); i >= 0 && i <= core->ControlCount; ++i) {
      shown.push_back(core->Control(i)->bShown);
      if (shown.size() > 1 && core->Control(i)->nID == last) break;
    }
    return shown;
  }
};
