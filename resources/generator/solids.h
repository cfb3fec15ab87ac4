// Small drawn solids and marks shared by several pictograms (design square 32).
//
//   Cube(pen, c, s)            isometric cube centred on c, edge s, three shaded faces
//   Cuboid(pen, c, w, h, d)    the same with separate width, height and depth
//   WireCube(pen, c, s, persp) cube edges only; persp shrinks the back face
//   Cylinder(pen, c, rx, h, caps, bulge)   upright cylinder, optional caps and barrel bulge
//   Sphere(pen, c, r)          ball with a latitude and a meridian
//   Pyramid(pen, c, s, wire)   square pyramid, wire only when asked
//   BoneShape(pen, a, b, w)    the bone of a skeleton: joint rings and a slim diamond
//   StickFigure(pen, c, s, pose)   a person: 0 standing, 1 arm raised, 2 skeleton joints
//   Bulb(pen, c, s)            a light bulb
//   Leaf(pen, c, len, angle)   a pointed leaf
#pragma once

#include "pen.h"

namespace resgen {

void Cube(Pen& pen, Vec c, double s, Rgba ink = kInk);
void Cuboid(Pen& pen, Vec c, double w, double h, double d, Rgba ink = kInk);
void WireCube(Pen& pen, Vec c, double s, double persp);
void Cylinder(Pen& pen, Vec c, double rx, double h, bool caps, double bulge);
void Sphere(Pen& pen, Vec c, double r);
void Pyramid(Pen& pen, Vec c, double s, bool wire);
void BoneShape(Pen& pen, Vec a, Vec b, double w, Rgba ink = kInk);
void StickFigure(Pen& pen, Vec c, double s, int pose);
void Bulb(Pen& pen, Vec c, double s);
void Leaf(Pen& pen, Vec base, double len, double angle, Rgba body = kBody);
void Star(Pen& pen, Vec c, double r0, double r1, int points, bool filled);
void Gear(Pen& pen, Vec c, double r, int teeth);

}  // namespace resgen
