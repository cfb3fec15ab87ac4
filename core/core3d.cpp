#include "core/core3d.h"

#include <cstdio>

#include "framework/app_resource_dir.h"

std::string ParticleMapName;

int T3dCore::InitData() {
  InitFolderUnit();
  ParticleMapName = AppResourceDir + ParticleMapName;
  std::printf("particlemapname=%s\n", ParticleMapName.c_str());
  // The primitive panel opens on its first page; the colour spread, the
  // material page's texture controls and the object list that can stand in
  // for the material browser start hidden.
  ShowPrimitiveUI(469, 567, 0);
  ShowPrimitiveUI(560, 567, 3);
  ShowPrimitiveUI(634, 636, 0);
  ShowPrimitiveUI(344, 346, 0);
  ShowPrimitiveUI(973, 974, 0);
  return 0;
}
