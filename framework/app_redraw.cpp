// [SECTION] Redraw on request: the page with its controls and status bar,
// then the 3D content on the child canvas; and the child canvas's lifetime.
#include <algorithm>

#include "framework/control_codes.h"
#include "framework/kit_gl.h"
#include "framework/kit_images.h"
#include "framework/kit_state.h"
#include "framework/kit_text.h"
#include "framework/ostrel2.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/draw2d.h"
#include "platform/events.h"

namespace {

// The 3D view RedrawGL draws, and presents the window with; nullptr: none.
TMControl* GLViewShown(const TVUIDraw2& ui) {
  if (ui.AppGLDraw < 0 || !ui.AppGlCanvas) return nullptr;
  TMControl* view = ui.Control(ui.AppGLDraw);
  return view && view->bXPos <= float(ui.GridX) ? view : nullptr;
}

}  // namespace

int TVUIDraw2::RedrawUI() {
  ++RedrawUIRequests;
  if (AppRedrawingUI != 0) return 0;
  if (redrawsHeld_) {
    pageOwed_ = true;
    ++pageAsksSincePass_;
    ++asksSincePreDraw_;
    return 0;
  }
  DrawCurrentPage();
  return 0;
}

void TVUIDraw2::DrawCurrentPage() {
  UIUpdate = 0;
  // Whatever draws the page (an application's own RedrawPage too) answers
  // every redraw asked before it.
  asksSincePreDraw_ = 0;
  const uint32_t start = platform::Millisecs();
  RedrawPage(CurrentPage);
  pageMs_ = platform::Millisecs() - start;
}

int TVUIDraw2::PreDrawPage(int page) {
  if (AppWidth < 30 || AppHeight < 30) return 0;  // a redraw would draw nothing either
  const bool standsIn = redrawsHeld_ && pageOwed_;
  // Of two or more redraws asked since the last pass, the one before the
  // last ran its pre-draw before the last was painted.
  if (pageAsksSincePass_ > 1) PassPage(page, standsIn);
  if (standsIn) {
    enabledAtPass_.assign(size_t(std::max(ControlCount + 1, 0)), -1);
    enabledFoundStale_ = asksSincePreDraw_ > 1;
  }
  ForShownControls(page, [this, standsIn](TMControl& c) {
    if (standsIn && c.nArrayPos >= 0 && size_t(c.nArrayPos) < enabledAtPass_.size()) {
      enabledAtPass_[size_t(c.nArrayPos)] = c.bEnabled != 0 ? 1 : 0;
    }
  });
  PassPage(page, standsIn);
  pageAsksSincePass_ = 0;
  return 0;
}

void TVUIDraw2::PassPage(int page, bool standsIn) {
  AppGLDraw = -1;  // as a redraw starts: the page's 3D view names itself
  passDrewFrame_ = false;
  ForShownControls(page, [this](TMControl& c) {
    MPreDraw(&c);
    PaintedState(c);
  });
  asksSincePreDraw_ = 0;
  // The redraw's 3D frame, into the view's canvas and not shown, when it
  // works out something a later picture or event reads; with a quit
  // waiting no picture comes, and nothing reads it.
  TMControl* view = GLViewShown(*this);
  if (standsIn && view && !platform::QuitWaiting() && MGLFrameSettles(view)) {
    DrawGLContent(*view);
    if (AppCanvas) platform::SetGraphics(AppCanvas);
    passDrewFrame_ = true;
  }
#ifndef NDEBUG
  if (standsIn) {
    if (!paintedCheck_) paintedCheck_ = std::make_unique<PaintedCheck>(*this);
    paintedCheck_->Passed();
  }
#endif
}

bool TVUIDraw2::EnabledPainted(const TMControl& c) const {
  if (standInDrawn_ && c.nArrayPos >= 0 && size_t(c.nArrayPos) < enabledAtPass_.size()) {
    const signed char passed = enabledAtPass_[size_t(c.nArrayPos)];
    if (passed >= 0) return passed != 0;
  }
  return c.bEnabled != 0;
}

void TVUIDraw2::HoldRedraws() {
  if (redrawsHeld_) return;
  redrawsHeld_ = true;
  heldSince_ = platform::Millisecs();
  pageAsksSincePass_ = 0;
  passDrewFrame_ = false;
  enabledAtPass_.clear();
}

bool TVUIDraw2::HeldPastARedraw() const {
  if (!redrawsHeld_ || !RedrawOwed()) return false;
  // Never more often than a display shows pictures.
  constexpr uint32_t kFrameMs = 16;
  return platform::Millisecs() - heldSince_ > std::max(kFrameMs, pageOwed_ ? pageMs_ : glMs_);
}

void TVUIDraw2::DrawHeld() {
  const bool page = pageOwed_, gl = glOwed_;
  // Nothing asked for the page since a pass stood in for its redraw: the
  // picture is that redraw's. Two or more asked: the picture is the last
  // one's, painted by what the pre-draw of the one before it left.
  standInDrawn_ = page && pageAsksSincePass_ == 0 && !enabledAtPass_.empty();
  bool caughtUp = false;
  if (page && pageAsksSincePass_ > 1 && AppRedrawingUI == 0 && AppWidth >= 30 && AppHeight >= 30) {
    PassPage(CurrentPage, true);
    caughtUp = true;
  }
  // A picture a pass has just worked out: drawing it works out nothing more.
  checkPainted_ = standInDrawn_ || caughtUp;
#ifndef NDEBUG
  // The flags it is painted with are those a pre-draw left after every
  // redraw asked but the last, as one at a time.
  if (page && AppRedrawingUI == 0 && AppWidth >= 30 && AppHeight >= 30 &&
      (standInDrawn_ ? enabledFoundStale_ : asksSincePreDraw_ > 1)) {
    PaintedCheck::Report("the controls' alpha: two or more page redraws were asked with no pre-draw for the one "
                         "before the last",
                         "none", "the enabled flags found before them");
  }
#endif
  redrawsHeld_ = false;
  pageOwed_ = glOwed_ = false;
  pageAsksSincePass_ = 0;
  if (page) {
    if (AppRedrawingUI == 0) DrawCurrentPage();
  } else if (gl) {
    Draw3DView(false);
  }
  standInDrawn_ = checkPainted_ = passDrewFrame_ = false;
  enabledAtPass_.clear();
}

void TVUIDraw2::ForgetHeld() {
  redrawsHeld_ = pageOwed_ = glOwed_ = false;
  pageAsksSincePass_ = 0;
  enabledAtPass_.clear();
}

namespace {

void DrawGridLines(const TVUIDraw2& ui) {
  platform::SetAlpha(1);
  auto lineColour = [](int i) {
    if (i % 5 == 0) {
      platform::SetColor(144, 40, 40);
    } else {
      platform::SetColor(64, 0, 0);
    }
  };
  for (int i = 1; i <= ui.GridX; ++i) {
    lineColour(i);
    const float x = float(i) * ui.GridXStep;
    platform::DrawLine(x, 0, x, float(ui.AppGraphicHeight));
  }
  for (int j = 1; j <= ui.GridY; ++j) {
    lineColour(j);
    const float y = float(j) * ui.GridYStep;
    platform::DrawLine(0, y, float(ui.AppWidth), y);
  }
}

}  // namespace

int TVUIDraw2::RedrawPage(int page) {
  if (AppWidth < 30 || AppHeight < 30) return 0;
  ++RedrawUIDrawn;
  AppRedrawingUI = 1;
  AppGLDraw = -1;
  int w = AppWidth, h = AppHeight;
  if (AppCanvas) {
    platform::SetGraphics(AppCanvas);
    w = platform::GraphicsWidth();
    h = platform::GraphicsHeight();
  }
  platform::SetViewport(0, 0, w, h);
  // The page's shapes go to GL in batches; nothing in between draws with GL
  // itself (a canvas change or a pixel grab flushes first).
  platform::BeginBatch();
  if (PageOverlay == 0) {
    if (AppBG == 1) {
      platform::SetClsColor(AppBGRed, AppBGGreen, AppBGBlue);
    } else {
      platform::SetClsColor(0, 0, 0);
    }
    platform::Cls();
  }
  if (GridShow == 1) DrawGridLines(*this);
  PaintedCheck* check = nullptr;
#ifndef NDEBUG
  if (checkPainted_ && paintedCheck_) {
    check = paintedCheck_.get();
    check->Begin();
  }
#endif
  ForShownControls(page, [this, check](TMControl& c) {
    DrawControl(&c, c.nDrawType);
    if (check) check->Drawn(c);
  });
  if (AppShowStatus == 1) RedrawStatus(0);
  platform::EndBatch();
  if (check) check->End("drawing the page's controls");
  // The 3D view's present right after shows the page too: one present, not
  // two. The page goes out at once while the 3D view has not been shown yet:
  // its first frame (programs, textures) is slow.
  if (!GLViewShown(*this) || !glPresented_) platform::Flip(0);
  frameDrawnByPass_ = standInDrawn_ && passDrewFrame_;
  const bool passesFrame = frameDrawnByPass_;
  Draw3DView(true);
  frameDrawnByPass_ = false;
  // Only a frame the pass drew is the pass's: another is drawn later than
  // the redraw the pass stood in for would have drawn it, and gives what a
  // frame drawn then gives (a storm's birth that came due meanwhile), as
  // does the last of several redraws.
  if (check && passesFrame) check->End("the 3D view's frame");
  AppRedrawingUI = 0;
  return 0;
}

void TVUIDraw2::ShowStatusAlert(const std::string& text) { alert_ = text; }

std::string TVUIDraw2::StatusAlert() const { return alert_; }

namespace {

// The band under an alert: a red that reads as an error under white text.
constexpr int kAlertRed = 150, kAlertGreen = 30, kAlertBlue = 30;

}  // namespace

int TVUIDraw2::RedrawStatus(int) {
  platform::SetViewport(0, AppGraphicHeight, AppWidth, AppStatusHeight);
  platform::SetAlpha(1);
  const int lift = AppActive == 1 ? 0 : 50;
  const std::string alert = StatusAlert();
  if (alert.empty()) {
    platform::SetColor(StatusRed + lift, StatusGreen + lift, StatusBlue + lift);
  } else {
    platform::SetColor(kAlertRed + lift, kAlertGreen + lift, kAlertBlue + lift);
  }
  platform::DrawRect(0, float(AppGraphicHeight), float(AppWidth), float(AppStatusHeight + 2));
  platform::SetAlpha(0.8f);
  platform::SetColor(0, 0, 0);
  platform::DrawLine(0, float(AppGraphicHeight), float(AppWidth), float(AppGraphicHeight));
  platform::SetAlpha(0.3f);
  platform::SetColor(255, 255, 255);
  platform::DrawLine(1, float(AppGraphicHeight + 1), float(AppWidth), float(AppGraphicHeight + 1));

  std::string text = "Status: " + AppStatusTxt;
  if (AppActive == 0) text = "Status: Waiting\xE2\x80\xA6";
  if (!AppTipTxt.empty()) text = "Help: " + AppTipTxt;
  // An alert wins over the help text: the pointer stays on the button that
  // failed, whose help would otherwise hide what went wrong.
  if (AppActive == 1 && !alert.empty()) {
    platform::SetAlpha(1);
    MText(0, AppGraphicHeight, AppWidth, AppStatusHeight, TEXT_SHADOW, ALIGN_CENTER | ALIGN_MIDDLE, alert);
  } else if (AppActive == 1) {
    platform::SetAlpha(1);
    if (text.rfind("Help:", 0) == 0) {
      const int side = AppStatusHeight - 4;
      const int x = AppWidth / 2 - platform::TextWidth(text) / 2 - AppStatusHeight - 4;
      MDrawImage(x, AppGraphicHeight + 2, side, side, "info-mini.png");
    }
    MText(0, AppGraphicHeight, AppWidth, AppStatusHeight, TEXT_SHADOW | 65536, ALIGN_CENTER | ALIGN_MIDDLE, text);
  }
  platform::SetViewport(0, 0, AppWidth, AppGraphicHeight);
  return 0;
}

int TVUIDraw2::RedrawGL() {
  ++RedrawGLRequests;
  if (redrawsHeld_) {
    glOwed_ = true;
    return 0;
  }
  Draw3DView(false);
  return 0;
}

void TVUIDraw2::DrawGLContent(TMControl& view) {
  platform::SetGraphics(AppGlCanvas);
  platform::SetViewport(0, 0, AppGlCanvas->Width(), AppGlCanvas->Height());
  KitEnableAlphaTest();
  MGLDraw(&view);
}

bool TVUIDraw2::DrawGLCanvas(TMControl& view) {
  if (DrawKindOf(view) != ControlCodes::GLView || !MakeGLCanvas(view)) return false;
  DrawGLContent(view);
  if (AppCanvas) platform::SetGraphics(AppCanvas);
  return true;
}

void TVUIDraw2::Draw3DView(bool inPage) {
  if (!inPage) ++RedrawGLDrawn;
  TMControl* view = GLViewShown(*this);
  if (!view) return;
  const uint32_t start = platform::Millisecs();
  DrawGLContent(*view);
  platform::Flip(0);
  glPresented_ = true;
  if (AppCanvas) platform::SetGraphics(AppCanvas);
  if (!inPage) glMs_ = platform::Millisecs() - start;
}

int TVUIDraw2::DestroyGL() {
  if (AppGlCanvas) {
    AppGlCanvas->SetHidden(true);
    platform::FreeGLCanvas(AppGlCanvas);
  }
  AppGLDraw = -1;
  AppGlCanvas = nullptr;
  glPresented_ = false;
  return 0;
}

int TVUIDraw2::ResetGLWindow() {
  DestroyGL();
  // The main canvas takes the input again; there is no focus per canvas here.
  return 0;
}
