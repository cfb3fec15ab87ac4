// [SECTION] Pages, layers and control visibility: which page is current, the
// page title, runs of controls shown, hidden or moved off screen, and the
// grid and status bar switches.
#include <cstdio>

#include "framework/kit_state.h"
#include "framework/ostrel2.h"

namespace {

bool ValidMain(int main) { return main >= 0 && main < TOstrelControl::kMainPages; }

}  // namespace

int TVUIDraw2::SetPage(int page) {
  PreviousPage = CurrentPage;
  CurrentPage = page;
  if (CurrentMainPage >= 0 && ValidMain(CurrentMainPage)) {
    const int sub = CurrentSubPage[size_t(CurrentMainPage)];
    const std::string subName = ValidMain(sub) ? strSubPage[size_t(CurrentMainPage)][size_t(sub)] : "";
    strMainSubTitle = "*** " + strMainPage[size_t(CurrentMainPage)] + ", " + subName + " ***";
  }
  std::printf("%s\n", strMainSubTitle.c_str());
  if (CurrentPage != PreviousPage) MPageInit(page);
  return 0;
}

int TVUIDraw2::SetMainSubPage(int main, int sub) {
  if (!ValidMain(main) || !ValidMain(sub)) return 0;
  const int page = SubPageArray[size_t(main)][size_t(sub)];
  if (page == -1) return 0;
  CurrentMainPage = main;
  CurrentSubPage[size_t(main)] = sub;
  std::printf("setmainsubpage array=%d\n", page);
  SetPage(page);
  return 0;
}

int TVUIDraw2::SetMainPage(int main) {
  if (!ValidMain(main)) return 0;
  const int sub = CurrentSubPage[size_t(main)];
  if (sub == -1 || !ValidMain(sub)) return 0;
  const int page = SubPageArray[size_t(main)][size_t(sub)];
  if (page == -1) return 0;
  CurrentMainPage = main;
  SetPage(page);
  return 0;
}

int TVUIDraw2::SetSubPage(int sub) {
  if (sub < 0 || sub > 9) return 0;
  return SetMultiMainSubPage(sub);
}

int TVUIDraw2::SetMultiMainSubPage(int sub) {
  if (!ValidMain(CurrentMainPage) || !ValidMain(sub)) return 0;
  const int page = SubPageArray[size_t(CurrentMainPage)][size_t(sub)];
  if (page == -1) return 0;
  CurrentSubPage[size_t(CurrentMainPage)] = sub;
  SetPage(page);
  return 0;
}

int TVUIDraw2::SetPageOverlay(int on, int page) {
  if (on != 0) {
    if (page >= 0 && page < kPageSlots) PageActive[size_t(page)] = PageStart[size_t(page)];
    PageOverlayCall = CurrentPage;
    RedrawUI();
    PageOverlay = on;
  } else {
    if (PageOverlayCall >= 0) SetPage(PageOverlayCall);
    PageOverlayCall = -1;
    PageOverlay = 0;
  }
  return 0;
}

// [SECTION] Runs of controls
//
// A run starts at the current page's first control numbered firstID and ends
// with the next control after it numbered lastID (both included). When
// firstID is not on the page nothing changes; when no lastID follows, the run
// stops at the end of the list rather than running past it.

namespace {

template <typename Fn>
void ForRun(TOstrelControl& list, int firstID, int lastID, Fn fn) {
  const int start = list.FindControl(list.CurrentPage, firstID);
  if (start < 0) return;
  for (int i = start; i <= list.ControlCount; ++i) {
    TMControl* c = list.Control(i);
    if (!c) break;
    fn(*c);
    if (i > start && c->nID == lastID) break;
  }
}

}  // namespace

int TOstrel2::ShowPrimitiveUI(int firstID, int lastID, int mask) {
  ForRun(*this, firstID, lastID, [mask](TMControl& c) { c.bShown = mask; });
  return 0;
}

int TOstrel2::ShowLeftHiddenUI(int firstID, int lastID, int show) {
  ForRun(*this, firstID, lastID, [show](TMControl& c) {
    if (show != 0) {
      if (c.bXPos < 0) c.bXPos += 500;
    } else {
      if (c.bXPos > -1) c.bXPos -= 500;
    }
  });
  return 0;
}

// [SECTION] Display switches

int TVUIDraw2::SetShowStatus(int show) {
  AppShowStatus = show;
  GotStatus = show;
  if (show != 0) {
    AppGraphicHeight = AppHeight - AppStatusHeight;
  } else {
    AppGraphicHeight = AppHeight;
    AppStatusHeight = 0;
  }
  return 0;
}

int TVUIDraw2::SetShowGrid(int show) {
  GridShow = show;
  GridXStep = float(AppWidth) / float(GridX);
  SetShowStatus(AppShowStatus);
  GridYStep = AppShowStatus != 0 ? float(AppGraphicHeight) / float(GridY) : float(AppHeight) / float(GridY);
  return 0;
}

int TVUIDraw2::DontShowCtrlHighlight() {
  AppShowCtrlHighlight = 0;
  return 0;
}
