// Vertex and face selection of one object, held in the store itself:
// Vertexes[].sel (1 selected), Vertexes[].sel2 (scratch mark), the per-corner
// flags FaceSelect[].v1..v3 and FaceVisible. Every function takes the
// object's index and returns 0 unless it says otherwise.
//
//   CheckSelect(m)              expands and cleans the selection for CurrentPick
//   UpdateVertexes(m, add, sub) applies the sel2 marks of a marquee or a pick
//   SelectFrontVertex(m, ha, va, hb, vb, add, sub)  marquee in the front view (x, y)
//   SelectSideVertex(...)       marquee in the left view (z, y)
//   SelectTopVertex(...)        marquee in the top view (x, z)
//   HideFaces(m)                hides the selected faces
//   ShowFaces(m)                shows the selected faces
//   ShowAllFaces(m)             shows every face
//   VertexSelectOff(m, value)   every sel = value, every face flag 0
//   VertexSelectOff2(m)         sel, sel2, weight and face flags all cleared
//   VertexSelected(m)           1 when any vertex is selected
//   FaceSelected(m)             1 when any face is wholly selected
//
// Modifiers: add (shift) adds, subtract (control) removes, both remove;
// neither toggles. Marquee corners are in grid steps (0.1 model unit) from
// the view's centre, any two opposite corners, borders inclusive.
//
// Objects that are missing, deleted, or own no geometry (groups, plants,
// text) are left alone; the queries answer 0 for them.
#pragma once

#include <cstdint>

int32_t CheckSelect(int32_t model);
int32_t UpdateVertexes(int32_t model, int32_t add, int32_t subtract);
int32_t SelectFrontVertex(int32_t model, float ha, float va, float hb, float vb, int32_t add,
                          int32_t subtract);
int32_t SelectSideVertex(int32_t model, float ha, float va, float hb, float vb, int32_t add,
                         int32_t subtract);
int32_t SelectTopVertex(int32_t model, float ha, float va, float hb, float vb, int32_t add,
                        int32_t subtract);
int32_t HideFaces(int32_t model);
int32_t ShowFaces(int32_t model);
int32_t ShowAllFaces(int32_t model);
int32_t VertexSelectOff(int32_t model, int32_t value);
int32_t VertexSelectOff2(int32_t model);
int32_t VertexSelected(int32_t model);
int32_t FaceSelected(int32_t model);
