// A small scene for the kept buffers of the 3D view (polygon objects drawn
// from GL buffers, voxels in runs) and every kind of change its writers make,
// each through the writer the editor calls. After each change the next frame
// must draw what a frame drawn from scratch draws.
//
//   BuildScene()     a one-sided box of three faces in several colours and
//                    texture coordinates, a two-sided triangle, and a run of
//                    five voxels in four colours with a hidden one among them
//   FreshScene()     the same in a fresh store, nothing kept from before
//   SceneChanges()   the changes: name, what it does, whether the next frame
//                    must upload something
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/selection_tools.h"
#include "core/uv_projection.h"
#include "core/voxel_cells.h"
#include "core/voxel_colour_tools.h"
#include "model/deformers.h"
#include "model/editor_modes.h"
#include "model/import_obj.h"
#include "model/palette.h"
#include "model/selection.h"
#include "model/store.h"
#include "model/store_marks.h"
#include "model/undo.h"
#include "model/voxel_cells.h"
#include "render/model_buffers.h"
#include "render/render_state.h"
#include "support/store_fixture.h"

namespace rendertest {

struct Scene {
  int32_t box = -1, twoSided = -1, firstVoxel = -1, hiddenVoxel = -1, lastVoxel = -1;
  int32_t red = -1;  // a palette entry the box uses
};

inline Scene BuildScene() {
  Scene s;
  s.red = AddColor(220, 40, 30, 255);
  const int32_t green = AddColor(30, 200, 60, 255), blue = AddColor(40, 60, 230, 200);
  s.box = qvtest::BuildObject("box", ModelType::Polygon,
                              {{-0.4f, -0.3f, 0.1f}, {0.3f, -0.4f, 0.2f}, {0.4f, 0.3f, -0.1f}, {-0.3f, 0.4f, 0}},
                              {{0, 1, 2, s.red}, {0, 2, 3, green}, {1, 3, 2, blue}});
  const TModel& box = *Models[s.box];
  FaceCols[box.FaceStart].col2 = green;
  FaceCols[box.FaceStart + 1].col3 = blue;
  TFaceVertex& uv = FaceVerts[box.FaceStart + 2];
  uv.tx1 = 0.25f, uv.ty1 = 0.5f, uv.tx2 = 0.75f, uv.ty2 = 0.125f;
  Models[s.box]->bend = 0;
  s.twoSided = qvtest::BuildObject("two", ModelType::Polygon, {{0.5f, 0, 0}, {0.9f, 0.1f, 0}, {0.6f, 0.5f, 0.2f}},
                                   {{0, 1, 2, green}});
  Models[s.twoSided]->is2Sided = 1;  // bend stays 1: no weights, nothing moves
  const int32_t colours[5] = {s.red, green, blue, green, s.red};
  for (int k = 0; k < 5; ++k) {
    const int32_t v = BuildVoxelObject(VoxelCellCoord(float(k - 6)), VoxelCellCoord(float(k % 2)), 0, colours[k]);
    if (k == 0) s.firstVoxel = v;
    if (k == 2) s.hiddenVoxel = v;
    s.lastVoxel = v;
  }
  Models[s.hiddenVoxel]->Visible = 0;
  return s;
}

// A fresh store holding the scene, nothing kept from before, and the globals
// the changes touch at their start values.
inline Scene FreshScene() {
  ResetModelStore();
  render::ForgetKeptBuffers();
  CurrentPick = 0;
  GLWindPower = 0;
  gRunTime = 0;
  return BuildScene();
}

// The snap box: cells x0..x1, y y0..y1, z 0.
inline void SnapBox(int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  gSnapX = x0, gSnapX1 = x1 + 1;
  gSnapY = y1, gSnapY1 = y0 - 1;
  gSnapZ = 0, gSnapZ1 = 0;
}

// Weights on every vertex of the box, as the soft-selection tools leave them.
inline void WeighBox(const Scene& s) {
  const TModel& m = *Models[s.box];
  for (int32_t v = m.VertexStart; v <= m.VertexEnd; ++v) Vertexes[v].weight = v == m.VertexStart ? 1.0f : 0.5f;
  MarkSelectionChanged();
}

struct SceneChange {
  std::string name;
  std::function<void(const Scene&)> change;
  bool uploads = true;  // the next frame remakes a buffer
};

inline std::vector<SceneChange> SceneChanges() {
  return {
      {"a deformer moves vertices",
       [](const Scene& s) {
         WeighBox(s);
         VertexStoreTemp(s.box);
         VertexMove(s.box, 0.05f, -0.1f, 0.02f);
       }},
      {"undo puts them back",
       [](const Scene& s) {
         UndoStore(s.box);
         WeighBox(s);
         VertexStoreTemp(s.box);
         VertexMove(s.box, 0.2f, 0, 0);
         Undo(s.box);
       }},
      {"corners recoloured", [](const Scene& s) { AssignBaseColor(s.box, 10, 250, 250); }},
      {"a palette entry edited in place", [](const Scene& s) { Colors[s.red].g = 0.75f; }},
      {"an object added",
       [](const Scene&) {
         const int32_t c = AddColor(250, 250, 0, 255);
         qvtest::BuildObject("added", ModelType::Polygon, {{0, 0, 0.3f}, {0.2f, 0, 0.3f}, {0, 0.2f, 0.3f}},
                             {{0, 1, 2, c}});
       }},
      {"an object deleted", [](const Scene& s) { Models[s.twoSided]->Deleted = 1, Models[s.twoSided]->Visible = 0; },
       false},
      {"a file loaded",
       [](const Scene&) {
         const std::string obj = "v 0 0 0\nv 0.3 0 0\nv 0 0.3 0.1\nv 0.3 0.3 0\nf 1 2 3\nf 2 4 3\n";
         ImportOBJData(std::span(reinterpret_cast<const uint8_t*>(obj.data()), obj.size()), "loaded.obj");
         if (TModel* m = LiveModel(ObjectCount - 1)) m->Visible = 1;
       }},
      {"texture coordinates projected",
       [](const Scene& s) {
         CurrentPick = 2;
         InvertSelection(s.box);  // every face flagged
         ProjectUVPlanar(s.box, 101, {2, 7, 3, 9});
       }},
      {"winding flipped",
       [](const Scene& s) {
         VertexSelectOff(s.box, 1);
         FlipSelectedWinding();
       }},
      {"bend weights set",
       [](const Scene& s) {
         Models[s.box]->bend = 1;
         WeighBox(s);
         BendWeighted(s.box, 0, 40);
         GLWindPower = 1;  // the frame's wind without a wind object is (0, 0, power)
       },
       false},  // the box is streamed, bent, from now on
      {"tint from an animation channel",
       [](const Scene& s) {
         TAnim& c = *Models[s.box]->AnimModel[0];
         c.send = 11, c.wave = 0, c.speed = 0, c.scale = 0.5f, c.offset = 0.25f;
         gRunTime = 500;
       }},
      {"a voxel added",
       [](const Scene&) { CreateVoxelOnCell(-1, 1, 0, 90, 90, 200, 255); }},
      {"a voxel removed", [](const Scene&) { RemoveVoxelOnCell(-3, 1, 0); }},
      {"a removed voxel revived",
       [](const Scene&) {
         RemoveVoxelOnCell(-5, 1, 0);
         CreateVoxelOnCell(-5, 1, 0, 250, 10, 10, 255);
       }},
      {"voxels moved",
       [](const Scene&) {
         SnapBox(-6, -4, 0, 1);
         MoveSnapBoxVoxels(0, 0, 1);
       }},
      {"voxels recoloured",
       [](const Scene&) {
         SnapBox(-6, -2, 0, 1);
         VoxelColourAssign({5, 5, 5, 255});
       }},
      {"a voxel hidden", [](const Scene& s) { Models[s.lastVoxel]->Visible = 0; }},
      {"a hidden voxel shown", [](const Scene& s) { Models[s.hiddenVoxel]->Visible = 1; }},
  };
}

}  // namespace rendertest
