// Pictograms 0..76: the first button strip. Each case names the buttons that
// show it; the object list also shows 46 (polygon model), 67 (group), 68 (bone).
#include "pictograms.h"

#include "detmath.h"
#include "solids.h"

namespace resgen {

namespace {

// A square of corner dots and edges: the pick-mode pictures share it.
void PickSquare(Pen& p, int lit) {
  // The value of lit picks what is highlighted: 0 a corner, 1 an edge, 2 the whole face. The
  // corners are deliberately uneven, and the accent edge and corner reuse the same points, so
  // moving one point moves everything attached to it.
  const Vec a{7, 9}, b{25, 7}, c{26, 24}, d{6, 25};
  if (lit == 2) p.Fill({a, b, c, d}, kAccentBody);
  p.Stroke({a, b, c, d}, true, kW * 0.8, lit == 1 ? kFaint : kInk);
  if (lit == 1) p.Line(b, c, kW * 1.4, kAccent);
  for (Vec v : {a, b, c, d}) p.Disc(v, 2.6, kInk);
  // Radius 3.6 fully covers the plain dot of 2.6 at the same corner, so this must come after the
  // loop.
  if (lit == 0) p.Disc(b, 3.6, kAccent);
}

// Each arrow runs from the centre to distance r, so a centre of 16 with r = 13 reaches from 3 to
// 29.
void MoveArrows(Pen& p, Vec c, double r) {
  p.Arrow(c, {c.x + r, c.y});
  p.Arrow(c, {c.x - r, c.y});
  p.Arrow(c, {c.x, c.y + r});
  p.Arrow(c, {c.x, c.y - r});
}

// A small solid square in the lower left grows along the arrow to the dashed outline. For c = (16,
// 16) and r = 12 the square spans x 4 to 17.2 and y 14.8 to 28, and the arrow ends at (28, 4).
// Only the top and right of the large square are dashed, as the small one marks the opposite
// corner.
void ScaleMark(Pen& p, Vec c, double r) {
  p.Rect(c.x - r, c.y - r * 0.1, c.x + r * 0.1, c.y + r, kBody);
  p.RoundFrame(c.x - r, c.y - r * 0.1, c.x + r * 0.1, c.y + r, 0.5, kW * 0.8);
  p.Dashed({c.x - r, c.y - r}, {c.x + r, c.y - r}, 2.5, 2, kW * 0.6, kFaint);
  p.Dashed({c.x + r, c.y - r}, {c.x + r, c.y + r}, 2.5, 2, kW * 0.6, kFaint);
  p.Arrow({c.x - r * 0.05, c.y + r * 0.05}, {c.x + r, c.y - r});
}

void RotateMark(Pen& p, Vec c, double r) {
  // The arc sweeps 1.6 pi, or 288 degrees. With y pointing down, the remaining 72-degree gap lies
  // at the bottom.
  p.ArcArrow(c, r, kPi * 0.75, kPi * 2.35);
  p.Disc(c, 2.2);
}

// A short column with one end marked: the custom object's top and bottom.
void Column(Pen& p, bool top, int shape) {
  const double x0 = 9, x1 = 23, y0 = 11, y1 = 23;
  p.Rect(x0, y0, x1, y1, kBody);
  p.Line({x0, y0}, {x0, y1}, kW * 0.8, kFaint);
  p.Line({x1, y0}, {x1, y1}, kW * 0.8, kFaint);
  // ey is the height of the marked end and dir points away from the body: up (-1) for the top,
  // down (+1) for the bottom. The same formulas then serve both ends.
  const double ey = top ? y0 : y1, dir = top ? -1 : 1;
  const double other = top ? y1 : y0;
  p.Line({x0, other}, {x1, other}, kW * 0.8, kFaint);
  // Shape is 0 for flat, 1 for round and 2 for pointed; another value would leave this path empty.
  std::vector<Vec> end;
  if (shape == 0) end = {{x0, ey}, {x1, ey}};
  if (shape == 1)
    for (int i = 0; i <= 12; ++i) {
      // Walks a half circle of radius 7 from the left side to the right. For the top end, i = 0
      // gives (9, 11), i = 6 gives (16, 4) and i = 12 gives (23, 11), so the curve meets both side
      // lines.
      const double a = kPi * i / 12;
      end.push_back({16 - 7 * Cos(a), ey + dir * 7 * Sin(a)});
    }
  if (shape == 2) end = {{x0, ey}, {16, ey + dir * 8}, {x1, ey}};
  // The flat end is a single line with no area, so only the other two are filled.
  if (shape != 0) p.Fill(end, kAccentBody);
  p.Stroke(end, false, kW * 1.2, kAccent);
}

void Trapezoid(Pen& p, bool narrowLeft) {
  const double l = narrowLeft ? 7 : 4, r = narrowLeft ? 4 : 7;
  p.Shape({{5, 16 - l}, {27, 16 - r}, {27, 16 + r}, {5, 16 + l}});
  if (narrowLeft) {
    p.Arrow({10, 3}, {10, 8}, kW * 0.8, 4, kAccent);
    p.Arrow({10, 29}, {10, 24}, kW * 0.8, 4, kAccent);
  } else {
    p.Arrow({22, 3}, {22, 8}, kW * 0.8, 4, kAccent);
    p.Arrow({22, 29}, {22, 24}, kW * 0.8, 4, kAccent);
  }
}

// Kinds 1 and 2 divide the window; any other value accents it whole as a single view.
void Layout(Pen& p, int kind) {
  const double x0 = 4, y0 = 6, x1 = 28, y1 = 26;
  p.Rect(x0, y0, x1, y1, kBody);
  if (kind == 1) {  // four views
    p.Line({16, y0}, {16, y1}, kW * 0.8);
    p.Line({x0, 16}, {x1, 16}, kW * 0.8);
    // Starts half a unit past the dividers so that the fill does not hide them entirely.
    p.Rect(16.5, 16.5, x1, y1, kAccentBody);
  } else if (kind == 2) {  // one large and three small
    p.Line({21, y0}, {21, y1}, kW * 0.8);
    // The heights 12.7 and 19.3 split the 20-unit frame into thirds.
    p.Line({21, 12.7}, {x1, 12.7}, kW * 0.8);
    p.Line({21, 19.3}, {x1, 19.3}, kW * 0.8);
    p.Rect(x0, y0, 20.5, y1, kAccentBody);
  } else {
    p.Rect(x0, y0, x1, y1, kAccentBody);
  }
  // Drawn last so that the fills do not cover the border.
  p.RoundFrame(x0, y0, x1, y1, 1, kW);
}

// The flag gives the direction of the reflection, not of the dashed line: true stacks the
// triangles above and below a horizontal line. The accented triangle is the other one reflected
// about 16, so 13 becomes 19 and 4 becomes 28; change both together.
void Mirror(Pen& p, bool vertical) {
  if (!vertical) {
    p.Shape({{13, 8}, {13, 24}, {4, 24}});
    p.Shape({{19, 8}, {19, 24}, {28, 24}}, kAccentBody, kW, kAccent);
    p.Dashed({16, 3}, {16, 29}, 3, 2, kW * 0.7);
  } else {
    p.Shape({{8, 13}, {24, 13}, {24, 4}});
    p.Shape({{8, 19}, {24, 19}, {24, 28}}, kAccentBody, kW, kAccent);
    p.Dashed({3, 16}, {29, 16}, 3, 2, kW * 0.7);
  }
}

}  // namespace

// A faint frame at quarter opacity, which keeps the place of a number without a picture visible in
// the strip.
void DrawPlaceholder(Pen& p) { p.RoundFrame(9, 9, 23, 23, 3, kW * 0.6, Grey(242, 0.25)); }

// The case number is the icon's position in the strip as well as the number its users ask for, so
// cases must not be renumbered. Numbers without a case, such as 5 or 57, get the placeholder.
void DrawIconsFirst(Pen& p, int n) {
  switch (n) {
    case 0:  // select: the pointer
      p.Shape({{9, 4}, {9, 25}, {14, 20}, {18, 28}, {21.5, 26.5}, {17.5, 18.5}, {24.5, 18.5}},
              Grey(242, 0.55));
      break;
    case 1: {  // hand: pan the view
      p.RoundRect(8, 14, 23, 28, 5, kBody);
      for (int i = 0; i < 4; ++i) {
        // Fingers stand at x 9.5, 13.7, 17.9 and 22.1; the outer two stop at y 8.5, the inner two
        // reach y 6.
        const double x = 9.5 + i * 4.2;
        p.Line({x, 16}, {x, 6 + (i == 0 || i == 3 ? 2.5 : 0)}, 3.4);
      }
      p.Line({22, 20}, {27, 14}, 3.4);
      p.RoundFrame(8, 14, 23, 28, 5, kW);
      break;
    }
    case 2: Gear(p, {16, 16}, 12, 8); break;  // Cog outline
    case 3:  // zoom
      p.Disc({13, 13}, 8.5, kBody);
      p.Ring({13, 13}, 8.5, kW * 1.1);
      p.Line({19.5, 19.5}, {27, 27}, 4.2);
      break;
    case 4:  // maxis: move the object's own axis
      p.Arrow({9, 23}, {27, 23}, kW, 6, kAccent);
      p.Arrow({9, 23}, {9, 5});
      p.Arrow({9, 23}, {20, 12}, kW * 0.8, 5, kFaint);
      p.Disc({9, 23}, 3.2, kAccent);
      break;
    case 6: {  // bowl
      std::vector<Vec> bowl;
      // With y pointing down, angles 0 to pi trace the lower half: (28, 13), (16, 25), (4, 13).
      // The oval below shares this centre and width, so it closes the bowl as its rim.
      for (int i = 0; i <= 16; ++i) bowl.push_back(Polar({16, 13}, 12, kPi * i / 16));
      p.Shape(bowl);
      p.Oval({16, 13}, 12, 4, Grey(242, 0.55));
      p.OvalRing({16, 13}, 12, 4, kW * 0.8);
      break;
    }
    case 7: PickSquare(p, 0); break;  // Vertex
    case 8: PickSquare(p, 1); break;  // edge
    case 9: PickSquare(p, 2); break;  // face
    case 10: Cube(p, {16, 17}, 15); break;  // Object
    case 11: MoveArrows(p, {16, 16}, 13); break;
    case 12: ScaleMark(p, {16, 16}, 12); break;
    case 13: RotateMark(p, {16, 16}, 11); break;
    case 14: p.Stroke({{16, 5}, {28, 26}, {4, 26}}, true, kW * 1.1); break;
    case 15: p.RoundFrame(6, 6, 26, 26, 0.5, kW * 1.1); break;
    case 16: {  // Penta
      std::vector<Vec> pent;
      // Starting at -pi/2 puts the first corner straight up, at (16, 4.5); the others follow every
      // 72 degrees.
      for (int i = 0; i < 5; ++i) pent.push_back(Polar({16, 17}, 12.5, -kPi / 2 + 2 * kPi * i / 5));
      p.Stroke(pent, true, kW * 1.1);
      break;
    }
    case 17: Star(p, {16, 17}, 13, 5.5, 5, false); break;
    case 18: p.Ring({16, 16}, 11.5, kW * 1.1); break;
    case 19: p.Shape({{3, 21}, {17, 27}, {29, 14}, {15, 8}}); break;  // Plane
    case 20: Pyramid(p, {16, 16}, 24, false); break;
    case 21: Cube(p, {16, 17}, 16); break;
    case 22: {  // Diamond: an octahedron
      // The point f is the corner facing the viewer, set left of the middle so that the left and
      // right faces differ in width. Each of the four visible faces has its own opacity, and the
      // outer stroke visits t, r, b, l in that order to go round the silhouette without crossing.
      const Vec t{16, 3}, b{16, 29}, l{5, 16}, r{27, 16}, f{13, 19};
      p.Fill({t, l, f}, Grey(242, 0.55));
      p.Fill({t, f, r}, Grey(242, 0.3));
      p.Fill({b, l, f}, Grey(242, 0.35));
      p.Fill({b, f, r}, Grey(242, 0.15));
      p.Stroke({t, r, b, l}, true);
      p.Stroke({t, f, b}, false, kW * 0.8);
      p.Stroke({l, f, r}, false, kW * 0.8);
      break;
    }
    case 23: Sphere(p, {16, 16}, 12); break;
    case 24:  // axis
      p.Arrow({12, 20}, {29, 20}, kW, 5.5, Rgb(255, 150, 150));
      p.Arrow({12, 20}, {12, 3}, kW, 5.5, Rgb(160, 255, 160));
      p.Arrow({12, 20}, {3, 29}, kW, 5.5, Rgb(160, 190, 255));
      p.Disc({12, 20}, 2.5);
      break;
    case 25: Pyramid(p, {16, 16}, 24, true); break;  // holoPyra
    case 26: Cylinder(p, {16, 16}, 10, 17, true, 0); break;  // topbot
    case 27: Cuboid(p, {16, 17}, 20, 10, 12); break;  // Box
    case 28: Cylinder(p, {16, 16}, 9, 18, false, 0); break;  // tube
    case 29: Cylinder(p, {16, 16}, 8, 18, true, 3); break;  // barrel
    case 30: Layout(p, 0); break;  // one view; also the background toggle
    case 31: Layout(p, 1); break;
    case 32:  // list
      for (int i = 0; i < 4; ++i) {
        // Rows lie at y 7, 13, 19 and 25. Odd rows end at x 23 instead of 27, and the second row's
        // marker is accented.
        const double y = 7 + i * 6;
        p.Rect(5, y - 1.7, 8.4, y + 1.7, i == 1 ? kAccent : kInk);
        p.Line({12, y}, {27.0 - (i % 2) * 4, y}, kW);
      }
      break;
    case 33: Layout(p, 2); break;
    case 35: {  // Line view: wire mesh
      // The first stroke is the outer boundary and the others add the inner edges, giving six
      // triangles. The next case fills these same triangles from an identical point list, so a
      // moved point must be moved in both.
      const std::vector<Vec> v{{4, 26}, {14, 26}, {26, 24}, {7, 14}, {18, 13}, {28, 10}, {12, 4}};
      p.Stroke({v[0], v[1], v[2], v[5], v[6], v[3]}, true, kW * 0.9);
      p.Stroke({v[3], v[1], v[4], v[2]}, false, kW * 0.7);
      p.Stroke({v[3], v[4], v[5]}, false, kW * 0.7);
      p.Line(v[4], v[6], kW * 0.7);
      break;
    }
    case 36: {  // face view: shaded faces
      const std::vector<Vec> v{{4, 26}, {14, 26}, {26, 24}, {7, 14}, {18, 13}, {28, 10}, {12, 4}};
      // No lines are drawn here, so neighbouring triangles are told apart only by their different
      // opacities.
      p.Fill({v[0], v[1], v[3]}, Grey(242, 0.8));
      p.Fill({v[1], v[4], v[3]}, Grey(242, 0.55));
      p.Fill({v[1], v[2], v[4]}, Grey(242, 0.35));
      p.Fill({v[2], v[5], v[4]}, Grey(242, 0.6));
      p.Fill({v[3], v[4], v[6]}, Grey(242, 0.9));
      p.Fill({v[4], v[5], v[6]}, Grey(242, 0.45));
      break;
    }
    case 37:  // numbers: show vertex numbers
      p.Disc({7, 24}, 2.6, kAccent);
      p.Disc({24, 24}, 2.6, kAccent);
      p.Label({16, 12}, "12", 2.4);
      break;
    case 38: Trapezoid(p, true); break;   // LSquash
    case 39: Trapezoid(p, false); break;  // RSquash
    case 40:  // shear
      // The top edge is the bottom edge moved 8 units to the right, from x 4..20 to 12..28.
      p.Shape({{4, 26}, {20, 26}, {28, 9}, {12, 9}});
      p.Arrow({10, 4}, {26, 4}, kW * 0.9, 5, kAccent);
      break;
    case 42: {  // Bend
      std::vector<Vec> band;
      // The outer arc of radius 20 runs left to right and the inner one of radius 12 runs back, so
      // the points form one closed outline; with both in the same direction it would cross itself.
      // The middle of the band lies between (16, 10) and (16, 18).
      for (int i = 0; i <= 12; ++i) band.push_back(Polar({16, 30}, 20, kPi * (1.2 + 0.6 * i / 12)));
      for (int i = 12; i >= 0; --i) band.push_back(Polar({16, 30}, 12, kPi * (1.2 + 0.6 * i / 12)));
      p.Shape(band);
      break;
    }
    case 43: {  // Twist: a ribbon turning about its axis
      std::vector<Vec> a, b;
      for (int i = 0; i <= 20; ++i) {
        // The two edges are mirror images about x = 16 and meet where the cosine is zero. Over 1.5
        // pi that happens at a phase of pi/2, which is y = 12, and again at the lower end, y = 28.
        const double y = 4 + 24.0 * i / 20, ph = kPi * 1.5 * i / 20;
        a.push_back({16 + 9 * Cos(ph), y});
        b.push_back({16 - 9 * Cos(ph), y});
      }
      p.Stroke(a, false, kW);
      p.Stroke(b, false, kW, kAccent);
      p.Line({16, 2}, {16, 30}, kW * 0.5, kFaint);
      break;
    }
    case 44: {  // Pinch
      std::vector<Vec> s;
      for (int i = 0; i <= 12; ++i) {
        // The half width follows a parabola: 11 at both ends and 11 - 7 = 4 at t = 0.5. At y = 16
        // the outline therefore runs from x 12 to 20, just inside the tips of the two arrows.
        const double t = i / 12.0, y = 4 + 24 * t, w = 11 - 7 * 4 * t * (1 - t);
        s.push_back({16 + w, y});
      }
      // Goes back up the left side with the same width formula, which must stay equal to the one
      // above to keep the shape symmetric.
      for (int i = 12; i >= 0; --i) {
        const double t = i / 12.0, y = 4 + 24 * t, w = 11 - 7 * 4 * t * (1 - t);
        s.push_back({16 - w, y});
      }
      p.Shape(s);
      p.Arrow({2, 16}, {8, 16}, kW * 0.8, 4, kAccent);
      p.Arrow({30, 16}, {24, 16}, kW * 0.8, 4, kAccent);
      break;
    }
    case 45: Cube(p, {16, 17}, 16, kInk); break;  // 3d projection; the Objects tab
    case 46: WireCube(p, {15, 17}, 16, 0.35); break;  // perspective; polygon model
    case 47: WireCube(p, {15, 17}, 16, 0.0); break;   // isometric
    // In the cases up to 53 the flag picks the marked end and the number its form.
    case 48: Column(p, false, 0); break;  // bottom, flat
    case 49: Column(p, true, 1); break;   // top, round
    case 50: Column(p, true, 2); break;   // top, pointed
    case 51: Column(p, true, 0); break;   // top, flat
    case 52: Column(p, false, 1); break;  // bottom, round
    case 53: Column(p, false, 2); break;  // bottom, pointed
    case 54:  // first catalogue page
      Cube(p, {11, 20}, 10);
      p.Label({24, 9}, "1", 2.2, kAccent);
      break;
    case 55:
      Sphere(p, {11, 20}, 7);
      p.Label({24, 9}, "2", 2.2, kAccent);
      break;
    case 56:  // duplicate
      p.RoundRect(4, 4, 19, 19, 1.5, kBody);
      p.RoundFrame(4, 4, 19, 19, 1.5, kW, kFaint);
      // The copy sits 9 units right and down and is painted second, at half opacity, so the first
      // square's corner stays visible beneath it.
      p.RoundRect(13, 13, 28, 28, 1.5, Grey(242, 0.5));
      p.RoundFrame(13, 13, 28, 28, 1.5, kW);
      break;
    case 61: Mirror(p, false); break;
    case 62: Mirror(p, true); break;
    case 67:  // group
      p.RoundFrame(3, 3, 29, 29, 4, kW * 0.7, kFaint);
      Cube(p, {11, 12}, 8);
      Sphere(p, {21.5, 12}, 4.5);
      Pyramid(p, {16, 22}, 10, false);
      break;
    case 68: BoneShape(p, {7, 25}, {26, 6}, 8); break;  // bone
    case 69:  // object editor
      Cube(p, {13, 18}, 13);
      p.Line({28, 4}, {18, 14}, 3.6, kAccent);
      // A triangle ending at (15, 17) gives the thick stroke a point that touches the cube.
      p.Fill({{18, 14}, {16.2, 12.2}, {15, 17}}, kAccent);
      break;
    case 70:  // load: an open folder with an arrow out
      p.Shape({{3, 9}, {11, 9}, {13, 11}, {25, 11}, {25, 26}, {3, 26}}, kBody);
      // The slanted front panel overlaps the back one and is drawn after it, so the folder looks
      // open.
      p.Shape({{3, 26}, {7, 16}, {29, 16}, {25, 26}}, Grey(242, 0.5));
      p.Arrow({18, 13}, {18, 2}, kW, 6, kAccent);
      break;
    case 71:  // UV
      p.RoundFrame(3, 5, 29, 27, 1.5, kW * 0.8, kFaint);
      p.Label({16, 16}, "UV", 2.2);
      break;
    case 72: RotateMark(p, {16, 16}, 10); break;  // show the rotation ring
    case 73:  // move a group member
      MoveArrows(p, {16, 16}, 13);
      // Painted after the arrows, so the square covers the point where all four start.
      p.Rect(12, 12, 20, 20, kAccent);
      break;
    case 74:
      ScaleMark(p, {16, 16}, 12);
      p.Disc({5, 27}, 3, kAccent);
      break;
    case 75:
      RotateMark(p, {16, 16}, 11);
      // The 6-unit square hides the centre dot of RotateMark, whose radius is 2.2, and so must
      // come second.
      p.Rect(13, 13, 19, 19, kAccent);
      break;
    case 76:  // Info
      p.Ring({16, 16}, 12.5, kW);
      p.Disc({16, 9.5}, 2.2);
      p.Line({16, 14}, {16, 24}, 3.4);
      break;
    default: DrawPlaceholder(p); break;
  }
}

// Numbers below 77 belong to the first strip. The second function receives the full icon number,
// not the frame within its strip, so icon 77 arrives as 77 and not as 0. A negative number goes to
// the first function and ends at the placeholder.
void DrawIcon(Pen& pen, int n) {
  if (n < 77)
    DrawIconsFirst(pen, n);
  else
    DrawIconsSecond(pen, n);
}

}  // namespace resgen
