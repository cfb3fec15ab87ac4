// Pictograms 77 and up: the second button strip (frame = icon number - 77).
// The object list shows frames 3 (light), 7 (changed), 20 (reference figure),
// 26 (particle storm), 53 (rig), 54 (IK bone), 58..62 (plant and its parts),
// 69 (wind), 80 (lock), 94 (text), 95 (voxel, drawn tinted: keep it white),
// 104 (key-frame animation) and 107 (pose).
#include "pictograms.h"

#include "detmath.h"
#include "solids.h"

#include <string>

namespace resgen {

namespace {

// Draws cells + 1 lines each way, spread evenly from 5 to 27: with 4 cells they fall at 5, 10.5,
// 16, 21.5 and 27. The two outer lines get the full kW and the inner ones 0.6 of it, so the border
// still reads when the mesh is dense. cells must be above 0, because the position is divided by
// it.
void Grid(Pen& p, int cells, Rgba ink = kInk) {
  const double x0 = 5, x1 = 27;
  p.Rect(x0, x0, x1, x1, kBody);
  for (int i = 0; i <= cells; ++i) {
    const double v = x0 + (x1 - x0) * i / cells;
    const double w = (i == 0 || i == cells) ? kW : kW * 0.6;
    p.Line({v, x0}, {v, x1}, w, ink);
    p.Line({x0, v}, {x1, v}, w, ink);
  }
}

// The seed is a fixed argument, so the scatter is the same on each run. The braces also matter: a
// braced list is evaluated left to right, so x takes the first random number and y the second.
// Passing both as plain function arguments would leave that order to the compiler and could change
// the picture.
void Dots(Pen& p, int count, uint32_t seed, double r) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) p.Disc({rng.Range(5, 27), rng.Range(5, 27)}, r);
}

// Kinds 0 to 3 pick the path; another value would leave it empty and hand Stroke no points. Since
// y grows downwards, kind 0 climbs slowly and drops at once, kind 1 is the same wave upside down,
// kind 2 runs in slanted lines and kind 3 in square steps. The faint axis goes first so that the
// wave lies on top of it.
void Wave(Pen& p, int kind) {
  std::vector<Vec> w;
  if (kind == 0) w = {{3, 24}, {14, 8}, {14, 24}, {25, 8}, {25, 24}, {29, 18}};
  if (kind == 1) w = {{3, 8}, {14, 24}, {14, 8}, {25, 24}, {25, 8}, {29, 14}};
  if (kind == 2) w = {{3, 16}, {8.5, 8}, {19.5, 24}, {29, 10}};
  if (kind == 3) w = {{3, 24}, {3, 8}, {11, 8}, {11, 24}, {19, 24}, {19, 8}, {27, 8}, {27, 24}};
  p.Line({2, 16}, {30, 16}, kW * 0.5, kFaint);
  p.Stroke(w, false, kW * 1.1);
}

void Extrude(Pen& p, int count) {
  p.Shape({{3, 26}, {17, 30}, {25, 24}, {11, 20}}, Grey(242, 0.5));
  p.Shape({{11, 12}, {25, 16}, {25, 24}, {11, 20}}, Grey(242, 0.2), kW * 0.7, kFaint);
  p.Arrow({14, 24}, {14, 6}, kW, 6, kAccent);
  p.Label({25, 7}, std::to_string(count), 1.8, kAccent);
}

// Shapes are given in units of a tree 28 high with its foot at (0, 0) and negative y pointing up;
// P scales them by k and moves them to base. Line widths have a constant part added to the scaled
// one, so a small tree keeps visible strokes. The crown is drawn after trunk and branches to cover
// their upper ends.
void Tree(Pen& p, Vec base, double s) {
  const double k = s / 28;
  auto P = [&](double x, double y) { return Vec{base.x + x * k, base.y + y * k}; };
  p.Fill({P(-2, 0), P(2, 0), P(1.2, -12), P(-1.2, -12)});
  p.Line(P(0, -9), P(-6, -15), kW * 0.8 * k + 0.6);
  p.Line(P(0, -11), P(6, -17), kW * 0.8 * k + 0.6);
  for (Vec c : {P(-7, -17), P(7, -19), P(0, -22), P(-3, -13), P(4, -14)}) p.Disc(c, 5.2 * k, kBody);
  p.Disc(P(0, -18), 7.5 * k, Grey(242, 0.35));
  p.Ring(P(0, -18), 9.5 * k, kW * 0.8 * k + 0.4);
}

// Petals start straight up at -kPi / 2 and follow every 72 degrees. With r = 10 their centres lie
// 5.5 from the middle and their radius is 4.2, so the flower reaches 9.7 and stays inside r. The
// accent disc comes last to cover the place where the petals meet.
void Flower(Pen& p, Vec c, double r) {
  for (int i = 0; i < 5; ++i) {
    const Vec q = Polar(c, r * 0.55, -kPi / 2 + 2 * kPi * i / 5);
    p.Disc(q, r * 0.42, kBody);
    p.Ring(q, r * 0.42, kW * 0.7);
  }
  p.Disc(c, r * 0.3, kAccent);
}

// The design is 24 units square, so origin 4 and scale 1 fill 4 to 28. Rect and RoundRect take
// four numbers instead of points, hence the x and y picked out of P. Corner radius and line width
// are not multiplied by s.
void Floppy(Pen& p, double x0, double y0, double s) {
  auto P = [&](double x, double y) { return Vec{x0 + x * s, y0 + y * s}; };
  p.Shape({P(0, 0), P(19, 0), P(24, 5), P(24, 24), P(0, 24)}, Grey(242, 0.35), kW * 1.0);
  p.Rect(P(5, 0).x, P(5, 0).y, P(17, 7).x, P(17, 7).y, kInk);
  p.Rect(P(13, 1.5).x, P(13, 1.5).y, P(15.5, 5.5).x, P(15.5, 5.5).y, Grey(60));
  p.RoundRect(P(4, 12).x, P(4, 12).y, P(20, 24).x, P(20, 24).y, 1, Grey(242, 0.8));
}

void Trash(Pen& p) {
  p.Line({6, 8}, {26, 8}, kW * 1.2);
  p.Stroke({{12.5, 7}, {13.5, 4}, {18.5, 4}, {19.5, 7}}, false, kW * 0.9);
  p.Shape({{8, 11}, {24, 11}, {22.5, 28}, {9.5, 28}});
  for (double x : {12.5, 16.0, 19.5}) p.Line({x, 14}, {x, 25}, kW * 0.7);
}

// With y pointing down, angles from kPi to 2 * kPi form the upper half circle. It ends at (9.5,
// 13) and (22.5, 13), where the two short lines carry the shackle down to the body at y = 15. The
// keyhole is cut out of the body, so both cuts have to follow the RoundRect, which would otherwise
// fill them again.
void Lock(Pen& p) {
  p.Arc({16, 13}, 6.5, kPi, 2 * kPi, 3.2);
  p.Line({9.5, 13}, {9.5, 15}, 3.2);
  p.Line({22.5, 13}, {22.5, 15}, 3.2);
  p.RoundRect(6, 15, 26, 29, 2, kInk);
  p.CutDisc({16, 21}, 2.4);
  p.canvas().Erase({14, 21, 18, 26}, [](double x, double y) { return DBox(x, y, 15, 21, 17, 26); });
}

void KeyFrames(Pen& p) {
  p.Line({3, 22}, {29, 22}, kW * 0.7, kFaint);
  for (double x : {7.0, 16.0, 25.0}) {
    // Comparing doubles for equality works here because x is copied unchanged from the literal
    // 16.0 in the list. A computed position would need another test.
    const bool lit = x == 16.0;
    p.Shape({{x, 15}, {x + 4.5, 22}, {x, 29}, {x - 4.5, 22}}, lit ? kAccentBody : kBody, kW * 0.8,
            lit ? kAccent : kInk);
  }
  p.Arrow({5, 8}, {27, 8}, kW, 5.5);
}

// The bone points straight up at 1.5 kPi, in the middle of a faint range from 1.1 kPi (left) to
// 1.9 kPi (right). which picks the part in accent colour: 0 the left limit, 1 the right limit, 2
// the pivot. Another value leaves the figure without a highlight.
void LimitArc(Pen& p, int which) {
  const Vec c{16, 22};
  p.Arc(c, 12, kPi * 1.1, kPi * 1.9, kW * 0.8, kFaint);
  BoneShape(p, c, Polar(c, 14, kPi * 1.5), 6);
  if (which == 0) p.Line(c, Polar(c, 15, kPi * 1.1), kW * 1.2, kAccent);
  if (which == 1) p.Line(c, Polar(c, 15, kPi * 1.9), kW * 1.2, kAccent);
  if (which == 2) p.Disc(c, 4, kAccent);
}

void Voxel(Pen& p, bool minus) {
  Cube(p, {15, 18}, 17, Grey(250));
  if (minus) {
    p.Disc({25, 8}, 6, Grey(60, 0.8));
    p.Line({21.5, 8}, {28.5, 8}, 2.8, kAccent);
  }
}

}  // namespace

// n is the icon number while the case labels are frame numbers, 77 lower. Several cases compute
// with n directly (n - 126, n - 147, n == 156, n - 161), so moving such a frame means changing its
// label and that constant together.
void DrawIconsSecond(Pen& p, int n) {
  switch (n - 77) {
    case 0: Grid(p, 3); break;  // grid: catalogue page
    case 2: {  // noise
      Rng rng(7);
      std::vector<Vec> w;
      // Thirteen points run from x = 3 to x = 29, and y strays up to 8 either way from the middle
      // line at 16. The local Rng with its fixed seed keeps the curve the same however many icons
      // were drawn before.
      for (int i = 0; i <= 12; ++i) w.push_back({3 + 26.0 * i / 12, 16 + rng.Range(-8, 8)});
      p.Stroke(w, false, kW);
      break;
    }
    case 3: Bulb(p, {16, 16}, 26); break;  // Light; light objects
    case 4:  // tduplicate: duplicate with a transform
      p.RoundRect(3, 10, 15, 22, 1, kBody);
      p.RoundFrame(3, 10, 15, 22, 1, kW, kFaint);
      p.Shape({{22, 6}, {29, 13}, {22, 20}, {15, 13}}, Grey(242, 0.5));
      p.ArcArrow({15, 26}, 8, kPi * 1.0, kPi * 1.6, kW * 0.8, 4.5, kAccent);
      break;
    case 7: Floppy(p, 4, 4, 1.0); break;  // save; the changed marker
    case 8:  // brotate: rotate about the base
      p.Rect(13, 10, 19, 26, kBody);
      p.RoundFrame(13, 10, 19, 26, 0.5, kW * 0.8);
      p.ArcArrow({16, 26}, 12, kPi * 1.15, kPi * 1.85);
      p.Disc({16, 26}, 2.6, kAccent);
      break;
    case 9: {  // csubdivide: split about the centre
      // m lies close to the centroid of the triangle, which is (16, 19.3), so the three lines cut
      // it into parts of nearly equal area.
      const Vec a{16, 4}, b{28, 27}, c{4, 27}, m{16, 19.5};
      p.Shape({a, b, c});
      for (Vec v : {a, b, c}) p.Line(v, m, kW * 0.7, kAccent);
      p.Disc(m, 2.4, kAccent);
      break;
    }
    case 10:  // subdivide
      p.Rect(5, 5, 27, 27, kBody);
      p.Line({16, 5}, {16, 27}, kW * 0.7, kAccent);
      p.Line({5, 16}, {27, 16}, kW * 0.7, kAccent);
      p.RoundFrame(5, 5, 27, 27, 0.5);
      break;
    case 11:  // linedivide
      p.Line({4, 24}, {28, 8});
      for (double t : {0.0, 1.0}) p.Disc(Lerp({4, 24}, {28, 8}, t), 2.8);
      p.Disc({16, 16}, 3.2, kAccent);
      break;
    case 12:  // invert the selection
      p.Rect(5, 5, 16, 27, kAccentBody);
      p.RoundFrame(5, 5, 27, 27, 0.5);
      p.Arrow({10, 16}, {25, 16}, kW * 0.9, 5);
      break;
    case 13: Grid(p, 2); break;   // 2x2
    case 14: Grid(p, 10); break;  // 10x10
    case 15: Grid(p, 4); break;
    case 16: Grid(p, 5); break;
    case 17: Grid(p, 6); break;
    case 18: Grid(p, 8); break;
    case 20: StickFigure(p, {16, 16}, 27, 0); break;  // reference figure
    case 21:  // extras
      Star(p, {12, 13}, 9, 4, 5, true);
      p.Line({23, 18}, {23, 28}, 3);
      p.Line({18, 23}, {28, 23}, 3);
      break;
    case 22: {  // grid floor
      for (int i = 0; i <= 4; ++i) {
        const double t = i / 4.0;
        p.Line(Lerp({9, 8}, {23, 8}, t), Lerp({2, 27}, {30, 27}, t), kW * 0.7);
        // Mixing t squared with t packs the cross lines towards the far edge: they land at about y
        // = 8, 10.6, 14.7, 20.1 and 27. half grows in step with y from 7 to 14, which keeps the
        // line ends on the two outer slanting lines: 9 to 23 at the top, 2 to 30 at the bottom.
        const double y = 8 + 19 * t * t * 0.6 + 19 * t * 0.4;
        const double half = 7 + 7 * (y - 8) / 19;
        p.Line({16 - half, y}, {16 + half, y}, kW * 0.7);
      }
      break;
    }
    case 23:  // texture
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          p.Rect(4 + i * 6, 4 + j * 6, 10 + i * 6, 10 + j * 6, (i + j) % 2 ? Grey(242, 0.25) : kInk);
      break;
    case 24:  // outline
      p.Disc({16, 16}, 10, Grey(242, 0.2));
      p.Ring({16, 16}, 11.5, kW * 1.2, kAccent);
      break;
    case 25:  // unique: one vertex of its own
      for (Vec v : {Vec{6, 8}, Vec{26, 7}, Vec{25, 25}, Vec{7, 26}}) p.Disc(v, 2.4, kFaint);
      p.Disc({16, 16}, 3.2, kAccent);
      p.Ring({16, 16}, 6.5, kW * 0.8, kAccent);
      break;
    case 26: {  // particle storm
      Rng rng(26);
      p.Disc({7, 25}, 3.2);
      for (int i = 0; i < 14; ++i) {
        // The negative angles point up and to the right of the source disc. Unit values of 0 and 1
        // give distances 8 and 26, and dot radii of about 2 and 0.9, so particles shrink as they
        // fly away. Angle and distance are drawn in separate statements, which fixes the order of
        // the random numbers.
        const double a = -kPi * (0.05 + 0.4 * rng.Unit());
        const double r = 8 + 18 * rng.Unit();
        p.Disc(Polar({7, 25}, r, a), 0.9 + 1.6 * (1 - r / 26));
      }
      break;
    }
    case 27:  // fade
      p.canvas().Shade({4, 4, 28, 28}, [](double x, double y) {
        // Alpha climbs from 0 at x = 5 to 1 at x = 27. The shaded box is one unit wider on each
        // side, where the formula would give about -0.05 or 1.05, so points beyond the square are
        // made fully transparent instead.
        const bool in = x >= 5 && x <= 27 && y >= 5 && y <= 27;
        return in ? Rgba{0.95, 0.95, 0.95, (x - 5) / 22.0} : Rgba{0, 0, 0, 0};
      });
      p.RoundFrame(5, 5, 27, 27, 0.5, kW * 0.7, kFaint);
      break;
    case 28:  // invert: flip the face's direction
      p.Shape({{3, 21}, {17, 27}, {29, 15}, {15, 9}});
      p.Arrow({16, 18}, {16, 2}, kW, 5.5, kAccent);
      p.Arrow({16, 18}, {16, 31}, kW * 0.7, 4.5, kFaint);
      break;
    case 30:  // islight: lit by itself
      p.Disc({16, 16}, 6.5);
      for (int i = 0; i < 8; ++i) {
        const double a = kPi * i / 4;
        p.Line(Polar({16, 16}, 9.5, a), Polar({16, 16}, 13.5, a), kW);
      }
      break;
    case 31:  // isfaux: flat, cartoon-like shading
      p.Disc({16, 16}, 12, Grey(242, 0.25));
      // The larger of two signed distances describes the overlap of both shapes. The lighter patch
      // is therefore the small circle clipped to the ball and cannot spill over its rim; its hard
      // edge gives the flat look.
      p.canvas().Paint({4, 4, 28, 28}, [](double x, double y) {
        return std::max(DCircle(x, y, {16, 16}, 12), DCircle(x, y, {11, 11}, 9));
      }, Grey(242, 0.6));
      p.Ring({16, 16}, 12);
      break;
    case 32:  // isglass
      p.Stroke({{9, 4}, {23, 4}, {22, 13}, {16, 18}, {10, 13}}, true);
      p.Fill({{10.5, 10}, {21.5, 10}, {21, 13}, {16, 17}, {11, 13}}, Grey(242, 0.4));
      p.Line({16, 18}, {16, 26});
      p.Line({10, 27}, {22, 27});
      break;
    case 33:  // castshadow
      p.Oval({19, 26}, 10, 3, Grey(242, 0.35));
      Sphere(p, {13, 14}, 8);
      break;
    case 34:  // Animation: a film strip
      p.RoundRect(6, 3, 26, 29, 1, Grey(242, 0.35));
      p.RoundFrame(6, 3, 26, 29, 1);
      for (int i = 0; i < 5; ++i) {
        p.Rect(7.5, 5.5 + i * 5, 9.5, 8 + i * 5, kInk);
        p.Rect(22.5, 5.5 + i * 5, 24.5, 8 + i * 5, kInk);
      }
      p.Fill({{13, 10}, {21, 16}, {13, 22}}, kAccent);
      break;
    case 35: Wave(p, 0); break;
    case 36: Wave(p, 1); break;
    case 37: Wave(p, 2); break;
    case 38: Wave(p, 3); break;
    case 39:  // reverse
      p.Fill({{15, 7}, {15, 25}, {3, 16}});
      p.Fill({{28, 7}, {28, 25}, {16, 16}});
      break;
    case 40:  // anim: play
      p.Ring({16, 16}, 12.5, kW);
      p.Fill({{12.5, 9}, {24, 16}, {12.5, 23}});
      break;
    case 45:  // create faces
      p.Shape({{4, 27}, {17, 27}, {10, 12}});
      p.Line({23, 5}, {23, 17}, 3.2, kAccent);
      p.Line({17, 11}, {29, 11}, 3.2, kAccent);
      break;
    case 46:  // create vertices
      p.Disc({11, 20}, 4.5);
      p.Line({23, 5}, {23, 17}, 3.2, kAccent);
      p.Line({17, 11}, {29, 11}, 3.2, kAccent);
      break;
    case 47:  // vertex catalogue page
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) p.Disc({8.0 + i * 8, 8.0 + j * 8}, 2.4);
      break;
    case 48: Dots(p, 16, 48, 1.8); break;  // vertex cloud
    case 49: case 50: case 51: case 52: {  // clouds of 100 .. 600 vertices
      static const char* kCounts[] = {"100", "200", "400", "600"};
      Rng rng{static_cast<uint32_t>(n)};
      // The four icons get 4, 7, 10 and 13 dots, a hint of density and not the count on the label.
      // y falls into the band 3 to 9 or 23 to 29, which leaves the middle free for the number.
      // Using n as the seed gives each icon its own scatter.
      for (int i = 0; i < 4 + 3 * (n - 126); ++i) {
        const double x = rng.Range(4, 28);
        const double y = rng.Unit() < 0.5 ? rng.Range(3, 9) : rng.Range(23, 29);
        p.Disc({x, y}, 1.3);
      }
      p.Label({16, 16}, kCounts[n - 126], 1.6);
      break;
    }
    case 53:  // Skeleton; rig objects; the Rig tab (99) as well
      StickFigure(p, {16, 16}, 27, 2);
      break;
    case 54:  // IK bone: a chain reaching for its target
      BoneShape(p, {5, 27}, {14, 13}, 6);
      BoneShape(p, {14, 13}, {24, 10}, 5);
      p.Ring({26, 9.5}, 4.5, kW * 0.8, kAccent);
      p.Disc({26, 9.5}, 1.5, kAccent);
      break;
    case 56:  // is2Sided
      p.Shape({{3, 20}, {14, 26}, {22, 12}, {11, 6}}, Grey(242, 0.55));
      p.Shape({{10, 24}, {21, 30}, {29, 16}, {18, 10}}, kAccentBody, kW * 0.8, kAccent);
      break;
    // The box must follow the oval, as it stands on the upper part of its own shadow.
    case 57:  // deferred light shadow
      Bulb(p, {11, 12}, 18);
      p.Oval({21, 26}, 9, 3, Grey(242, 0.35));
      p.Rect(18, 15, 24, 25, kInk);
      break;
    case 58: Tree(p, {16, 30}, 28); break;  // Plant
    case 59:  // trunk
      p.Shape({{11, 29}, {21, 29}, {18, 4}, {14, 4}}, Grey(242, 0.45));
      p.Line({15, 22}, {16, 12}, kW * 0.5, kFaint);
      break;
    case 60:  // branch
      p.Stroke({{4, 28}, {14, 17}, {28, 6}}, false, 3.2);
      p.Stroke({{14, 17}, {14, 6}}, false, 2.2);
      p.Stroke({{20, 12}, {27, 16}}, false, 1.8);
      break;
    case 61: Leaf(p, {5, 27}, 26, -kPi / 4, Grey(242, 0.4)); break;  // leaf
    case 62:  // flower
      p.Line({16, 18}, {16, 30}, kW);
      Flower(p, {16, 13}, 10);
      break;
    case 68: {  // Bend with an arrow
      std::vector<Vec> band;
      // Eleven points on a circle around (16, 32), below the square's lower edge, give a flat bow
      // with its top at y = 11. The arrow uses the same centre with radius 14 and so runs parallel
      // beneath the band.
      for (int i = 0; i <= 10; ++i) band.push_back(Polar({16, 32}, 21, kPi * (1.25 + 0.5 * i / 10)));
      p.Stroke(band, false, 4);
      p.ArcArrow({16, 32}, 14, kPi * 1.3, kPi * 1.7, kW * 0.8, 5, kAccent);
      break;
    }
    case 69:  // wind
      p.Stroke({{3, 10}, {20, 10}}, false);
      // This arc runs from (20, 2) round the right side to (20, 10), exactly where the line above
      // ends, so both read as one curl. The next pair meets at (26, 16) and curls downwards
      // instead. Moving a line end means moving the arc's centre with it.
      p.Arc({20, 6}, 4, -kPi / 2, kPi / 2);
      p.Stroke({{3, 16}, {26, 16}}, false);
      p.Arc({26, 20}, 4, -kPi / 2, kPi / 2 + 0.5);
      p.Stroke({{3, 22}, {16, 22}}, false, kW, kFaint);
      break;
    case 70:  // Hub: a joint with bones around it
      for (int i = 0; i < 4; ++i) BoneShape(p, {16, 16}, Polar({16, 16}, 13, kPi * (0.25 + 0.5 * i)), 5);
      p.Disc({16, 16}, 4, kAccent);
      break;
    case 71: case 72: case 73: {  // add one, two or three bones
      // Icons 148, 149 and 150 give 1, 2 and 3. Each bone goes 7 right and 7 up from where the one
      // before ended: (5, 27) to (12, 20), then to (19, 13), then to (26, 6).
      const int count = n - 147;
      for (int i = 0; i < count; ++i) {
        const Vec a{5.0 + i * 7, 27.0 - i * 7}, b{12.0 + i * 7, 20.0 - i * 7};
        BoneShape(p, a, b, 5);
      }
      p.Line({24, 20}, {24, 30}, 2.8, kAccent);
      p.Line({19, 25}, {29, 25}, 2.8, kAccent);
      break;
    }
    case 74:  // move a bone
      BoneShape(p, {6, 26}, {20, 12}, 7);
      p.Arrow({22, 18}, {30, 18}, kW * 0.8, 4.5, kAccent);
      p.Arrow({22, 18}, {22, 2}, kW * 0.8, 4.5, kAccent);
      break;
    case 76: Trash(p); break;  // delete; remove a frame
    // Both frames share the drawing and differ in the inner ring alone: icon 156, frame 79, has it
    // in accent colour, frame 78 in ink.
    case 78: case 79:  // target
      p.Ring({16, 16}, 11, kW);
      p.Ring({16, 16}, 5.5, kW * 0.8, n == 156 ? kAccent : kInk);
      p.Disc({16, 16}, 1.8, kAccent);
      for (int i = 0; i < 4; ++i) p.Line(Polar({16, 16}, 9, kPi * i / 2), Polar({16, 16}, 14.5, kPi * i / 2));
      break;
    case 80: Lock(p); break;
    case 81: LimitArc(p, 0); break;  // setmin
    case 82: LimitArc(p, 1); break;  // setmax
    case 83: LimitArc(p, 2); break;  // setcore
    case 84:  // close: fill the hole
      // The path stays open between (27, 24) and (8, 26). That gap is the hole, and the dashed
      // accent line bridges it.
      p.Stroke({{8, 26}, {4, 14}, {14, 5}, {26, 10}, {27, 24}}, false);
      p.Dashed({27, 24}, {8, 26}, 3, 2, kW, kAccent);
      p.Fill({{8, 26}, {4, 14}, {14, 5}, {26, 10}, {27, 24}}, kAccentBody);
      break;
    // Icons 162 to 166 turn into the counts 1 to 5 shown beside the arrow.
    case 85: case 86: case 87: case 88: case 89: Extrude(p, n - 161); break;
    case 90:  // close2: close with a fan of faces
      p.Stroke({{8, 26}, {4, 14}, {14, 5}, {26, 10}, {27, 24}}, false);
      p.Dashed({27, 24}, {8, 26}, 3, 2, kW, kAccent);
      for (Vec v : {Vec{4, 14}, Vec{14, 5}, Vec{26, 10}}) p.Line({16, 16}, v, kW * 0.6, kAccent);
      p.Disc({16, 16}, 2.4, kAccent);
      break;
    case 91:  // swapface
      p.Shape({{4, 25}, {18, 25}, {11, 10}});
      p.ArcArrow({17, 17}, 11, kPi * 1.25, kPi * 1.95, kW, 5, kAccent);
      break;
    case 92:  // Undo
      // The end angle is below the start angle, so the arrow runs backwards: from the bottom at
      // (17, 28) by the right side and the top to about (8, 18) on the left. The line that follows
      // prolongs its tail from that same bottom point.
      p.ArcArrow({17, 19}, 9, kPi * 0.5, kPi * -0.95, kW * 1.2, 7);
      p.Line({17, 28}, {10, 28}, kW * 1.2);
      break;
    case 94:  // text: fonts
      p.Stroke({{3, 28}, {12, 4}, {21, 28}}, false, 3.2);
      p.Line({6.5, 19.5}, {17.5, 19.5}, 2.6);
      p.Ring({25, 23}, 4, 2.2, kAccent);
      p.Line({29, 18.5}, {29, 28}, 2.2, kAccent);
      break;
    case 95: Voxel(p, false); break;
    case 96: Voxel(p, true); break;
    case 97: StickFigure(p, {16, 16}, 27, 1); break;  // pose
    case 98:  // skin: a mesh over its bone
      p.Stroke({{4, 14}, {12, 6}, {28, 10}, {28, 20}, {18, 27}, {5, 24}}, true, kW * 0.8, kFaint);
      p.Line({12, 6}, {18, 27}, kW * 0.5, kFaint);
      BoneShape(p, {7, 20}, {25, 13}, 6, kAccent);
      break;
    case 99: StickFigure(p, {16, 16}, 27, 2); break;  // Rig tab
    case 100: BoneShape(p, {7, 25}, {26, 6}, 8); break;  // bone tab
    case 101:  // animate
      BoneShape(p, {8, 26}, {17, 8}, 6);
      // The arc is centred on the bone's root at (8, 26), so the arrow shows the path its tip
      // takes when the bone turns about that joint.
      p.ArcArrow({8, 26}, 19, kPi * 1.55, kPi * 1.9, kW * 0.9, 5, kAccent);
      break;
    case 102:  // blend
      // Both fills come before both rings; otherwise the second fill would hide the first ring
      // where the circles overlap, between x = 11 and x = 21.
      p.Disc({12, 16}, 9, kBody);
      p.Disc({20, 16}, 9, kAccentBody);
      p.Ring({12, 16}, 9, kW * 0.9);
      p.Ring({20, 16}, 9, kW * 0.9, kAccent);
      break;
    case 103:  // add a timeline frame
      p.RoundRect(3, 8, 20, 26, 1, kBody);
      p.RoundFrame(3, 8, 20, 26, 1, kW * 0.9);
      p.Line({24, 4}, {24, 16}, 3.2, kAccent);
      p.Line({18, 10}, {30, 10}, 3.2, kAccent);
      break;
    case 104: KeyFrames(p); break;  // key-frame animation objects
    case 105:  // loop
      // Two arcs of 0.9 kPi, the second being the first turned by half a turn. The gaps of 0.1 kPi
      // keep each arrow head clear of the other's tail.
      p.ArcArrow({16, 16}, 10, kPi * 0.1, kPi * 1.0);
      p.ArcArrow({16, 16}, 10, kPi * 1.1, kPi * 2.0);
      break;
    case 106:  // rescale
      p.RoundFrame(9, 9, 23, 23, 1, kW * 0.8, kFaint);
      p.Arrow({16, 16}, {29, 3}, kW, 5.5, kAccent);
      p.Arrow({16, 16}, {3, 29}, kW, 5.5, kAccent);
      break;
    case 107:  // pose objects
      StickFigure(p, {16, 16}, 27, 1);
      p.Disc({9, 4}, 2.2, kAccent);
      break;
    // Frame numbers without a picture, such as 1, 5, 6, 19 or 29, and numbers outside the strip
    // end here, so an unassigned icon still gets a drawing.
    default: DrawPlaceholder(p); break;
  }
}

}  // namespace resgen
