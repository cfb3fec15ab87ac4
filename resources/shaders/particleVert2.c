// Particle program, vertex stage (GLSL 1.20). Set 1 carries the particle's
// two pictures, -1 and their mix; set 0 the quad corner's coordinate.
#version 120

varying vec2 cornerUV;
varying vec4 pictures;

void main() {
  cornerUV = gl_MultiTexCoord0.xy;
  pictures = gl_MultiTexCoord1;
  gl_FrontColor = gl_Color;
  gl_BackColor = gl_Color;
  gl_Position = ftransform();
}
