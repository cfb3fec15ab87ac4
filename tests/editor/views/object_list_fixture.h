// Object list tests: a list control, the pass run on it, and what each row
// drew, by row number.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/views/object_list.h"
#include "framework/control_codes.h"
#include "framework/kit_images.h"
#include "model/store.h"
#include "paint_fixture.h"

class ObjectListTest : public PaintTest {
 protected:
  static constexpr int kTop = 100;  // the list's nY

  void SetUp() override {
    PaintTest::SetUp();
    list_ = Make(ControlCodes::ObjectList, 20, kTop, 200, 340);
    // The built-in "tree" in slot 5 would take row 0; the lists here start empty.
    Models[5]->Deleted = 1;
  }
  void TearDown() override {
    Models[5]->Deleted = 0;
    PaintTest::TearDown();
  }

  // One pass, recordings forgotten first.
  void Pass() {
    recorder_.Forget();
    EXPECT_EQ(views::DrawObjectList(app(), list_), 0);
  }
  // A pending click as the click handler leaves it: select or open on row k.
  void Click(int row, bool open) {
    app().ObjectListSelect = row;
    app().ObjectListOpen = open ? 1 : 0;
    app().ObjectListEye = -1;
  }
  void EyeClick(int row) {
    app().ObjectListSelect = -1;
    app().ObjectListEye = row;
  }
  // Texts drawn in a light colour (the shadows are dark), by the row they lie in.
  std::map<int, std::vector<std::string>> RowTexts() const {
    std::map<int, std::vector<std::string>> rows;
    for (const auto& t : Of(platform::DrawOp::DrawText)) {
      if (t.red < 100) continue;
      rows[(int(t.args[1]) - list_.nY) / 17].push_back(t.text);
    }
    return rows;
  }
  // Pictures drawn from a strip, as "frame@x,y wxh r,g,b".
  std::vector<std::string> Pictures(const std::string& strip) const {
    std::vector<std::string> out;
    const int slot = MGetImage(strip, -1);
    for (const auto& d : Of(platform::DrawOp::DrawSubImageRect)) {
      if (slot < 0 || d.image != ::Images->Image[slot].get()) continue;
      const auto& a = d.args;
      out.push_back(std::to_string(int(a[4] / a[6])) + "@" + std::to_string(int(a[0])) + "," +
                    std::to_string(int(a[1])) + " " + std::to_string(int(a[2])) + "x" + std::to_string(int(a[3])) +
                    " " + std::to_string(d.red) + "," + std::to_string(d.green) + "," + std::to_string(d.blue));
    }
    return out;
  }

  TMControl list_;
};
