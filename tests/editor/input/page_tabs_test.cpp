// The toolbar's page tabs, the level-of-detail strip and the cap radios,
// pressed as a user presses them (through the framework's translators).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gltoolkit/gl_api.h"
#include "model/store.h"
#include "platform/keys.h"
#include "press_log.h"
#include "render/render_state.h"
#include "support/editor_fixture.h"

namespace {

constexpr int kFirstBoneSubPage = ID_BONE_RIG_BONES;
constexpr int kLastBoneSubPage = ID_BONE_BLEND_BLEND;

class PageTabsTest : public qvtest::EditorTest {
 protected:
  int Layer() { return app().PageLayer[size_t(app().CurrentPage)]; }
  bool Drawn(const TMControl& c) { return c.bShown > 0 && (c.bShown & Layer()) != 0; }

  // Every control's rectangle and whether it is drawn, and the page's mask.
  std::vector<std::tuple<int, int, int, int, int, bool>> Layout() {
    std::vector<std::tuple<int, int, int, int, int, bool>> all;
    for (int i = 0; i <= app().ControlCount; ++i) {
      const TMControl& c = *app().Control(i);
      all.emplace_back(c.nID, c.nX, c.nY, c.nWidth, c.nHeight, Drawn(c));
    }
    return all;
  }

  // The list indices of the bone page's five sub-pages (each from its
  // label to the next object list).
  std::vector<int> BoneSubPageControls() {
    std::vector<int> out;
    bool inside = false;
    int label = kFirstBoneSubPage;
    for (int i = 0; i <= app().ControlCount && label <= kLastBoneSubPage; ++i) {
      const TMControl& c = *app().Control(i);
      if (c.nID == label) inside = true;
      if (inside) out.push_back(i);
      if (inside && c.nID == ID_OBJECT_LIST) inside = false, ++label;
    }
    return out;
  }

  static int LivePrograms() {
    int n = 0;
    for (uint32_t name = 1; name < 512; ++name) n += gltk::Gl().IsProgram(name) ? 1 : 0;
    return n;
  }
};

// Each tab's page, layer mask and bone editing, whatever came before.
TEST_F(PageTabsTest, EachTabSetsItsPage) {
  struct Row {
    int tab, page, mask, boneEditing;
  };
  const Row rows[] = {
      {ID_TOOLBAR_LOAD, 0, 264, 0},   {ID_TOOLBAR_SAVE, 1, 272, 0}, {ID_TOOLBAR_OBJECT_EDITOR, 2, 259, 0},
      {ID_TOOLBAR_LIST, 3, 261, 0},   {ID_TOOLBAR_BONE, 4, 385, 1}, {ID_TOOLBAR_TEXTURE, 5, 289, 0},
      {ID_TOOLBAR_BONE, 4, 385, 1},   {ID_TOOLBAR_LOAD, 0, 264, 0},
  };
  StartAt(1120, 760);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tab);
    Click(r.tab);
    EXPECT_EQ(Layer(), r.mask);
    EXPECT_EQ(app().MainSectionPage, r.page);
    EXPECT_EQ(app().BoneEditing, r.boneEditing);
    EXPECT_EQ(Ctl(r.tab).bSelected, 1);
  }
}

// A tab takes a press anywhere in the rectangle it draws, whichever page is
// shown: pressed through the pointer at its corners, a quarter in and its
// middle, it runs the page tab's press and shows its page. (The browser
// pages' slot selectors, which draw nothing, once lay over the load tab's
// top-left quarter and took those presses.)
TEST_F(PageTabsTest, EveryTabTakesPressesAllOverItFromEveryPage) {
  struct Tab {
    int id, page;
  };
  const Tab tabs[] = {{ID_TOOLBAR_LOAD, 0}, {ID_TOOLBAR_SAVE, 1}, {ID_TOOLBAR_OBJECT_EDITOR, 2},
                      {ID_TOOLBAR_LIST, 3}, {ID_TOOLBAR_BONE, 4}, {ID_TOOLBAR_TEXTURE, 5}};
  StartAt(1260, 860);
  qvtest::PressLog log(app());
  for (const Tab& from : tabs) {
    for (const Tab& to : tabs) {
      const TMControl& tab = Ctl(to.id);
      const int w = tab.nWidth, h = tab.nHeight;
      const std::pair<int, int> points[] = {{0, 0},         {w / 4, h / 4}, {w / 2, h / 2},
                                            {w - 1, 0},     {0, h - 1},     {w - 1, h - 1}};
      for (const auto& [dx, dy] : points) {
        SCOPED_TRACE(testing::Message() << "page " << from.page << ", tab " << to.id << " at +" << dx << ",+" << dy);
        const TMControl& back = Ctl(from.id);
        Click(from.id, back.nWidth - 2, back.nHeight - 2);
        ASSERT_EQ(app().MainSectionPage, from.page);
        log.Clear();
        Click(to.id, dx, dy);
        EXPECT_EQ(log.Text().rfind("kind 100122", 0), 0u) << log.Text();
        EXPECT_EQ(app().MainSectionPage, to.page);
        EXPECT_EQ(tab.bSelected, 1);
      }
    }
  }
}

// The browser pages' slot selectors, placed where no press reaches them,
// are still drawn with their page: the load page's redraw makes slot 0 the
// one its browser controls show, the save page's slot 1.
TEST_F(PageTabsTest, BrowserPagesStillChooseTheirFolderSlot) {
  StartAt(1260, 860);
  BeginLoop();
  for (const auto& [tab, slot] : {std::pair(ID_TOOLBAR_SAVE, 1), std::pair(ID_TOOLBAR_LOAD, 0),
                                  std::pair(ID_TOOLBAR_SAVE, 1)}) {
    SCOPED_TRACE(tab);
    Output([&] { Click(tab); });
    EXPECT_EQ(app().CurrentFolder, slot);
    EXPECT_NE(app().Folder[size_t(slot)], nullptr);
  }
}

// The object editor's modifier buttons and primitive panel, shown by its
// tab on the views' layer, are hidden again by every tab whose page has no
// place for them (the list, bone and texture pages show the views too).
TEST_F(PageTabsTest, OnlyTheObjectEditorKeepsItsPanels) {
  struct Row {
    int tab;
    bool modifiers, primitives;
  };
  const Row rows[] = {
      {ID_TOOLBAR_OBJECT_EDITOR, true, true}, {ID_TOOLBAR_LIST, false, false},
      {ID_TOOLBAR_BONE, false, false},        {ID_TOOLBAR_TEXTURE, false, false},
      {ID_TOOLBAR_LOAD, false, false},        {ID_TOOLBAR_SAVE, false, false},
  };
  StartAt(1120, 760);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tab);
    Click(ID_TOOLBAR_OBJECT_EDITOR);
    Click(r.tab);
    for (int id : {ID_EDITOR_MOVE, ID_EDITOR_NOISE}) EXPECT_EQ(Drawn(Ctl(id)), r.modifiers) << id;
    EXPECT_EQ(Drawn(Ctl(ID_EDITOR_PRIM_CREATE)), r.primitives);
  }
}

// "save" names the file field after the last model file, without its folder
// and extension; no file gives an empty field.
TEST_F(PageTabsTest, SaveFillsTheNameField) {
  struct Row {
    const char* file;
    const char* field;
  };
  StartAt(1120, 760);
  for (const Row r : {Row{"/home/u/models/knight.3do", "knight"}, Row{"/a/b.c/tree.v2.3do", "tree.v2"},
                      Row{"plain", "plain"}, Row{"", ""}}) {
    SCOPED_TRACE(r.file);
    Ctl(ID_SAVE_TEXT_FIELD).strText = "old";
    app().CurrentModelFileName = r.file;
    Click(ID_TOOLBAR_SAVE);
    EXPECT_EQ(Ctl(ID_SAVE_TEXT_FIELD).strText, r.field);
  }
}

// The bone page's sub-pages carry LAYER_VIEWS while shown: any other tab
// hides them, so none stays drawn or hit over the list page, where the rig
// page's "New" (923) and the groups' "New" (450) share a cell.
TEST_F(PageTabsTest, OtherTabsHideTheBoneSubPages) {
  StartAt(1120, 760);
  Click(ID_TOOLBAR_BONE);
  const std::vector<int> subPages = BoneSubPageControls();
  ASSERT_GT(subPages.size(), 50u);
  int shown = 0;
  for (int i : subPages) shown += Drawn(*app().Control(i)) ? 1 : 0;
  EXPECT_GT(shown, 0);
  for (int tab : {ID_TOOLBAR_LIST, ID_TOOLBAR_TEXTURE, ID_TOOLBAR_OBJECT_EDITOR}) {
    SCOPED_TRACE(tab);
    Click(ID_TOOLBAR_BONE);
    Click(tab);
    for (int i : subPages) EXPECT_FALSE(Drawn(*app().Control(i))) << "control " << app().Control(i)->nID;
    const TMControl& rigNew = Ctl(ID_BONE_RIG_NEW);
    EXPECT_NE(app().GetControl(app().CurrentPage, rigNew.nXMid, rigNew.nYMid), rigNew.nArrayPos);
  }
}

// The texture page with its object list open shows neither material panel
// (the object list covers them), whichever tab of the page is lit; leaving
// the page closes the list, puts "ObjectList" out and, on coming back, the
// lit tab's panel shows again.
TEST_F(PageTabsTest, TexturePageKeepsTheObjectListOpen) {
  StartAt(1120, 760);
  for (int browser : {1, 0}) {
    SCOPED_TRACE(browser);
    app().materialBroswer = browser;
    app().materialObjectList = 1;
    Ctl(ID_TEXTURE_OBJECTLIST).bSelected = 1;
    app().ShowPrimitiveUI(ID_TEXTURE_LIST_MATERIAL_PREVIEW, ID_TEXTURE_LIST_OBJECT_LIST, LAYER_VIEWS);
    Click(ID_TOOLBAR_TEXTURE);
    Click(ID_TOOLBAR_TEXTURE);
    EXPECT_FALSE(Drawn(Ctl(ID_TEXTURE_MATERIAL_LABEL)));
    EXPECT_FALSE(Drawn(Ctl(ID_TEXTURE_TEXTUREMAP)));
    EXPECT_TRUE(Drawn(Ctl(ID_TEXTURE_LIST_OBJECT_LIST)));
    EXPECT_EQ(Ctl(ID_TEXTURE_OBJECTLIST).bSelected, 1);
    Click(ID_TOOLBAR_OBJECT_EDITOR);
    EXPECT_EQ(app().materialObjectList, 0);
    EXPECT_EQ(Ctl(ID_TEXTURE_OBJECTLIST).bSelected, 0);
    Click(ID_TOOLBAR_TEXTURE);
    EXPECT_FALSE(Drawn(Ctl(ID_TEXTURE_LIST_OBJECT_LIST)));
    EXPECT_EQ(Drawn(Ctl(ID_TEXTURE_MATERIAL_LABEL)), browser == 1);
    EXPECT_EQ(Drawn(Ctl(ID_TEXTURE_TEXTUREMAP)), browser == 0);
  }
}

// A real press on the list, bone and texture tabs gives the layout the
// fixture's ShowMainPage stands in for it with.
TEST_F(PageTabsTest, PressGivesTheFixturesLayout) {
  for (int tab : {ID_TOOLBAR_LIST, ID_TOOLBAR_BONE, ID_TOOLBAR_TEXTURE}) {
    SCOPED_TRACE(tab);
    StartAt(1120, 760);
    Click(tab);
    const auto pressed = Layout();
    const int pressedLayer = Layer();
    Stop();
    StartAt(1120, 760);
    ShowMainPage(tab);
    EXPECT_EQ(Layer(), pressedLayer);
    EXPECT_EQ(Layout(), pressed);
    Stop();
  }
}

// The level-of-detail strip flips one bit of the current object's mask per
// press; a cleared bit keeps only the seven groups.
TEST_F(PageTabsTest, LevelOfDetailFlipsOneGroup) {
  struct Row {
    int button, before, after;
  };
  const Row rows[] = {
      {ID_LIST_OBJECTS_LOD_3, 127, 123}, {ID_LIST_OBJECTS_LOD_3, 123, 127}, {ID_LIST_OBJECTS_LOD_1, 127, 126},
      {ID_LIST_OBJECTS_LOD_7, 0, 64},    {ID_LIST_OBJECTS_LOD_3, 0x1FF, 123},
  };
  StartAt(1120, 760);
  app().CurrentModel = AddObject("box", ModelType::Polygon);
  Click(ID_TOOLBAR_LIST);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.button);
    Models[app().CurrentModel]->LOD = r.before;
    const int before = RedrawUIs();
    PressHook(r.button);
    EXPECT_EQ(Models[app().CurrentModel]->LOD, r.after);
    EXPECT_EQ(RedrawUIs() - before, 1);
  }
  app().CurrentModel = -1;
  EXPECT_EQ(PressHook(ID_LIST_OBJECTS_LOD_3), 0);  // no current object: nothing to flip
}

// A cap radio sets its cap and brings the preview back, which the press's
// common steps had just turned off.
TEST_F(PageTabsTest, CapRadiosShapeTheCustomPrimitive) {
  struct Row {
    int id, top, bottom;
  };
  StartAt(1120, 760);
  app().SetPrimitiveUI(1);
  app().ResetControlPositions(-1, -1, 0);
  for (const Row r : {Row{ID_EDITOR_CUSTOM_PTOP, 2, 0}, Row{ID_EDITOR_CUSTOM_FLAT_TOP, 1, 0},
                      Row{ID_EDITOR_CUSTOM_PBOTTOM, 1, 2}, Row{ID_EDITOR_CUSTOM_NO_TOP, 0, 2}}) {
    SCOPED_TRACE(r.id);
    app().CustomPrimitive = 0;
    Click(r.id);
    EXPECT_EQ(app().CustomTop, r.top);
    EXPECT_EQ(app().CustomBottom, r.bottom);
    EXPECT_EQ(app().CustomPrimitive, 1);
  }
}

// Each tab drops the model program and the 3D canvas; the next redraw makes
// them again, so twenty tab presses with their redraws leave as many live
// programs as there were.
TEST_F(PageTabsTest, TabPressesLeaveNoProgramsBehind) {
  StartAt(1120, 760);
  BeginLoop();
  Click(ID_TOOLBAR_OBJECT_EDITOR);
  const int programs = LivePrograms();
  ASSERT_GT(programs, 0);
  const int tabs[] = {ID_TOOLBAR_LIST, ID_TOOLBAR_TEXTURE, ID_TOOLBAR_BONE, ID_TOOLBAR_LOAD, ID_TOOLBAR_OBJECT_EDITOR};
  for (int i = 0; i < 20; ++i) Output([&] { Click(tabs[i % 5]); });
  EXPECT_EQ(LivePrograms(), programs);
}

// The Name field keeps the focus across a page switch, but keys never reach
// it while another page hides it: on the texture page Enter over the 3D view
// starts no edit (no field draws the editing look) and the letters typed
// after it are the editor's commands. Back on the object editor, Enter
// edits the Name again.
TEST_F(PageTabsTest, KeysGoOnlyToANameFieldOnScreen) {
  using platform::kKeyEnter;
  StartAt(1120, 760);
  BeginLoop();
  const int m = app().CurrentModel;
  ASSERT_NE(LiveModel(m), nullptr);
  TMControl& name = Ctl(ID_NAME_FIELD, LAYER_EDITOR);
  const TMControl& view3d = CtlOfKind(ID_VIEWS_GL_VIEW, ControlCodes::GLView);
  Redraw();
  const std::string before = name.strText;
  ASSERT_EQ(before, Models[size_t(m)]->name);
  Output([&] {
    ClickOn(name);
    Key('Z');
    Key(kKeyEnter);
  });
  ASSERT_EQ(name.strText, before + "z");
  ASSERT_EQ(app().EditControl, 0);

  Output([&] {
    Click(ID_TOOLBAR_TEXTURE);
    MoveOnto(view3d);
    Key(kKeyEnter);
  });
  EXPECT_EQ(app().EditControl, 0) << "an edit started in a field the page does not show";
  Output([&] {
    Key('Q');
    Key('W');
    Key(kKeyEnter);
    Click(ID_TOOLBAR_OBJECT_EDITOR);
  });
  Redraw();
  EXPECT_EQ(name.strText, before + "z");
  EXPECT_EQ(Models[size_t(m)]->name, before + "z");

  Output([&] {
    MoveOnto(view3d);
    Key(kKeyEnter);
    Key('X');
  });
  EXPECT_EQ(app().EditControl, 1);
  EXPECT_EQ(name.strText, before + "zx");
}

// A press with the command key (Ctrl on Linux) only moves the keyboard
// focus: no press handler runs.
TEST_F(PageTabsTest, CommandPressReachesNoHandler) {
  StartAt(1120, 760);
  qvtest::PressLog log(app());
  Click(ID_TOOLBAR_LIST, -1, -1, platform::kModCommand);
  Click(ID_EDITOR_EXTRUDE1, -1, -1, platform::kModCommand);
  EXPECT_EQ(log.Text(), "");
  EXPECT_EQ(Layer(), 259);
  EXPECT_EQ(app().PageActive[size_t(app().CurrentPage)], Ctl(ID_EDITOR_EXTRUDE1).nArrayPos);
}

}  // namespace
