/*
 * Runs a painter for its side effects by swapping the global drawing target for one that keeps
 * nothing.
 */
#include "editor/views/draw_nowhere.h"

#include "core/core3d.h"
#include "platform/draw2d.h"
#include "platform/recording_draw2d.h"

namespace views {

void DrawNowhere(T3dCore& app, int kind, void (*paint)(T3dCore&, const TMControl&)) {
  platform::Draw2D& was = platform::Gfx();
  platform::RecordingDraw2D nowhere;
  nowhere.SetKeepRecords(false);
  platform::SetGfx(&nowhere);
  app.ForShownControls(app.CurrentPage, [&](const TMControl& c) {
    // A draw kind of -999 falls back to the control's type.
    if ((c.nDrawType == -999 ? c.nType : c.nDrawType) == kind) paint(app, c);
  });
  // The recorder is a local, so the old target must be back before it goes.
  platform::SetGfx(&was);
}

}  // namespace views
