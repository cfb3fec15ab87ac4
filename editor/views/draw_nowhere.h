// Some painters work out what the program then reads (the views' selection
// box and gizmo points). A handler that reads it
// while the page's redraw is held (a run of queued events) has those
// painters run with every drawing call going nowhere.
//
//   DrawNowhere(app, kind, paint)   paint(app, control) for each control of
//                                   that draw kind the page shows, in page
//                                   order, drawing nothing
#pragma once

class T3dCore;
class TMControl;

namespace views {

void DrawNowhere(T3dCore& app, int kind, void (*paint)(T3dCore&, const TMControl&));

}  // namespace views
