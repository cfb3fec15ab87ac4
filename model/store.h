// The scene store: every object, vertex, face and palette colour of the scene
// in process-wide, index-addressed arrays. The editor's shared mode variables
// are in editor_modes.h. Everything here runs on the main thread only.
//
// [SECTION] Invariants
//   - An object's index in Models is its identity. Slots 0..5 hold the
//     built-in objects ("axis", "z axis", "y axis", "x axis", "center axis",
//     "tree"); the first object the user makes or loads lands in slot 6.
//     Scene walks cover slots 5..ObjectCount-1 (slot 5 "tree" stays).
//   - An object owns VertexStart..VertexEnd and FaceStart..FaceEnd, both
//     inclusive (end = start-1: none). Ranges are appended by the builder,
//     never moved, never shared. One vertex index addresses all five vertex
//     arrays, one face index all six face arrays.
//   - Face corners (FaceVerts v1..v3) are absolute vertex indices; corner
//     colours (FaceCols col1..col3) are palette indices below ColorCount.
//   - Growth only through the builder (objects, vertices, faces) and
//     AddColor (palette); arrays grow by fixed steps and never shrink. The
//     capacity variables always equal their arrays' lengths.
//   - VertexCount == ModelData.VertexPos and FaceCount == ModelData.FacePos.
//   - Deleting sets Deleted 1 and Visible 0; the record and ranges stay.
//   - Groups, plants and text objects own no geometry: never follow their
//     ranges (use ModelOwnsGeometry).
//   - Code that works on "the current object" asks LiveModel(i) first; it
//     answers null for -1, an index outside Models, an empty slot or a
//     deleted object. Nothing else tests Models[i] for itself.
//   - An index outside an array stops the program (StoreArray): check
//     bounds before indexing with anything read from a file.
//   - A write to an object's positions, corners, texture coordinates or
//     corner colours calls MarkObjectChanged, a write to a selection flag or
//     weight MarkSelectionChanged (store_marks.h): the 3D view keeps what it
//     drew until a mark says otherwise.
//
// [SECTION] Contents
//   capacities            MAX_MODELS, MAX_VERTEXES, MAX_FACES, MAX_COLORS
//   object array          Models
//   vertex arrays         Vertexes, TVertexes, RVertexes, AVertexes, BendVertexes
//   face arrays           FaceVerts, FaceSelect, FaceCols, FaceVisible, FaceListOpen, Faces
//   fixed arrays          FaceVisible2, SaveCol, SaveColRef
//   palette               Colors (see palette.h for AddColor)
//   undo                  UVertexes, UFaceCols, CurrentUndoModel, CurrentUndoColModel (undo.h)
//   counters              ObjectCount, ColorCount, VertexCount, FaceCount
//   InitModels()          makes the store once (a second call does nothing)
//   InitModelData()       InitModels, then the builder and the built-in objects, once
//   ResetModelStore(b)    tests: back to a fresh start, built-in objects if b
//   "Is this object usable", one family; with WithDeleted::Yes a deleted
//   object answers too (its record and ranges stay valid: a bone still draws
//   a part that was deleted from the scene list, a save still writes it):
//   LiveModel(i, d)         the object at i, or null when -1/outside/empty/deleted
//   ValidModel(i, d)        LiveModel(i, d) != null
//   ModelOwnsGeometry(m)    m is of a kind that owns geometry, its ranges inside the arrays
//   GeometryModel(i, d)     LiveModel(i, d) when it owns geometry, else null
//   ModelOwnsGeometry(i, d) GeometryModel(i, d) != null
//   CheckStoreInvariants() "" when every invariant above holds, else what broke
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/model_record.h"
#include "model/records.h"
#include "model/store_array.h"

// [SECTION] Capacities: current lengths of the growable arrays; only rise.
constexpr int32_t kStartModels = 100, kModelStep = 100;
constexpr int32_t kStartVertexes = 2000, kVertexStep = 300;
constexpr int32_t kStartFaces = 500, kFaceStep = 100;
constexpr int32_t kStartColors = 100, kColorStep = 100;
constexpr int32_t kFilePaletteSize = 2049;

extern int32_t MAX_MODELS;    // length of Models; grown by ModelBegin
extern int32_t MAX_VERTEXES;  // length of the vertex arrays; grown by AddVertex
extern int32_t MAX_FACES;     // length of the face arrays; grown by AddFace/AddFaceUV
extern int32_t MAX_COLORS;    // length of Colors; grown by AddColor

// [SECTION] Objects
extern StoreArray<TModelRef> Models;  // one record per object; null = empty slot. Writer: ModelBegin

// [SECTION] Vertices (family grown together by AddVertex)
extern StoreArray<TVertexSel> Vertexes;  // vertex as edited: position, selection, weight. Writers: builder, edits
extern StoreArray<TVertex> TVertexes;    // reference positions of a drag (VertexStoreTemp); plant renderer scratch
extern StoreArray<TVertex> RVertexes;    // view-transformed positions (drawing transforms)
extern StoreArray<TVertex> AVertexes;    // positions as drawn (screen / bent / emboldened)
extern StoreArray<float> BendVertexes;   // per-vertex wind bend weight; 0 until the bend operation sets it

// [SECTION] Faces (family grown together by AddFace/AddFaceUV)
extern StoreArray<TFaceVertex> FaceVerts;  // corners (absolute vertex indices) and texture coordinates
extern StoreArray<TFaceVertex> FaceSelect;  // per-corner selection flags in v1..v3; other fields unused
extern StoreArray<TFaceColor> FaceCols;    // palette index per corner
extern StoreArray<int32_t> FaceVisible;    // 1 shown, 0 hidden
extern StoreArray<int32_t> FaceListOpen;   // 1 when the face's row is open in the object list
extern StoreArray<TFaces> Faces;           // marker record per face; never read

// [SECTION] Fixed arrays (never grow)
extern StoreArray<int32_t> FaceVisible2;   // 500 entries; unused
extern StoreArray<int32_t> SaveCol;        // 2049: file palette index -> scene palette index
extern StoreArray<int32_t> SaveColRef;     // 2049: scene -> file for the writer, reverse for the reader

// [SECTION] Palette (AddColor in palette.h is the only writer)
extern StoreArray<TRGBAColor> Colors;  // shared palette, floats 0..1

// [SECTION] Undo snapshot (operations in undo.h). Sized to the object stored.
extern std::vector<TVertexSel> UVertexes;  // entry k: k-th vertex of CurrentUndoModel's range
extern std::vector<TFaceColor> UFaceCols;  // entry k: k-th face of CurrentUndoColModel's range
extern int32_t CurrentUndoModel;     // object whose vertices are held, -1 none
extern int32_t CurrentUndoColModel;  // object whose face colours are held, -1 none

// [SECTION] Counters
extern int32_t ObjectCount;  // one past the highest slot in use; set by ModelEnd
extern int32_t ColorCount;   // palette entries handed out; AddColor appends here
extern int32_t VertexCount;  // vertices built (IncVertex)
extern int32_t FaceCount;    // faces built (IncFace); faces 0..FaceCount-1 are all faces ever built

// [SECTION] Life cycle and access
void InitModels();
void InitModelData();
void ResetModelStore(bool withBuiltinObjects = true);

enum class WithDeleted : bool { No, Yes };

TModel* LiveModel(int64_t i, WithDeleted deleted = WithDeleted::No);
inline bool ValidModel(int64_t i, WithDeleted deleted = WithDeleted::No) { return LiveModel(i, deleted) != nullptr; }
bool ModelOwnsGeometry(const TModel& m);
TModel* GeometryModel(int64_t i, WithDeleted deleted = WithDeleted::No);
inline bool ModelOwnsGeometry(int64_t i, WithDeleted deleted = WithDeleted::No) {
  return GeometryModel(i, deleted) != nullptr;
}

std::string CheckStoreInvariants();
