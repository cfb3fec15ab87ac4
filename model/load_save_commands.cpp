#include "model/load_save_commands.h"

#include <ostream>

#include "model/import_b3d.h"
#include "model/import_common.h"
#include "model/import_fbx.h"
#include "model/import_my3d.h"
#include "model/import_obj.h"
#include "model/import_vox.h"
#include "model/native_reader.h"
#include "model/native_writer.h"
#include "model/png_writer.h"
#include "model/store.h"
#include "platform/clock.h"
#include "platform/filesys.h"
#include "platform/paths.h"
#include "platform/safe_save.h"

namespace {

// The builder's entries (ModelData.LoadModel and its kin) with the reason
// they drop: each load command hands a file of one ending to one reader.
ImportResult ReadNative(const std::string& p) { return ImportNative(p); }
ImportResult ReadOBJ(const std::string& p) { return ImportOBJ(p); }
ImportResult ReadB3D(const std::string& p) { return ImportB3D(p); }
ImportResult ReadMy3d(const std::string& p) { return ImportMy3d(p); }
ImportResult ReadFBX(const std::string& p) { return ImportFBX(p); }

bool ShownObject(int32_t slot) {
  const TModel* m = LiveModel(slot, WithDeleted::Yes);
  return m && m->Visible != 0;
}

// What a save of a kind without a model file tells the user.
std::string NoModelFile(int32_t kind) {
  const char* what = "this kind of object";
  switch (kind) {
    case ModelType::Figure: what = "a reference figure"; break;
    case ModelType::Bone: what = "a bone"; break;
    case ModelType::Rig: what = "a rig"; break;
    case ModelType::IKBone: what = "an IK bone"; break;
    case ModelType::Light: what = "a light"; break;
    case ModelType::Wind: what = "a wind"; break;
    case ModelType::Voxel: what = "a voxel"; break;
    case ModelType::Pose: what = "a pose"; break;
    case ModelType::Animation: what = "an animation"; break;
    default: break;
  }
  return std::string(what) + " is not written to a model file";
}

// The line a save prints once the file is written; kinds without a model file have none.
const char* SaveLine(int32_t kind, bool& withPath) {
  withPath = true;
  switch (kind) {
    case ModelType::Polygon: return "save model ";
    case ModelType::Group: withPath = false; return "save group";
    case ModelType::Plant: withPath = false; return "save tree";
    case ModelType::Storm: return "save storm ";
    case ModelType::Text: return "save font ";
    default: return nullptr;
  }
}

// A typed name is a file in the chosen folder, never a way out of it.
bool PlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

}  // namespace

int32_t GetFirstModel() {
  for (int32_t s = 5; s <= ObjectCount; ++s) {
    const TModel* m = LiveModel(s);
    if (m && m->Visible != 0) return s;
  }
  return -1;
}

std::string SaveFileName(const std::string& typed) {
  if (typed.empty()) return typed;
  const std::string ext = ".3do";
  const bool ends = typed.size() >= ext.size() && typed.compare(typed.size() - ext.size(), ext.size(), ext) == 0;
  return ends ? typed : typed + ext;
}

std::string ThumbnailPath(const std::string& dir, const std::string& name) {
  const std::string stem = name.size() >= 3 ? name.substr(0, name.size() - 3) : name + ".";
  return dir + "thumbs/" + stem + "png";
}

void ModelFileCommands::KeepOrFindCurrent() {
  if (!LiveModel(CurrentModel)) CurrentModel = GetFirstModel();
}

int32_t ModelFileCommands::LoadWith(const std::string& name, ImportResult (*reader)(const std::string&)) {
  const std::string path = LoadDir + name;
  CurrentModelFileName = path;
  const ImportResult result = reader(path);
  LastLoadProblem = {};
  if (!result.error.empty()) LastLoadProblem = {name, result.error};
  if (result.model >= kFirstUserSlot) CurrentModel = result.model;
  else KeepOrFindCurrent();  // nothing was loaded
  return 0;
}

int32_t ModelFileCommands::ObjectLoad(const std::string& name) { return LoadWith(name, ReadNative); }
int32_t ModelFileCommands::ObjectOBJLoad(const std::string& name) { return LoadWith(name, ReadOBJ); }
int32_t ModelFileCommands::ObjectB3dLoad(const std::string& name) { return LoadWith(name, ReadB3D); }
int32_t ModelFileCommands::ObjectMy3dLoad(const std::string& name) { return LoadWith(name, ReadMy3d); }
int32_t ModelFileCommands::ObjectFBXLoad(const std::string& name) { return LoadWith(name, ReadFBX); }

int32_t ModelFileCommands::ObjectVOXLoad(const std::string& name) {
  const int32_t kept = CurrentModel;
  const std::string path = LoadDir + name;
  CurrentModelFileName = path;
  LastLoadProblem = {};
  // A refused file changes nothing, the current object included: one just
  // made is current (and drawn) before anything shows it.
  if (const ImportResult r = ImportVOX(path); !r.error.empty()) {
    LastLoadProblem = {name, r.error};
    return 0;
  }
  CurrentModel = ShownObject(kept) ? kept : GetFirstModel();
  return 0;
}

int32_t ModelFileCommands::ObjectSave(int32_t slot, const std::string& name, int32_t control,
                                      int32_t width, int32_t height) {
  LastSaveProblems.clear();
  if (!PlainFileName(name)) {
    const char* why = "a file name cannot name a folder";
    ImportLog() << "Error saving " << name << ": " << why << "\n";
    NotSaved(name, why);
    return 0;
  }
  const std::string path = SaveDir + name;
  SaveFile = path;
  SaveAlias = platform::StripAll(path);
  if (!ValidModel(slot, WithDeleted::Yes)) return 0;
  bool withPath = false;
  const char* line = SaveLine(Models[slot]->nType, withPath);
  int32_t written = 0;
  if (line) {
    ModelFileResult result;
    if (!SaveModel(slot, path, &result)) {  // SaveModel printed the line
      NotSaved(name, result.Why());
      return 0;
    }
    ImportLog() << line << (withPath ? path : std::string()) << "\n";
    SaveForceReload = true;
    written = 1;
  } else {
    NotSaved(name, NoModelFile(Models[slot]->nType));
    // Under the name of a file that is there (another model's), the
    // picture beside it is that file's: an empty rig page is no picture
    // of a chair.
    if (platform::FileType(path) != platform::FILETYPE_NONE) {
      ImportLog() << "Thumbnail kept: " << path << " was not written\n";
      return 0;
    }
  }
  // A kind with no model file (a rig, a light, voxels) still gets its
  // picture under a name that no file has.
  SaveThumbnail(name, control, width, height, written != 0);
  return written;
}

void ModelFileCommands::SaveThumbnail(const std::string& name, int32_t control, int32_t width,
                                      int32_t height, bool modelWritten) {
  const std::string thumb = ThumbnailPath(SaveDir, name);
  const std::string shown = ThumbnailPath("", name);  // as the save page names it
  const platform::Pixmap pixmap = GrabThumbnail ? GrabThumbnail(width, height) : platform::Pixmap();
  ImportLog() << "Saving thumb: " << thumb << "\n";
  ImportLog() << "Saving ctrl: " << control << "\n";

  platform::SaveResult why;
  platform::StreamPtr stream = platform::SafeWriteStream(thumb, &why);
  if (!stream) {
    ImportLog() << "Cannot open " << thumb << ", trying once more\n";
    platform::Delay(10);
    stream = platform::SafeWriteStream(thumb, &why);
    if (!stream) {
      // An old thumbnail would no longer match a model file just written;
      // with no file written it still shows the one beside it.
      if (modelWritten) platform::DeleteFile(thumb);
      ImportLog() << "No thumbnail written: " << thumb << " cannot be opened\n";
      NotSaved(shown, platform::SaveFailureText(why));
    }
  }
  gPNGStream = stream.get();
  const int32_t written = SavePNG(&pixmap, 5);
  gPNGStream = nullptr;
  if (!stream) return;  // what happened to the old thumbnail was said
  if (written != 0) {
    why = platform::CommitSafeStream(stream);
    if (why) {
      ImportLog() << "PNG Saved " << thumb << "\n";
      return;
    }
  } else if (stream->WriteErrno() != 0) {
    why = platform::SaveResult::FromErrno(stream->WriteErrno());
  }
  // The picture could not be made or written. When the model file is
  // saved, an old thumbnail would show another model beside it; when no
  // file was written (a rig, voxels), the save changes nothing on disk.
  stream.reset();  // abandons the temporary file
  if (modelWritten) platform::DeleteFile(thumb);
  ImportLog() << "No thumbnail written: " << thumb << "\n";
  // With no failure of the disk, the picture itself could not be made.
  NotSaved(shown, why ? std::string("the picture could not be made") : platform::SaveFailureText(why));
}
