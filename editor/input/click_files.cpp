// The load and save pages' buttons. Load picks the reader by the lower-cased
// ending of the file chosen in the load browser (slot 0); the readers join
// the folder and the name, make their result current and report their own
// errors. Save writes the current object under the name typed on the save
// page; ObjectSave refuses a name that names a folder and reports a failed
// write. A save that leaves a file unwritten says so in the status bar,
// "Not saved: <file>: <why>" ("Not saved: <why>" when no name was typed;
// a kind with no model file names it too, and its picture's failure after
// "; "), and so does a load that loads nothing, "Not loaded: <file>: <why>"
// ("Not loaded: <why>" when no file is chosen), until a save that writes
// everything or a load that works; standard output alone goes unseen by
// whoever does not watch a terminal. Both are push buttons: the release
// redraws as well.
//
// [SECTION] Endings, tested in this order on the last four characters
//   .bmp .jpg .png   "LOAD TEXTURE <path>"     the texture atlas (LoadAtlas)
//   .vox             "vox load file <name>"    ObjectVOXLoad
//   .fbx             "fbx load file <name>"    ObjectFBXLoad (imports nothing)
//   .b3d             "b3d load file <name>"    ObjectB3dLoad
//   .obj             "obj load file <name>"    ObjectOBJLoad
//   .3do             "load file <name>"        ObjectLoad (the native file)
// and then, whatever the above did, on the last five:
//   .my3d            "my3d load file <name>"   ObjectMy3dLoad
// Any other ending (".jpeg", ".gif", ".tga", none) loads and prints nothing,
// and says so on the band, as a folder or no file chosen does.
#include "editor/input/click_files.h"

#include <array>
#include <ostream>
#include <string>

#include "core/core3d.h"
#include "framework/control_ids.h"
#include "framework/folder_listing.h"
#include "model/editor_modes.h"
#include "model/import_common.h"
#include "model/load_save_commands.h"
#include "platform/filesys.h"
#include "platform/image.h"
#include "platform/text_convert.h"
#include "render/render_state.h"

namespace cmds {

namespace {

constexpr size_t kLoadBrowser = 0, kSaveBrowser = 1;
constexpr const char* kThumbnails = "thumbs";  // ThumbnailPath's folder
constexpr int kFolderEntry = 1;  // CurrType of a folder

// The last n characters of name, lower-cased ("" when it is shorter).
std::string LowerEnding(const std::string& name, size_t n) {
  return name.size() < n ? std::string() : platform::ToLower(std::string_view(name).substr(name.size() - n));
}

// Why a file the atlas load could not decode was not loaded.
std::string AtlasProblem(const std::string& path) {
  if (platform::FileType(path) != platform::FILETYPE_FILE) return "cannot open the file";
  if (platform::FileSize(path) == 0) return "the file is empty";
  return "the picture cannot be read";
}

// The atlas is read again at every load, also of the file loaded last, and
// its size is the decoded picture's: the browser's preview may be of
// another file or missing. The 3D view loads its own copy at its next frame.
// "" when it was read, else why not.
std::string LoadAtlas(T3dCore& core, const TMFolder& browser) {
  core.TextureMap = browser.CurrFile;
  core.TextureDir = browser.CurrDir;
  GLimage1.reset();
  const std::string path = core.TextureDir + core.TextureMap;
  TextureMapImage.reset();
  TextureMapImage = platform::LoadImage(path);
  TextureMapWidth = TextureMapImage ? TextureMapImage->Width() : -1;
  TextureMapHeight = TextureMapImage ? TextureMapImage->Height() : -1;
  TextureMapFilename = path;
  TextureImageName = path;
  ImportLog() << "LOAD TEXTURE " << path << "\n";
  return TextureMapImage ? std::string() : AtlasProblem(path);
}

// "" when the reader loaded the file, else why not.
std::string LoadWith(T3dCore& core, const char* line, const std::string& name,
                     int (T3dCore::*reader)(const std::string&)) {
  ImportLog() << line << name << "\n";
  (core.*reader)(name);
  return core.ModelFiles.LastLoadProblem.why;
}

// The chosen entry loaded by its ending; "" when it was, else why not.
std::string LoadChosen(T3dCore& core, const TMFolder& browser) {
  const std::string name = browser.CurrFile;
  if (browser.CurrType == kFolderEntry) return "it is a folder";
  const std::string four = LowerEnding(name, 4);
  if (four == ".bmp" || four == ".jpg" || four == ".png") return LoadAtlas(core, browser);
  if (four == ".vox") return LoadWith(core, "vox load file ", name, &T3dCore::ObjectVOXLoad);
  if (four == ".fbx") return LoadWith(core, "fbx load file ", name, &T3dCore::ObjectFBXLoad);
  if (four == ".b3d") return LoadWith(core, "b3d load file ", name, &T3dCore::ObjectB3dLoad);
  if (four == ".obj") return LoadWith(core, "obj load file ", name, &T3dCore::ObjectOBJLoad);
  if (four == ".3do") return LoadWith(core, "load file ", name, &T3dCore::ObjectLoad);
  // No four-character ending above is also ".my3d"'s last four.
  if (LowerEnding(name, 5) == ".my3d") return LoadWith(core, "my3d load file ", name, &T3dCore::ObjectMy3dLoad);
  return "not a model or picture file the editor reads";
}

}  // namespace

// A load that loads nothing says so on the band: an "Error loading" line
// on standard output is seen by nobody at the window, and a click that
// changes nothing looks like a slow one.
void LoadSelected(T3dCore& core, const Click& k) {
  const TMFolder* browser = core.Folder[kLoadBrowser].get();
  if (!browser) return;
  if (browser->CurrFile.empty()) {
    core.ShowStatusAlert("Not loaded: no file is chosen");
    return;
  }
  const std::string why = LoadChosen(core, *browser);
  if (why.empty()) {
    core.ClearStatusAlert();
  } else {
    core.ShowStatusAlert("Not loaded: " + browser->CurrFile + ": " + why);
  }
}

// With no current object (every object hidden or deleted) nothing is saved,
// and the status bar says so. An empty name saves and prints nothing, but
// says so in the status bar:
// entering the page puts the last loaded file's name in its field, none
// when nothing was loaded, so a second save there may find no name, and a
// save that does nothing silently looks like one that worked. The ending
// is added unless the name ends in ".3do" exactly (".3DO" gets one more).
// The thumbnail goes into the folder's "thumbs/", made here when missing:
// the save would otherwise find no folder to write it in, and the load
// page's preview of a model file looks for it there.
void SaveObject(T3dCore& core, const Click& k) {
  const TMControl* field = core.Control(core.FindControl(core.CurrentPage, ID_SAVE_TEXT_FIELD));
  if (!field) return;
  if (!CurrentObject(core)) {  // every object hidden or deleted
    core.ShowStatusAlert("Not saved: no object is current");
    core.RedrawUI();
    return;
  }
  if (field->strText.empty()) {
    core.ShowStatusAlert("Not saved: the file name is empty");
    core.RedrawUI();
    return;
  }
  const std::string name = SaveFileName(field->strText);
  if (const TMFolder* saves = core.Folder[kSaveBrowser].get(); saves && !saves->CurrDir.empty()) {
    platform::CreateDir(saves->CurrDir + kThumbnails);
  }
  core.ObjectSave(core.CurrentModel, name, core.FindControl(core.CurrentPage, ID_SAVE_GL_VIEW));
  std::string alert;
  for (const ModelFileCommands::FileProblem& problem : core.ModelFiles.LastSaveProblems) {
    alert += (alert.empty() ? "Not saved: " : "; ") + problem.what + ": " + problem.why;
  }
  if (alert.empty()) {
    core.ClearStatusAlert();
  } else {
    core.ShowStatusAlert(alert);
  }
  core.RedrawUI();
}

}  // namespace cmds
