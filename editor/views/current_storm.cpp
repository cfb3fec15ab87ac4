/*
 * Finds the current object's storm definition, which stays owned by the model's StormDefs.
 */
#include "editor/views/current_storm.h"

#include "core/core3d.h"
#include "model/store.h"

namespace views {

const TStormDefine* CurrentStorm(const T3dCore& app) {
  const TModel* m = LiveModel(app.CurrentModel);
  return m ? m->StormDefs.get() : nullptr;
}

}  // namespace views
