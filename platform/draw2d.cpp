/*
 * Keeps the process-wide drawing backend, with a recording one built on first need as fallback,
 * and measures text with the current font.
 */
#include "platform/draw2d.h"

#include "platform/recording_draw2d.h"

namespace platform {
namespace {

Draw2D& StandIn() {
  static RecordingDraw2D stand_in = [] {
    RecordingDraw2D r;
    r.SetKeepRecords(false);
    return r;
  }();
  return stand_in;
}

// Not owned: call SetGfx(nullptr) before destroying the backend set here.
Draw2D* g_current = nullptr;

}  // namespace

Draw2D& Gfx() { return g_current ? *g_current : StandIn(); }
void SetGfx(Draw2D* backend) { g_current = backend; }

int Draw2D::TextWidth(const std::string& text) const {
  return state_.font ? state_.font->TextWidth(text) : 0;
}

int Draw2D::TextHeight(const std::string& text) const { return state_.font ? state_.font->Height() : 0; }

}  // namespace platform
