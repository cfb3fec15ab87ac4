// Trigonometry in degrees, in double precision, as the program's angles are
// all degrees (only values sent to shaders are radians).
#pragma once

#include <cmath>
#include <numbers>

inline double DegToRad(double degrees) { return degrees * (std::numbers::pi / 180.0); }
inline double RadToDeg(double radians) { return radians * (180.0 / std::numbers::pi); }
inline double SinD(double degrees) { return std::sin(DegToRad(degrees)); }
inline double CosD(double degrees) { return std::cos(DegToRad(degrees)); }
inline double ASinD(double v) { return RadToDeg(std::asin(v)); }
inline double ACosD(double v) { return RadToDeg(std::acos(v)); }
// The angle of the point (q, p), -180..180.
inline double ATan2D(double p, double q) { return RadToDeg(std::atan2(p, q)); }
