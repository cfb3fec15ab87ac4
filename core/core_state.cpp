// [SECTION] The editor core's start-up: colour tables, then the data set-up
// that needs the control list.
#include <cstdio>

#include "core/core3d.h"
#include "framework/control_ids.h"
#include "platform/app_resource_dir.h"

int T3dCore::InitColors() {
  ColSRGB.fill(TRGBALColor());
  for (auto& group : ColorGroup) group.fill(TRGBALColor());
  ColorCopy.r = ColorCopy.g = ColorCopy.b = 0;
  return 0;
}

int T3dCore::InitData() {
  // The 3D view's camera.
  nFullxy.y = 0;
  nFullxy.scale = 2.0f;
  nFullrot.x = 0;
  nFullrot.y = 315.0f;

  for (auto& folder : materialBrowserActive) folder.fill(0);

  // A missing atlas leaves the image null; the renderer then skips particles.
  InitFolderUnit();
  ParticleMapName = AppResourceDir + ParticleMapName;
  std::printf("particlemapname=%s\n", ParticleMapName.c_str());
  ParticleMapImage = platform::LoadImage(ParticleMapName);

  SetPrimitiveUI(0);
  // The colour spread, the material page's texture controls and the object
  // list that can stand in for the material browser start hidden, matching
  // materialBroswer 1 and materialObjectList 0.
  ShowPrimitiveUI(ID_EDITOR_COLOR_SPREAD, ID_EDITOR_COLOR_TO_CURRENT, 0);
  ShowPrimitiveUI(ID_TEXTURE_TEXTUREMAP, ID_APPLY_UV, 0);
  ShowPrimitiveUI(ID_TEXTURE_LIST_MATERIAL_PREVIEW, ID_TEXTURE_LIST_OBJECT_LIST, 0);

  for (TBlueprint* b : {&BlueprintFront, &BlueprintTop, &BlueprintSide}) {
    b->Transform = std::make_shared<TTransform>();
    b->Transform->y = 0;
  }
  return 0;
}
