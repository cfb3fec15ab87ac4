// The 3D view's background gradient and the fixed view set-ups of an older
// 3D view. The frame calls DrawGLFadeBG every frame; nothing calls the rest.
// Screen-space drawing here uses normalised device coordinates (both
// matrices identity: x and y from -1, left and bottom, to 1). Angles are
// degrees. All return 0.
//
//   DrawGLFadeBG()         depth test off; projection and model-view identity (model-view stays
//                          selected); lighting and alpha test off; blend (SRC_ALPHA,
//                          ONE_MINUS_SRC_ALPHA); alpha test on; one quad in the gradient of
//                          BackgroundCol, corners in this order with the colour set before each:
//                          bottom (1,-1), top (1,1), top (-1,1), bottom (-1,-1) (preset 8: the top
//                          corners at y 0). Nothing is restored. Presets:
//                            0 (.3,.3,.3)/(.1,.1,.1)   1 (.15,.15,.15)/(.4,.45,.5)   2 (.55,.5,.3)/(.4,.5,.6)
//                            3 (.1,.2,.3)/(.1,.1,.1)   4 (.8,.8,.8)/(.4,.5,.6)       5 (1,.7,.5)/(.9,.85,.7)
//                            7 (1,1,1)/(.4,.45,.5)     8 (.3,.3,.3)/(0,0,0), lower half only
//                            6 and any other value: no quad (the clear colour stays)
//   SetupGLRotView(w, h, type, yRot)   viewport; projection: type 0 ortho (+-10 aspect, +-10,
//                          -50..120), 2 perspective (45, aspect, 1..500), each then translate
//                          (0,-0.1,-5), rotate 25.264 about x, -45 + yRot about y, scale (2.2,2.6,2.2)
//                          or (0.5,0.5,0.5), model-view identity; type 1: model-view scale
//                          (0.2,0.2,-0.2) over an identity projection
//   SetupGLView(w, h, type)  CamView = type when 0..2; Camera: SetView, SetCamView(CamView, 3),
//                          LookatXYRotate(nFullrot.x, nFullrot.y) (the new eye shows next time)
//   SetupGLModel(x, y, z, rx, ry, rz, sx, sy, sz)   translate (x,-y,-z), rotate rx about x, ry
//                          about y, scale; rz is not applied
//   DrawGLSelect(a, b, c)  yellow frame just inside the view at alpha 0 (b and c 0), 0.5 (b), 1 (c)
//   DrawGLPickAxis(group, canvas, type, x, y, rx, ry, scale)   clear to (0,0,0,0), SetupGLView,
//                          SetupGLModel(x, y, 0, rx (0 in type 0), ry, 0, scale x3), then for each
//                          shown member slot: QRotate(BRotate), translate (Move.x,-Move.y,-Move.z),
//                          QRotate(Rotate), scale 2.5 / scale, handles 3, 2, 1 by DrawGLModel
//
//   BackgroundPreset(n)    the preset's colours and covered area (pure)
#pragma once

#include <cstdint>
#include <optional>

namespace platform {
class Canvas;
}

namespace render {

struct TBackgroundPreset {
  float bottom[3];
  float top[3];
  float topY;  // 1: the whole view; 0: the lower half
};

std::optional<TBackgroundPreset> BackgroundPreset(int32_t n);

}  // namespace render

int DrawGLFadeBG();
int SetupGLRotView(int32_t width, int32_t height, int32_t viewType, float yRot);
int SetupGLView(int32_t width, int32_t height, int32_t viewType);
int SetupGLModel(float x, float y, float z, float rx, float ry, float rz, float sx, float sy, float sz);
int DrawGLSelect(int32_t unused, int32_t half, int32_t full);
int DrawGLPickAxis(int32_t model, platform::Canvas* canvas, int32_t viewType, float x, float y, float rx, float ry,
                   float scale);
