// Entry point of the editor: set up the units, make the one application
// object, start it up, run the event loop, shut down.
#include <memory>

#include "editor/editor.h"
#include "editor/editor_startup.h"
#include "platform/window.h"

int main() {
  static bool entered = false;
  if (entered) return 0;
  entered = true;

  EditorUnitsStartup();
  editor3d = std::make_unique<T3dEditor>();
  if (EditorStartup(*editor3d) != 0) return 1;
  if (!EditorWindowShown()) {
    editor3d.reset();
    platform::FreeAppWindow();
    return 1;
  }
  editor3d->ProgMain();
  EditorShutdown(*editor3d);
  editor3d.reset();
  platform::FreeAppWindow();
  return 0;
}
