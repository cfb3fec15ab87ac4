// [SECTION] The model file commands of the editor core: thin wrappers over
// its ModelFileCommands. Before a command they hand it the current object,
// the load browser's folder (slot 0), the save browser's folder (slot 1) and
// the 3D canvas; afterwards they take back the current object, the loaded
// file's path and, after a save, slot 1's current file and a fresh listing.
#include "core/core3d.h"
#include "framework/folder_listing.h"
#include "platform/canvas.h"

namespace {

constexpr size_t kLoadBrowser = 0, kSaveBrowser = 1;

}  // namespace

int T3dCore::WithModelFiles(const std::function<int32_t(ModelFileCommands&)>& command) {
  ModelFileCommands& files = ModelFiles;
  const TMFolder* load = Folder[kLoadBrowser].get();
  TMFolder* save = Folder[kSaveBrowser].get();
  files.CurrentModel = CurrentModel;
  files.CurrentModelFileName = CurrentModelFileName;
  files.LoadDir = load ? load->CurrDir : std::string();
  files.SaveDir = save ? save->CurrDir : std::string();
  files.SaveFile = save ? save->CurrFile : std::string();
  files.SaveAlias = save ? save->CurrAlias : std::string();
  files.SaveForceReload = false;
  files.GrabThumbnail = [canvas = AppGlCanvas](int32_t w, int32_t h) {
    return platform::GrabCanvasPixmap(canvas, w, h);  // null: the first 3D canvas
  };
  const int32_t result = command(files);
  CurrentModel = files.CurrentModel;
  CurrentModelFileName = files.CurrentModelFileName;
  if (save) {
    save->CurrFile = files.SaveFile;
    save->CurrAlias = files.SaveAlias;
    if (files.SaveForceReload) save->ForceReload();
  }
  files.SaveForceReload = false;
  return result;
}

int T3dCore::GetFirstModel() { return ::GetFirstModel(); }

int T3dCore::ObjectLoad(const std::string& name) {
  return WithModelFiles([&](ModelFileCommands& f) { return f.ObjectLoad(name); });
}
int T3dCore::ObjectOBJLoad(const std::string& name) {
  return WithModelFiles([&](ModelFileCommands& f) { return f.ObjectOBJLoad(name); });
}
int T3dCore::ObjectB3dLoad(const std::string& name) {
  return WithModelFiles([&](ModelFileCommands& f) { return f.ObjectB3dLoad(name); });
}
int T3dCore::ObjectMy3dLoad(const std::string& name) {
  return WithModelFiles([&](ModelFileCommands& f) { return f.ObjectMy3dLoad(name); });
}
int T3dCore::ObjectFBXLoad(const std::string& name) {
  return WithModelFiles([&](ModelFileCommands& f) { return f.ObjectFBXLoad(name); });
}
int T3dCore::ObjectVOXLoad(const std::string& name) {
  return WithModelFiles([&](ModelFileCommands& f) { return f.ObjectVOXLoad(name); });
}

int T3dCore::ObjectSave(int slot, const std::string& name, int control) {
  // The thumbnail is as large as the control it shows, and shows what the
  // control's canvas shows of the scene now, drawn for it: the canvas holds
  // the last picture, which a save queued behind a tab or a change to the
  // object never saw drawn.
  TMControl* c = Control(control);
  const int w = c ? c->nWidth : 0, h = c ? c->nHeight : 0;
  if (c) DrawGLCanvas(*c);
  return WithModelFiles([&](ModelFileCommands& f) { return f.ObjectSave(slot, name, control, w, h); });
}
