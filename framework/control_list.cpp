// Control list: pages, adding controls, groups, finding and hit testing.
#include "framework/control_list.h"

#include <cstdio>

#include "framework/control_codes.h"

namespace {

// Keeps all controls in one array in the order they are added and gives each page a range of
// indexes in it. Init clears the page tables, so it has to run before pages are set up; AddPage
// then opens a range at the next free index and AddControl appends to it. Page names have to be
// registered before their tabs are added, because AddControl copies them. Searches walk the range
// of a page, and hit tests need the pixel rectangles that ResetControlPositions fills in.
bool InRange(int value, int count) { return value >= 0 && value < count; }

}  // namespace

// One entry more than MaxControls makes that number itself a valid index; entries hold null until
// a control is added.
TOstrelControl::TOstrelControl() { PageData.resize(MaxControls + 1); }

// [SECTION] Pages

int TOstrelControl::Init() {
  // 1 is neutral when group states are ANDed, so unused levels hide nothing.
  gGroupStatus.fill(1);
  PageStart.fill(0);
  PageEnd.fill(0);
  // -1 means no control has the page's focus yet; AddControl looks for it to pick the first live
  // one.
  PageActive.fill(-1);
  for (int p = 0; p < kPageSlots; ++p) PageLayer[p] = 1;
  for (int m = 0; m < kMainPages; ++m) {
    strMainPage[m].clear();
    strMainPageHelp[m].clear();
    nMainPageKey[m] = -1;
    CurrentSubPage[m] = -1;
    for (int s = 0; s < kMainPages; ++s) {
      SubPageArray[m][s] = -1;
      nSubPageKey[m][s] = -1;
      strSubPage[m][s].clear();
      strSubPageHelp[m][s].clear();
    }
  }
  return 0;
}

int TOstrelControl::ShutDown() { return 0; }

int TOstrelControl::AddMainPage(int main, const std::string& name, const std::string& help,
                                int key) {
  if (!InRange(main, kMainPages)) return 0;
  // Empty texts and keys of 0 or less leave the stored value alone, so a later call can add a key
  // without repeating the name.
  if (!name.empty()) strMainPage[main] = name;
  if (!help.empty()) strMainPageHelp[main] = help;
  if (key > 0) nMainPageKey[main] = key;
  return 0;
}

int TOstrelControl::AddSubPage(int main, int sub, const std::string& name,
                               const std::string& help, int key) {
  if (!InRange(main, kMainPages) || !InRange(sub, kMainPages)) return 0;
  if (!name.empty()) strSubPage[main][sub] = name;
  if (!help.empty()) strSubPageHelp[main][sub] = help;
  if (key > 0) nSubPageKey[main][sub] = key;
  return 0;
}

int TOstrelControl::NewSubPage(int page, int main, int sub) {
  if (!InRange(main, kMainPages) || !InRange(sub, kMainPages)) return 0;
  // AddControl reads CurrentMainPage when it builds sub page tabs, so this has to be set before
  // the page's controls are added.
  CurrentMainPage = main;
  CurrentSubPage[main] = sub;
  SubPageArray[main][sub] = page;
  return AddPage(page);
}

// A page number outside the tables is refused: new controls keep going to
// the current page.
int TOstrelControl::AddPage(int page) {
  if (!InRange(page, kPageSlots)) return 0;
  // A layer of 0 shares no bit with any bShown mask, and CheckControl would then reject every
  // control on the page.
  if (PageLayer[page] == 0) PageLayer[page] = 1;
  CurrentPage = page;
  // The page starts at the next control to be added: with ControlCount at 40 it begins at 41.
  // Opening a page again moves its start past the controls it already had.
  PageStart[page] = ControlCount + 1;
  return 0;
}

int TOstrelControl::SetLiveControl(const TMControl* control) {
  if (control == nullptr || !InRange(control->bPage, kPageSlots)) return 0;
  // Replaces the default focus that AddControl gave to the page's first live control.
  PageActive[control->bPage] = control->nArrayPos;
  return 0;
}

TMControl* TOstrelControl::GetFirstControl(int page) {
  if (!InRange(page, kPageSlots)) return nullptr;
  return Control(PageStart[page]);
}

int TOstrelControl::InitStatus(int red, int green, int blue) {
  StatusRed = red;
  StatusGreen = green;
  StatusBlue = blue;
  // From now on a layout over the current surface takes the status height off the area.
  GotStatus = 1;
  return 0;
}

int TOstrelControl::MCustomInit(TMControl*) { return 0; }

int TOstrelControl::DebugControlList() {
  for (int i = 0; i <= ControlCount; ++i) {
    const TMControl* c = Control(i);
    if (c == nullptr) continue;
    std::printf("Page=%d  Control=%d  Type=%d  %s\n", c->bPage, i, c->nType,
                c->strText.c_str());
  }
  return 0;
}

// Gives null both for an index out of range and for an empty entry, so callers can walk indexes
// freely but have to test the result. The list keeps ownership.
TMControl* TOstrelControl::Control(int index) const {
  if (index < 0 || index >= static_cast<int>(PageData.size())) return nullptr;
  return PageData[index].get();
}

int TOstrelControl::LayerOfPage(int page) const {
  // An unknown page gets 0, which fails the layer test in CheckControl.
  return InRange(page, kPageSlots + 1) ? PageLayer[page] : 0;
}

// [SECTION] Groups
//
// Group start and end controls (draw kinds 71 and 72) bracket controls whose
// visibility is ANDed with the group's "on"/"off" state. Only the innermost
// kGroupDepth states are kept; deeper groups count but add no state.

void TOstrelControl::OpenGroup(const std::string& text) {
  // -1 means no group is open; from here on the count is the nesting depth. A level's state is
  // stored at its own index, so only levels below kGroupDepth have a place for one.
  if (gGroupCount == -1) gGroupCount = 0;
  if (gGroupCount < kGroupDepth) gGroupStatus[gGroupCount] = text == "on" ? 1 : 0;
  int state = 1;
  // The result covers the new level and those around it: "on" inside "off" gives 1 & 0 = 0 and
  // stays hidden.
  for (int i = 0; i <= gGroupCount && i < kGroupDepth; ++i) state &= gGroupStatus[i];
  gCurrentGroup = state;
  gGroupCount += 1;
}

void TOstrelControl::CloseGroup() {
  // Lowers the depth first, so the loop leaves out the level just closed. An unmatched end cannot
  // take the count below -1.
  if (gGroupCount > -1) gGroupCount -= 1;
  int state = 1;
  for (int i = 0; i < gGroupCount && i < kGroupDepth; ++i) state &= gGroupStatus[i];
  gCurrentGroup = state;
}

// Overwrites bShown for everything between the group's start and end, nested groups included,
// whatever it was before. The start control gets the mask too, but the end control does not,
// because inside is cleared before the assignment.
int TOstrelControl::SetGroupMask(int group, int mask) {
  bool inside = false;
  for (int i = 0; i <= ControlCount; ++i) {
    TMControl* c = Control(i);
    if (c == nullptr) continue;
    if (c->nType == ControlCodes::GroupEnd && c->nID == group) {
      inside = false;
    } else if (c->nType == ControlCodes::GroupStart && c->nID == group) {
      inside = true;
    }
    if (inside) c->bShown = mask;
  }
  return 0;
}

int TOstrelControl::ShowGroup(int group, int mask) { return SetGroupMask(group, mask); }

int TOstrelControl::HideGroup(int group) { return SetGroupMask(group, 0); }

// [SECTION] Adding controls

int TOstrelControl::AddControl(int drawType, int type, int style, int align, int id, int xGrid,
                               float xPos, float xCount, int yGrid, float yPos, float yCount,
                               int indent, int selected, int enabled, int shown, int live,
                               int textStyle, const std::string& text,
                               const std::string& tipText, int min, int max, int pos,
                               int thumbX, int thumbY, const std::string& text2) {
  ControlCount += 1;
  const int n = ControlCount;
  PageEnd[CurrentPage] = n;
  // The first live control of a page takes its focus; prompt lines never do.
  if (PageActive[CurrentPage] == -1 && live != 0 && type != ControlCodes::PromptLine) {
    PageActive[CurrentPage] = n;
  }
  // Grows with 100 entries to spare. Only the owning pointers move, so TMControl addresses
  // obtained earlier remain valid.
  if (n >= static_cast<int>(PageData.size())) PageData.resize(n + 100);

  // Runs before bShown is worked out, so a start control already follows its own group's state and
  // an end control follows the surrounding one.
  if (drawType == ControlCodes::GroupStart) OpenGroup(text);
  if (drawType == ControlCodes::GroupEnd) CloseGroup();

  auto control = std::make_unique<TMControl>();
  TMControl& c = *control;
  c.nArrayPos = n;
  c.bPage = CurrentPage;
  c.nDrawType = drawType;
  c.nType = type;
  c.bStyle = style;
  c.bAlign = align;
  c.nID = id;
  c.bXGrid = xGrid;
  c.bXPos = xPos;
  c.bXCount = xCount;
  c.bYGrid = yGrid;
  c.bYPos = yPos;
  c.bYCount = yCount;
  c.bIndent = indent;
  c.bSelected = selected;
  c.bEnabled = enabled;
  // Before any group is opened the mask is stored whole. Later it is ANDed with 0 or 1, so a mask
  // of 3 becomes 1 inside an "on" group and 0 inside an "off" one.
  c.bShown = gGroupCount == -1 ? shown : (shown & gCurrentGroup);
  c.bLive = live;
  c.bTextStyle = textStyle;
  c.bCheck = 0;
  c.nUser1 = 0;
  c.nImage = -1;
  c.nImage2 = -1;
  c.bOver = 0;

  std::string caption = text;
  std::string help = tipText;
  const bool mainIdOk = InRange(id, kMainPages);
  const bool subIdOk = mainIdOk && InRange(CurrentMainPage, kMainPages);
  switch (type) {
    case ControlCodes::Toggle:
    case ControlCodes::RadioMember:
      c.bCheck = 1;
      break;
    case ControlCodes::MainPageButton:
      help = mainIdOk ? strMainPageHelp[id] : std::string();
      break;
    // The tab's caption replaces the text passed in: id 2 gives "F3" followed by the page name. A
    // page without a name hides its tab, whatever bShown was.
    case ControlCodes::MainPageTab: {
      const std::string name = mainIdOk ? strMainPage[id] : std::string();
      help = mainIdOk ? strMainPageHelp[id] : std::string();
      caption = "F" + std::to_string(id + 1) + name;
      if (name.empty()) c.bShown = 0;
      break;
    }
    case ControlCodes::SubPageTab: {
      const std::string name = subIdOk ? strSubPage[CurrentMainPage][id] : std::string();
      help = subIdOk ? strSubPageHelp[CurrentMainPage][id] : std::string();
      caption = " " + std::to_string(id + 1) + name;
      if (name.empty()) c.bShown = 0;
      break;
    }
    default:
      break;
  }

  c.strText = caption;
  c.strText2 = text2;
  if (!help.empty()) GotTips = 1;
  c.strTipText = help;
  c.bRescan = 0;
  c.nMin = min;
  c.nMax = max;
  c.nPos = pos;
  // Image kinds read this difference as a frame width, so min 0 and max 32 describe a strip of
  // 32-pixel frames.
  c.nRange = max - min;
  c.nThumbX = thumbX;
  c.nThumbY = thumbY;

  PageData[n] = std::move(control);
  // Called after the control is filled in and stored, so the hook can also reach it through
  // Control().
  if (type == ControlCodes::CustomInit) MCustomInit(PageData[n].get());
  return 0;
}

// [SECTION] Finding and hit testing

int TOstrelControl::CheckControl(int x, int y, int index) {
  const TMControl* c = Control(index);
  if (c == nullptr) return -1;
  // Both edges count: controls sharing an edge pixel both contain it.
  if (x < c->nX || x > c->nX1 || y < c->nY || y > c->nY1) return -1;
  if (c->bLive == 0 || c->bEnabled == 0 || c->bShown <= 0) return -1;
  // The control is hit only if its mask shares a bit with its page's layer: mask 1 on layer 2
  // misses, mask 3 hits.
  if ((c->bShown & LayerOfPage(c->bPage)) == 0) return -1;
  return index;
}

// The control found by a scan is tried first on the next call, once: an
// answer from memory forgets it, so the call after that scans again. A
// pointer resting on one control thus costs a full scan only every other
// event.
int TOstrelControl::GetControl(int page, int x, int y) {
  const int remembered = CurrentControl;
  CurrentControl = -1;
  if (page < 0) return -1;
  if (remembered >= 0 && CheckControl(x, y, remembered) == remembered) return remembered;
  if (page >= kPageSlots) return -1;
  const int last = PageEnd[page];
  if (last < 0 || Control(last) == nullptr) return -1;
  // Goes backwards so that, where controls overlap, the one added last wins.
  for (int i = last; i >= PageStart[page] && i >= 0; --i) {
    if (CheckControl(x, y, i) == i) {
      CurrentControl = i;
      return i;
    }
  }
  return -1;
}

// Returns the lowest index when several controls on the page share an id. Hidden and disabled
// controls are found too, unlike in GetControl.
int TOstrelControl::FindControl(int page, int id) {
  if (!InRange(page, kPageSlots)) return -1;
  for (int i = PageStart[page]; i <= PageEnd[page]; ++i) {
    const TMControl* c = Control(i);
    if (c != nullptr && c->nID == id) return i;
  }
  return -1;
}
