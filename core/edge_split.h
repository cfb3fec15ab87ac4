// Splitting edges at their midpoints into a new object: what the two edge
// subdivisions share. Which face corners count as marked is the caller's
// rule (the vertex's sel, or the face's own corner flag in face pick mode).
//
//   EdgeTable                split edges in the order they were met: the two
//                            ends (store indices, in the order of the face that
//                            met the edge first) and the local number of the
//                            midpoint. Lookups match either order of the ends.
//                            It grows; there is no limit on split edges.
//   BeginEdgeSplit(src, name, marked, edges, onSplitEdge)
//                            sets every source vertex's sel2 to -1, begins the
//                            new object (kind 0) and adds, for the faces with at
//                            least two marked corners (faces in store order):
//                            first a copy of each of their corners not yet
//                            copied (corners v1, v2, v3; sel2 becomes the copy's
//                            local number), then a midpoint (GetMidVertex2 of
//                            the two ends) for each edge v1-v2, v1-v3, v2-v3
//                            whose ends are both marked and that is not in the
//                            table yet. onSplitEdge(e) hears of every such edge
//                            (e = 0, 1, 2 in that order) before its lookup.
//                            Ends with VertexEnd and FaceBegin.
//   AddSplitFaces(f, marks, edges, oneThree)
//                            the triangles of face f (a, b, c the copies of
//                            v1, v2, v3; mXY the midpoints), each with the
//                            face's col1, col2, col3 and the builder's UVs:
//                              v1, v2 marked only  (c, a, m12), (c, m12, b)
//                              v1, v3 marked only  oneThree order of
//                                                  (b, c, m13) and (b, m13, a)
//                              v2, v3 marked only  (a, b, m23), (a, m23, c)
//                              all three           (a, m12, m13), (m12, b, m23),
//                                                  (m23, c, m13), (m13, m12, m23)
//                              fewer than two      nothing
//                            Every triangle keeps the winding of its face.
//
// Faces with a corner outside the source's own vertex range are skipped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class TModel;

class EdgeTable {
 public:
  struct Entry {
    int32_t first, second, mid;
  };
  // The midpoint's local number, or -1 when the edge is not in the table.
  int32_t Find(int32_t p, int32_t q) const;
  void Add(int32_t p, int32_t q, int32_t mid);
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  static uint64_t Key(int32_t p, int32_t q);
  std::vector<Entry> entries_;
  std::unordered_map<uint64_t, int32_t> index_;  // key -> position in entries_
};

using CornerMarked = std::function<bool(int32_t face, int32_t corner)>;
using CornerMarks = std::array<bool, 3>;

// Order of the two triangles of a face whose v1-v3 edge alone is split.
enum class OneThree { CornerFirst, MidFirst };

void BeginEdgeSplit(const TModel& src, const std::string& name, const CornerMarked& marked, EdgeTable& edges,
                    const std::function<void(int32_t edge)>& onSplitEdge);
void AddSplitFaces(int32_t f, const CornerMarks& marks, const EdgeTable& edges, OneThree oneThree);
