/*
 * Draws the ground grid as one batch of lines, with spacing picked from the zoom.
 */
#include "render/ground_grid.h"

#include "gltoolkit/gl_api.h"

namespace render {

TGridSpacing GridSpacing(float s) {
  if (s <= 0.005f) return {0.01f, 1000};
  if (s <= 0.05f) return {0.1f, 100};
  if (s <= 0.5f) return {1, 10};
  return {10, 1};
}

float GridGrey(int i) {
  if (i == 0) return 0.2f;
  if (i == -5 || i == 5) return 0.4f;
  return 0.325f;
}

}  // namespace render

int DrawGLGrid(float s) {
  gltk::GLApi& gl = gltk::Gl();
  const render::TGridSpacing g = render::GridSpacing(s);
  gl.Enable(gltk::kBlend);
  gl.Begin(gltk::kLines);
  for (int i = -10; i <= 10; ++i) {
    const float grey = render::GridGrey(i);
    const float at = float(i) / g.d;
    gl.Color(grey, grey, grey, 1);
    gl.Vertex(at, 0, g.e);
    gl.Vertex(at, 0, -g.e);
    gl.Vertex(g.e, 0, at);
    gl.Vertex(-g.e, 0, at);
  }
  gl.End();
  gl.Disable(gltk::kBlend);
  return 0;
}
