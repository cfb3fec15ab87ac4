#include "editor/views/pre_draw.h"

#include "editor/views/pre_draw_families.h"
#include "model/load_save_commands.h"
#include "model/store.h"

namespace views {

int PreDraw(T3dCore& app, TMControl& control) {
  if (!LiveModel(app.CurrentModel)) app.CurrentModel = GetFirstModel();
  const PreDrawPass pass{app, control, LiveModel(app.CurrentModel)};
  // The families' numbers do not overlap, so the order only saves time.
  (void)(PreDrawMaterial(pass) || PreDrawStorm(pass) || PreDrawPlant(pass) || PreDrawRig(pass) ||
         PreDrawAnimation(pass) || PreDrawObject(pass) || PreDrawPageTabs(pass));
  return 0;
}

}  // namespace views
