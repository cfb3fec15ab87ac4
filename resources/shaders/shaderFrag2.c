// Model program, fragment stage (GLSL 1.20).
//
// Colour = corner colour x atlas tile (with the decal tile over it) x light.
// Light off (useLight 0, ambientLight 1): the corner colour as it is. Light
// on: ambientLight plus lightColor on faces turned towards the light, which
// shines from lightPos towards lightLookat and fades over a distance that
// grows with Scale. isLight 1 (set 4's fourth value) draws unlit. A shine
// value adds a highlight in the second colour, seen from cameraPos; a
// reflect value lays a sheen of a sky picked by the reflected view
// direction over the colour (at most about a third of it, at grazing
// angles), turned by the camera angles and shimmering with time.
//
// A smooth value wraps the light further round the faces.
//
// Packed values: v = a + (b + 100) * 100, decoded by unpack(). Set 7's
// fourth value is pack(SSBounce, smooth) or smooth alone, by renderer.
// Face normals come from the geometry (screen derivatives of the position);
// a line has none, so lines (overlay, gizmos, markers) show their vertex
// colour whatever material sets are current.
//
// Material kinds (set 6's material value), one program for all: every kind
// goes through the same light steps, so each uniform the frame sets stays
// in use whichever kinds are drawn. d1..d4 are the four data values, 0..99.
// "Flat/UV" at 50 or more lays a pattern along the face's texture
// coordinates, below 50 along the model's own position; "UV Lock" at 50 or
// more keeps an animated pattern in place (it changes, it does not slide).
// Animated kinds move with "time" even at speed 0.
//   0 UV Default      the corner colour; d1 greys it, d2 fades it darker along
//                     the face's v, d3 adds a grain bump, d4 an extra highlight
//   1 Nasty Water     murky green-brown ripples drifting; d1 size, d2 speed,
//                     d3 detail, d4 lock
//   2 UV Checker      squares of the colour and a darker square; d1 size,
//                     d2 how far the second colour shows, d3 hue shift
//   3 Velvet          bright rim towards the edges; d1 rim, d2 sheen in the
//                     second colour, d3 rough grain
//   4 Oil             a rainbow film swirling; d1 detail, d2 speed, d3 hue, d4 lock
//   5 Caustic         bright light lines as under water; d1 strength, d2 speed,
//                     d3 flat/UV, d4 lock
//   6 Lava            dark crust with glowing cracks that flow; d1 crack height,
//                     d2 speed, d3 flat/UV
//   7 Distress        worn, scratched patches; d1 offset, d2/d3 zoom along x/z
//   8 Metal           brushed streaks and a mirror of the sky; d1 hue shift,
//                     d2 streak depth, d3 zoom
//   9 Fabric          woven threads; d1/d2 thread scale, d3 weave height
//  10 Marble          veins in the second colour; d1 vein strength, d2 slope,
//                     d3 count
//  11 Diagonals       diagonal stripes; d1/d2 scale, d3 stripe light
//  12 Damage          burnt, shredded patches; d1 shred, d2 cutoff, d3 mix
//  13 Glow            glows from the face's middle, unlit; d1 power, d2 cutoff,
//                     d3 falloff
//  14 Cloth           soft cloth with a rim and a darker inside; d1 scale,
//                     d2 rim, d3 inner
//  15 Ripple          rings running out from the middle; d1 speed, d2 height,
//                     d3 flat/UV, d4 lock
//  16 Cellular        cells with dark borders; d1 scale, d2 border height,
//                     d3 flat/UV, d4 lock (the cells drift when unlocked)
//  17 Clear Water     bright clear water mirroring the sky, drifting; d1 mirror,
//                     d2 speed, d3 mix with the colour, d4 lock
//  18 Cloud           white clouds passing over; d1 unused, d2 speed,
//                     d3 flat/UV, d4 lock
//  19 Power           glowing energy bars running along v; d1 bar count,
//                     d2 speed, d3 spread
//  20 Sunburst        rays from a centre; d1 ray size, d2 centre, d3 darken
//  21 Iridescent      hue that turns with the view angle and time; d1 hue,
//                     d2 speed, d3 zoom
//  22 SoftEdge        edges fade to glow or black; d1 power, d2 bloom, d3 black
//  23 Blocks          blocks each a shade of the colour; d1/d2 zoom, d3 flat/UV
//  24 Blobs           round blobs in the second colour; d1 detail, d2 zoom,
//                     d3 flat/UV
//  25 Fire            flames rising, unlit; d1 speed, d2 zoom, d3 flat/UV
//  26 Wave            bands of light rolling over; d1 speed, d2 zoom, d3 flat/UV
//  27 Movement        the texture and a pattern scroll along u; d1 speed,
//                     d2 zoom, d3 stretch
//  28 Warp            a swirl that twists; d1 intensity, d2 stretch, d3 detail
//  29 Bands           bands across the height; d1 repeat, d2 amount, d3 flat/UV
//  30 Height          the second colour above a height; d1 zoom, d2 cutoff, d3 mix
//  31 Ice             pale cracked ice with snow on the tops; d1 base tint,
//                     d2 crack movement, d3 snow, d4 lock
//   other             as 0
//
// Common values (0..100 unless said):
//   reflect  a sheen of the sky seen in the reflected view direction
//   shine    a highlight in the second colour, narrower as it grows
//   SSS      light seen through the back of a face, tinted by the second colour
//   SSScatter widens that glow; SSBounce lifts the shadowed side
//   bump     grain bumps on the normal
//   fade     makes the face see-through (100: gone)
//   Invert   turns the colour to its negative by that much
//   raise    brightens the colour
//   SAlpha   makes the highlight opaque on see-through faces
//   second colour (red2, green2, blue2) the highlight, patterns' other colour
#version 120

uniform float ambientLight;
uniform float useLight;
uniform float Scale;
uniform vec4 lightColor;
uniform vec4 lightPos;
uniform vec4 lightPosRot;
uniform vec4 lightLookat;
uniform sampler2D TextureMap;
uniform float TMapWidth;
uniform float TMapHeight;
uniform float time;
uniform vec4 cameraPos;
uniform float cameraYRot;
uniform float cameraXRot;

varying vec3 scenePos;
varying vec2 faceUV;
varying vec4 tile;
varying vec4 lightMat;
varying vec4 decalMat;
varying vec3 secondColour;
varying vec4 kindMat;
varying float invertRaise;

// Packed values are whole numbers; interpolation may bring them a hair off,
// which would move b by one, so they are rounded first.
vec2 unpack(float value) {
  float v = floor(value + 0.5);
  float b = floor(v / 100.0) - 100.0;
  return vec2(v - (b + 100.0) * 100.0, b);
}

// smooth from set 7's fourth value in either form: a packed pair is at
// least (0 + 100) * 100 - 100 away from 0, smooth alone stays within 0..100.
float smoothOf(float v) {
  return abs(v) >= 5000.0 ? unpack(v).y : floor(v + 0.5);
}

vec3 direction(vec3 v, vec3 otherwise) {
  float len2 = dot(v, v);
  return len2 > 1e-20 ? v * inversesqrt(len2) : otherwise;
}

// The texel of a tile (cell, size in cells, counted from the atlas's top-left).
vec4 tileTexel(vec2 cell, vec2 size, vec2 at) {
  vec2 uv = clamp(at, 0.0, 0.9999);
  vec2 cells = vec2(max(TMapWidth, 1.0), max(TMapHeight, 1.0));
  return texture2D(TextureMap, (cell + uv * size) / cells);
}

vec4 atlasColour(vec2 at) {
  vec2 size = unpack(tile.w);
  if (size.x <= 0.0 || size.y <= 0.0) return vec4(1.0);
  vec4 main = tileTexel(unpack(tile.x), size, at);
  vec2 decalCell = unpack(tile.y);
  if (decalCell.x >= 99.0 || decalCell.y >= 99.0) return main;
  vec4 decal = tileTexel(decalCell, max(unpack(decalMat.y), vec2(1.0)), at);
  return vec4(mix(main.rgb, decal.rgb, decal.a), main.a);
}

vec3 sky(vec3 dir) {
  float cy = cos(cameraYRot), sy = sin(cameraYRot);
  float cx = cos(cameraXRot), sx = sin(cameraXRot);
  vec3 d = vec3(cy * dir.x + sy * dir.z, dir.y, -sy * dir.x + cy * dir.z);
  d = vec3(d.x, cx * d.y - sx * d.z, sx * d.y + cx * d.z);
  float shimmer = 0.95 + 0.05 * sin(time * 6.2831853 + d.x * 4.0);
  return mix(vec3(0.3, 0.3, 0.3), vec3(0.6, 0.7, 0.8), clamp(d.y * 0.5 + 0.5, 0.0, 1.0)) * shimmer;
}

float hash(vec3 p) { return fract(sin(dot(p, vec3(12.9898, 78.233, 37.719))) * 43758.5453); }

float noise(vec3 p) {
  vec3 i = floor(p);
  vec3 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  float a = mix(hash(i), hash(i + vec3(1.0, 0.0, 0.0)), f.x);
  float b = mix(hash(i + vec3(0.0, 1.0, 0.0)), hash(i + vec3(1.0, 1.0, 0.0)), f.x);
  float c = mix(hash(i + vec3(0.0, 0.0, 1.0)), hash(i + vec3(1.0, 0.0, 1.0)), f.x);
  float e = mix(hash(i + vec3(0.0, 1.0, 1.0)), hash(i + vec3(1.0, 1.0, 1.0)), f.x);
  return mix(mix(a, b, f.y), mix(c, e, f.y), f.z);
}

float fbm(vec3 p) {
  return 0.5 * noise(p) + 0.25 * noise(p * 2.03) + 0.125 * noise(p * 4.01) + 0.125 * noise(p * 8.05);
}

// Distance to the nearest of one random point per unit cell.
float cellDistance(vec3 p) {
  vec3 i = floor(p);
  float best = 9.0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y) {
      vec3 c = i + vec3(float(x), float(y), 0.0);
      vec3 at = c + vec3(hash(c), hash(c + 17.0), 0.5);
      best = min(best, distance(vec3(p.xy, 0.5), vec3(at.xy, 0.5)));
    }
  }
  return best;
}

vec3 hue(float h) {
  return clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
}

float grey(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// Where a pattern is laid: the face's texture coordinates or the model's position.
vec3 patternAt(float flatUV) {
  return flatUV >= 0.5 ? vec3(faceUV * 4.0, 0.0) : vec3(scenePos.x + 0.5 * scenePos.y, scenePos.z + 0.5 * scenePos.y, 0.0);
}

// An animated pattern's point: it slides unless locked, and always changes
// through the third noise axis.
vec3 moving(vec3 p, float t, float lock) {
  return p + (lock >= 0.5 ? vec3(0.0, 0.0, t) : vec3(t * 0.7, t * 0.4, t * 0.5));
}

// The kinds' looks. c: the corner colour, s: the second colour, d: data/99.
// height feeds the bump, glow is added after the light.
vec3 kindLook(float kind, vec3 c, vec3 s, vec4 d, vec3 n, vec3 toEye, out float height, out vec3 glow) {
  height = 0.0;
  glow = vec3(0.0);
  float T = time * 10.0;  // seconds
  float facing = abs(dot(n, toEye));
  if (kind == 1.0) {  // Nasty Water
    vec3 p = moving(patternAt(0.0) * (0.5 + 4.0 * d.x), T * (0.2 + 2.0 * d.y), d.w);
    float w = mix(noise(p), fbm(p), d.z);
    height = w;
    return mix(c * vec3(0.35, 0.45, 0.25), c * vec3(0.6, 0.65, 0.4), w);
  } else if (kind == 2.0) {  // Checker
    vec2 q = floor(faceUV * (2.0 + 18.0 * d.x));
    float odd = mod(q.x + q.y, 2.0);
    vec3 other = mix(c * 0.35, s, d.y) * mix(vec3(1.0), hue(d.z) * 1.5, d.z);
    return mix(c, other, odd);
  } else if (kind == 3.0) {  // Velvet
    float rim = pow(1.0 - facing, 1.5 + 3.0 * (1.0 - d.x));
    float grain = noise(scenePos * 40.0) * d.z;
    return c * (0.55 + 0.45 * facing) * (1.0 - 0.3 * grain) + mix(c, s, d.y) * rim * (0.6 + d.x);
  } else if (kind == 4.0) {  // Oil
    vec3 p = moving(patternAt(0.0) * (1.0 + 4.0 * d.x), T * (0.1 + 1.0 * d.y), d.w);
    float f = fbm(p) * 3.0 + facing;
    return c * 0.25 + hue(f + d.z) * 0.75;
  } else if (kind == 5.0) {  // Caustic
    vec3 p = moving(patternAt(d.z) * 2.0, T * (0.2 + 2.0 * d.y), d.w);
    float l = pow(1.0 - abs(noise(p) - noise(p + 3.1)), 8.0);
    height = l * (0.5 + d.x);
    return c * (0.6 + 1.2 * l * (0.5 + d.x));
  } else if (kind == 6.0) {  // Lava
    vec3 p = moving(patternAt(d.z) * 2.0, T * (0.05 + 0.5 * d.y), 0.0);
    float crack = smoothstep(0.1 + 0.3 * d.x, 0.0, abs(fbm(p) - 0.5));
    height = 1.0 - crack;
    glow = vec3(1.0, 0.35, 0.05) * crack * (0.7 + 0.3 * sin(T * 2.0 + p.x * 3.0));
    return c * 0.2 * (1.0 - crack);
  } else if (kind == 7.0) {  // Distress
    vec3 p = vec3(scenePos.x * (1.0 + 8.0 * d.y), scenePos.z * (1.0 + 8.0 * d.z), scenePos.y) * 3.0 + d.x * 20.0;
    float wear = smoothstep(0.45, 0.7, fbm(p));
    float scratch = step(0.97, noise(vec3(p.x * 20.0, p.y, p.z)));
    return c * (1.0 - 0.55 * wear - 0.3 * scratch);
  } else if (kind == 8.0) {  // Metal
    float streak = noise(vec3(scenePos.x * (5.0 + 60.0 * d.z), scenePos.y * 2.0, scenePos.z * 2.0));
    vec3 tint = mix(c, c * hue(d.x) * 1.5, d.x);
    return tint * (0.7 + 0.5 * facing) * (1.0 - (0.2 + 0.6 * d.y) * streak) + 0.35 * sky(reflect(-toEye, n));
  } else if (kind == 9.0) {  // Fabric
    vec2 q = faceUV * vec2(8.0 + 60.0 * d.x, 8.0 + 60.0 * d.y) * 4.0;
    float over = step(0.5, fract((floor(q.x) + floor(q.y)) * 0.5));
    float thread = over > 0.5 ? sin(fract(q.x) * 3.14159) : sin(fract(q.y) * 3.14159);
    height = thread * (0.2 + d.z);
    return c * (0.6 + 0.4 * thread);
  } else if (kind == 10.0) {  // Marble
    vec3 p = scenePos * (1.0 + 4.0 * d.z);
    float v = abs(sin((p.x + p.y * (0.3 + 2.0 * d.y)) * 3.0 + 6.0 * fbm(p * 2.0)));
    float vein = pow(1.0 - v, 4.0 + 20.0 * (1.0 - d.x));
    return mix(c, s * 0.5, vein);
  } else if (kind == 11.0) {  // Diagonals
    vec2 q = faceUV * vec2(4.0 + 30.0 * d.x, 4.0 + 30.0 * d.y);
    float stripe = step(0.5, fract(q.x + q.y));
    return c * mix(0.5, 1.0 + d.z, stripe);
  } else if (kind == 12.0) {  // Damage
    float f = fbm(scenePos * (2.0 + 10.0 * d.x));
    float burnt = smoothstep(0.4 + 0.3 * d.y, 0.45 + 0.3 * d.y, f);
    return mix(c, mix(vec3(0.08, 0.05, 0.03), c * 0.3, d.z), burnt);
  } else if (kind == 13.0) {  // Glow
    float r = length(faceUV - vec2(0.33));
    float g = pow(clamp(1.0 - r * (1.0 + 3.0 * d.z), 0.0, 1.0), 0.5 + 3.0 * d.y);
    glow = c * g * (0.5 + 1.5 * d.x);
    return c * 0.4;
  } else if (kind == 14.0) {  // Cloth
    float grain = noise(scenePos * (20.0 + 100.0 * d.x));
    float rim = pow(1.0 - facing, 2.0) * (0.3 + d.y);
    return c * (0.8 - 0.5 * d.z * facing + 0.2 * grain) + c * rim;
  } else if (kind == 15.0) {  // Ripple
    vec3 p = patternAt(d.z) - (d.w >= 0.5 ? vec3(0.0) : vec3(T * 0.1, 0.0, 0.0));
    float r = length(p.xy - (d.z >= 0.5 ? vec2(1.33) : vec2(0.0)));
    float w = 0.5 + 0.5 * sin(r * 12.0 - T * (1.0 + 6.0 * d.x));
    height = w * (0.2 + d.y);
    return c * (0.7 + 0.4 * w);
  } else if (kind == 16.0) {  // Cellular
    vec3 p = patternAt(d.z) * (1.0 + 6.0 * d.x);
    float e = smoothstep(0.0, 0.5, cellDistance(p));
    height = e * (0.2 + d.y);
    return c * (0.35 + 0.65 * e);
  } else if (kind == 17.0) {  // Clear Water
    vec3 p = moving(patternAt(0.0) * 3.0, T * (0.2 + 2.0 * d.y), d.w);
    float w = noise(p);
    height = w * 0.5;
    vec3 water = mix(vec3(0.5, 0.75, 0.9), sky(reflect(-toEye, n)), 0.3 + 0.7 * d.x);
    return mix(water * (0.85 + 0.3 * w), c * (0.85 + 0.3 * w), 0.2 + 0.8 * d.z);
  } else if (kind == 18.0) {  // Cloud
    vec3 p = moving(patternAt(d.z) * 1.5, T * (0.05 + 0.5 * d.y), d.w);
    float cl = smoothstep(0.4, 0.75, fbm(p));
    return mix(c, vec3(1.0), cl);
  } else if (kind == 19.0) {  // Power
    float bars = 2.0 + floor(18.0 * d.x);
    float v = fract(faceUV.y * bars - T * (0.2 + 2.0 * d.y));
    float bar = pow(1.0 - abs(v - 0.5) * 2.0, 1.0 + 8.0 * (1.0 - d.z));
    glow = c * bar;
    return c * 0.3;
  } else if (kind == 20.0) {  // Sunburst
    vec2 q = faceUV - vec2(0.1 + 0.5 * d.y);
    float a = atan(q.y, q.x);
    float ray = step(0.5, fract(a / 6.2831853 * (6.0 + 40.0 * (1.0 - d.x))));
    return c * mix(1.0, 0.4 - 0.3 * d.z, ray) * (1.0 - d.z * length(q));
  } else if (kind == 21.0) {  // Iridescent
    float h = d.x + (1.0 - facing) * (1.0 + 3.0 * d.z) + T * (0.05 + 0.5 * d.y) + 0.3 * noise(scenePos * (1.0 + 6.0 * d.z));
    return mix(c, hue(h), 0.6);
  } else if (kind == 22.0) {  // SoftEdge
    float edge = pow(1.0 - facing, 0.5 + 4.0 * (1.0 - d.x));
    return mix(c, mix(c + vec3(d.y), vec3(0.0), d.z), edge);
  } else if (kind == 23.0) {  // Blocks
    vec3 p = patternAt(d.z) * vec3(1.0 + 8.0 * d.x, 1.0 + 8.0 * d.y, 1.0);
    float shade = hash(floor(p) + vec3(0.0, 0.0, floor(scenePos.y * 2.0)));
    vec2 f = abs(fract(p.xy) - 0.5);
    float mortar = step(0.45, max(f.x, f.y));
    height = 1.0 - mortar;
    return c * (0.6 + 0.4 * shade) * (1.0 - 0.5 * mortar);
  } else if (kind == 24.0) {  // Blobs
    vec3 p = patternAt(d.z) * (1.0 + 6.0 * d.y);
    float b = smoothstep(0.5, 0.55, noise(p + vec3(0.0, 0.0, scenePos.y)) + d.x * 0.3 * noise(p * 4.0));
    height = b;
    return mix(c, s, b);
  } else if (kind == 25.0) {  // Fire
    vec3 p = patternAt(d.z) * (1.0 + 4.0 * d.y);
    p.y = (d.z >= 0.5 ? -faceUV.y * 4.0 : scenePos.y * (1.0 + 4.0 * d.y)) - T * (0.5 + 3.0 * d.x);
    float f = fbm(vec3(p.x, p.y, T * 0.3)) * (d.z >= 0.5 ? 1.0 - faceUV.y : 0.7 - 0.3 * scenePos.y);
    glow = clamp(vec3(1.6, 0.8, 0.2) * f * 1.6 - vec3(0.0, 0.2, 0.1), 0.0, 1.0) * c;
    return c * 0.1;
  } else if (kind == 26.0) {  // Wave
    vec3 p = patternAt(d.z) * (1.0 + 4.0 * d.y);
    float w = 0.5 + 0.5 * sin(p.x * 3.0 + p.y - T * (1.0 + 6.0 * d.x));
    height = w;
    return c * (0.6 + 0.6 * w);
  } else if (kind == 27.0) {  // Movement
    float u = T * (0.05 + 0.5 * d.x);
    vec2 q = vec2(fract(faceUV.x - u), faceUV.y) * vec2(1.0, 1.0 + 4.0 * d.z) * (1.0 + 4.0 * d.y);
    float m = noise(vec3(q * 4.0, 0.0));
    return c * (0.6 + 0.5 * m);
  } else if (kind == 28.0) {  // Warp
    vec3 p = scenePos * vec3(1.0 + 3.0 * d.y, 1.0, 1.0) * (1.0 + 3.0 * d.z);
    vec3 q = vec3(fbm(p + vec3(T * 0.2)), fbm(p + vec3(5.2, 1.3, T * 0.3)), 0.0);
    float f = fbm(p + (1.0 + 4.0 * d.x) * q);
    return mix(c * 0.3, mix(c, s, q.x), f * 1.5);
  } else if (kind == 29.0) {  // Bands
    float h = d.z >= 0.5 ? faceUV.y * 4.0 : scenePos.y;
    float b = 0.5 + 0.5 * sin(h * (3.0 + 30.0 * d.x));
    return c * (1.0 - (0.2 + 0.8 * d.y) * b);
  } else if (kind == 30.0) {  // Height
    float h = scenePos.y * (1.0 + 4.0 * d.x);
    float above = smoothstep(-0.1, 0.1, h - (d.y * 2.0 - 1.0));
    return mix(c, mix(s, c, d.z * 0.5), above);
  } else if (kind == 31.0) {  // Ice
    vec3 p = patternAt(d.w) * 2.0 + vec3(d.y * 3.0, 0.0, 0.0);
    float crack = smoothstep(0.05, 0.0, abs(fbm(p) - 0.5));
    vec3 ice = mix(vec3(0.7, 0.85, 0.95), c, 0.3 + 0.4 * d.x) * (0.8 + 0.2 * facing);
    float snow = smoothstep(0.6 - 0.6 * d.z, 1.0 - 0.5 * d.z, n.y);
    height = 1.0 - crack;
    return mix(ice * (1.0 - 0.4 * crack), vec3(1.0), snow * step(0.001, d.z));
  }
  // UV Default and anything unknown.
  vec3 look = mix(c, vec3(grey(c)), d.x);
  look = mix(look, look * (1.0 - faceUV.y), d.y);
  height = noise(scenePos * 30.0) * d.z;
  glow = vec3(0.0);
  return look;
}

void main() {
  vec3 dx = dFdx(scenePos);
  vec3 dy = dFdy(scenePos);
  vec3 across = cross(dx, dy);
  if (dot(across, across) <= 1e-20 * dot(dx, dx) * dot(dy, dy) + 1e-30) {
    gl_FragColor = gl_Color;  // a line
    return;
  }
  vec2 kindBump = unpack(kindMat.x);
  vec2 data12 = unpack(kindMat.y);
  vec2 data3Fade = unpack(decalMat.x);
  vec2 sAlphaData4 = unpack(kindMat.w);
  vec4 data = clamp(vec4(data12, data3Fade.x, sAlphaData4.y) / 99.0, 0.0, 1.0);
  vec2 at = faceUV;
  if (kindBump.x == 27.0) at.x = fract(at.x - time * 10.0 * (0.05 + 0.5 * data.x));
  vec4 base = gl_Color * atlasColour(at);
  float redGreen = floor(secondColour.x + 0.5);
  vec3 second = vec3(mod(redGreen, 256.0), floor(redGreen / 256.0), secondColour.z) / 255.0;
  vec3 n = normalize(across);
  vec3 toEye = direction(cameraPos.xyz - scenePos, n);
  if (dot(n, toEye) < 0.0) n = -n;
  float height;
  vec3 glow;
  vec3 look = kindLook(kindBump.x, base.rgb, second, data, n, toEye, height, glow);
  vec2 invertRaiseV = unpack(invertRaise);
  look = mix(look, vec3(1.0) - look, clamp(invertRaiseV.x / 100.0, 0.0, 1.0)) + vec3(max(invertRaiseV.y, 0.0) / 100.0);
  float alpha = base.a * (1.0 - clamp(data3Fade.y / 100.0, 0.0, 1.0));
  if (lightMat.w >= 0.5) {  // isLight
    gl_FragColor = vec4(look + glow, alpha);
    return;
  }
  // Bumps tilt the normal by how the height changes across the screen.
  float bumpBy = (clamp(kindBump.y, 0.0, 100.0) / 100.0 + (kindBump.x == 0.0 ? 0.0 : 0.3)) * 0.02;
  float grain = noise(scenePos * 25.0) * clamp(kindBump.y, 0.0, 100.0) / 100.0;
  float h = height + grain;
  vec3 tilt = dFdx(h) * normalize(dx) + dFdy(h) * normalize(dy);
  vec3 lightN = bumpBy > 0.0 ? normalize(n - tilt * bumpBy / max(length(dx) + length(dy), 1e-6) * 0.5) : n;
  vec3 toLight = direction(lightPosRot.xyz - lightLookat.xyz, vec3(0.0, 1.0, 0.0));
  float d = distance(lightPos.xyz, scenePos);
  float fade = 1.0 / (1.0 + d * d / (100.0 * max(abs(Scale), 1.0)));
  float wrap = clamp(smoothOf(decalMat.w) / 100.0, 0.0, 1.0);
  float diffuse = max((dot(lightN, toLight) + wrap) / (1.0 + wrap), 0.0) * fade;
  vec2 reflectShine = unpack(lightMat.x);
  float shine = reflectShine.y + (kindBump.x == 0.0 ? data.w * 100.0 : 0.0);
  float spec = shine > 0.0
      ? pow(max(dot(reflect(-toLight, lightN), toEye), 0.0), 1.0 + shine) * shine / 100.0
      : 0.0;
  // Light through the back of the face, and light bounced into the shadow.
  vec2 sss = unpack(lightMat.y);
  float bounce = abs(decalMat.w) >= 5000.0 ? unpack(decalMat.w).x : 0.0;
  float through = clamp(sss.x / 100.0, 0.0, 1.0)
      * pow(max(dot(-lightN, toLight), 0.0), 1.0 + 8.0 * (1.0 - clamp(sss.y / 100.0, 0.0, 1.0)));
  vec3 lit = look * (ambientLight + useLight * diffuse * lightColor.rgb)
      + useLight * (spec * second + through * mix(look, second, 0.5) * lightColor.rgb
                    + clamp(bounce / 100.0, 0.0, 1.0) * 0.3 * look * (1.0 - diffuse));
  // A sheen of the sky over the colour, strongest at grazing angles, never a
  // mirror that hides it: new primitives, voxels and imports come with 99.
  float facing = max(dot(lightN, toEye), 0.0);
  float shiny = clamp(reflectShine.x / 100.0, 0.0, 1.0) * (0.15 + 0.2 * (1.0 - facing) * (1.0 - facing));
  lit = mix(lit, sky(reflect(-toEye, lightN)), shiny) + glow;
  alpha = max(alpha, clamp(sAlphaData4.x / 100.0, 0.0, 1.0) * min(spec, 1.0));
  gl_FragColor = vec4(lit, alpha);
}
