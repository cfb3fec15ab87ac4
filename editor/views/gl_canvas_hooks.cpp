/*
 * Connects the editor object to the 3D renderer. GLDraw makes sure the texture image is loaded and
 * then hands the editor's current state to DrawGL3dEdit, while GLFrameSettles and
 * PaintedOuterState report on particle births, which a frame causes outside the editor object.
 */
#include "editor/views/gl_canvas_hooks.h"

#include <cstdio>
#include <optional>

#include "core/core3d.h"
#include "core/gizmo_centre.h"
#include "core/view_state.h"
#include "model/editor_modes.h"
#include "platform/image.h"
#include "render/frame3d.h"
#include "render/render_state.h"
#include "render/storm_emit.h"

namespace views {

int GLResize(TMControl*) {
  std::printf(" >> MGLResize ctrl\n");
  std::fflush(stdout);
  return 0;
}

bool GLFrameSettles(const T3dCore& app) { return render::BirthDue(app.CurrentModel); }

int GLDraw(T3dCore& app) {
  if (GLReloading != 0) return 0;
  if (!GLShader) {
    std::printf("RESET FBO\n");
    std::fflush(stdout);
  }
  // The image is kept in GLimage1, so later frames skip the load.
  if (!GLimage1 && !TextureMapFilename.empty()) {
    GLimage1 = platform::LoadImage(TextureMapFilename);
    if (!GLimage1) {
      std::printf("ERROR WITH TEXTURE IMAGE NAME\n");
      std::fflush(stdout);
      TextureMapFilename.clear();
    }
  }
  // The frame a pass already drew for this picture gives no birth again.
  std::optional<render::ScopedDrawWithoutSideEffects> repeated;
  // The guard lives in an optional at function scope so that it still holds during DrawGL3dEdit
  // below; left empty, the frame is drawn with its usual side effects.
  if (app.FrameDrawnByPass()) repeated.emplace();
  const GizmoPlace gizmo = GizmoIn3d(app);
  DrawGL3dEdit(app.CurrentModel, app.AppGlCanvas, CurrentViewType, nFullxy.scale, app.ModifierAxis,
               gizmo.shown ? 1 : 0, gizmo.centre);
  return 0;
}

}  // namespace views

// Readings are appended, and what out already holds stays.
void views::PaintedOuterState(const T3dCore& app, std::vector<PaintedCheck::Reading>& out) {
  out.push_back(PaintedCheck::Number("the particles born (render::ParticlesBorn)", double(render::ParticlesBorn())));
  out.push_back({"CurrentModelFileName", app.CurrentModelFileName});
  out.push_back({"TextureMap", app.TextureMap});
  out.push_back({"TextureDir", app.TextureDir});
}
