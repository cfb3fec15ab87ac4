// An older generation of per-object drawing that nothing in the editor
// calls. Both place vertices on the processor through the model store's
// drawing transforms (RVertexes, TVertexes) and play their own channel
// computations, which differ from the one channel rule of anim_channels.h
// and are kept as they are; a member's colour channel here carries on to
// the later members of the same call.
//
// [SECTION] Channel computations (no GL)
//   TOlderChannel             v, and d: a turn step in degrees
//   OlderClockedChannel(c, elapsed, run, pos)
//       t = fmod((elapsed + timeoffset) * fSpeed, 1000) / 1000 when speed > 0 and run != 0,
//       else pos / 1000 (not wrapped); reversed: 1 - t; wave 1 four steps, 2 triangle,
//       3 square, others t; v = t * scale + offset. d is the free-running step of the same
//       channel, so a clocked turn (send 1, 2) turns as the shadow and the members do.
//   OlderFreeChannel(c, elapsed)
//       a = (elapsed + timeoffset) * fSpeed; d = a * 0.2f; t = fmod(a, 1000) / 1000;
//       wave 1: (0, 0), (.25, 90), (.5, 180), (.75, 270); 2: (2t, 2d) below .5 else
//       (1 - 2(t - .5), -2d); 3: (0, 0) below .5 else (1, 180); others (t, d). v = t.
//   Every threshold belongs to the upper side.
//
// [SECTION] DrawGL3DObjectModel and DrawGL3DObjectModelShadow (TObjectModelArgs)
//   index naming no object record: nothing, no GL call. yrot += 90; xrotOn 0: xrot = 0.
//   Model: push ... pop around everything. Shadow: culling on for back faces and
//   (SRC_ALPHA, ONE_MINUS_SRC_ALPHA) first, left set.
//   polygon, Model:  zrot 0; scales scale * factor; clocked channels (send > 0);
//                    transform at (-x, y, z); DrawGLModelPure (PureInv when is2Sided), colour
//                    (1, 1, 1, alpha), the flags, the object's reflect and shine
//   polygon, Shadow: no draw when castShadow is 0; position (-x, -y, -z), xrot and zrot
//                    negated, yrot + 180 more; scales scale; free channels (speed > 0); the
//                    transform; DrawGLModelPureShadow in the first colour
//   group:           slots 0..130 present, not Deleted, Visible, with a member that has
//                    vertices of its own (Shadow: the group's castShadow not 0); member
//                    rotation Rotate, move (Move.z, -Move.y, -Move.x), scales Scale; free
//                    channels (fSpeed != 0); TransformRotateScaleGroup2 at (x, y, -z) (Shadow
//                    (x, -y, z)); colour by members drawn before (Model: first, second, then
//                    (1, 1, 1, alpha)) or by slot number (Shadow: slot 0, slot 1, others);
//                    send 11 sets both alphas (Model: and darkens the first colour)
//   channel targets  0, 1, 2: x, y, z rotation + d (a polygon's send 0 only in Shadow);
//                    3, 4, 5: position (member: move) * v; 6, 7, 8, 9, 10: scales * v;
//                    11: alpha = v
//
// [SECTION] DrawGL3dModelXRot2(model, x, y, z, yangle, xangle, scale, yscale, r, g, b)
//   xangle negated; tints above 1 become 1; push; Translate(x, -y, -z), Rotate(0, 1,0,0),
//   Rotate(yangle, 0,1,0), Scale(scale, yscale, scale); channels only while gAnimRun,
//   by OlderFreeChannel (object: speed > 0; member: fSpeed != 0): send 0, 1, 2 add d to the
//   angles (members: nothing), 6..10 scale, 11 multiplies the call's tint (members too, for
//   every later member); polygon: transform (xangle, -90, 0), DrawGLModelGame with the
//   object's material; group: per slot push, live members transformed at scales
//   Scale * 0.2 * 5 and drawn by DrawGLModelGame with the slot's material, pop.
//   Other kinds, or an index naming nothing: push and pop only (nothing at all for no record).
#pragma once

#include <cstdint>

#include "model/kind_records.h"

namespace render {

struct TOlderChannel {
  double v = 0, d = 0;
};

TOlderChannel OlderClockedChannel(const TAnim& c, double elapsed, int32_t animRun, int32_t runTime);
TOlderChannel OlderFreeChannel(const TAnim& c, double elapsed);

}  // namespace render

struct TObjectModelArgs {
  int32_t model = -1;
  int32_t xrotOn = 1;
  float x = 0, y = 0, z = 0, xrot = 0, yrot = 0, zrot = 0;
  float scale = 1, factor = 1;
  int32_t isLight = 0, isGlass = 0, isFauxLight = 0;
  float red = 1, green = 1, blue = 1, alpha = 1;      // first colour
  float red2 = 1, green2 = 1, blue2 = 1, alpha2 = 1;  // second colour
};

int DrawGL3DObjectModel(const TObjectModelArgs& a);
int DrawGL3DObjectModelShadow(const TObjectModelArgs& a);
int DrawGL3dModelXRot2(int32_t model, int32_t unread, float x, float y, float z, float yangle, float xangle,
                       float scale, float yscale, float red, float green, float blue);
