// Model program, vertex stage (GLSL 1.20, compatibility built-ins).
// Per draw the renderers send texture-coordinate sets 1, 4, 6 and 7, the
// fog coordinate and the normal with packed material values, and set 5 with
// the object's rotation; this stage hands them on to the fragment stage.
#version 120

varying vec3 scenePos;     // the vertex as the scene stores it (object space)
varying vec2 faceUV;       // the face corner's texture coordinate
varying vec4 tile;         // set 1: main tile cell, decal cell, -1, main tile size
varying vec4 lightMat;     // set 4: reflect/shine, SSS/SSScatter, -1, isLight
varying vec4 decalMat;     // set 7: data3/fade, decal size, -1, SSBounce/smooth or smooth
varying vec3 secondColour; // the normal: red2 + green2 * 256, 0, blue2
varying vec4 kindMat;      // set 6: material/bump, data1/data2, -1, SAlpha/data4
varying float invertRaise; // the fog coordinate: Invert/raise

void main() {
  scenePos = gl_Vertex.xyz;
  faceUV = gl_MultiTexCoord0.xy;
  tile = gl_MultiTexCoord1;
  lightMat = gl_MultiTexCoord4;
  decalMat = gl_MultiTexCoord7;
  secondColour = gl_Normal;
  kindMat = gl_MultiTexCoord6;
  invertRaise = gl_FogCoord;
  gl_FrontColor = gl_Color;
  gl_BackColor = gl_Color;
  gl_Position = ftransform();
}
