/*
 * Defines the globals the renderers share and brings them to their starting values. InitRenderUnit
 * runs once, first starting the units this one relies on and then calling MakeRenderState, which
 * creates the shader objects, camera, folders and random table. InitLoadDirs corrects the folder
 * paths afterwards, so it needs them to be set already.
 */
#include "render/render_state.h"

#include "core/view_state.h"
#include "framework/static_rand.h"
#include "gltoolkit/clock_random.h"
#include "gltoolkit/terrain.h"
#include "model/store.h"
#include "platform/app_resource_dir.h"
#include "platform/filesys.h"

std::string TextureDir, ModelDir;
std::unique_ptr<TGLShader> Shader, LightShader, PostShader, DeferredShader, ParticleShader;
int32_t GlobalTime = 0;
TGLCamera Camera;

std::unique_ptr<TGLShader> GLShader;
int32_t GLReloading = 0;
int32_t GLLightOn = 1;
int32_t GLLightShadowOn = 1;
int32_t GLDeferredOn = 0;
float gFontMix = 0;
int32_t gLevelOfDetail = 127;
float CollideXMin = 0, CollideXMax = 0, CollideyMin = 0, CollideyMax = 0, CollidezMin = 0, CollidezMax = 0;
int32_t GLModelCount = 0;
std::unique_ptr<TGLTextures> Textures;
std::string DebugTextureName;
std::unique_ptr<TGLTextures> Particles;
platform::ImageRef GLimage1;
float GLwidth1 = 0, GLheight1 = 0, GLwidthOffset = 0, GLheightOffset = 0;
float GLWindPower = 0, GLWindDir = 0, GLWindUp = 0, GLWindX = 0, GLWindY = 0, GLWindZ = 0;
float GLCompositeX = 0, GLCompositeY = 0, GLCompositeZ = 0;
int32_t CamView = 2;
int32_t gAnimRun = 0;
int32_t gRunTime = 0;

int InitRenderUnit() {
  static bool done = false;
  if (done) return 0;
  // Set before the work starts, so a call that comes back here during initialisation returns at
  // once.
  done = true;
  // The units this one uses, in their order.
  InitModelData();
  InitTerrainUnit();
  InitCameraUnit();
  SeedRandomAtStartup();
  InitTextureUnit();
  return MakeRenderState();
}

int MakeRenderState() {
  InitFolderUnit();
  nFullrot = TTransform();
  nFullxy = TTransform();
  TextureDir = AppResourceDir + "textures/";
  ModelDir = AppResourceDir + "models/";
  Shader = std::make_unique<TGLShader>();
  LightShader = std::make_unique<TGLShader>();
  PostShader = std::make_unique<TGLShader>();
  DeferredShader = std::make_unique<TGLShader>();
  ParticleShader = std::make_unique<TGLShader>();
  // A fixed word seeds the table, so plant shapes do not depend on the startup time.
  GLRand.Init("tree");
  GlobalTime = int32_t(gltk::Millisecs());
  Camera = TGLCamera();
  // Follows the reset above, which would otherwise discard the view.
  Camera.SetCamView(CamView, 3);
  return 0;
}

int InitLoadDirs() {
  const auto missing = [](const std::string& dir) { return platform::FileType(dir) != platform::FILETYPE_DIR; };
  const std::string app = platform::AppDir();
  // A folder that exists is kept. For a missing one, /resources/ under the application folder is
  // tried, then the application folder itself; if neither exists, the last path stays.
  for (const char* base : {"/resources/", "/"}) {
    if (missing(TextureDir)) TextureDir = app + base + "textures/";
    if (missing(ShaderDir)) ShaderDir = app + base + "shaders/";
    if (missing(ModelDir)) ModelDir = app + base + "models/";
  }
  return 0;
}
