// TVUIDraw2: the window, pages, redraw and control-drawing layer of the
// application object: the window with its canvas, menus and titles, the page
// and layer choice, the redraw with its status bar and 3D child canvas, the
// graphics reset with grid and fonts, and the control painter.
//
// A redraw happens only on request (RedrawUI, RedrawGL); requests made while
// a redraw runs, before the main loop starts, or while the window is under
// 30 pixels either way are ignored. While the event loop handles a run of
// pointer moves, keys, wheel steps, presses and releases queued behind one
// another, the requests wait and the run shares one redraw (HoldRedraws).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <span>

#include "framework/control_list.h"
#include "framework/favorites.h"
#include "framework/folder_listing.h"
#include "framework/painted_check.h"
#include "platform/canvas.h"
#include "platform/image.h"

// The platform's application title: the window is created with it and the
// Help item's text is built from it.
extern std::string AppTitle;

class TVUIDraw2 : public TOstrelControl {
 public:
  int AppWidth = 0;         // window client size in pixels
  int AppHeight = 0;
  int AppStatusHeight = 0;  // status bar height in pixels: 18, 20 or 24
  int GridX = 60;           // layout grid columns and rows
  int GridY = 40;

  // Sets this layer's grid and the control list's layout grid alike.
  virtual int SetGrid(int columns, int rows);

  // [SECTION] Window, pages and redraw (app_*.cpp)
  int AppMouseIn = 0;           // 1 after a press, release, delivered move or the pointer entering
  int AppMouseDown = 0;         // 1 from a press (or a move made with the left button held) to the release
  int AppMouseX = 0;            // last delivered move, in the sending canvas's pixels
  int AppMouseY = 0;
  int AppMouseDownX = 0;        // window position of the last press
  int AppMouseDownY = 0;
  int AppPersistantCtrls = 0;   // 1: moves stay with the pressed control while the button is held
  int AppStarted = 0;           // 1 once the window exists
  int AppRedrawingUI = 1;       // 1 while a page redraw runs, and before the main loop starts
  std::string AppFont = "lucidagrande.ttc";  // file name of the interface font
  int AppXPos = 0;              // window position on the desktop
  int AppYPos = 0;
  int AppGraphicHeight = 0;     // height of the control area above the status bar
  int AppDefaultWidth = -1;     // size given to the last window creation (Restore To Default)
  int AppDefaultHeight = -1;
  int AppShowStatus = 1;        // status bar shown
  std::string AppStatusTxt = "System Ready";
  std::string AppTipTxt;        // help text of the control under the pointer; wins over the status
  // Something the user must know went wrong (a save or a load that did not
  // happen): the status bar shows the text on a red band, in place of the
  // status and the help text, until ClearStatusAlert (a save that wrote
  // everything, a load that worked).
  // It does not time out: a user back after a while must still see that
  // the work is not on disk. An empty text clears.
  void ShowStatusAlert(const std::string& text);
  void ClearStatusAlert() { ShowStatusAlert({}); }
  // The alert the status bar shows now; "" none.
  std::string StatusAlert() const;
  int AppFullScreen = 0;        // 1: the window covered the desktop after the last window command
  int AppFullScreenPending = 0; // 1: the settings ask for full screen at start
  int AppMaximizedPending = 0;  // 1: the settings ask for a maximized window at start
  int AppMinWidth = 0;
  int AppMinHeight = 0;
  int AppMaxWidth = 0;          // passed to window creation; nothing enforces it
  int AppMaxHeight = 0;
  std::string App_Title = "UnknownProgram";  // name and version
  std::string App_Name = "UnknownProgram";
  std::string App_Document;     // document shown in the title
  int AppWindow = 0;            // 1 while the main window exists
  platform::Canvas* AppCanvas = nullptr;  // the canvas filling the window
  int AppResize = 0;            // 1 after Restore To Default: every resume activates the canvas
  int AppFlags = 1187;          // window style bits
  int AppActive = 0;            // 1 while the application is the active one
  int PageOverlayCall = -1;     // page to return to when the overlay ends
  int PageOverlayMain = -1;
  int PageOverlaySub = -1;
  int GridShow = 0;             // layout grid lines drawn
  float GridXStep = 0;          // one grid cell in pixels
  float GridYStep = 0;
  int UIUpdate = 0;             // cleared by every accepted redraw request
  int GfxHandle = 0;            // trackpad bridges of the main and the GL canvas
  int GLGfxHandle = 0;
  int PreviousPage = -1;        // page current before the last page change
  int MouseDownX = 0;           // last press point relative to the pressed control
  int MouseDownY = 0;
  int CurrentMoveCtrl = -1;     // control under the pointer at the last move, -1 none

  // Hooks of the application; these do nothing and return 0.
  virtual int MGLDraw(TMControl* control);  // draw the 3D content into the current GL canvas
  virtual int MPageInit(int page);          // the current page changed
  virtual int MResize();                    // the window was resized, before the redraw
  virtual int MPageRedraw(int page);        // nothing calls it

  virtual int DontShowCtrlHighlight();
  virtual int SetWindowPos(int x, int y);
  virtual int SetBG(int red, int green, int blue);
  // Creates the window at width x height (at least the minimum) with its canvas and menus.
  virtual int SetGraphicsResize(int width, int height, int minWidth, int minHeight, int maxWidth,
                                int maxHeight);
  virtual int SetShowGrid(int show);
  virtual int SetShowStatus(int show);
  virtual int SetPageOverlay(int on, int page);
  virtual int SetMultiMainSubPage(int sub);
  virtual int SetSubPage(int sub);
  virtual int SetMainPage(int main);
  virtual int SetMainSubPage(int main, int sub);
  virtual int SetPage(int page);
  virtual int DestroyGL();
  virtual int ResetGLWindow();
  virtual int ResetGlGesture();  // trackpad bridge for the GL canvas (input_*.cpp)
  virtual int RedrawUI();
  // The control lies on a layer its page shows: a page redraw draws it when
  // it has a size.
  bool OnShownLayer(const TMControl& c) const;
  virtual int RedrawPage(int page);
  // f(control) for each control of the page that a redraw of it draws (on
  // a shown layer, with a size), in page order.
  template <class F>
  void ForShownControls(int page, F f) {
    if (page < 0 || page >= kPageSlots || !Control(PageStart[size_t(page)])) return;
    for (int i = PageStart[size_t(page)]; i <= PageEnd[size_t(page)]; ++i) {
      TMControl* c = Control(i);
      if (c && c->nWidth > 0 && c->nHeight > 0 && OnShownLayer(*c)) f(*c);
    }
  }
  // The pre-draw pass of the page's controls as RedrawPage runs it, each
  // followed by what its painter works out (PaintedState), without
  // painting: the state a redraw of the page would leave (the controls'
  // values read back from the scene, the current object repaired, the
  // browser's lists and the application's lists settled). While redraws
  // are held it stands in for the page redraw held (PreDrawOwed).
  int PreDrawPage(int page);
  // What the painter of the control works out from the state, and leaves,
  // before it paints: the browser's folder slot, file list and places (the
  // settle steps of file_list_state.h and places_state.h), and for the
  // application's kinds MPaintedState. The painters work it out themselves;
  // this is the same without painting.
  void PaintedState(TMControl& c);
  virtual int RedrawGL();
  // While held, RedrawUI and RedrawGL only note what they owe; DrawHeld
  // draws it (the whole window, else the 3D view alone) and ends the hold.
  // The event loop holds them over a run of queued moves, keys, wheel
  // steps and clicks: a redraw per move, key or click, with a model that
  // takes a good part of a second to draw, left every drag seconds behind
  // the pointer, typing minutes behind the keys and clicks behind a slow
  // redraw drawn one by one. A handler that reads what a redraw works out
  // must not run under a hold without working it out itself
  // (PageRedrawHeld tells when the page's may be stale; the loop's
  // PreDrawPage works out the controls and what their painters settle).
  void HoldRedraws();
  void DrawHeld();
  // Ends the hold drawing nothing (the program is quitting).
  void ForgetHeld();
  bool RedrawsHeld() const { return redrawsHeld_; }
  bool PageRedrawHeld() const { return pageOwed_; }
  // A page redraw was asked while held that no PreDrawPage has stood in for
  // yet: an event handled now would have found the page drawn after the
  // input that asked, and finds the controls by PreDrawPage instead.
  // DrawControl takes the alpha before MPreDraw, so a redraw shows the
  // enabled flags the one before left, and the held picture is drawn as the
  // last of the redraws asked would have been: a held page redraw that a
  // pass stood in for and that no input asked for again since with each
  // control's alpha by its enabled flag as the pass found it; one asked
  // since by the flags as they are; two or more asked since (a release
  // asks for its button's redraw and its hook's) after a pass that stands
  // in for the one before the last (PreDrawPage too, before it stands in).
  bool PreDrawOwed() const { return pageAsksSincePass_ > 0; }
  bool RedrawOwed() const { return pageOwed_ || glOwed_; }
  // A redraw is owed, and the hold has lasted longer than the last drawing
  // of what is owed took (milliseconds on the program's clock), and than a
  // display frame: handling that falls behind the hand still shows a
  // picture every so often.
  bool HeldPastARedraw() const;
  // How long the last whole-window redraw took, to its present (ms on the
  // program's clock; the held run's measure, and the benchmarks').
  uint32_t LastPageRedrawMs() const { return pageMs_; }
  // Requests made so far, ignored and held ones included (tests count them);
  // a page redraw's own 3D redraw and the drawing of held requests are not
  // requests.
  int RedrawUIRequests = 0;
  int RedrawGLRequests = 0;
  int RedrawUIDrawn = 0;  // page redraws done
  int RedrawGLDrawn = 0;  // 3D view redraws made on their own (not as part of a page's)
  virtual int RedrawStatus(int n);
  virtual int InitTrackpad();    // trackpad bridge for the main canvas (input_*.cpp)
  // Takes the window size, chooses font level and status height, lays out again.
  virtual int ResetGraphics();
  virtual int FontInit(int level);  // nothing here; the event-loop class loads the fonts

  // [SECTION] Control drawing (control_draw*.cpp)
  platform::Canvas* AppGlCanvas = nullptr;  // child GL canvas over the 3D view, none until made
  int AppGLDraw = -1;             // list index of the GL view drawn in this redraw, -1 none
  int EditControl = 0;            // 1 while the live text field is being edited
  int EditPos = 0;                // cursor position in the edited text, 0..its length
  std::string App_Version = "Version 1.0";  // text of the version line
  std::string strMainSubTitle;    // text of the sub-title line
  int PageOverlay = 0;            // not 0: the prompt line shows its cursor block
  int nCursorOn = 1;              // the prompt's cursor block is lit; nothing changes it
  std::string strCursorText;      // prompt line text, after strCursorPreText
  std::string strCursorPreText = "Command:";  // start-up empties it
  int CurrentFolder = 0;          // browser slot the browser controls show and act on
  std::array<std::unique_ptr<TMFolder>, 10> Folder;  // browser slots, none until first used
  std::unique_ptr<TMFavorite> Favorite;              // places and favourites, none until needed
  platform::ImageRef IconImage;   // one-entry cache of the file preview
  std::string IconImageFile;      // the file IconImage came from

  // Paints one control as the given draw kind (-999: by its behaviour kind).
  virtual int DrawControl(TMControl* control, int kind);
  // The enabled flag whose alpha the control is painted with now: its own,
  // or, drawing a held page redraw a pass stood in for, the one that pass
  // found (PreDrawOwed).
  bool EnabledPainted(const TMControl& c) const;
  // The child GL canvas over the 3D view (draw kind 48), made at the view's
  // place and size when there is none and the view lies on the grid: its
  // painter makes it, and so does a reader of the canvas that may come
  // before the page is drawn again (a tab or a layout drops it). True when
  // there is a canvas.
  bool MakeGLCanvas(TMControl& view);
  // The view's 3D content drawn into that canvas (made when missing), the
  // window not presented: what the view's next picture holds, for a reader
  // of the canvas's pixels (a save's thumbnail). False when there is none
  // (or the control is no 3D view).
  bool DrawGLCanvas(TMControl& view);
  virtual float GetDistance(float x1, float y1, float z1, float x2, float y2, float z2);
  virtual int DrawImageFader(int x, int y, int w, int h, int slot, int min, int max, int pos);
  virtual int DrawImageFaderCol(int x, int y, int w, int h, int slot, int min, int max, int pos);
  virtual int DrawKnob(int x, int y, int w, int h, int slot, const std::string& name, int align, int size,
                       int min, int max, int pos);

  // Drawing hooks of the application; these do nothing and return 0.
  virtual int MPreDraw(TMControl* control);                 // bring the control's values up to date
  virtual int MCustomDraw(TMControl* control, int focused);  // paint kinds from 100000 up
  // What MCustomDraw's painter of the control works out and leaves before it
  // paints, worked out without painting (PaintedState).
  virtual int MPaintedState(TMControl* control);
  virtual int MGLResize(TMControl* control);                // the GL canvas was just made
  // The view's next 3D frame works out something a later picture or event
  // reads (the editor: a particle born): a pass that stands in for a held
  // redraw draws that frame (PreDrawPage). False here.
  virtual bool MGLFrameSettles(TMControl* view);
  // The 3D frame MGLDraw draws now is one the pass that stood in for this
  // held picture's redraw drew already: it works out nothing again (no
  // second birth).
  bool FrameDrawnByPass() const { return frameDrawnByPass_; }

  // [SECTION] File browser (browser_*.cpp, file_list_*.cpp, places_*.cpp)
  // (the browser fields Favorite, Folder, CurrentFolder, IconImage and
  // IconImageFile are declared with the control drawing above)
  // SettlePlaces (places_state.h): the favourites store and the current
  // slot's folder made when missing, the place and the favourite that hold
  // the folder shown marked.
  virtual int SetupFolders();
  virtual int MFileBrowse(TMControl* control);     // file list (kind 7)
  virtual int MFileFavorites(TMControl* control);  // places list (kind 10)
  // One places row with its icon at (x, y), marked when flag is set or icon
  // is the place Locale names; returns the next row's y. Only paints.
  virtual int DrawFavorite(int icon, const std::string& text, int x, int y, int w, int flag);
  // The current slot's folder, nullptr when it has none yet.
  TMFolder* CurrentFolderSlot() const;

  int MCustomInit(TMControl* control) override;

  // [SECTION] The held picture's check (painted_check.h)
  struct ByteRange {
    size_t from, to;  // [from, to) of ObjectBytes
  };
  // The application object's bytes, whole: the final class gives them (here
  // this class's alone).
  virtual std::span<const unsigned char> ObjectBytes() const;
  // Where in them the drawing keeps its own bookkeeping (request and redraw
  // counts, timings, the 3D view it names as it goes, the check itself) and
  // the file preview's one-picture cache: left out of the check.
  std::vector<ByteRange> UnpaintedState() const;
  // The name of the member that holds byte i of ObjectBytes, for a message.
  std::string NameOfStateByte(size_t i) const;
  // Readings of what painters may write that ObjectBytes does not hold:
  // texts (a long one changed in place keeps its bytes here), the browser's
  // slots and places behind their pointers. The application adds its own
  // (calling this one too).
  virtual void PaintedOuterState(std::vector<PaintedCheck::Reading>& out) const;

 protected:
  int LayoutSurfaceWidth() override;
  int LayoutSurfaceHeight() override;
  int LayoutStatusHeight() override;

 private:
  bool redrawsHeld_ = false;
  bool pageOwed_ = false;  // a whole-window redraw was asked while held
  bool glOwed_ = false;    // a 3D view redraw was asked while held
  uint32_t heldSince_ = 0;  // when the hold began
  int pageAsksSincePass_ = 0;  // page redraws asked while held since the last pass (PreDrawOwed)
  // The controls' enabled flags as the last pass that stood in for a held
  // page redraw found them, by list index (-1: not passed); drawing held
  // pictures with them while standInDrawn_.
  std::vector<signed char> enabledAtPass_;
  bool standInDrawn_ = false;
  // The held picture being drawn is one the test build checks (PaintedCheck).
  bool checkPainted_ = false;
  // Page redraws asked while held since the last pre-draw of the page (a
  // pass or a redraw), whatever a pass is made for: a held picture must be
  // painted with the enabled flags a pre-draw left after all of them but
  // the last (the test build checks it, apart from the mend that makes it so).
  int asksSincePreDraw_ = 0;
  bool enabledFoundStale_ = false;  // enabledAtPass_ was noted with two or more asked since a pre-draw
  bool passDrewFrame_ = false;    // the last pass drew the 3D view's frame
  bool frameDrawnByPass_ = false;  // FrameDrawnByPass
  std::unique_ptr<PaintedCheck> paintedCheck_;
  uint32_t pageMs_ = 0;     // how long the last page redraw took
  uint32_t glMs_ = 0;       // how long the last 3D view redraw on its own took
  std::string alert_;       // the status alert, "" none
  // The current page drawn (a request's or a held one's drawing).
  void DrawCurrentPage();
  // The pre-draw pass of the page's shown controls with what their painters
  // work out (PreDrawPage's walk); standsIn: for a redraw held, whose 3D
  // frame is drawn too (not shown) when MGLFrameSettles.
  void PassPage(int page, bool standsIn);
  // The 3D view drawn and shown, when the page has one; inPage: as the end
  // of a page redraw.
  void Draw3DView(bool inPage);
  // MGLDraw of the view with its canvas current (there must be one).
  void DrawGLContent(TMControl& view);
  bool glPresented_ = false;  // the GL canvas has been shown once (its first 3D frame is slow)
};
