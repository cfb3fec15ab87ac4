// Voxels: a cube in one colour instead of the object's stored face. The
// material attributes go before any batch, and only alphaOn turns alpha
// blending on (an alpha multiplier below 1 does not).
#include "gltoolkit/gl_api.h"
#include "model/editor_modes.h"
#include "model/store.h"
#include "render/family_emit.h"
#include "render/render_family.h"
#include "render/voxel_cube.h"

namespace render {

std::array<gltk::Vec3, 2 * kVoxelFanVertices> VoxelCubeFans(const gltk::Vec3& p) {
  const float x0 = p.x, x1 = p.x + 0.1f, y0 = p.y, y1 = p.y + 0.1f, z0 = -p.z, z1 = -p.z - 0.1f;
  return {{{x1, y1, z0}, {x0, y1, z0}, {x0, y0, z0}, {x1, y0, z0},
           {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, {x0, y1, z0},
           {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1},
           {x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x0, y1, z1}}};
}

std::array<gltk::Vec3, 8> VoxelCubeCorners(const gltk::Vec3& p) {
  const float x[2] = {p.x, p.x + 0.1f}, y[2] = {p.y, p.y + 0.1f}, z[2] = {-p.z, -p.z - 0.1f};
  std::array<gltk::Vec3, 8> out;
  for (int k = 0; k < 8; ++k) out[size_t(k)] = {x[k >> 2], y[(k >> 1) & 1], z[k & 1]};
  return out;
}

}  // namespace render

// A voxel object without a face has no position: it draws nothing.
int DrawGLModelVoxel(const render::TRenderArgs& a) {
  const TModel* m = render::StartFamilyCall(a.model);
  if (!m || m->FaceEnd < m->FaceStart) return 0;
  render::OpenFamilyDraw(*m, a, render::AlphaBlend::AlphaOnOnly);
  render::SendMaterialAttributes(
      render::MaterialAttributes(a.mat, TextureMapImage != nullptr, render::Set7Q::PackedBounceSmooth));
  const TFaceVertex& face = FaceVerts[m->FaceStart];
  const TVertexSel& p = Vertexes[face.v1];
  const TRGBAColor& c = Colors[FaceCols[m->FaceStart].col1];
  gltk::GLApi& gl = gltk::Gl();
  gl.TexCoord(face.tx1, face.ty1);
  gl.Color(c.r * a.red, c.g * a.green, c.b * a.blue, c.a * a.alpha);
  const auto fans = render::VoxelCubeFans({p.x, p.y, p.z});
  for (int fan = 0; fan < 2; ++fan) {
    gl.Begin(gltk::kTriangleFan);
    for (int k = 0; k < render::kVoxelFanVertices; ++k) {
      const gltk::Vec3& v = fans[size_t(fan * render::kVoxelFanVertices + k)];
      gl.Vertex(v.x, v.y, v.z);
    }
    gl.End();
  }
  render::CloseFamilyDraw();
  return 0;
}
