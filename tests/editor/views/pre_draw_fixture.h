// The pre-draw tests: the editor started on its real control list, a way to
// run the pass for one control as the framework does just before drawing it,
// and objects of each kind made current.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "framework/control_ids.h"
#include "model/store.h"
#include "support/editor_fixture.h"

class PreDrawTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Start();
  }
  // The pass for the first control with that number; returns the control.
  TMControl& Pass(int id) {
    TMControl& c = Ctl(id);
    EXPECT_EQ(app().MPreDraw(&c), 0);
    return c;
  }
  // A new object of that kind, made the current one.
  TModel& MakeCurrent(int kind, const std::string& name = "object") {
    app().CurrentModel = AddObject(name, kind);
    return *Models[app().CurrentModel];
  }
  int Pos(int id) { return app().FindControl(app().CurrentPage, id); }
};
