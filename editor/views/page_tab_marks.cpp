// [SECTION] The toolbar's page tabs: the tab of the page shown is lit, the
// others not.
//
//   710 "load" 0   713 "save" 1   711 "object editor" 2
//   712 "list" 3   714 "bone" 4   716 "texture" 5      (MainSectionPage)
//
// The tabs are a radio group of the framework, which lights a tab by itself
// on a press and on Return while it holds the keyboard focus; only a press
// reaches the press hook that shows the tab's page. Read back from the page
// shown, the row never lights a page that is not there, whatever key or
// run of keys came.
#include "editor/views/pre_draw_families.h"
#include "framework/control_ids.h"

namespace views {
namespace {

struct PageTab {
  int id, page;
};
constexpr PageTab kPageTabs[] = {
    {ID_TOOLBAR_LOAD, 0}, {ID_TOOLBAR_SAVE, 1}, {ID_TOOLBAR_OBJECT_EDITOR, 2},
    {ID_TOOLBAR_LIST, 3}, {ID_TOOLBAR_BONE, 4}, {ID_TOOLBAR_TEXTURE, 5},
};

}  // namespace

bool PreDrawPageTabs(const PreDrawPass& pass) {
  TMControl& c = pass.control;
  for (const PageTab& tab : kPageTabs) {
    if (c.nID != tab.id) continue;
    c.bSelected = pass.app.MainSectionPage == tab.page ? 1 : 0;
    return true;
  }
  return false;
}

}  // namespace views
