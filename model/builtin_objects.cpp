#include <cstdio>
#include <string>

#include "model/builder.h"

// The six built-in objects, read front to back by one cursor exactly as a
// stored model would be: markers (whole numbers at or below -999991) frame
// the lists; a colour is r, g, b, a (0..1), a vertex x, y, z, a face three
// corners relative to the object's first vertex and a colour number into
// the object's own colour list.
//
// Slots 1..3 are arrows along z, y and x (both windings), slot 0 all three
// arrows in one winding, slot 4 a marker of three arms from the origin and
// slot 5 a tiny tree. The renderer draws slots 1..4 by their slot numbers.

namespace {

struct TableValue {
  double number;
  const char* text;
  constexpr TableValue(double n) : number(n), text(nullptr) {}  // NOLINT: table literal
};
struct T : TableValue {
  explicit constexpr T(const char* s) : TableValue(0) { text = s; }
};

constexpr double kObjectStart = -999999;
constexpr double kColorsStart = -999998;
constexpr double kVertexesStart = -999997;
constexpr double kFacesStart = -999996;
constexpr double kObjectEnd = -999995;
constexpr double kColorsEnd = -999994;
constexpr double kVertexesEnd = -999993;
constexpr double kFacesEnd = -999992;
constexpr double kTableEnd = -999991;

const TableValue kBuiltinTable[] = {
    kObjectStart, T("axis"),
    kColorsStart,
    1, 0, 0, 1,
    0, 1, 0, 1,
    0, 0, 1, 1,
    kColorsEnd,
    kVertexesStart,
    0.02, 0, 0,
    -0.02, 0, 0,
    0, 1, 0,
    0.12, 0.75, 0,
    -0.12, 0.75, 0,
    0, 0.02, 0,
    0, -0.02, 0,
    1, 0, 0,
    0.75, 0.12, 0,
    0.75, -0.12, 0,
    0, 0, 0.02,
    0, 0, -0.02,
    0, 1, 0,
    0, 0.75, 0.12,
    0, 0.75, -0.12,
    0, 0, 0.02,
    0, 0, -0.02,
    1, 0, 0,
    0.75, 0, 0.12,
    0.75, 0, -0.12,
    0.02, 0, 0,
    -0.02, 0, 0,
    0, 0, 1,
    0.12, 0, 0.75,
    -0.12, 0, 0.75,
    0, 0.02, 0,
    0, -0.02, 0,
    0, 0, 1,
    0, 0.12, 0.75,
    0, -0.12, 0.75,
    kVertexesEnd,
    kFacesStart,
    0, 1, 2, 1,
    2, 3, 4, 1,
    5, 6, 7, 0,
    7, 8, 9, 0,
    10, 11, 12, 1,
    12, 13, 14, 1,
    15, 16, 17, 0,
    17, 18, 19, 0,
    20, 21, 22, 2,
    22, 23, 24, 2,
    25, 26, 27, 2,
    27, 28, 29, 2,
    kFacesEnd,
    kObjectEnd,
    kObjectStart, T("z axis"),
    kColorsStart,
    0, 0, 1, 1,
    kColorsEnd,
    kVertexesStart,
    0.02, 0, 0,
    -0.02, 0, 0,
    0, 0, 1,
    0.12, 0, 0.75,
    -0.12, 0, 0.75,
    0, 0.02, 0,
    0, -0.02, 0,
    0, 0, 1,
    0, 0.12, 0.75,
    0, -0.12, 0.75,
    kVertexesEnd,
    kFacesStart,
    0, 1, 2, 0,
    2, 3, 4, 0,
    5, 6, 7, 0,
    7, 8, 9, 0,
    0, 2, 1, 0,
    2, 4, 3, 0,
    5, 7, 6, 0,
    7, 9, 8, 0,
    kFacesEnd,
    kObjectEnd,
    kObjectStart, T("y axis"),
    kColorsStart,
    0, 1, 0, 1,
    kColorsEnd,
    kVertexesStart,
    0.02, 0, 0,
    -0.02, 0, 0,
    0, 1, 0,
    0.12, 0.75, 0,
    -0.12, 0.75, 0,
    0, 0, 0.02,
    0, 0, -0.02,
    0, 1, 0,
    0, 0.75, 0.12,
    0, 0.75, -0.12,
    kVertexesEnd,
    kFacesStart,
    0, 1, 2, 0,
    2, 3, 4, 0,
    5, 6, 7, 0,
    7, 8, 9, 0,
    0, 2, 1, 0,
    2, 4, 3, 0,
    5, 7, 6, 0,
    7, 9, 8, 0,
    kFacesEnd,
    kObjectEnd,
    kObjectStart, T("x axis"),
    kColorsStart,
    1, 0, 0, 1,
    kColorsEnd,
    kVertexesStart,
    0, 0.02, 0,
    0, -0.02, 0,
    1, 0, 0,
    0.75, 0.12, 0,
    0.75, -0.12, 0,
    0, 0, 0.02,
    0, 0, -0.02,
    1, 0, 0,
    0.75, 0, 0.12,
    0.75, 0, -0.12,
    kVertexesEnd,
    kFacesStart,
    0, 1, 2, 0,
    2, 3, 4, 0,
    5, 6, 7, 0,
    7, 8, 9, 0,
    0, 2, 1, 0,
    2, 4, 3, 0,
    5, 7, 6, 0,
    7, 9, 8, 0,
    kFacesEnd,
    kObjectEnd,
    kObjectStart, T("center axis"),
    kColorsStart,
    0.8, 0.8, 0.5, 0.75,
    0.8, 0.4, 0.4, 0.75,
    0.4, 0.8, 0.4, 0.75,
    0.4, 0.4, 0.8, 0.75,
    kColorsEnd,
    kVertexesStart,
    0.2, 0, 0,
    0, 0.2, 0,
    0, 0, 0.2,
    0, 0, 0,
    0.16, 0.02, 0,
    0.16, -0.02, 0,
    0.16, 0, 0.02,
    0.16, 0, -0.02,
    0, 0.16, 0.02,
    0, 0.16, -0.02,
    0.02, 0.16, 0,
    -0.02, 0.16, 0,
    0.02, 0, 0.16,
    -0.02, 0, 0.16,
    0, 0.02, 0.16,
    0, -0.02, 0.16,
    kVertexesEnd,
    kFacesStart,
    3, 3, 0, 0,
    3, 3, 1, 0,
    3, 3, 2, 0,
    0, 4, 5, 1,
    0, 6, 7, 1,
    1, 8, 9, 2,
    1, 10, 11, 2,
    2, 12, 13, 3,
    2, 14, 15, 3,
    kFacesEnd,
    kObjectEnd,
    kObjectStart, T("tree"),
    kColorsStart,
    0.089854, 0.813333, 0.094044, 1,
    0.389854, 0.213333, 0.194044, 1,
    kColorsEnd,
    kVertexesStart,
    0, 0, 0.15,
    0.07, 0, 0.01,
    -0.08, 0, 0,
    0, 0.9, 0.07,
    -0.2, 0.4, -0.15,
    0.1, 0.4, -0.2,
    0, 0.501, 0,
    kVertexesEnd,
    kFacesStart,
    2, 1, 3, 1,
    1, 0, 3, 1,
    0, 2, 3, 1,
    4, 5, 6, 0,
    kFacesEnd,
    kObjectEnd,
    kTableEnd,
};

class TableCursor {
 public:
  float Float() { return static_cast<float>(Next().number); }
  int32_t Int() { return static_cast<int32_t>(Next().number); }
  std::string Text() {
    const TableValue& v = Next();
    return v.text ? v.text : std::string();
  }

 private:
  const TableValue& Next() {
    constexpr size_t n = sizeof(kBuiltinTable) / sizeof(kBuiltinTable[0]);
    // Past the end reads as the table end, so a damaged table cannot run away.
    static const TableValue end(kTableEnd);
    return pos_ < n ? kBuiltinTable[pos_++] : end;
  }
  size_t pos_ = 0;
};

// A colour channel 0..1 as the byte the palette stores: the product is exact
// in double precision and then truncated.
int32_t TableByte(float channel) { return static_cast<int32_t>(static_cast<double>(channel) * 255.0); }

}  // namespace

int32_t TmodelData::Init() {
  TableCursor cursor;
  for (;;) {
    data = cursor.Float();
    if (data == static_cast<float>(kObjectStart)) {
      txt = cursor.Text();
      ModelBegin(ModelPtr, txt, ModelType::Polygon);
      while (data != static_cast<float>(kObjectEnd) && data != static_cast<float>(kTableEnd)) {
        data = cursor.Float();
        if (data == static_cast<float>(kColorsStart)) {
          ColorPos = 0;
          while (data != static_cast<float>(kColorsEnd)) {
            data = cursor.Float();
            if (data == static_cast<float>(kTableEnd)) break;
            if (data > static_cast<float>(kTableEnd)) {
              r = data;
              g = cursor.Float();
              b = cursor.Float();
              a = cursor.Float();
              const int32_t index = AddColori(TableByte(r), TableByte(g), TableByte(b), TableByte(a));
              if (ColorPos < static_cast<int32_t>(colpos.size())) colpos[ColorPos++] = index;
            }
          }
        } else if (data == static_cast<float>(kVertexesStart)) {
          VertexBegin();
          while (data != static_cast<float>(kVertexesEnd)) {
            data = cursor.Float();
            if (data == static_cast<float>(kTableEnd)) break;
            if (data > static_cast<float>(kTableEnd)) {
              const float x = data;
              y = cursor.Float();
              z = cursor.Float();
              AddVertex(VertexPos, x, y, z);
              IncVertex();
            }
          }
          VertexEnd();
        } else if (data == static_cast<float>(kFacesStart)) {
          FaceBegin();
          while (data != static_cast<float>(kFacesEnd)) {
            data = cursor.Float();
            if (data == static_cast<float>(kTableEnd)) break;
            if (data > static_cast<float>(kTableEnd)) {
              const float v1 = data;
              v2 = cursor.Float();
              v3 = cursor.Float();
              col = cursor.Int();
              const int32_t p = (col >= 0 && col < ColorPos) ? colpos[col] : 0;
              AddFace(FacePos, VertexPtr, v1, v2, v3, p, p, p);
              IncFace();
            }
          }
          FaceEnd();
        }
      }
    }
    // Also runs when the table end is read, so the count ends one past the
    // sixth object and the next object lands in slot 6.
    ModelEnd();
    if (data == static_cast<float>(kTableEnd)) break;
  }
  return 0;
}
