// The started editor for tests of single commands and press handlers: the
// hooks called directly on a control, as the framework calls them after its
// own press behaviour (so a toggle's new state is set by the test first).
//
//   ClickOn(id)           MMouseClicked on the first control with that number
//   ToggleTo(id, on)      the toggle's bSelected set, then ClickOn
//   OfKind(kind, n)       the n-th control (from 0) of that draw kind
//   PressAt(c, x, y)      MMouseDown at (x, y) inside control c
//   AddModels(first, last, visible)  polygon models in the slots first..last
//                         (the next ones), those listed visible
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "support/editor_fixture.h"

namespace qvtest {

class CommandTest : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    Start();
  }

  void ClickOn(int id) {
    TMControl& c = Ctl(id);
    Output([&] { app().MMouseClicked(2, 2, 0, 0, 0, &c); });
  }
  void ToggleTo(int id, int on) {
    Ctl(id).bSelected = on;
    ClickOn(id);
  }

  TMControl& OfKind(int kind, int n = 0) {
    for (int i = 0; i <= app().ControlCount; ++i) {
      TMControl* c = app().Control(i);
      if (c && c->nDrawType == kind && n-- == 0) return *c;
    }
    ADD_FAILURE() << "no control of kind " << kind;
    return *app().Control(0);
  }
  void PressAt(TMControl& c, int x, int y) {
    Output([&] { app().MMouseDown(x, y, 0, 0, 0, &c); });
  }

  void AddModels(int first, int last, const std::set<int>& visible) {
    for (int slot = first; slot <= last; ++slot) {
      ASSERT_EQ(AddObject("m" + std::to_string(slot), ModelType::Polygon, visible.count(slot) > 0), slot);
    }
  }
};

}  // namespace qvtest
