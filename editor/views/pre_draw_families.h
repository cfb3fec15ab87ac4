// What the pre-draw pass hands each family (pre_draw.h), and the families.
// Each family answers true when it has handled the control; false sends it
// on to the next (the families share no number, so a family that has
// nothing to do for its own number may answer false as well).
#pragma once

#include "core/core3d.h"
#include "editor/views/rig_marks.h"
#include "framework/control.h"
#include "model/model_record.h"

namespace views {

struct PreDrawPass {
  T3dCore& app;
  TMControl& control;
  TModel* model;  // the current object; null when there is none

  // The control offset list positions after this one; null past the list's end.
  TMControl* At(int offset) const { return app.Control(control.nArrayPos + offset); }
  // The first control with that number on the current page; null when missing.
  TMControl* Find(int id) const { return app.Control(app.FindControl(app.CurrentPage, id)); }
};

// value x factor in single precision, truncated toward zero.
inline int Scaled(float value, float factor) { return TruncPixel(value * factor); }

bool PreDrawMaterial(const PreDrawPass& pass);
bool PreDrawStorm(const PreDrawPass& pass);
bool PreDrawPlant(const PreDrawPass& pass);
bool PreDrawRig(const PreDrawPass& pass);
bool PreDrawAnimation(const PreDrawPass& pass);
bool PreDrawObject(const PreDrawPass& pass);
bool PreDrawPageTabs(const PreDrawPass& pass);

}  // namespace views
