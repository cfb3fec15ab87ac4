/*
 * Converts view-space offsets to 2D screen points, draws the root marker and the spindle as plain
 * lines, and resolves which object a bone's part draws. The drawing functions set neither colour
 * nor alpha, so their lines take whatever the caller last set.
 */
#include "editor/views/rig_marks.h"

#include <charconv>

#include "model/store.h"
#include "platform/draw2d.h"
#include "platform/trunc_int.h"

using platform::DrawLine;

// Screen y grows downwards, so the top view subtracts z to put a larger z higher up. An unknown
// view collapses to the origin (ox, oy).
ScreenPoint RigScreenPoint(int32_t view, const TVertex& r, float ox, float oy) {
  switch (view) {
    case 1: return {ox + r.x, oy + r.y};
    case 2: return {ox + r.x, oy - r.z};
    case 3: return {ox + r.z, oy + r.y};
    default: return {ox, oy};
  }
}

void DrawRigRootMark(int32_t view, float X, float Y, float G) {
  const float k1 = 0.066f * G, k2 = 0.1f * G, k3 = 0.133f * G;
  switch (view) {
    case 1:
      DrawLine(X - k2, Y, X + k2, Y);
      break;
    case 2:  // a pentagon pointing down the screen
      DrawLine(X - k2, Y - k1, X + k2, Y - k1);
      DrawLine(X + k2, Y - k1, X + k2, Y);
      DrawLine(X + k2, Y, X, Y + k3);
      DrawLine(X - k2, Y - k1, X - k2, Y);
      DrawLine(X - k2, Y, X, Y + k3);
      break;
    case 3:
      DrawLine(X + k1, Y, X - k3, Y);
      break;
    default:
      break;
  }
}

void DrawRigSpindle(float x0, float y0, float x1, float y1) {
  // From (0, 0) to (100, 0), e is (5, 0) and n is (0, -5): the axis runs from x = -20 to 105, and
  // the sides lie at y = 5 and -5 between x = 5 and 95.
  const float dx = x1 - x0, dy = y1 - y0;
  const float ex = 0.05f * dx, ey = 0.05f * dy;  // a twentieth of the spindle
  const float nx = ey, ny = -ex;                 // the same, turned a quarter
  DrawLine(x0 - 0.2f * dx, y0 - 0.2f * dy, x1 + ex, y1 + ey);
  DrawLine(x1, y1, x1 - ex - nx, y1 - ey - ny);
  DrawLine(x1, y1, x1 - ex + nx, y1 - ey + ny);
  DrawLine(x0, y0, x0 + ex + nx, y0 + ey + ny);
  DrawLine(x0, y0, x0 + ex - nx, y0 + ey - ny);
  DrawLine(x1 - ex + nx, y1 - ey + ny, x0 + ex + nx, y0 + ey + ny);
  DrawLine(x1 - ex - nx, y1 - ey - ny, x0 + ex - nx, y0 + ey - ny);
}

int32_t PartObjectOf(int32_t part, bool polygonsOnly) {
  if (!ValidModel(part, WithDeleted::Yes)) return -1;
  int32_t e = part;
  const int32_t kind = Models[part]->nType;
  if (kind == ModelType::Group) {
    // An empty first member slot leaves the bone without a part.
    const auto& slot = Models[part]->GroupObjects[0];
    if (!slot) return -1;
    e = slot->Model;
  } else if (polygonsOnly && kind != ModelType::Polygon) {
    return -1;
  }
  // A group's member is not put through the polygonsOnly test; it only needs geometry of its own.
  return ModelOwnsGeometry(e, WithDeleted::Yes) ? e : -1;
}

std::string FloatText(double v) {
  char buf[64];
  // Narrowing to float first yields the shortest digits that restore that float, so 0.1f widened
  // to double prints as 0.1.
  const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::fixed);
  return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

int32_t TruncPixel(double v) { return platform::TruncInt(v); }
