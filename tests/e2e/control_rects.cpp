// Prints every control's laid-out rectangle, so that end-to-end scenarios
// address controls by number. It starts the editor as the program does (the
// window size comes from the settings file under $XDG_CONFIG_HOME, so run it
// with the same settings as the editor it describes, under a display), runs
// the presses given on the command line through the press hook, then prints
// one line per control, in control-list order, after start-up's own lines:
//
//   control index id drawKind behaviourKind drawn x y width height text
//
// x and y are canvas pixels (the window's area below the 20-pixel menu
// strip); drawn is 1 when the control is shown on the current page's layers.
//
//   qv_control_rects [--press ID | --press-index N]...
// --press ID presses the first control with that number (so that layouts a
// tab or section press makes can be described too); --press-index N the
// control at list index N (for a number an earlier control carries too).
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "editor/editor.h"
#include "editor/editor_startup.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  EditorUnitsStartup();
  auto app = std::make_unique<T3dEditor>();
  if (EditorStartup(*app) != 0) {
    std::fprintf(stderr, "no window\n");
    return 1;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const int n = std::atoi(argv[i + 1]);
    TMControl* c = option == "--press"         ? app->Control(app->FindControl(app->CurrentPage, n))
                   : option == "--press-index" ? app->Control(n)
                                               : nullptr;
    if (c) app->MMouseDown(c->nWidth / 2, c->nHeight / 2, 0, 0, 0, c);
  }
  const int layer = app->PageLayer[size_t(app->CurrentPage)];
  for (int i = 0; i <= app->ControlCount; ++i) {
    const TMControl* c = app->Control(i);
    if (!c) continue;
    const int drawn = c->bShown > 0 && (c->bShown & layer) != 0 ? 1 : 0;
    std::printf("control %d %d %d %d %d %d %d %d %d %s\n", i, c->nID, c->nDrawType, c->nType, drawn, c->nX, c->nY,
                 c->nWidth, c->nHeight, c->strText.c_str());
  }
  app.reset();
  platform::FreeAppWindow();
  return 0;
}
