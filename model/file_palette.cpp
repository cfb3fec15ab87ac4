/*
 * Numbers the scene colours an object's faces use, in order of first use, and checks object ranges
 * before they are followed. Add keeps two vectors as inverse maps. NullColorBuffers should start a
 * collection, then GetColorCount adds objects one by one and copies new entries to SaveCol and
 * SaveColRef.
 */
#include "model/file_palette.h"

#include "model/builder.h"
#include "model/store.h"

void FilePalette::Clear() {
  scene_.clear();
  file_.clear();
}

int32_t FilePalette::Add(int32_t sceneIndex) {
  if (sceneIndex < 0) return -1;
  const auto key = static_cast<size_t>(sceneIndex);
  // New slots are filled with -1: index 5 on an empty map makes six entries, all unused until the
  // next lines.
  if (key >= file_.size()) file_.resize(key + 1, -1);
  if (file_[key] < 0) {
    // Count is taken before the push, so it equals the new entry's position. Adding 7, 3, 7
    // returns 0, 1, 0.
    file_[key] = Count();
    scene_.push_back(sceneIndex);
  }
  return file_[key];
}

int32_t FilePalette::FileIndex(int32_t sceneIndex) const {
  if (sceneIndex < 0 || static_cast<size_t>(sceneIndex) >= file_.size()) return -1;
  return file_[static_cast<size_t>(sceneIndex)];
}

void FilePalette::AddObjectColors(int32_t object) {
  int32_t vs, ve, fs, fe;
  if (!ObjectGeometry(object, vs, ve, fs, fe)) return;
  for (int32_t f = fs; f <= fe; ++f) {
    const TFaceColor& c = FaceCols[f];
    Add(c.col1);
    Add(c.col2);
    Add(c.col3);
  }
}

bool ObjectGeometry(int32_t object, int32_t& vertexStart, int32_t& vertexEnd, int32_t& faceStart,
                    int32_t& faceEnd) {
  // Set before any check, so a start-to-end loop runs zero times after a failure.
  vertexStart = faceStart = 0;
  vertexEnd = faceEnd = -1;
  const TModel* found = LiveModel(object, WithDeleted::Yes);
  if (!found) return false;
  const TModel& m = *found;
  if (!KindOwnsGeometry(m.nType)) return false;
  const bool vertsOk = m.VertexEnd == m.VertexStart - 1 ||
                       (m.VertexStart >= 0 && m.VertexEnd >= m.VertexStart && m.VertexEnd < ModelData.VertexPos);
  const bool facesOk = m.FaceEnd == m.FaceStart - 1 ||
                       (m.FaceStart >= 0 && m.FaceEnd >= m.FaceStart && m.FaceEnd < ModelData.FacePos);
  if (!vertsOk || !facesOk) return false;
  vertexStart = m.VertexStart;
  vertexEnd = m.VertexEnd;
  faceStart = m.FaceStart;
  faceEnd = m.FaceEnd;
  return true;
}

namespace {

FilePalette g_savePalette;

void Mirror(int32_t fileIndex) {
  const int32_t scene = g_savePalette.SceneIndex(fileIndex);
  // Each side is checked separately, so one mirror may hold an entry that the other has no room
  // for.
  if (SaveCol.InRange(fileIndex)) SaveCol[fileIndex] = scene;
  if (SaveColRef.InRange(scene)) SaveColRef[scene] = fileIndex;
}

}  // namespace

int32_t NullColorBuffers() {
  g_savePalette.Clear();
  for (int32_t i = 0; i < SaveCol.Length(); ++i) SaveCol[i] = -1;
  for (int32_t i = 0; i < SaveColRef.Length(); ++i) SaveColRef[i] = -1;
  return 0;
}

int32_t GetColorCount(int32_t object, int32_t n) {
  if (object < 0) return n;
  const int32_t before = g_savePalette.Count();
  g_savePalette.AddObjectColors(object);
  // Only entries this object added need copying; earlier ones are mirrored already.
  for (int32_t i = before; i < g_savePalette.Count(); ++i) Mirror(i);
  return g_savePalette.Count();
}

const FilePalette& SavePalette() { return g_savePalette; }
