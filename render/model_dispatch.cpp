/*
 * Draws one scene object by handing it to the renderer for its kind. DrawGL3dModelGame2Edit
 * gathers its arguments in a TDrawCall, sets the turns and scale on the matrix, and lets
 * DrawByKind choose the branch between push and pop. The call is passed by reference, so a branch
 * can alter its tint or angles before they are copied into renderer arguments.
 */
#include "render/model_dispatch.h"

#include <algorithm>

#include "gltoolkit/gl_api.h"
#include "model/quat.h"
#include "model/store.h"
#include "render/anim_channels.h"
#include "render/bone_walks.h"
#include "render/dispatch_internal.h"
#include "render/keyframe_draw.h"
#include "render/material_pack.h"
#include "render/plant_field.h"
#include "render/rotation_attribute.h"
#include "render/storm_emit.h"

namespace render {

// Copies the call as it stands, so it must run after anything that changes the tint. Scale is not
// copied because the matrix already carries it.
TRenderArgs ObjectArgs(const TModel& m, const TDrawCall& d) {
  TRenderArgs a;
  a.model = d.model;
  a.red = d.tint.r;
  a.green = d.tint.g;
  a.blue = d.tint.b;
  a.alpha = d.tint.a;
  a.x = d.x;
  a.y = d.y;
  a.z = d.z;
  a.yrot = d.yrot;
  a.spare = 1.0f;
  a.mat = MaterialOf(m);
  return a;
}

void DrawPolygonBranch(const TModel& m, TDrawCall& d) {
  // Clears the angle only for the attribute sent below; the caller has already turned the matrix
  // by the original zrot.
  d.zrot = 0;
  // Has to come before ObjectArgs, which would otherwise copy the tint without the channels'
  // changes.
  ApplyAnimChannels(m.AnimModel, d.elapsed, d.tint.r, d.tint.g, d.tint.b);
  SendRotationAttribute(d.xrot, d.yrot, d.zrot);
  const TRenderArgs a = ObjectArgs(m, d);
  if (m.is2Sided == 0) {
    DrawGLModelGame(a);
  } else {
    DrawGLModelGameInv(a);
  }
}

namespace {

void DrawByKind(const TModel& m, TDrawCall& d) {
  switch (m.nType) {
    case ModelType::Polygon:
      DrawPolygonBranch(m, d);
      break;
    case ModelType::Group:
      DrawGroupBranch(m, d);
      break;
    case ModelType::Text:
      DrawTextBranch(m, d);
      break;
    case ModelType::Storm:
      // No geometry and no rotation attribute: the storm emits into its pool.
      EmitStorm(d.model, d.x, d.y, d.z);
      break;
    case ModelType::Voxel:
      SendRotationAttribute(d.xrot, d.yrot, d.zrot);
      DrawGLModelVoxel(ObjectArgs(m, d));
      break;
    case ModelType::Plant:
      SendRotationAttribute(d.xrot, d.yrot, d.zrot);
      DrawPlantField(d.model, {d.x, d.y, d.z, d.yrot, d.tint});
      break;
    case ModelType::Rig:
      // The rig and pose branches take only the canvas and the angles, so the call's tint and
      // position do not reach them.
      DrawRigBranch(d.model, d.canvas, d.xrot, d.yrot, d.zrot);
      break;
    case ModelType::Pose:
      DrawPoseBranch(d.model, d.canvas, d.xrot, d.yrot, d.zrot);
      break;
    case ModelType::Animation:
      // The key-frame draw places the object once more on top of this draw's turns and scale.
      SendRotationAttribute(d.xrot, d.yrot, d.zrot);
      DrawGL3dModelAnimMove(d.model, d.x, d.y, d.z, d.xrot, d.yrot, d.zrot, d.scale, d.yscale, d.tint.r, d.tint.g,
                            d.tint.b, 1.0f);
      break;
    default:
      // Figures, bones, lights and winds draw nothing.
      break;
  }
}

}  // namespace

}  // namespace render

int DrawGL3dModelGame2Edit(int32_t model, platform::Canvas* canvas, float x, float y, float z, float xrot,
                           float yrot, float zrot, float scale, float yscale, float red, float green,
                           float blue) {
  const TModel* m = LiveModel(model, WithDeleted::Yes);
  if (!m) return 0;
  render::TDrawCall d;
  d.model = model;
  d.canvas = canvas;
  d.x = x, d.y = y, d.z = z;
  d.xrot = xrot, d.yrot = yrot, d.zrot = zrot;
  d.scale = scale, d.yscale = yscale;
  // Only the upper side is limited: 1.5 becomes 1, while -0.2 stays. Alpha is fixed at 1 for this
  // entry point.
  d.tint = {std::min(red, 1.0f), std::min(green, 1.0f), std::min(blue, 1.0f), 1.0f};
  d.elapsed = render::DrawElapsed();
  gltk::GLApi& gl = gltk::Gl();
  // The missing-record return comes before this push, so the single pop below balances the stack.
  gl.PushMatrix();
  gl.Rotate(yrot, 0, 1, 0);
  gl.Rotate(xrot, 1, 0, 0);
  gl.Rotate(zrot, 0, 0, 1);
  // yscale multiplies the common scale: scale 2 with yscale 0.5 stretches x and z by 2 and leaves
  // y at 1.
  gl.Scale(scale, scale * yscale, scale);
  render::DrawByKind(*m, d);
  gl.PopMatrix();
  return 0;
}

int DrawGL3dModelGame(int32_t model, platform::Canvas* canvas, float x, float y, float z, float yrot,
                      float scale, float yscale, float red, float green, float blue) {
  // A position of (1, 2, 3) is passed on as (1, -2, -3), and only the y turn is used.
  return DrawGL3dModelGame2Edit(model, canvas, x, -y, -z, 0, yrot, 0, scale, yscale, red, green, blue);
}

// Copies the coordinates without turning them.
int XYZRotateGame(vector3d& dst, const vector3d& src) {
  dst.x = src.x;
  dst.y = src.y;
  dst.z = src.z;
  return 0;
}
