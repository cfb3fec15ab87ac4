// Key press translation: the worked examples as a table, then the lists.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "framework/control_codes.h"
#include "framework/favorites.h"
#include "framework/folder_listing.h"
#include "support/input_recorder.h"
#include "support/temp_dir.h"
#include "platform/events.h"

namespace {

using qvtest::TInputRecorder;

const std::string kPound = "\xC2\xA3";

class KeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    b = &app.Add(ControlCodes::PushButton, "B", 0, 0, 50, 20);
    t = &app.Add(ControlCodes::TextField, "T", 0, 30, 200, 20);
    f = &app.Add(ControlCodes::FileList, "F", 0, 60, 560, 220);
    f->nThumbX = 2, f->nThumbY = 10;
    // Forty entries listed in the list's slot, as a drawing has shown them.
    for (int i = 0; i < 40; ++i) std::ofstream(folder_ / ("f" + std::to_string(10 + i)));
    app.Folder[0] = std::make_unique<TMFolder>();
    app.Folder[0]->SetDir(folder_.path() + "/");
    app.Folder[0]->DirChanged();
  }
  int Index(const std::string& name) {
    for (int i = 0; i <= app.ControlCount; ++i)
      if (app.Control(i)->strText2 == name) return i;
    return -1;
  }
  qvtest::TempDir folder_;
  TInputRecorder app;
  TMControl* b = nullptr;
  TMControl* t = nullptr;
  TMControl* f = nullptr;
};

TEST_F(KeysTest, KeyDownTable) {
  struct Row {
    const char* live;  // the focused control's name, "" none
    int edit;
    const char* text;  // the text field's text before the key
    int pos;
    int key, shift, repeat;
    const char* calls;
    const char* want_text;
    int want_pos, want_edit;
  };
  const Row rows[] = {
      // Shift outside editing: straight to MKeyDown with no control.
      {"B", 0, "ab", 2, 13, 1, 0, "MKeyDown none 7,9,13,0,0,1,0", "ab", 2, 0},
      {"", 0, "ab", 2, 65, 1, 0, "MKeyDown none 7,9,65,0,0,1,0", "ab", 2, 0},
      // No live control: nothing at all.
      {"", 0, "ab", 2, 65, 0, 0, "", "ab", 2, 0},
      // A space is typed and handed on as -1.
      {"T", 1, "ab", 2, 32, 0, 0, "MEditChanged T; MKeyDown T 7,9,-1,0,0,0,0", "ab ", 3, 1},
      // Enter while editing types nothing and ends editing.
      {"T", 1, "ab", 1, 13, 0, 0, "draw; MKeyDown T 7,9,13,0,0,0,0", "ab", 1, 0},
      // Enter on the live text field starts editing with the cursor at the end.
      {"T", 0, "ab" "\xC2\xA3", 0, 13, 0, 0, "draw; MKeyDown T 7,9,13,0,0,0,0", "ab" "\xC2\xA3", 3, 1},
      // Keys reach a text field that is not editing unchanged.
      {"T", 0, "ab", 1, 65, 0, 0, "MKeyDown T 7,9,65,0,0,0,0", "ab", 1, 0},
      // Ends of the text: nothing changes, no MEditChanged.
      {"T", 1, "ab", 0, 8, 0, 0, "MKeyDown T 7,9,8,0,0,0,0", "ab", 0, 1},
      {"T", 1, "ab", 2, 46, 0, 0, "MKeyDown T 7,9,46,0,0,0,0", "ab", 2, 1},
      // Repeats edit again.
      {"T", 1, "ab", 2, 8, 0, 1, "MEditChanged T; MKeyDown T 7,9,8,0,0,0,1", "a", 1, 1},
      // Shift while editing types the shifted character: shift-3 is the pound sign.
      {"T", 1, "ab", 1, 51, 1, 0, "MEditChanged T; MKeyDown T 7,9,51,0,0,1,0", "a" "\xC2\xA3" "b", 2, 1},
      // Tab, Escape, Home and F1 type nothing.
      {"T", 1, "ab", 1, 9, 0, 0, "MKeyDown T 7,9,9,0,0,0,0", "ab", 1, 1},
      {"T", 1, "ab", 1, 27, 0, 0, "MKeyDown T 7,9,27,0,0,0,0", "ab", 1, 1},
      {"T", 1, "ab", 1, 36, 0, 0, "MKeyDown T 7,9,36,0,0,0,0", "ab", 1, 1},
      {"T", 1, "ab", 1, 112, 0, 0, "MKeyDown T 7,9,112,0,0,0,0", "ab", 1, 1},
      // A cursor left over from a longer text is clamped before the edit.
      {"T", 1, "ab", 40, 88, 0, 0, "MEditChanged T; MKeyDown T 7,9,88,0,0,0,0", "abx", 3, 1},
      // The file list moves its selection, redraws, and MKeyDown still hears the key.
      {"F", 0, "ab", 0, 40, 0, 0, "draw; MKeyDown F 7,9,40,0,0,0,0", "ab", 0, 0},
      // Editing is one flag: keys typed while another control is live do not edit.
      {"B", 1, "ab", 2, 65, 0, 0, "MKeyDown B 7,9,65,0,0,0,0", "ab", 2, 1},
  };
  for (const Row& r : rows) {
    app.PageActive[0] = Index(r.live);
    app.EditControl = r.edit;
    app.EditPos = r.pos;
    t->strText = r.text;
    app.EventKeyDown(7, 9, r.key, 0, 0, r.shift, r.repeat);
    SCOPED_TRACE(std::string(r.live) + " key " + std::to_string(r.key));
    EXPECT_EQ(app.Take(), r.calls);
    EXPECT_EQ(t->strText, r.want_text);
    EXPECT_EQ(app.EditPos, r.want_pos);
    EXPECT_EQ(app.EditControl, r.want_edit);
  }
}

TEST_F(KeysTest, FileListKeys) {
  app.PageActive[0] = Index("F");
  struct Row { int pos, key, want; };
  // Up from the first entry stays there: the list stops at its ends at once.
  const Row rows[] = {{0, 38, 0}, {5, 40, 6}, {25, 39, 35}, {25, 34, 35}, {25, 37, 15}, {25, 33, 15}};
  for (const Row& r : rows) {
    f->nPos = r.pos;
    app.EventKeyDown(0, 0, r.key, 0, 0, 0, 0);
    EXPECT_EQ(f->nPos, r.want) << r.key;
  }
  f->nPos = 9, f->nMin = 4;
  app.EventKeyDown(0, 0, 36, 0, 0, 0, 0);  // Home
  EXPECT_EQ(f->nPos, 0);
  EXPECT_EQ(f->nMin, 0);
}

TEST_F(KeysTest, ReleaseAndSectionSign) {
  app.PageActive[0] = Index("B");
  app.EventKeyUp(1, 2, 65, 2, 8, 1);
  EXPECT_EQ(app.Take(), "MKeyUp none 1,2,65,2,8,1");
  app.EventKeyPlusMinus(1, 2, 0, 0, 0, 0);
  EXPECT_EQ(app.Take(), "MKeyPlusMinus B 1,2,0,0,0,0");
  app.EventKeyPlusMinus(1, 2, 0, 0, 1, 0);
  EXPECT_EQ(app.Take(), "MKeyPlusMinus none 1,2,0,0,1,0");

  // With no control holding the focus a release still reaches the hook:
  // it ends what a held key started.
  app.PageActive[0] = -1;
  app.EventKeyUp(1, 2, 65, 0, 0, 0);
  app.EventKeyPlusMinus(1, 2, 0, 0, 0, 0);
  EXPECT_EQ(app.Take(), "MKeyUp none 1,2,65,0,0,0");
}

// Enter presses the live control: a file list consumes it, so MKeyDown never hears it.
TEST_F(KeysTest, EnterOnAFileListIsConsumed) {
  app.PageActive[0] = Index("F");
  app.EventKeyDown(0, 0, 13, 0, 0, 0, 0);
  EXPECT_EQ(app.Take(), "MDoubleClick F 0,0; draw");
}

// A live control the user cannot see takes no keys of its own, however it
// went out of sight: Enter starts no edit in it, an edit under way ends at
// the next key (before the shift rule, so a shifted key is a command), a
// file list neither moves nor opens. MKeyDown hears every key. Once seen
// again, the control still holds the focus and takes its keys as before.
TEST_F(KeysTest, KeysGoOnlyToAControlTheUserSees) {
  t->nID = 5;
  f->nID = 6;
  struct Way {
    const char* name;
    void (*hide)(TInputRecorder&, TMControl&);
    void (*show)(TInputRecorder&, TMControl&);
  };
  const Way ways[] = {
      {"the page's layers", [](TInputRecorder& a, TMControl&) { a.PageLayer[0] = 2; },
       [](TInputRecorder& a, TMControl&) { a.PageLayer[0] = 1; }},
      {"its run hidden", [](TInputRecorder& a, TMControl& c) { a.ShowPrimitiveUI(c.nID, c.nID, 0); },
       [](TInputRecorder& a, TMControl& c) { a.ShowPrimitiveUI(c.nID, c.nID, 1); }},
      {"moved off the grid's left", [](TInputRecorder& a, TMControl& c) { a.ShowLeftHiddenUI(c.nID, c.nID, 0); },
       [](TInputRecorder& a, TMControl& c) { a.ShowLeftHiddenUI(c.nID, c.nID, 1); }},
      {"laid out past its right", [](TInputRecorder&, TMControl& c) { c.bXPos = 60; },
       [](TInputRecorder&, TMControl& c) { c.bXPos = 0; }},
  };
  struct Row {
    int edit, key, shift;
    const char* calls;
  };
  const Row textRows[] = {
      {0, 13, 0, "MKeyDown T 7,9,13,0,0,0,0"},        // Enter starts no edit
      {0, 65, 0, "MKeyDown T 7,9,65,0,0,0,0"},
      {1, 65, 0, "draw; MKeyDown T 7,9,65,0,0,0,0"},  // the edit ends, nothing typed
      {1, 13, 0, "draw; MKeyDown T 7,9,13,0,0,0,0"},
      {1, 51, 1, "draw; MKeyDown none 7,9,51,0,0,1,0"},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    for (const Row& r : textRows) {
      SCOPED_TRACE("key " + std::to_string(r.key));
      app.PageActive[0] = Index("T");
      t->strText = "ab";
      app.EditControl = r.edit;
      app.EditPos = 1;
      way.hide(app, *t);
      app.EventKeyDown(7, 9, r.key, 0, 0, r.shift, 0);
      EXPECT_EQ(app.Take(), r.calls);
      EXPECT_EQ(t->strText, "ab");
      EXPECT_EQ(app.EditControl, 0);
      EXPECT_EQ(app.PageActive[0], Index("T"));
      way.show(app, *t);
    }
    // Seen again: Enter starts the edit and keys type.
    app.EventKeyDown(7, 9, 13, 0, 0, 0, 0);
    app.EventKeyDown(7, 9, 88, 0, 0, 0, 0);
    EXPECT_EQ(app.Take(), "draw; MKeyDown T 7,9,13,0,0,0,0; MEditChanged T; MKeyDown T 7,9,88,0,0,0,0");
    EXPECT_EQ(t->strText, "abx");
    app.EditControl = 0;

    app.PageActive[0] = Index("F");
    f->nPos = 5;
    way.hide(app, *f);
    for (int key : {40, 8, 13}) app.EventKeyDown(7, 9, key, 0, 0, 0, 0);
    EXPECT_EQ(app.Take(), "MKeyDown F 7,9,40,0,0,0,0; MKeyDown F 7,9,8,0,0,0,0; MKeyDown F 7,9,13,0,0,0,0");
    EXPECT_EQ(f->nPos, 5);
    way.show(app, *f);
    app.EventKeyDown(7, 9, 40, 0, 0, 0, 0);
    EXPECT_EQ(f->nPos, 6);
    app.Take();
  }
}

TEST_F(KeysTest, KeyClearsThePressedControlOnlyWithNoControlUnderThePointer) {
  app.PageActive[0] = Index("B");
  app.CurrentDownCtrl = 0;
  app.CurrentMoveCtrl = 0;
  app.EventKeyDown(0, 0, 65, 0, 0, 0, 0);
  EXPECT_EQ(app.CurrentDownCtrl, 0);
  app.CurrentMoveCtrl = -1;
  app.EventKeyDown(0, 0, 65, 0, 0, 0, 0);
  EXPECT_EQ(app.CurrentDownCtrl, -1);
}

// A held key repeats between a press and the drag's first move (no move
// has set the pointer's control yet): the pressed control stays, and the
// release ends the press on it, through MMouseUp. Enter too, whether its
// press action on the live control is handed on to MKeyDown (the push
// button) or takes the key (the file list opens its entry): the press
// action forgot the pressed control, and the release reached no hook.
TEST_F(KeysTest, AKeyWhileTheButtonIsHeldKeepsThePressedControl) {
  for (const char* live : {"B", "F"}) {
    SCOPED_TRACE(live);
    app.PageActive[0] = Index(live);
    app.AppMouseDown = 1;  // the loop's, from the press to its release
    app.EventMouseDown(10, 10, 0, 0, 0);
    app.EventKeyDown(10, 10, 32, 0, 0, 0, 1);
    app.EventKeyPlusMinus(10, 10, 0, 0, 0, 0);
    app.EventKeyDown(10, 10, 13, 0, 0, 0, 0);
    EXPECT_EQ(app.CurrentDownCtrl, Index("B"));
    app.Take();
    app.AppMouseDown = 0;
    app.EventMouseUp(10, 10, 0, 0, 0);
    EXPECT_NE(app.Take().find("MMouseUp B 10,10"), std::string::npos);
  }
}

// With the button up Enter forgets the pressed control, as a press does.
TEST_F(KeysTest, EnterWithTheButtonUpForgetsThePressedControl) {
  app.PageActive[0] = Index("B");
  app.CurrentDownCtrl = Index("B");
  app.CurrentMoveCtrl = Index("B");  // a move came: no key forgets it by that rule
  app.EventKeyDown(10, 10, 13, 0, 0, 0, 0);
  EXPECT_EQ(app.CurrentDownCtrl, -1);
}

TEST(PageKeys, FunctionAndDigitKeysSwitchPagesWhenOn) {
  struct TPages : TInputRecorder {
    int SetMainPage(int n) override { return log.push_back("main " + std::to_string(n)), 0; }
    int SetSubPage(int n) override { return log.push_back("sub " + std::to_string(n)), 0; }
  } app;
  app.Add(ControlCodes::PushButton, "B", 0, 0, 50, 20);
  app.PageActive[0] = 0;
  app.EventKeyDown(0, 0, 114, 0, 0, 0, 0);  // off by default
  EXPECT_EQ(app.Take(), "MKeyDown B 0,0,114,0,0,0,0");
  app.ActivatePageButton = 1;
  for (int key : {114, 49, 57, 48}) app.EventKeyDown(0, 0, key, 0, 0, 0, 0);
  EXPECT_EQ(app.Take(), "main 2; MKeyDown B 0,0,114,0,0,0,0; sub 0; MKeyDown B 0,0,49,0,0,0,0; "
                        "sub 8; MKeyDown B 0,0,57,0,0,0,0; sub -1; MKeyDown B 0,0,48,0,0,0,0");
}

// The loop writes every key code into its key table; codes outside it are
// passed on but never written.
TEST(KeyTable, CodesOutsideTheTableAreNotWritten) {
  TInputRecorder app;
  app.PageActive[0] = -1;
  for (int key : {300, -5, 255, 256}) {
    platform::Event e;
    e.id = platform::kEventKeyDown;
    e.data = key;
    platform::FlushEvents();
    platform::PostEvent(e);
    ASSERT_NE(platform::PollEvent(), 0u);
    app.HandleEvent();
    e.id = platform::kEventKeyUp;
    platform::PostEvent(e);
    ASSERT_NE(platform::PollEvent(), 0u);
    if (key == 255) {
      EXPECT_EQ(app.KeyState[255], 1);
    }
    app.HandleEvent();
  }
  EXPECT_EQ(app.KeyState[255], 0);
}

}  // namespace
