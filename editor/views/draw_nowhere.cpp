#include "editor/views/draw_nowhere.h"

#include "core/core3d.h"
#include "platform/draw2d.h"
#include "platform/recording_draw2d.h"

namespace views {

void DrawNowhere(T3dCore& app, int kind, void (*paint)(T3dCore&, const TMControl&)) {
  const int page = app.CurrentPage;
  if (page < 0 || page >= T3dCore::kPageSlots) return;
  platform::Draw2D& was = platform::Gfx();
  platform::RecordingDraw2D nowhere;
  nowhere.SetKeepRecords(false);
  platform::SetGfx(&nowhere);
  for (int i = app.PageStart[size_t(page)]; i <= app.PageEnd[size_t(page)]; ++i) {
    const TMControl* c = app.Control(i);
    if (!c || c->nWidth <= 0 || c->nHeight <= 0 || !app.OnShownLayer(*c)) continue;
    if ((c->nDrawType == -999 ? c->nType : c->nDrawType) == kind) paint(app, *c);
  }
  platform::SetGfx(&was);
}

}  // namespace views
