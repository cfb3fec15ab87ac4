// [SECTION] The primitive catalogue: outline table and body recipes.
#include "core/primitive_catalogue.h"

#include "core/core3d.h"
#include "model/builder.h"

namespace {

// One row of the shape table. The radii repeat every four vertices starting from r[1], so Star's
// first vertex, at 90 degrees, has radius 0.16 and its second 0.4.
struct Outline {
  const char* name;
  int32_t n;        // ring vertices
  float a0;         // start angle, degrees
  float r[4];       // r0..r3
  int32_t skew;     // used only by the rings made through the centre-vertex builders
};

constexpr Outline kOutlines[] = {
    {"Tri", 3, 90, {0.4f, 0.4f, 0.4f, 0.4f}, 0},
    {"Quad", 4, 45, {0.4f, 0.4f, 0.4f, 0.4f}, 0},
    {"Penta", 5, 90, {0.4f, 0.4f, 0.4f, 0.4f}, 0},
    {"Star", 10, 90, {0.4f, 0.16f, 0.4f, 0.16f}, 0},
    {"Circle", 14, 90, {0.4f, 0.4f, 0.4f, 0.4f}, 0},
    {"Cog", 24, 90, {0.4f, 0.4f, 0.3f, 0.3f}, 50},
};
// Last index of kOutlines and also the upper bound for a shape number, so a row added after Cog
// stays out of reach until this moves.
constexpr int32_t kCog = 5;

enum Body : int32_t {
  Plane = 0, HoloPyra = 1, Pyra = 2, Diamond = 3, Tube = 4, TopBot = 5, Box = 6, Cube = 7,
  Barrel = 8, Sphere = 9, Bowl = 11,
};

bool KnownBody(int32_t body) { return body >= Plane && body <= Bowl && body != 10; }

// One body's vertex and face calls, in the order the catalogue makes them.
class Recipe {
 public:
  Recipe(const Outline& o, const RingHeights& h) : o_(o), h_(h), n_(o.n) {}

  // Fixes the vertex numbering that Faces relies on, so both must be given the same body. The
  // cases count on all three heights being 0 at the start: Cube's lower centre is placed while mid
  // is still 0, and only then is mid raised to 0.45 for the upper one.
  void Vertices(int32_t body) {
    switch (body) {
      case Plane: OutlineRing(0); break;
      case HoloPyra: h_.mid = 0.35f; AppendMidRing(h_, n_, o_.a0, R(0), R(1), R(2), R(3), o_.skew); break;
      case Pyra: h_.mid = 0.45f; MidBottom(); break;
      // Apex 0, ring 1 to n, lower point n + 1. Pyra leaves that point at height 0, level with the
      // ring; Diamond drops it to -0.45.
      case Diamond: h_.mid = 0.45f; h_.bottom = -0.45f; MidBottom(); break;
      case Tube: OutlineRing(0); OutlineRing(0.45f); break;
      case TopBot:
      case Cube:
        AppendBottomRing(h_, n_, o_.a0, R(0), R(1), R(2), R(3), o_.skew);
        h_.mid = 0.45f;
        h_.primitive = 0.45f;
        AppendMidRing(h_, n_, o_.a0, R(0), R(1), R(2), R(3), o_.skew);
        break;
      case Box:
        h_.mid = 0.45f;
        h_.primitive = 0.45f;
        OutlineRing(0);
        AppendMidRing(h_, n_, o_.a0, R(0), R(1), R(2), R(3), o_.skew);
        break;
      case Barrel: Profile(0, {0.15f, 0.3f, 0.5f, 0.65f}, {0.285f, 0.35f, 0.35f, 0.285f}, 0.8f, 0.8f); break;
      case Sphere: Profile(0.06f, {0.15f, 0.29f, 0.51f, 0.65f}, {0.32f, 0.4f, 0.4f, 0.32f}, 0.8f, 0.74f); break;
      case Bowl:
        h_.bottom = 0.06f;
        AppendBottomRing(h_, n_, o_.a0, 0.2f, 0.2f, 0.2f, 0.2f, o_.skew);
        Ring(0.15f, 0.32f);
        Ring(0.29f, 0.4f);
        Ring(0.41f, 0.4f);
        break;
      default: break;
    }
  }

  // Corners are counted from the object's first vertex. For a Cube on Quad (n = 4) the lower
  // centre is 0, its ring 1 to 4, the upper ring 5 to 8 and the upper centre 9, giving 4 + 8 + 4 =
  // 16 faces.
  void Faces(int32_t body) {
    const int32_t n = n_;
    switch (body) {
      case Plane: AppendFan(n - 2, 0); break;
      case HoloPyra: AppendCentreFan(n, 0, n, CentreWinding::Middle, CentreColours::Plain); break;
      case Pyra:
      case Diamond:
        AppendCentreFan(n, 1, 0, CentreWinding::Middle, CentreColours::Plain);
        AppendCentreFan(n, 1, n + 1, CentreWinding::Last, CentreColours::Closing);
        break;
      case Tube: AppendBand(n, 0); break;
      case TopBot:
      case Cube:
        AppendCentreFan(n, 1, 0, CentreWinding::Last, CentreColours::Plain);
        if (body == Cube) AppendBand(n, 1);
        AppendCentreFan(n, n + 1, 2 * n + 1, CentreWinding::Middle, CentreColours::Closing);
        break;
      case Box:
        AppendCentreFan(n, n, 2 * n, CentreWinding::Middle, CentreColours::Plain);
        AppendBand(n, 0);
        break;
      case Barrel:
      case Sphere:
      case Bowl: {
        AppendCentreFan(n, 1, 0, CentreWinding::Last, CentreColours::Closing);
        // Each band joins one ring to the next: six rings need 5 bands, the bowl's four need 3.
        // For Circle (n = 14) the sphere's top cap starts at 71 and its centre is 85. Barrel and
        // Bowl get no top cap.
        const int32_t bands = body == Bowl ? 3 : 5;
        for (int32_t j = 0; j < bands; ++j) AppendBand(n, 1 + j * n);
        if (body == Sphere) AppendCentreFan(n, 5 * n + 1, 6 * n + 1, CentreWinding::Middle, CentreColours::Plain);
        break;
      }
      default: break;
    }
  }

 private:
  float R(int i) const { return o_.r[i]; }
  void OutlineRing(float y) { AppendRing(n_, o_.a0, y, R(0), R(1), R(2), R(3), 0); }
  void Ring(float y, float radius) { AppendRing(n_, o_.a0, y, radius, radius, radius, radius, 0); }
  void MidBottom() { AppendMidBottomRing(h_, n_, o_.a0, R(0), R(1), R(2), R(3), o_.skew); }
  // Barrel and sphere: a skewed bottom ring of radius 0.2 about the centre,
  // four plain rings, a skewed top ring of radius 0.2 and the top centre.
  void Profile(float bottom, const float (&y)[4], const float (&radius)[4], float mid, float top) {
    // mid is still 0 here, so the bottom centre lands at height 0 whatever the bottom ring's
    // height; for Sphere that ring is at 0.06.
    h_.bottom = bottom;
    AppendBottomRing(h_, n_, o_.a0, 0.2f, 0.2f, 0.2f, 0.2f, o_.skew);
    for (int i = 0; i < 4; ++i) Ring(y[i], radius[i]);
    h_.mid = mid;
    h_.primitive = top;
    AppendMidRing(h_, n_, o_.a0, 0.2f, 0.2f, 0.2f, 0.2f, o_.skew);
  }

  const Outline& o_;
  const RingHeights& h_;
  int32_t n_;
};

}  // namespace

int32_t BuildCataloguePrimitive(int32_t shape, int32_t body, const RingHeights& heights, int32_t& currentModel) {
  if (shape < 0 || shape > kCog || !KnownBody(body)) return 0;
  // RingHeights holds references, so these writes go through the const parameter into the caller's
  // variables, and the recipe's last heights stay there after the return.
  heights.primitive = 0;
  heights.mid = 0;
  heights.bottom = 0;
  const Outline& o = kOutlines[shape];
  const bool cogPlane = shape == kCog && body == Plane;

  ModelData.ModelBegin(ModelData.ModelPtr - 1, o.name, ModelType::Polygon);
  ModelData.VertexBegin();
  Recipe recipe(o, heights);
  if (cogPlane) {
    AppendMidRing(heights, o.n, o.a0, o.r[0], o.r[1], o.r[2], o.r[3], o.skew);
  } else {
    recipe.Vertices(body);
  }
  ModelData.VertexEnd();
  ModelData.FaceBegin();
  if (cogPlane) {
    AppendCentreFan(o.n, 0, o.n, CentreWinding::Middle, CentreColours::Plain);
  } else {
    recipe.Faces(body);
  }
  ModelData.FaceEnd();
  // Read before ModelPtr moves on below, while it still indexes the object just built.
  currentModel = ModelData.ModelPtr;
  if (!cogPlane) Models[currentModel]->reflect = 99;
  ModelData.ModelEnd();
  ModelData.ModelPtr += 1;
  return 0;
}

// The temporary from Heights() lives until the call returns, which covers the reference Recipe
// keeps to it.
int T3dCore::CreatePrimitive() { return BuildCataloguePrimitive(CurrentShape, CurrentHeight, Heights(), CurrentModel); }
