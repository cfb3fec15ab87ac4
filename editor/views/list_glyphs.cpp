// [SECTION] Object list glyphs: eye, tree marks, face triangle and corner dots.
#include "editor/views/list_glyphs.h"

#include "core/core3d.h"
#include "framework/kit_images.h"
#include "platform/draw2d.h"

namespace views {

namespace {

void Line(int x1, int y1, int x2, int y2) { platform::DrawLine(float(x1), float(y1), float(x2), float(y2), true); }

}  // namespace

int DrawEye(int x, int y, int on, int faceRow) {
  if (faceRow != 0) platform::SetColor(235, 235, 235);
  if (on != 0) {
    platform::SetAlpha(1.0f);
    MDrawImageFrame(x + 2, y + 4, 12, 12, "eye.png", 0);
  } else {
    platform::SetAlpha(0.1f);
    MDrawImageFrame(x, y + 3, 16, 16, "eye.png", 0);
  }
  // The tree marks draw with the alpha in effect, so the faint 0.1 of a hidden eye must not carry
  // over to them.
  platform::SetAlpha(1.0f);
  return 0;
}

int DrawLink(int x, int y, int size, int code) {
  // Whole-number division: a 17-pixel cell gives h = 8, r = 1 and m = 3.
  const int h = size / 2, r = size / 9, m = size / 5;
  const int cx = x + h, cy = y + h, right = x + size, bottom = y + size;
  // The box is drawn first and the switch adds its stem or lead-in. LINK_BOX has no case of its
  // own and so stays a bare box.
  const bool box = code == LINK_BOX_STEM || code == LINK_BOX_LEAD_STEM || code == LINK_BOX_LEAD || code == LINK_BOX;
  if (box) {
    // The four sides stop short of the corners, which leaves them open. The box spans cy - r - 2
    // to cy + r, so its middle is cy - 1, the height at which branches and lead-ins run.
    Line(cx - r, cy + r, cx + r, cy + r);
    Line(cx - r - 1, cy + r - 1, cx - r - 1, cy - r - 1);
    Line(cx - r, cy - r - 2, cx + r, cy - r - 2);
    Line(cx + r + 1, cy + r - 1, cx + r + 1, cy - r - 1);
  }
  switch (code) {
    case LINK_BOX_STEM: Line(cx, cy + r, cx, bottom); break;
    case LINK_THROUGH: Line(cx, y, cx, bottom); break;
    case LINK_LAST:
      // The upper half ends at the branch, since no sibling follows below; LINK_BRANCH instead
      // runs on to the cell's bottom to meet the next row.
      Line(cx, y, cx, cy - 1);
      Line(cx, cy - 1, right, cy - 1);
      break;
    case LINK_BRANCH:
      Line(cx, y, cx, bottom);
      Line(cx, cy - 1, right, cy - 1);
      break;
    case LINK_BOX_LEAD_STEM:
      Line(cx, cy + r, cx, bottom);
      // The lead-in stops at the box's left side, cx - r - 1, so it does not cross the inside.
      Line(x, cy - 1, cx - r - 1, cy - 1);
      break;
    case LINK_BOX_LEAD: Line(x, cy - 1, cx - r - 1, cy - 1); break;
    case LINK_OPEN:
      // The two slanted lines meet at the cell's centre, so the triangle is 2m wide and m high: 6
      // by 3 pixels in a 17-pixel cell.
      Line(cx - m, cy - m, cx + m, cy - m);
      Line(cx - m, cy - m, cx, cy);
      Line(cx + m, cy - m, cx, cy);
      break;
    case LINK_CLOSED:
      Line(cx - m, cy - m, cx - m, cy + m);
      Line(cx - m, cy - m, cx, cy);
      Line(cx - m, cy + m, cx, cy);
      break;
    default: break;
  }
  return 0;
}

int DrawFace(int x, int y) {
  Line(x + 4, y, x, y + 3);
  Line(x, y + 3, x + 7, y + 5);
  Line(x + 7, y + 5, x + 4, y);
  return 0;
}

// These are the corners of DrawFace's outline, so a change to one picture's offsets belongs in the
// other too.
int DrawVertex(int x, int y) {
  platform::Plot(float(x + 4), float(y));
  platform::Plot(float(x), float(y + 3));
  platform::Plot(float(x + 7), float(y + 5));
  return 0;
}

}  // namespace views

// The application object's names for them.
int T3dCore::DrawEye(int x, int y, int on, int faceRow) { return views::DrawEye(x, y, on, faceRow); }
// The views:: prefix is needed: inside the member, the bare name would find the member itself and
// recurse.
int T3dCore::DrawLink(int x, int y, int size, int code) { return views::DrawLink(x, y, size, code); }
int T3dCore::DrawFace(int x, int y) { return views::DrawFace(x, y); }
int T3dCore::DrawVertex(int x, int y) { return views::DrawVertex(x, y); }
