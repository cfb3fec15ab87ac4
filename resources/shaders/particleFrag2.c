// Particle program, fragment stage (GLSL 1.20). The particle map holds 16 x 4
// pictures; picture n is at column n mod 16, row n div 16 from the top. The
// two pictures are mixed, tinted by the particle's colour, and the map's
// brightness gives the alpha (the map is a JPEG without one): black is
// transparent and the frame's alpha test drops it.
#version 120

uniform sampler2D TextureMap;

varying vec2 cornerUV;
varying vec4 pictures;

vec4 picture(float n) {
  float p = floor(n + 0.5);
  vec2 cell = vec2(mod(p, 16.0), floor(p / 16.0));
  vec2 uv = clamp(cornerUV, 0.002, 0.998);
  return texture2D(TextureMap, (cell + uv) / vec2(16.0, 4.0));
}

void main() {
  vec4 texel = mix(picture(pictures.x), picture(pictures.y), clamp(pictures.w, 0.0, 1.0));
  float brightness = max(texel.r, max(texel.g, texel.b));
  gl_FragColor = vec4(texel.rgb * gl_Color.rgb, brightness * gl_Color.a);
}
