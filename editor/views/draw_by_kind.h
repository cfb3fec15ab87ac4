// What a 2D view draws of one object, chosen by its kind. The caller has
// projected the object's vertices into RVertexes (TransformModel with the
// view's G); each function places them in AVertexes for its view, projects
// what the object is made of (group members, glyphs, plant parts) and hands
// the drawing on. Every function returns 0; a negative index draws nothing.
//
//   DrawModelFront(m, cx, cy, current, mode, G)   x right, y up; plane 1
//   DrawModelLeft(...)                            z right, y up; plane 3
//   DrawModelTop(...)                             x right, z up; plane 2
//
// By kind:
//   polygon      DrawModel; with numbers on, the object being edited shows each
//                vertex's number, selected ones again in yellow on top
//   group        each live, visible slot's member placed by its slot; in the left
//                and top views the selected slot is a yellow outline only
//   text         the regular, then the bold glyph of each selected character
//   plant        its four part objects (current flag only in the front view)
//   figure       "ergo.png" tinted (180, 205, 235) at 0.75: front view the front
//                half then the side half, left view the reverse; top: nothing
//   rig, pose    DrawRoot, DrawPoseRoot (a pose with a rig)
//   light, wind, voxel, storm   their symbols
//   anything else   nothing
//
// A member, part, glyph or rig index that names no object draws nothing; so
// does a figure when "ergo.png" cannot be loaded.
#pragma once

#include <cstdint>

int32_t DrawModelFront(int32_t model, int32_t cx, int32_t cy, int32_t current, int32_t mode, float scale);
int32_t DrawModelLeft(int32_t model, int32_t cx, int32_t cy, int32_t current, int32_t mode, float scale);
int32_t DrawModelTop(int32_t model, int32_t cx, int32_t cy, int32_t current, int32_t mode, float scale);

// The views' part drawers for the rig and pose drawing (SetPartDrawers).
void InstallViewPartDrawers();
