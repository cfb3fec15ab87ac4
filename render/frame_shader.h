// The 3D frame's shader step: loads the model program when there is none,
// otherwise makes it current and gives it the frame's uniforms.
//
//   SetGLFrameShader(s, k, light)   s the adjusted zoom, k = 5 / s, light the frame's light
//                                   object or -1
//   A. GLShader null: with both source paths set, "> Load shader", LoadTempShader, Textures
//      and Particles dropped, "< Load shader". When that made a program without an error,
//      B follows in the same frame; otherwise no program is current and no uniform is set.
//   B. With a program, in this order:
//      Enable;
//      light off:  lightColor (1,1,1,1), ambientLight 1, useLight 0 (Scale and the light
//                  positions keep what they last had)
//      light on:   ambientLight 0.3, Scale 5 - s, useLight 1, then lightColor, lightPos,
//                  lightPosRot (= lightPos), lightLookat: white at (6,0,0,1) looking at
//                  (0,0,0,1) without a light object; else its colour, p as (p.x, p.y, -p.z, 1)
//                  and q likewise
//      no TextureMapImage: sets 1 and 2 = (0, 0, -1, 0)
//      else: a new Textures loading TextureImageName into slot 0 when there is none or the
//            name changed (DebugTextureName follows, loaded or not); RenderBind slot 0 to
//            "TextureMap"; TMapWidth, TMapHeight = TextureMapXRes, TextureMapYRes
//      time = clock * 0.0001; cameraPos = eye * k (w 1); cameraYRot = nFullrot.y in radians;
//      cameraXRot = nFullrot.x + 90 in radians
//   A uniform the program lacks is recorded in the program (Error 1) and skipped.
#pragma once

#include <cstdint>

void SetGLFrameShader(float s, float k, int32_t light);
