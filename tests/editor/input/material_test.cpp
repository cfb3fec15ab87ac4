// The material panel: the copy buffer, "Apply Color", the browser's slots
// and press, and the panel tabs with the object list toggle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "model/editor_modes.h"
#include "model/palette.h"
#include "model/store.h"
#include "model/undo.h"
#include "support/editor_fixture.h"

namespace {

class MaterialTest : public qvtest::EditorTest {
 protected:
  // A fresh settings file, or (again) the one the last run left.
  void StartOnTexturePage(bool again = false) {
    if (again) {
      Start();
    } else {
      StartAt(1120, 760);
    }
    ShowMainPage(ID_TOOLBAR_TEXTURE);
    SetClock(5000);
  }
  TMControl& NameField() { return Ctl(ID_TEXTURE_TEXT_FIELD); }
  // A new identity is told from the old one by the clock.
  std::string Renewed(int object) {
    AdvanceClock(10);
    return Models[object]->GUID;
  }
};

// [SECTION] Copy buffer

TEST_F(MaterialTest, PasteBeforeAnyCopyGivesTheDefaultsAndEmptiesTheName) {
  StartOnTexturePage();
  const int box = AddObject("box", ModelType::Polygon);
  app().CurrentModel = box;
  const int corner = FaceCols[Models[box]->FaceStart].col1;
  const std::string guid = Renewed(box);
  NameField().strText = "Brass";
  app().currentMaterial.Set(5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 5, 6);
  app().ColorSelector = 1;
  const int redraws = RedrawUIs();
  PressHook(ID_PASTE);
  const TMaterial& m = app().currentMaterial;
  EXPECT_EQ(std::tuple(m.kind, m.alphaOn, m.data1, m.data4, m.bump, m.name), std::tuple(0, 0, 0, 0, 0, std::string()));
  EXPECT_EQ(std::tuple(m.red, m.green, m.blue, m.red2, m.green2, m.blue2), std::tuple(255, 0, 0, 255, 255, 255));
  EXPECT_EQ(NameField().strText, "");
  EXPECT_EQ(std::tuple(app().ColSRGB[0].r, app().ColSRGB[0].g, app().ColSRGB[1].b, app().ColorSelector),
            std::tuple(255, 0, 255, 0));
  EXPECT_EQ(FaceCols[Models[box]->FaceStart].col1, corner);
  EXPECT_NE(Models[box]->GUID, guid);
  EXPECT_EQ(RedrawUIs(), redraws + 2);  // the push button's, the command's
}

TEST_F(MaterialTest, CopyStoresTheTypedNameAndTheSelectorsColoursAndPrintsKindAndData1) {
  StartOnTexturePage();
  const int first = AddObject("first", ModelType::Polygon), second = AddObject("second", ModelType::Polygon);
  app().CurrentModel = first;
  app().currentMaterial.Set(3, 0, 17, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 1, 1, 2, 2, 2);
  app().currentMaterial.name = "not this";
  NameField().strText = "Rust";
  app().ColSRGB[0] = TRGBALColor{90, 80, 70};
  app().ColSRGB[1] = TRGBALColor{60, 50, 40};
  EXPECT_EQ(Output([&] { PressHook(ID_COPY); }), "3 17\n");
  const TMaterial& s = app().materialStore;
  EXPECT_EQ(std::tuple(s.kind, s.data1, s.name), std::tuple(3, 17, std::string("Rust")));
  EXPECT_EQ(std::tuple(s.red, s.green, s.blue, s.red2, s.green2, s.blue2), std::tuple(90, 80, 70, 60, 50, 40));

  app().CurrentModel = second;
  NameField().strText = "";
  PressHook(ID_PASTE);
  EXPECT_EQ(std::tuple(Models[second]->material, Models[second]->data1, Models[second]->bump), std::tuple(3, 17, 15));
  EXPECT_EQ(NameField().strText, "Rust");
}

// [SECTION] Apply Color

struct ApplyScene {
  int polygon, group, plant, light;
};

class ApplyColorTest : public MaterialTest {
 protected:
  ApplyScene Scene() {
    ApplyScene s{AddObject("box", ModelType::Polygon), AddObject("group", ModelType::Group),
                 AddObject("plant", ModelType::Plant), AddObject("lamp", ModelType::Light)};
    TModel& g = *Models[s.group];
    for (int k : {0, 3, 4, 7}) g.GroupObjects[size_t(k)] = std::make_shared<TGroup>();
    g.GroupObjects[3]->Visible = 0;
    g.GroupObjects[4]->Deleted = 1;
    Models[s.plant]->TreeObject->Part[2] = std::make_shared<TTreePart>();
    app().treeEdit = 2;
    app().ColSRGB[0] = TRGBALColor{0, 128, 255};
    app().ColSRGB[1] = TRGBALColor{10, 20, 30};
    return s;
  }
  void ApplyTo(int object, int selector) {
    app().CurrentModel = object;
    app().ColorSelector = selector;
    PressHook(ID_TEXTURE_APPLY_COLOR);
  }
};

TEST_F(ApplyColorTest, TheBaseColourGivesEveryCornerOneExistingEntry) {
  StartOnTexturePage();
  const ApplyScene s = Scene();
  const int existing = AddColor(0, 128, 255, 255);
  UndoStore(s.polygon);
  ApplyTo(s.polygon, 0);
  const TFaceColor& c = FaceCols[Models[s.polygon]->FaceStart];
  EXPECT_EQ(std::tuple(c.col1, c.col2, c.col3), std::tuple(existing, existing, existing));
  EXPECT_EQ(std::tuple(CurrentUndoColModel, CurrentUndoModel), std::tuple(s.polygon, -1));
}

TEST_F(ApplyColorTest, EachKindTakesTheChosenColourWhereItKeepsOne) {
  StartOnTexturePage();
  const ApplyScene s = Scene();
  TModel& g = *Models[s.group];
  g.GroupObjectSelect = 7;
  auto shine = [](const auto& r) { return std::tuple(r.red2, r.green2, r.blue2); };
  auto tint = [](const auto& r) { return std::tuple(r.red3, r.green3, r.blue3); };
  const auto white = std::tuple(255, 255, 255);
  const auto untinted = std::tuple(1.0f, 1.0f, 1.0f);
  const auto chosen = std::tuple(0.0f, float(128 / 255.0), 1.0f);

  ApplyTo(s.polygon, 1);
  EXPECT_EQ(shine(*Models[s.polygon]), std::tuple(10, 20, 30));
  ApplyTo(s.group, 1);
  EXPECT_EQ(shine(*g.GroupObjects[0]), std::tuple(10, 20, 30));
  EXPECT_EQ(shine(*g.GroupObjects[7]), std::tuple(10, 20, 30));
  EXPECT_EQ(shine(*g.GroupObjects[3]), white);  // hidden
  EXPECT_EQ(shine(*g.GroupObjects[4]), white);  // deleted
  EXPECT_EQ(shine(g), white);                   // the group's own
  ApplyTo(s.group, 0);
  EXPECT_EQ(tint(*g.GroupObjects[7]), chosen);
  EXPECT_EQ(tint(*g.GroupObjects[0]), untinted);
  ApplyTo(s.plant, 0);
  EXPECT_EQ(tint(*Models[s.plant]->TreeObject->Part[2]), chosen);

  // Nothing to take it: the identity and the redraw still follow, and for an
  // object with faces of its own the colour snapshot.
  for (int object : {s.light, s.plant}) {
    const std::string guid = Renewed(object);
    UndoStore(s.polygon);
    const int redraws = RedrawUIs();
    ApplyTo(object, 1);
    EXPECT_NE(Models[object]->GUID, guid);
    EXPECT_EQ(RedrawUIs(), redraws + 2);
  }
  ApplyTo(s.light, 0);
  EXPECT_EQ(std::tuple(CurrentUndoColModel, CurrentUndoModel), std::tuple(s.light, -1));
  // A group without a selected member: the base colour reaches no slot.
  g.GroupObjectSelect = -1;
  g.GroupObjects[7]->red3 = g.GroupObjects[7]->green3 = g.GroupObjects[7]->blue3 = 1.0f;
  ApplyTo(s.group, 0);
  EXPECT_EQ(tint(*g.GroupObjects[7]), untinted);
}

// [SECTION] Browser slots

TEST_F(MaterialTest, AddedSlotsOutliveTheRunAndEmptySlotsIgnoreRemoveAndApply) {
  StartOnTexturePage();
  app().materialBrowserFolder = 2, app().materialBrowserPos = 9;
  NameField().strText = "Sea = \"deep\"";
  app().currentMaterial.Set(7, 0, 1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0, 0, 0, 0, 0);
  app().ColSRGB[0] = TRGBALColor{1, 2, 3};
  app().ColSRGB[1] = TRGBALColor{4, 5, 6};
  PressHook(ID_ADD);
  Output([&] { app().MShutdownIni(); });
  Stop();

  StartOnTexturePage(true);
  const TMaterial* kept = app().materialBrowserSlot[2][9].get();
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(std::tuple(kept->kind, kept->data1, kept->bump, kept->name), std::tuple(7, 1, 14, std::string("Sea = \"deep\"")));
  EXPECT_EQ(std::tuple(kept->red, kept->blue, kept->red2, kept->blue2), std::tuple(1, 3, 4, 6));

  // Apply it: the material and the name field take it; the object keeps its identity.
  const int box = AddObject("box", ModelType::Polygon);
  app().CurrentModel = box;
  const std::string guid = Renewed(box);
  app().materialBrowserFolder = 2, app().materialBrowserPos = 9;
  PressHook(ID_APPLY_MATERIAL);
  EXPECT_EQ(std::tuple(app().currentMaterial.kind, NameField().strText, Models[box]->material, Models[box]->GUID),
            std::tuple(7, std::string("Sea = \"deep\""), 7, guid));

  // An empty slot: neither button changes anything or redraws on its own.
  app().materialBrowserPos = 10;
  NameField().strText = "typed";
  app().currentMaterial.kind = 2;
  for (int id : {ID_REMOVE, ID_APPLY_MATERIAL}) {
    const int redraws = RedrawUIs();
    PressHook(id);
    EXPECT_EQ(RedrawUIs(), redraws + 1) << id;  // the push button's own
    EXPECT_EQ(std::tuple(app().currentMaterial.kind, NameField().strText), std::tuple(2, std::string("typed")));
  }
  app().materialBrowserPos = 9;
  PressHook(ID_REMOVE);
  EXPECT_EQ(app().materialBrowserSlot[2][9], nullptr);
}

TEST_F(MaterialTest, BrowserPressChoosesAFolderOrASlotUpTo59) {
  NewApp();
  TMControl browser;
  browser.nID = ID_TEXTURE_BROWSER, browser.nDrawType = browser.nType = ControlCodes::MaterialBrowser;
  browser.nWidth = 200, browser.nHeight = 600;  // cells of 50
  struct Row {
    int start, x, y, folder, pos;
  };
  const Row rows[] = {
      {0, 60, 10, 1, 0},     // folder 1
      {0, 160, 49, 3, 0},    // folder 3
      {0, 10, 50, 3, 0},     // cell 4: slot 0
      {0, 199, 99, 3, 3},    // cell 7: slot 3
      {4, 60, 10, 3, 1},     // scrolled: the top row holds slots 0 to 3
      {52, 0, 150, 3, 59},   // cell 64: below slot 59
      {52, 150, 550, 3, 59}, // cell 99
      {0, 200, 0, 3, 0},     // the right edge names the next row's first cell: slot 0
  };
  for (const Row& row : rows) {
    app().materialBrowserStart = row.start;
    app().MMouseDown(row.x, row.y, 0, 0, 0, &browser);
    EXPECT_EQ(std::tuple(app().materialBrowserFolder, app().materialBrowserPos), std::tuple(row.folder, row.pos))
        << row.start << ": " << row.x << "," << row.y;
  }
}

// [SECTION] Panel tabs

class PanelTabTest : public MaterialTest {
 protected:
  struct Run {
    int first, last, size;
  };
  static constexpr Run kMaterialRun{ID_TEXTURE_MATERIAL_LABEL, ID_APPLY_MATERIAL, 52};
  static constexpr Run kUVRun{ID_TEXTURE_TEXTUREMAP, ID_APPLY_UV, 35};
  static constexpr Run kListRun{ID_TEXTURE_LIST_MATERIAL_PREVIEW, ID_TEXTURE_LIST_OBJECT_LIST, 8};

  // The controls of a run (table order from its first number to the first
  // following control with its last number) that are shown, and its length.
  std::pair<int, int> ShownOf(Run run) {
    int i = app().FindControl(app().CurrentPage, run.first), shown = 0, length = 0;
    for (; i >= 0 && i <= app().ControlCount; ++i) {
      const TMControl& c = *app().Control(i);
      ++length;
      shown += c.bShown != 0 ? 1 : 0;
      if (length > 1 && c.nID == run.last) break;
    }
    return {shown, length};
  }

  // One of the four states, as the presses leave it.
  void Enter(int material, int list) {
    app().materialBroswer = material, app().materialObjectList = list;
    Ctl(ID_TEXTURE_SHOW_MATERIALS).bSelected = material;
    Ctl(ID_TEXTURE_UV_TEXTURE).bSelected = 1 - material;
    Ctl(ID_TEXTURE_OBJECTLIST).bSelected = list;
    app().ShowPrimitiveUI(kMaterialRun.first, kMaterialRun.last, list == 0 && material == 1 ? 1 : 0);
    app().ShowPrimitiveUI(kUVRun.first, kUVRun.last, list == 0 && material == 0 ? 1 : 0);
    app().ShowPrimitiveUI(kListRun.first, kListRun.last, list);
    app().ResetControlPositions(-1, -1, 0);
  }
};

TEST_F(PanelTabTest, EachPressFromEachStateShowsItsRun) {
  StartOnTexturePage();
  EXPECT_EQ(ShownOf(kMaterialRun), std::pair(52, 52));  // the start state
  EXPECT_EQ(ShownOf(kUVRun), std::pair(0, 35));
  EXPECT_EQ(ShownOf(kListRun), std::pair(0, 8));
  const std::pair<int, int> states[] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
  for (const auto& [material, list] : states) {
    for (int press : {ID_TEXTURE_SHOW_MATERIALS, ID_TEXTURE_UV_TEXTURE, ID_TEXTURE_OBJECTLIST}) {
      SCOPED_TRACE(std::to_string(press) + " from " + std::to_string(material) + "," + std::to_string(list));
      Enter(material, list);
      MoveTo(press);  // the hover's own redraw first
      const int redraws = RedrawUIs();
      Click(press);
      const int wantMaterial = press == ID_TEXTURE_SHOW_MATERIALS ? 1 : press == ID_TEXTURE_UV_TEXTURE ? 0 : material;
      const int wantList = press == ID_TEXTURE_OBJECTLIST ? 1 - list : 0;
      EXPECT_EQ(std::tuple(app().materialBroswer, app().materialObjectList), std::tuple(wantMaterial, wantList));
      const Run shown = wantList ? kListRun : wantMaterial ? kMaterialRun : kUVRun;
      for (Run run : {kMaterialRun, kUVRun, kListRun}) {
        EXPECT_EQ(ShownOf(run), std::pair(run.first == shown.first ? run.size : 0, run.size)) << run.first;
      }
      EXPECT_EQ(Ctl(ID_TEXTURE_SHOW_MATERIALS).bSelected, wantMaterial);
      EXPECT_EQ(Ctl(ID_TEXTURE_UV_TEXTURE).bSelected, 1 - wantMaterial);
      EXPECT_EQ(Ctl(ID_TEXTURE_OBJECTLIST).bSelected, wantList);
      EXPECT_EQ(RedrawUIs(), redraws + 1);
    }
  }
}

// The toggle's lit state already equal to the field (changed by a path that
// runs no press hook): the press touches no run, lays nothing out and draws
// nothing, and the kind stage still clears the preview flags.
TEST_F(PanelTabTest, AnObjectListPressThatChangesNothingDoesNothing) {
  StartOnTexturePage();
  Enter(1, 0);
  TMControl& toggle = Ctl(ID_TEXTURE_OBJECTLIST);
  toggle.bSelected = 1;  // the press puts it back to 0, as the field holds
  TMControl& overlay = Ctl(ID_TEXTURE_LIST_MATERIAL_PREVIEW);
  TMControl& heading = Ctl(ID_TEXTURE_MATERIAL_LABEL);
  overlay.bShown = 77, heading.bShown = 77;
  heading.nX = -12345;  // a layout would move it back
  app().CustomPrimitive = app().CustomGrid = 1;
  GroupModifierActive = 4;
  MoveTo(ID_TEXTURE_OBJECTLIST);  // the hover's own redraw first
  const int redraws = RedrawUIs();
  Press(ID_TEXTURE_OBJECTLIST);
  EXPECT_EQ(std::tuple(toggle.bSelected, app().materialObjectList), std::tuple(0, 0));
  EXPECT_EQ(std::tuple(overlay.bShown, heading.bShown, heading.nX), std::tuple(77, 77, -12345));
  EXPECT_EQ(RedrawUIs(), redraws);
  EXPECT_EQ(std::tuple(app().CustomPrimitive, app().CustomGrid, GroupModifierActive), std::tuple(0, 0, 0));
  Release();
}

}  // namespace
