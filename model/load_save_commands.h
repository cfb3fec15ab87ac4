// The load and save commands behind the file browser's buttons. They belong
// to the editor core: T3dCore keeps one ModelFileCommands, copies the
// browser folders into it before a command and reads CurrentModel and the
// save browser's fields back afterwards.
//
//   ObjectLoad(name)         native model file      ObjectOBJLoad(name)   Wavefront .obj
//   ObjectB3dLoad(name)      .b3d                   ObjectMy3dLoad(name)  .my3d
//   ObjectFBXLoad(name)      .fbx (imports nothing) ObjectVOXLoad(name)   MagicaVoxel .vox
//   ObjectSave(slot, name, control, w, h)  the model file (five kinds), then the thumbnail (all)
//   GetFirstModel()          first visible, undeleted object from slot 5 on, -1 none
//   SaveFileName(typed)      the typed name with ".3do" added unless it ends so
//   ThumbnailPath(dir, name) dir + "thumbs/" + name with its last three characters made "png"
//
// A load whose reader built nothing (a result below the first user slot)
// leaves the current object as it was, or GetFirstModel() when that is gone.
// Lines go to ImportLog() (standard output); a save also leaves what it did
// not save, and why, in LastSaveProblems, and a load the file it did not
// load, and why, in LastLoadProblem, for the window to show.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/import_common.h"
#include "platform/pixmap.h"

constexpr int32_t kFirstUserSlot = 6;

class ModelFileCommands {
 public:
  int32_t CurrentModel = 5;
  std::string CurrentModelFileName;  // full path last handed to a reader
  std::string LoadDir;               // load browser's folder, ending in "/"
  std::string SaveDir;               // save browser's folder, ending in "/"
  std::string SaveFile;              // save browser's CurrFile after a save
  std::string SaveAlias;             // save browser's CurrAlias after a save
  bool SaveForceReload = false;      // the save browser should list its folder again
  // A file not written or not read, named as the browser pages name it (the
  // typed or chosen name, or "thumbs/" and the picture's name), and why, as
  // a person is told it ("the disk is full").
  struct FileProblem {
    std::string what, why;
  };
  // After a save, in the order met; empty when it wrote all it writes. A
  // failure to write stops the save, so a kind with a model file has one at
  // most; a kind without one has that, and the picture's failure after it.
  std::vector<FileProblem> LastSaveProblems;
  // After a load: why the file chosen was not loaded; both empty when it was.
  FileProblem LastLoadProblem;
  // Where thumbnails come from: the editor core hands in the grab of its 3D
  // canvas before each command; empty: no picture ("ERROR: pixmap no valid").
  std::function<platform::Pixmap(int32_t w, int32_t h)> GrabThumbnail;

  int32_t ObjectLoad(const std::string& name);
  int32_t ObjectOBJLoad(const std::string& name);
  int32_t ObjectB3dLoad(const std::string& name);
  int32_t ObjectMy3dLoad(const std::string& name);
  int32_t ObjectFBXLoad(const std::string& name);
  int32_t ObjectVOXLoad(const std::string& name);
  // 1 when the model file was written, 0 when not (one error line printed,
  // or no line for kinds that have no model file, which are a problem all
  // the same: the user asked for a file). The thumbnail is written for
  // every kind, unless the name is refused, the slot is empty, the model
  // file could not be written, or a kind without a model file is saved
  // under the name of a file that exists: that file's picture stays. A
  // thumbnail that cannot be written takes the old one away only when the
  // model file beside it was written: a save that writes no file changes
  // nothing on disk.
  int32_t ObjectSave(int32_t slot, const std::string& name, int32_t control, int32_t width, int32_t height);

 private:
  int32_t LoadWith(const std::string& name, ImportResult (*reader)(const std::string&));
  void KeepOrFindCurrent();
  void SaveThumbnail(const std::string& name, int32_t control, int32_t width, int32_t height, bool modelWritten);
  void NotSaved(const std::string& what, const std::string& why) { LastSaveProblems.push_back({what, why}); }
};

int32_t GetFirstModel();
std::string SaveFileName(const std::string& typed);
std::string ThumbnailPath(const std::string& dir, const std::string& name);
