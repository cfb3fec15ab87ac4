// The pre-draw pass as a whole: the current object's repair, dispatch by
// number alone, whole redraws through the recording backend, and the list
// page drawn for a person to look at.
#include <string>
#include <tuple>
#include <vector>

#include "framework/control_codes.h"
#include "platform/recording_draw2d.h"
#include "pre_draw_fixture.h"

namespace {

using PreDrawPassTest = PreDrawTest;

constexpr int kAllLayers = LAYER_VIEWS | LAYER_EDITOR | LAYER_LIST | LAYER_TEXTURE | LAYER_BONE | LAYER_TOOLBAR;

TEST_F(PreDrawPassTest, NoCurrentObjectIsReplacedByTheFirstVisibleOne) {
  for (int i = 0; i < 3; ++i) AddObject("hidden", ModelType::Polygon, false);  // slots 6 to 8
  const int visible = AddObject("shown", ModelType::Polygon);
  ASSERT_EQ(visible, 9);
  app().CurrentModel = -1;
  Pass(ID_LIST_PLANT_NEW);  // any control makes the repair
  EXPECT_EQ(app().CurrentModel, 9);

  // A current object deleted since the last redraw is replaced too.
  Models[9]->Deleted = 1;
  Models[9]->Visible = 0;
  Models[7]->Visible = 1;
  Pass(ID_LIST_PLANT_NEW);
  EXPECT_EQ(app().CurrentModel, 7);
}

TEST_F(PreDrawPassTest, RedrawsWithoutAnyObjectOrAfterADeletionComplete) {
  ShowLayers(kAllLayers);
  app().CurrentModel = -1;  // only the built-in objects, none of them shown
  Redraw();
  EXPECT_EQ(app().CurrentModel, -1);
  EXPECT_EQ(Models[6], nullptr);  // nothing was made or brought back
  EXPECT_GT(drawn().rec.Count(platform::DrawOp::Cls), 0u);
  EXPECT_EQ(Ctl(ID_LIST_STORM_EMIT).bEnabled, 0);  // as for an object without a storm
  EXPECT_EQ(Ctl(ID_TEXTURE_TYPE).bEnabled, 0);

  const int storm = AddObject("storm", ModelType::Storm);
  app().CurrentModel = storm;
  Redraw();
  EXPECT_EQ(Ctl(ID_LIST_STORM_XMOV).bEnabled, 1);
  Models[storm]->Deleted = 1;
  Models[storm]->Visible = 0;
  Redraw();
  EXPECT_EQ(app().CurrentModel, -1);
  EXPECT_EQ(Ctl(ID_LIST_STORM_XMOV).bEnabled, 0);
}

TEST_F(PreDrawPassTest, EveryNameFieldShowsTheNameAndUnknownNumbersAreLeftAlone) {
  ShowLayers(kAllLayers);
  MakeCurrent(ModelType::Polygon, "teapot");
  TMControl& plantNew = Ctl(ID_LIST_PLANT_NEW);  // "New" of the plant panel: no case
  ASSERT_EQ(plantNew.nType, ControlCodes::PushButton);
  plantNew.nPos = 17, plantNew.bSelected = 3, plantNew.bEnabled = 5, plantNew.strText = "kept";
  Redraw();
  std::vector<std::string> names;
  for (int i = 0; i <= app().ControlCount; ++i) {
    if (app().Control(i)->nID == ID_NAME_FIELD) names.push_back(app().Control(i)->strText);
  }
  EXPECT_EQ(names, std::vector<std::string>(3, "teapot"));
  EXPECT_EQ(std::tuple(plantNew.nPos, plantNew.bSelected, plantNew.bEnabled, plantNew.strText),
            std::tuple(17, 3, 5, std::string("kept")));
}

// The list page with the storm panel in place of the object panel, as the
// "Particles" tab shows it.
class ListPageTest : public PreDrawTest {
 protected:
  void ShowStormPanel() {
    ShowListSection(ID_LIST_PARTICLES);
    ShowLayers(LAYER_VIEWS | LAYER_LIST | LAYER_TOOLBAR);
  }
  // The alpha each of the storm panel's 25 controls was drawn at in the last
  // recorded redraw: the drawing layer's alpha when its clip was set.
  std::vector<float> PanelAlphas() {
    std::vector<float> alphas;
    const int first = Pos(ID_LIST_STORM_EMIT);
    for (int k = 0; k < 25; ++k) {
      const TMControl& c = *app().Control(first + k);
      float alpha = -1;
      for (const platform::DrawCall& call : drawn().Of(platform::DrawOp::SetViewport)) {
        if (call.args == std::vector<float>{float(c.nX), float(c.nY), float(c.nWidth), float(c.nHeight)}) {
          alpha = call.alpha;
          break;
        }
      }
      alphas.push_back(alpha);
    }
    return alphas;
  }
};

TEST_F(ListPageTest, StormPanelIsDrawnFaintForAPolygonModel) {
  ShowStormPanel();
  MakeCurrent(ModelType::Storm, "campfire");
  Redraw();
  Redraw();
  EXPECT_EQ(PanelAlphas(), std::vector<float>(25, 1.0f));
  Screenshot("list_page_storm");
  EXPECT_EQ(Ctl(ID_NAME_FIELD, LAYER_LIST).strText, "campfire");

  // "emit" enables the panel as it is drawn: the 24 after it turn faint in
  // the same redraw, "emit" itself in the next.
  MakeCurrent(ModelType::Polygon, "teapot");
  Redraw();
  std::vector<float> faint(25, 0.3f);
  faint[0] = 1.0f;
  EXPECT_EQ(PanelAlphas(), faint);
  Redraw();
  EXPECT_EQ(PanelAlphas(), std::vector<float>(25, 0.3f));
  Screenshot("list_page_polygon");
  EXPECT_EQ(Ctl(ID_NAME_FIELD, LAYER_LIST).strText, "teapot");
}

}  // namespace
