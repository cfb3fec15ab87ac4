// The 3D canvas's two hooks, as the editor object forwards them.
//
//   GLResize(control)   prints " >> MGLResize ctrl"; nothing else; 0
//   GLFrameSettles(app) a frame drawn now gives a storm's particle birth (render::BirthDue):
//                       the 2D views' storm marks show the particles, so a redraw the
//                       event loop skips draws its frame all the same
//   GLDraw(app)         the 3D canvas's redraw, the canvas current:
//     1. GLReloading set: return at once
//     2. GLShader null: "RESET FBO" (this frame loads the program)
//     3. GLimage1 null and TextureMapFilename set: load it as a drawing-layer image; a file
//        that does not load prints "ERROR WITH TEXTURE IMAGE NAME" and clears
//        TextureMapFilename, so it is not tried again until it is set again
//     4. the frame a pass drew already for the held picture being drawn
//        (FrameDrawnByPass) is drawn without side effects: no particle born again
//     5. DrawGL3dEdit(CurrentModel, AppGlCanvas, CurrentViewType, nFullxy.scale, ModifierAxis,
//        the gizmo as the state places it (GizmoIn3d, core/gizmo_centre.h: shown
//        1 or 0, its centre; no handles in face picking)); 0
//   PaintedOuterState(app, out)   the readings the test build's held-picture check
//                       (framework/painted_check.h) takes beside the object's bytes: the
//                       particles a frame has born (the pools are globals) and the texts
//                       the object keeps behind pointers
#pragma once

#include <vector>

#include "framework/painted_check.h"

class T3dCore;
class TMControl;

namespace views {

int GLResize(TMControl* control);
bool GLFrameSettles(const T3dCore& app);
int GLDraw(T3dCore& app);
void PaintedOuterState(const T3dCore& app, std::vector<PaintedCheck::Reading>& out);

}  // namespace views
