// Model program, fragment stage (GLSL 1.20).
//
// Colour = corner colour x atlas tile (with the decal tile over it) x light.
// Light off (useLight 0, ambientLight 1): the corner colour as it is. Light
// on: ambientLight plus lightColor on faces turned towards the light, which
// shines from lightPos towards lightLookat and fades over a distance that
// grows with Scale. isLight 1 (set 4's fourth value) draws unlit. A shine
// value adds a highlight in the second colour, seen from cameraPos; a
// reflect value mixes in a sky picked by the reflected view direction,
// turned by the camera angles and shimmering with time.
//
// A smooth value wraps the light further round the faces.
//
// Packed values: v = a + (b + 100) * 100, decoded by unpack(). Set 7's
// fourth value is pack(SSBounce, smooth) or smooth alone, by renderer.
// Face normals come from the geometry (screen derivatives of the position);
// a line has none, so lines (overlay, gizmos, markers) show their vertex
// colour whatever material sets are current.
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
vec4 tileTexel(vec2 cell, vec2 size) {
  vec2 uv = clamp(faceUV, 0.0, 0.9999);
  vec2 cells = vec2(max(TMapWidth, 1.0), max(TMapHeight, 1.0));
  return texture2D(TextureMap, (cell + uv * size) / cells);
}

vec4 atlasColour() {
  vec2 size = unpack(tile.w);
  if (size.x <= 0.0 || size.y <= 0.0) return vec4(1.0);
  vec4 main = tileTexel(unpack(tile.x), size);
  vec2 decalCell = unpack(tile.y);
  if (decalCell.x >= 99.0 || decalCell.y >= 99.0) return main;
  vec4 decal = tileTexel(decalCell, max(unpack(decalMat.y), vec2(1.0)));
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

void main() {
  vec3 dx = dFdx(scenePos);
  vec3 dy = dFdy(scenePos);
  vec3 across = cross(dx, dy);
  if (dot(across, across) <= 1e-20 * dot(dx, dx) * dot(dy, dy) + 1e-30) {
    gl_FragColor = gl_Color;  // a line
    return;
  }
  vec4 base = gl_Color * atlasColour();
  if (lightMat.w >= 0.5) {  // isLight
    gl_FragColor = base;
    return;
  }
  vec3 n = normalize(across);
  vec3 toEye = direction(cameraPos.xyz - scenePos, n);
  if (dot(n, toEye) < 0.0) n = -n;
  vec3 toLight = direction(lightPosRot.xyz - lightLookat.xyz, vec3(0.0, 1.0, 0.0));
  float d = distance(lightPos.xyz, scenePos);
  float fade = 1.0 / (1.0 + d * d / (100.0 * max(abs(Scale), 1.0)));
  float wrap = clamp(smoothOf(decalMat.w) / 100.0, 0.0, 1.0);
  float diffuse = max((dot(n, toLight) + wrap) / (1.0 + wrap), 0.0) * fade;
  vec2 reflectShine = unpack(lightMat.x);
  float spec = reflectShine.y > 0.0
      ? pow(max(dot(reflect(-toLight, n), toEye), 0.0), 1.0 + reflectShine.y) * reflectShine.y / 100.0
      : 0.0;
  float redGreen = floor(secondColour.x + 0.5);
  vec3 second = vec3(mod(redGreen, 256.0), floor(redGreen / 256.0), secondColour.z) / 255.0;
  vec3 lit = base.rgb * (ambientLight + useLight * diffuse * lightColor.rgb) + useLight * spec * second;
  float shiny = clamp(reflectShine.x / 100.0, 0.0, 1.0);
  lit = mix(lit, sky(reflect(-toEye, n)), shiny);
  gl_FragColor = vec4(lit, base.a);
}
