// Polygon objects drawn from GL buffer objects kept between frames. Streaming
// every corner of a 100k-face object through the GL layer on every frame cost
// the 3D view half its time; a kept buffer is rebuilt only when what it holds
// changed, and then draws with one call. Every picture stays the one the
// streamed draw (family_emit.h) gives: the buffer holds exactly the corners
// EmitFaces would send, and the material attributes, the blending and the
// culling are set around the draw just as around the stream.
//
//   DrawKeptFaces(m, a, style, tint)  draws object a.model from its kept buffer, made or
//                          remade first when needed; false (nothing sent) when it must be
//                          streamed instead: buffer draws off, GL without buffer objects, an
//                          object without faces, or a wind bend that moves a vertex
//   EndKeptFrame()         after a frame: the buffers of objects not drawn since the last
//                          call are deleted (also their voxel runs, voxel_runs.h)
//   ForgetKeptBuffers()    every kept buffer deleted (those of an older GL context dropped)
//   SetBufferDraws(on)     off: every draw streams as before (tests compare the two; on at first)
//   BufferDraws()          whether buffer draws are on
//   KeptBufferCount()      buffers kept now, polygon objects and voxel runs
//
// A kept buffer stands while all of these are as when it was made (else it is remade):
//   the object's change mark (store_marks.h: builder, deformers, undo, operations),
//   its vertex and face ranges, the style's corner list and z sign, the tint (anim
//   channels can change it every frame), the palette colours it used (compared each
//   draw, so a palette edit needs no mark), and the GL context.
// Debug builds also build the corners afresh at each reuse and stop, naming the object,
// when they differ: a store write that did not mark the object.
//
// Layout of a vertex: x, y, z (z already negated), s, t, r, g, b, a.
#pragma once

#include <cstdint>

#include "render/family_emit.h"

namespace render {

bool DrawKeptFaces(const TModel& m, const TRenderArgs& a, const TFamilyStyle& style, const TTint& tint);
void EndKeptFrame();
void ForgetKeptBuffers();
void SetBufferDraws(bool on);
bool BufferDraws();
size_t KeptBufferCount();

}  // namespace render
