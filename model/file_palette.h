// The file palette: which scene palette colours a saved file uses, numbered
// in order of first use. Both directions are kept without a fixed bound, so
// scene palette indices above 2048 map like any other; only the number of
// file colours is limited (by the file format, checked by the writer).
//
//   FilePalette::Clear()              empty
//   FilePalette::Add(scene)           file index of a scene colour (new ones appended)
//   FilePalette::AddObjectColors(o)   every corner colour of object o, faces in order
//   FilePalette::FileIndex(scene)     file index, -1 when not in the file palette
//   FilePalette::SceneIndex(file)     scene index of file entry `file`
//   FilePalette::Count()              entries so far
//   ObjectGeometry(o, ...)            o's vertex and face ranges when o has usable geometry
//
//   NullColorBuffers()                empties the process-wide palette (and SaveCol/SaveColRef)
//   GetColorCount(o, n)               adds o's colours to it; the new count (o < 0: n)
//   SavePalette()                     the process-wide palette, for the colour panel's listing
//
// SaveCol and SaveColRef (store.h) mirror the process-wide palette where an
// index fits their 2049 entries, for code that reads them directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FilePalette {
 public:
  void Clear();
  int32_t Add(int32_t sceneIndex);
  void AddObjectColors(int32_t object);
  int32_t FileIndex(int32_t sceneIndex) const;
  int32_t SceneIndex(int32_t fileIndex) const { return scene_[static_cast<size_t>(fileIndex)]; }
  int32_t Count() const { return static_cast<int32_t>(scene_.size()); }

 private:
  std::vector<int32_t> scene_;  // file index -> scene index
  std::vector<int32_t> file_;   // scene index -> file index, -1 none; grows as needed
};

// Ranges of an object whose vertices and faces may be followed: it exists,
// its kind owns geometry and both ranges lie inside what was built. A range
// may be empty (end = start - 1). False leaves the outputs empty.
bool ObjectGeometry(int32_t object, int32_t& vertexStart, int32_t& vertexEnd, int32_t& faceStart,
                    int32_t& faceEnd);

int32_t NullColorBuffers();
int32_t GetColorCount(int32_t object, int32_t n);
const FilePalette& SavePalette();
