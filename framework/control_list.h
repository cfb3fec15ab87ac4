// TOstrelControl: the control list with its pages, layer masks and groups,
// the first class of the application object's chain.
//
// Every control lives in `PageData`; its index there (`nArrayPos`) never
// changes once handed out. List order is creation order, drawing order and,
// reversed, hit order: where controls overlap the later one is found first.
//
//   Init()                          page tables to "none" (start-up never calls it)
//   ShutDown()                      nothing
//   AddMainPage / AddSubPage        names, help texts and keys of page tabs
//   NewSubPage(page, main, sub)     register a sub-page and start adding to it
//   AddPage(page)                   start adding controls to a page
//   SetLiveControl(control)         give a control its page's keyboard focus
//   GetFirstControl(page)           control at the page's start (nullptr if none)
//   InitStatus(r, g, b)             status bar colour, status bar on
//   MCustomInit(control)            hook for behaviour kind 100000; does nothing here
//   DebugControlList()              one line per control on standard output
//   ResetControlPositions(w, h, s)  grid-to-pixel layout (control_layout.cpp)
//   SwapControlPositions(a, b)      exchange two controls' placements
//   ShowGroup / HideGroup           set the layer mask of a control group
//   AddControl(25 values)           append a control to the current page
//   CheckControl(x, y, index)       index when the point hits that control, else -1
//   GetControl(page, x, y)          control under a point, -1 none
//   FindControl(page, id)           first control of a page with that number, -1 none
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/control.h"

class TOstrelControl {
 public:
  static constexpr int kPageSlots = 100;  // pages 0..99
  static constexpr int kMainPages = 14;   // main and sub pages 0..13
  static constexpr int kGroupDepth = 20;  // open groups kept

  TOstrelControl();
  virtual ~TOstrelControl() = default;
  TOstrelControl(const TOstrelControl&) = delete;
  TOstrelControl& operator=(const TOstrelControl&) = delete;

  // [SECTION] State
  int MaxPages = 99;
  int MaxControls = 100;
  int gCurrentGroup = 1;                       // visibility of the open groups (1 shown)
  std::array<int, kGroupDepth> gGroupStatus{};  // state of each open group, innermost last
  int gGroupCount = -1;                        // open groups; -1 until the first group start
  int ControlCount = -1;                       // index of the last control, -1 empty
  int CurrentControl = -1;                     // remembered by GetControl's last scan
  int CurrentPage = 0;                         // page that receives new controls
  int CurrentMainPage = -1;
  std::array<int, kMainPages> CurrentSubPage{};
  std::array<std::array<int, kMainPages>, kMainPages> SubPageArray{};
  std::array<std::string, kMainPages> strMainPage;
  std::array<std::string, kMainPages> strMainPageHelp;
  std::array<int, kMainPages> nMainPageKey{};
  std::array<std::array<std::string, kMainPages>, kMainPages> strSubPage;
  std::array<std::array<std::string, kMainPages>, kMainPages> strSubPageHelp;
  std::array<std::array<int, kMainPages>, kMainPages> nSubPageKey{};
  std::array<int, kPageSlots> PageStart{};   // index of a page's first control
  std::array<int, kPageSlots> PageEnd{};     // index of a page's last control
  std::array<int, kPageSlots> PageActive{};  // index of the page's keyboard focus
  std::vector<std::unique_ptr<TMControl>> PageData;  // the control list; index = nArrayPos
  std::array<int, kPageSlots + 1> PageLayer{};       // visible layer mask per page
  int StatusRed = 0;
  int StatusGreen = 0;
  int StatusBlue = 0;
  int GotStatus = 0;  // 1: the layout leaves room for the status bar
  int GotTips = 0;    // 1 once any control has a help text
  int AppGridX = 56;  // layout grid columns
  int AppGridY = 40;  // layout grid rows

  // [SECTION] Operations
  virtual int Init();
  virtual int ShutDown();
  virtual int AddMainPage(int main, const std::string& name, const std::string& help, int key);
  virtual int AddSubPage(int main, int sub, const std::string& name, const std::string& help,
                         int key);
  virtual int NewSubPage(int page, int main, int sub);
  virtual int AddPage(int page);
  virtual int SetLiveControl(const TMControl* control);
  virtual TMControl* GetFirstControl(int page);
  virtual int InitStatus(int red, int green, int blue);
  virtual int MCustomInit(TMControl* control);
  virtual int DebugControlList();
  virtual int ResetControlPositions(int width, int height, int statusHeight);
  virtual int SwapControlPositions(int a, int b);
  virtual int ShowGroup(int group, int mask);
  virtual int HideGroup(int group);
  virtual int AddControl(int drawType, int type, int style, int align, int id, int xGrid,
                         float xPos, float xCount, int yGrid, float yPos, float yCount,
                         int indent, int selected, int enabled, int shown, int live,
                         int textStyle, const std::string& text, const std::string& tipText,
                         int min, int max, int pos, int thumbX, int thumbY,
                         const std::string& text2);
  virtual int CheckControl(int x, int y, int index);
  virtual int GetControl(int page, int x, int y);
  virtual int FindControl(int page, int id);

  // The control at a list index, nullptr outside the list.
  TMControl* Control(int index) const;

 protected:
  // The drawing surface a layout covers when no size is passed in, and the
  // status band under it. The window code answers these; a bare control list
  // has no surface.
  virtual int LayoutSurfaceWidth();
  virtual int LayoutSurfaceHeight();
  virtual int LayoutStatusHeight();

 private:
  int LayerOfPage(int page) const;
  int SetGroupMask(int group, int mask);
  void OpenGroup(const std::string& text);
  void CloseGroup();
};
