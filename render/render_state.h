// The renderer's process-wide state: what the 3D view's frame, the model
// renderers, the plant generator and the editor share. InitRenderUnit makes
// it once at start-up; the rest holds its start value from the beginning.
//
//   InitRenderUnit()   once: the start-up of the model store, terrain, camera (with the
//                      frame-buffer unit), random and texture-slot units (the last fixes
//                      ShaderDir), then the first section below, in order
//   MakeRenderState()  that first section alone (tests start over with it)
//   InitLoadDirs()     TextureDir, ShaderDir, ModelDir: each that is no folder becomes
//                      AppDir() + "/resources/<kind>/", then, if still none, AppDir() + "/<kind>/"
//                      (nothing calls it)
//
// [SECTION] Made by InitRenderUnit, in this order
//   nFullrot, nFullxy        new transforms (core/view_state.h)
//   TextureDir, ModelDir     AppResourceDir + "textures/", + "models/"
//   Shader, LightShader, PostShader, DeferredShader, ParticleShader   new, unloaded programs
//   GLRand                   Init("tree"): the plants come out alike in every run (framework/static_rand.h)
//   GlobalTime               the clock at start-up, time base of the animation channels
//   Camera                   a new camera with SetCamView(CamView, 3): eye (0, 3, 3)
//
// [SECTION] Start values
//   GLShader null (the next 3D frame loads it; set it to null to reload), GLReloading 0,
//   GLLightOn 1, GLLightShadowOn 1, GLDeferredOn 0, gFontMix 0, gLevelOfDetail 127,
//   the Collide bounds 0, GLModelCount 0, Textures and Particles null, DebugTextureName "",
//   GLimage1 null, texel sizes 0, wind 0, GLComposite 0, CamView 2, gAnimRun 0, gRunTime 0.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gltoolkit/camera.h"
#include "gltoolkit/shader.h"
#include "gltoolkit/textures.h"
#include "platform/image.h"

int InitRenderUnit();
int MakeRenderState();
int InitLoadDirs();

// ---- Made by InitRenderUnit ------------------------------------------------------
extern std::string TextureDir;  // texture folder; read only by InitLoadDirs
extern std::string ModelDir;    // model folder; read only by InitLoadDirs
extern std::unique_ptr<TGLShader> Shader;          // older pipeline's base program (InitFBOShaders)
extern std::unique_ptr<TGLShader> LightShader;     // older pipeline's light program (InitFBOShaders)
extern std::unique_ptr<TGLShader> PostShader;      // older pipeline's post program (InitFBOShaders)
extern std::unique_ptr<TGLShader> DeferredShader;  // never loaded
extern std::unique_ptr<TGLShader> ParticleShader;  // the particle program, loaded in place
extern int32_t GlobalTime;                         // milliseconds at start-up
extern TGLCamera Camera;                           // the camera of the 3D views

// ---- Start values ---------------------------------------------------------------------
extern std::unique_ptr<TGLShader> GLShader;  // the model program; null: the next 3D frame loads it
extern int32_t GLReloading;                  // 1 while a program loads
extern int32_t GLLightOn;                    // light model and lighting uniforms on
extern int32_t GLLightShadowOn;              // toggled by the editor; nothing live reads it
extern int32_t GLDeferredOn;                 // toggled by the editor; nothing live reads it
extern float gFontMix;                       // weight morph of text objects
extern int32_t gLevelOfDetail;               // level-of-detail mask tested against each model's
extern float CollideXMin, CollideXMax, CollideyMin, CollideyMax, CollidezMin, CollidezMax;  // model bounds
extern int32_t GLModelCount;                   // model renderer draws; nothing reads it
extern std::unique_ptr<TGLTextures> Textures;  // texture map of the model program (slot 0)
extern std::string DebugTextureName;           // image now loaded into Textures
extern std::unique_ptr<TGLTextures> Particles;  // particle atlas of the particle program (slot 0)
extern platform::ImageRef GLimage1;            // texture-map image of the 3D view's redraw hook
extern float GLwidth1, GLheight1, GLwidthOffset, GLheightOffset;  // texel sizes; nothing reads them
extern float GLWindPower;                      // wind strength, set by the editor
extern float GLWindDir, GLWindUp;              // wind angles of the frame, degrees
extern float GLWindX, GLWindY, GLWindZ;        // wind vector of the frame
extern float GLCompositeX, GLCompositeY, GLCompositeZ;  // written by the model renderers only
extern int32_t CamView;                        // view type of the camera set-ups
extern int32_t gAnimRun;                       // 1 while the animation plays
extern int32_t gRunTime;                       // manual timeline position, milliseconds
